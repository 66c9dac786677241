"""Draws boards the way the board view does, from the files of a skin pack,
so the pack's geometry can be checked by eye: pre-scaled sprites per row,
anchors on the square centres, reflections and shadows clipped to the
outline, rows far to near."""

import os

from PIL import Image, ImageDraw

import perspective as P

SPRITE_ORDER = [(c, t) for c in (0, 1) for t in range(1, 7)]


class Pack:
    def __init__(self, folder):
        self.jpeg = os.path.join(folder, "jpeg")
        txt = os.path.join(folder, "txt")
        self.board = self._tokens(os.path.join(txt, "BOARD.txt"))
        self.plain = self._lines(os.path.join(txt, "PLAIN.txt"))
        vol = self._lines(os.path.join(txt, "VOLUME.txt"))
        self.near_scale, self.far_scale = (float(x) for x in vol[0].split())
        self.volume = vol[1:]
        b = self.board
        self.b3d = b[1]
        nums = [int(x) for x in b[2:10]]
        self.fl, self.fr = (nums[0], nums[1]), (nums[2], nums[3])
        self.nl, self.nr = (nums[4], nums[5]), (nums[6], nums[7])
        self.near_h, self.far_h = float(b[10]), float(b[11])
        self.b2d = b[13]
        self.play = [int(x) for x in b[14:18]]
        self.outline = [(int(b[19 + 2 * i]), int(b[20 + 2 * i])) for i in range(4)]
        self.sprites = [self._sprite(i) for i in range(12)]

    @staticmethod
    def _lines(path):
        with open(path, "rb") as f:
            return [l for l in f.read().decode("utf-8").split("\r\n") if l.strip()]

    @staticmethod
    def _tokens(path):
        with open(path, "rb") as f:
            return f.read().decode("utf-8").split()

    def image(self, name):
        return Image.open(os.path.join(self.jpeg, name + ".jpg")).convert("RGB")

    def mask(self, name):
        return Image.open(os.path.join(self.jpeg, name + ".jpg")).convert("RGB").getchannel("B")

    def _sprite(self, i):
        _, colour, mask = self.plain[i].split()[:3]
        p2 = self.image(colour).convert("RGBA")
        p2.putalpha(self.mask(mask))
        t = self.volume[i].split()
        p3 = self.image(t[1]).convert("RGBA")
        p3.putalpha(self.mask(t[2]))
        refl = self.image(t[3]).convert("RGBA")
        refl.putalpha(self.mask(t[4]).point(lambda v: v * 100 // 255))
        sh_grey = self.mask(t[5])
        shadow = Image.new("RGBA", sh_grey.size, (0, 0, 0, 0))
        shadow.putalpha(sh_grey.point(lambda v: (255 - v) * 110 // 255))
        anchors = [(int(t[6]), int(t[7])), (int(t[8]), int(t[9])), (int(t[10]), int(t[11]))]
        rows = []
        for r in range(8):
            x = self.far_scale + ((r + 0.5) / 8) * (self.near_scale - self.far_scale)
            rows.append([img.resize((max(1, int(img.size[0] * x)), max(1, int(img.size[1] * x))),
                                    Image.Resampling.BOX) for img in (p3, refl, shadow)] + [x])
        return {"p2": p2, "p3": p3, "rows": rows, "anchors": anchors}

    def model(self):
        return {"fl": self.fl, "fr": self.fr, "nl": self.nl, "nr": self.nr,
                "far": self.far_h, "near": self.near_h}


def _layer(canvas, img, anchor, scale, pos, clip=None):
    ax, ay = int(anchor[0] * scale), int(anchor[1] * scale)
    x, y = pos[0] - ax, pos[1] - ay
    if clip is None:
        canvas.alpha_composite(img, (x, y)) if x >= 0 and y >= 0 else _paste_clipped(canvas, img, x, y)
        return
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    _paste_clipped(layer, img, x, y)
    layer.putalpha(Image.composite(layer.getchannel("A"), Image.new("L", canvas.size, 0), clip))
    canvas.alpha_composite(layer)


def _paste_clipped(canvas, img, x, y):
    w, h = canvas.size
    sx0, sy0 = max(0, -x), max(0, -y)
    sx1, sy1 = min(img.size[0], w - x), min(img.size[1], h - y)
    if sx1 <= sx0 or sy1 <= sy0:
        return
    canvas.alpha_composite(img.crop((sx0, sy0, sx1, sy1)), (x + sx0, y + sy0))


def draw3d(pack, pieces, turned, shadows=True, reflections=True):
    """pieces: dict screen (r, c) -> sprite index. Returns an RGB image."""
    canvas = pack.image(pack.b3d + ("_" if turned else "")).convert("RGBA")
    clip = Image.new("L", canvas.size, 0)
    ImageDraw.Draw(clip).polygon(pack.outline, fill=255)
    m = pack.model()
    for r in range(8):
        for c in range(8):
            if (r, c) not in pieces:
                continue
            sp = pack.sprites[pieces[(r, c)]]
            pos = P.square_centre(m, r, c)
            p3, refl, shadow, scale = sp["rows"][r]
            if reflections:
                _layer(canvas, refl, sp["anchors"][1], scale, pos, clip)
            if shadows:
                _layer(canvas, shadow, sp["anchors"][2], scale, pos, clip)
            _layer(canvas, p3, sp["anchors"][0], scale, pos)
    return canvas.convert("RGB")


def draw2d(pack, pieces, turned):
    canvas = pack.image(pack.b2d + ("_" if turned else "")).convert("RGBA")
    l, t, r, b = pack.play
    w, h = r - l, b - t
    for (row, col), idx in pieces.items():
        cx = int(l + w * (col + 0.5) / 8)
        cy = int(t + h * (row + 0.5) / 8)
        half = (w // 16, h // 16)
        sprite = pack.sprites[idx]["p2"].resize((2 * half[0], 2 * half[1]), Image.Resampling.BOX)
        canvas.alpha_composite(sprite, (cx - half[0], cy - half[1]))
    return canvas.convert("RGB")


START = "rnbqkbnrpppppppp" + "." * 32 + "PPPPPPPPRNBQKBNR"
LETTERS = "pnbrqk"


def start_pieces(turned):
    """Screen cells of the start position (row 0 is the far row)."""
    out = {}
    for sq, ch in enumerate(START):
        if ch == ".":
            continue
        row, col = sq // 8, sq % 8
        if turned:
            row, col = 7 - row, 7 - col
        colour = 1 if ch.isupper() else 0
        out[(row, col)] = colour * 6 + LETTERS.index(ch.lower())
    return out


def highlights3d(pack, turned):
    """Every 3D cell highlight cut and drawn as the highlighter does, looks
    1 to 3 in turn, so the masks can be checked against the painted squares."""
    canvas = pack.image(pack.b3d + ("_" if turned else "")).convert("RGBA")
    sheets = [pack.image(pack.board[i]) for i in (33, 34, 35)]
    for k in range(64):
        name, x, y = pack.board[36 + 3 * k: 39 + 3 * k]
        x, y = int(x), int(y)
        mask = pack.mask(name)
        look = sheets[k % 3].crop((x, y, x + mask.size[0], y + mask.size[1])).convert("RGBA")
        look.putalpha(mask)
        canvas.alpha_composite(look, (x, y))
    return canvas.convert("RGB")


def check_sheet(pack, path):
    """Every piece on every square: one board per sprite (White sprites on the
    board seen from White, Black sprites on the turned board), and the start
    position in both views and in 2D."""
    boards = []
    for idx in range(12):
        turned = idx < 6
        boards.append(draw3d(pack, {(r, c): idx for r in range(8) for c in range(8)}, turned))
    for turned in (False, True):
        boards.append(draw3d(pack, start_pieces(turned), turned))
        boards.append(draw2d(pack, start_pieces(turned), turned))
    boards.append(highlights3d(pack, False))
    w, h = boards[0].size
    cols = 4
    rows = (len(boards) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * w, rows * h), (0, 0, 0))
    for i, b in enumerate(boards):
        sheet.paste(b, ((i % cols) * w, (i // cols) * h))
    sheet.save(path)
    return boards
