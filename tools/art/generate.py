#!/usr/bin/python3
"""Generates every image, text and sound resource under resources/.

    python3 tools/art/generate.py [--check DIR]

The output is deterministic. Review images (the contact sheet and the 3D
geometry check) go to DIR (default /tmp/korvendal-art), never into resources/.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import compose  # noqa: E402
import mainface  # noqa: E402
import perspective  # noqa: E402
import skinpack  # noqa: E402
import sounds  # noqa: E402


def main(argv):
    check_dir = "/tmp/korvendal-art"
    if len(argv) >= 2 and argv[0] == "--check":
        check_dir = argv[1]
    os.makedirs(check_dir, exist_ok=True)

    mainface.generate()
    sounds.generate()
    m = skinpack.generate()
    print("3D row model: largest row-line error %.2f px" % perspective.fit_report(m))

    pack = compose.Pack(os.path.join(common.RES, "skins", "skin01"))
    compose.check_sheet(pack, os.path.join(check_dir, "board3d-check.png"))
    print("wrote %d files; review images in %s" % (len(common.WRITTEN), check_dir))


if __name__ == "__main__":
    main(sys.argv[1:])
