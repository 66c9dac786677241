"""Runs POV-Ray scenes and reads their output back as Pillow images."""

import os
import subprocess
import tempfile

from PIL import Image

THREADS = 4


def render(scene, width, height, alpha=False, antialias=True, threads=THREADS):
    """Renders scene text at width x height; returns an RGB or RGBA image.
    Scenes with polished metal come out a few levels different from run to
    run when several threads share the picture, so those render on one."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "scene.pov")
        out = os.path.join(tmp, "out.png")
        with open(src, "w") as f:
            f.write(scene)
        args = ["povray", "+I" + src, "+O" + out, "+W%d" % width, "+H%d" % height,
                "-D", "-P", "-V", "+FN8", "+WT%d" % threads, "-GA", "-GD", "-GR", "-GS", "-GW",
                "Declare=Unused=0"]
        args.append("+UA" if alpha else "-UA")
        if antialias:
            args += ["+A0.05", "+AM2", "+R3"]
        else:
            args.append("-A")
        res = subprocess.run(args, cwd=tmp, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if res.returncode != 0 or not os.path.exists(out):
            raise RuntimeError("povray failed:\n" + res.stderr.decode("utf-8", "replace")[-3000:])
        img = Image.open(out)
        img.load()
        return img.convert("RGBA" if alpha else "RGB")


def vec(v):
    return "<%s>" % ", ".join("%.6f" % x for x in v)
