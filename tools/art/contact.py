"""The contact sheet: every generated image, labelled, on one PNG for review."""

import os

from PIL import Image, ImageDraw

import common as C

MAX_W = 2200
CELL_MAX = (260, 200)


def collect():
    out = []
    for folder in ("jpeg", "bitmap", os.path.join("skins", "skin01", "jpeg")):
        base = os.path.join(C.RES, folder)
        if not os.path.isdir(base):
            continue
        for name in sorted(os.listdir(base)):
            out.append((folder.replace(os.sep, "/"), os.path.join(base, name)))
    return out


def sheet(path):
    fnt = C.font("sans", 11)
    head = C.font("sans-bold", 16)
    items = collect()
    tiles = []
    for folder, p in items:
        im = Image.open(p).convert("RGB")
        w, h = im.size
        k = min(1.0, CELL_MAX[0] / w, CELL_MAX[1] / h)
        if w * k < 40 and h * k < 40:          # tiny images: show them twice as large
            k = min(4.0, 40 / max(w, h))
        im = im.resize((max(1, round(w * k)), max(1, round(h * k))),
                       Image.Resampling.LANCZOS if k < 1 else Image.Resampling.NEAREST)
        label = "%s  %dx%d" % (os.path.splitext(os.path.basename(p))[0], w, h)
        tw = int(fnt.getlength(label))
        tiles.append((folder, im, label, max(im.size[0], tw) + 10, im.size[1] + 18))
    # Flow layout, a heading per folder.
    x = y = 8
    row_h = 0
    placed = []
    current = None
    for folder, im, label, tw, th in tiles:
        if folder != current:
            current = folder
            y += row_h + (24 if placed else 0)
            x, row_h = 8, 0
            placed.append(("head", folder, (x, y)))
            y += 24
        if x + tw > MAX_W:
            x, y, row_h = 8, y + row_h + 6, 0
        placed.append(("tile", (im, label), (x, y)))
        x += tw
        row_h = max(row_h, th)
    total_h = y + row_h + 10
    out = Image.new("RGB", (MAX_W, total_h), (60, 64, 70))
    d = ImageDraw.Draw(out)
    for kind, what, (px, py) in placed:
        if kind == "head":
            d.text((px, py), what, font=head, fill=(255, 230, 160))
        else:
            im, label = what
            out.paste(im, (px, py))
            d.text((px, py + im.size[1] + 2), label, font=fnt, fill=(230, 230, 230))
    out.save(path)
    return out.size
