"""The contact sheet: every generated image, labelled, on one PNG for review."""

import os

from PIL import Image, ImageDraw

import common as C
import perspective as P

MAX_W = 2200
CELL_MAX = (260, 200)


def collect(pack_names):
    out = []
    for folder in ["jpeg", "bitmap"] + [os.path.join("skins", name, "jpeg") for name in pack_names]:
        base = os.path.join(C.RES, folder)
        if not os.path.isdir(base):
            continue
        for name in sorted(os.listdir(base)):
            out.append((folder.replace(os.sep, "/"), os.path.join(base, name)))
    return out


def piece_rows(name, pack):
    """Every piece of a pack, White and Black, on a light and on a dark square
    of its own boards: a 2D row cut from the flat board and a 3D row on a square
    of the near rank of the turned-board image."""
    import compose
    b2d = pack.image(pack.b2d)
    l, t, r, b = pack.play
    cell = (r - l) // 8
    light2d = b2d.crop((l, t, l + cell, t + cell))               # a8
    dark2d = b2d.crop((l + cell, t, l + 2 * cell, t + cell))     # b8
    out = Image.new("RGB", (24 * cell, 2 * cell + 150), (60, 64, 70))
    for i in range(12):
        sprite = pack.sprites[i]["p2"]
        for j, square in enumerate((light2d, dark2d)):
            tile = square.copy()
            tile.paste(sprite, (0, 0), sprite)
            out.paste(tile, ((2 * (i % 6) + j) * cell + (12 * cell if i < 6 else 0), 0))
    # 3D: each piece on the near rank, drawn as the board view draws it.
    m = pack.model()
    for i in range(12):
        for j, col in enumerate((7, 0)):      # h1 is light, a1 dark
            cx, cy = P.square_centre(m, 7, col)
            board = compose.draw3d(pack, {(7, col): i}, False)
            tile = board.crop((cx - cell // 2, cy - 112, cx + cell // 2, cy + 28))
            out.paste(tile, ((2 * (i % 6) + j + (12 if i < 6 else 0)) * cell, 2 * cell + 4))
    d = ImageDraw.Draw(out)
    d.text((4, out.size[1] - 16), name + ": White, then Black; each on a light and a dark square",
           font=C.font("sans", 12), fill=(230, 230, 230))
    return out


def sheet(path, packs):
    fnt = C.font("sans", 11)
    head = C.font("sans-bold", 16)
    items = collect([name for name, _ in packs])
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
    rows = [piece_rows(name, pack) for name, pack in packs]
    pieces_y = y + row_h + 30
    total_h = pieces_y + sum(r.size[1] + 10 for r in rows) + 10
    out = Image.new("RGB", (MAX_W, total_h), (60, 64, 70))
    for r in rows:
        out.paste(r, (8, pieces_y))
        pieces_y += r.size[1] + 10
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


def _digits(img, x, y, text):
    """Draws text in the digit font as the program does: upper case, 6-pixel pitch."""
    table = open(os.path.join(C.RES, "txt", "DIGITS.txt"), encoding="utf-8").read().split()
    colour = Image.open(os.path.join(C.RES, "jpeg", table[0] + ".jpg")).convert("RGB")
    mask = Image.open(os.path.join(C.RES, "jpeg", table[1] + ".jpg")).convert("L")
    chars = table[2::2]
    starts = [int(v) for v in table[3::2]] + [colour.size[0]]
    for ch in text.upper():
        if ch in chars:
            i = chars.index(ch)
            box = (starts[i], 0, starts[i + 1] - 1, colour.size[1])
            img.paste(colour.crop(box), (x, y), mask.crop(box))
        x += 6


def mock_screen(path, pack):
    """The main window as it will look in a game: face, buttons, 3D board,
    clocks, move list, counter, player and captured pieces."""
    import compose
    import mainface as M
    face = Image.open(os.path.join(C.RES, "jpeg", "FACE2D.jpg")).convert("RGB")
    for name, _, x, y, _ in M.BUTTONS:
        if name in ("ACCEPT", "ANOTHER"):
            continue
        look = "" if name == "SHOW_HINT" else "_"
        face.paste(Image.open(os.path.join(C.RES, "jpeg", name + look + ".jpg")), (x, y))
    pieces = compose.start_pieces(False)
    del pieces[(6, 4)]
    pieces[(4, 4)] = 6
    del pieces[(1, 3)]
    board = compose.draw3d(pack, pieces, False)
    face.paste(board, (148, 11))
    _digits(face, M.CLOCK_WHITE[0], M.CLOCK_WHITE[1], "00:04:51")
    _digits(face, 675, 12, "00:05:00")
    _digits(face, 77, 112, "2")
    for i, line in enumerate(["E2-E4", "D7-D5", "E4XD5"]):
        sprite = pack.sprites[6 if i % 2 == 0 else 0]["p2"].resize((16, 16), Image.Resampling.BOX)
        face.paste(sprite, (659 + 20, 237 + 5 + i * 17), sprite)
        _digits(face, 659 + 41, 237 + 5 + i * 17, line)
    face.paste(Image.open(os.path.join(C.RES, "jpeg", "whitepl.jpg")), (7, 57))
    face.paste(Image.open(os.path.join(C.RES, "jpeg", "anim003.jpg")), (2, 43))
    pawn = pack.sprites[0]["p2"].resize((22, 22), Image.Resampling.BOX)
    face.paste(pawn, (400, 548), pawn)
    face.save(path)
