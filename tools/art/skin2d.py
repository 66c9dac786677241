"""The flat half of a skin pack: the 2D board in both orientations, the twelve
2D pieces (one shared mask per piece type), the 2D highlight sheets and mask."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

import common as C
import looks as L
import staunton2d as S

PACK = "skins/skin01/"
BOARD_W, BOARD_H = 504, 528          # the board view's size, all four board images
PLAY = (28, 40, 476, 488)            # 2D playing rectangle, cells 56 x 56
CELL = 56
PIECE = 56

WORDS = ["PESHKA", "HORSE", "SLON", "LADYA", "FERS", "KOROL"]  # pawn .. king

HL_COLOURS = [(210, 52, 40), (70, 200, 90), (244, 196, 70)]     # looks 1, 2, 3


def pack_dir(look):
    return "skins/%s/" % look["pack"]


def marble(w, h, seed, dark, light, mid, veins=3.0):
    """Polished stone: a cloudy ground crossed by soft, turbulent veins."""
    rnd = random.Random(seed)
    cloud = Image.blend(C.noise(max(3, w // 14), max(3, h // 14), seed).resize((w, h), Image.Resampling.BICUBIC),
                        C.noise(max(3, w // 5), max(3, h // 5), seed + 1).resize((w, h), Image.Resampling.BICUBIC),
                        0.35)
    angle = rnd.uniform(0, math.pi)
    ca, sa = math.cos(angle), math.sin(angle)
    phase = rnd.uniform(0, 2 * math.pi)
    px = cloud.load()
    vein = Image.new("L", (w, h))
    vp = vein.load()
    for y in range(h):
        for x in range(w):
            t = (x * ca + y * sa) / max(w, h) * veins * math.pi + px[x, y] / 255.0 * 4.0 + phase
            vp[x, y] = int(255 * abs(math.sin(t)) ** 0.18)
    ground = ImageOps.colorize(ImageOps.autocontrast(cloud, cutoff=1), mid, light)
    return Image.composite(ground, Image.new("RGB", (w, h), dark), vein.point(lambda v: min(255, v + 40)))


def square_tile(light, seed, size, look=None):
    look = look or L.DEFAULT
    pal = look["light_sq"] if light else look["dark_sq"]
    if look["board"] == "marble":
        return marble(size, size, seed, dark=pal[0], light=pal[1], mid=pal[2])
    return C.wood(size, size, seed, dark=pal[0], light=pal[1], mid=pal[2], vertical=(seed % 2 == 0))


def board2d(turned, look=None):
    look = look or L.DEFAULT
    dark, mid, light = look["frame"]
    if look["board"] == "marble":
        img = marble(BOARD_W, BOARD_H, 101, dark=dark, light=light, mid=mid, veins=5.0)
    else:
        img = C.wood(BOARD_W, BOARD_H, 101, dark=dark, mid=mid, light=light)
    l, t, r, b = PLAY
    # Raised frame around the playing area with a brass inlay.
    C.brass_frame(img, (l - 14, t - 14, r + 14, b + 14), width=3)
    C.brass_frame(img, (l, t, r, b), width=3)
    for row in range(8):
        for col in range(8):
            light_sq = (row + col) % 2 == 0           # a8 is light
            seed = 200 + row * 8 + col
            img.paste(square_tile(light_sq, seed, CELL, look), (l + col * CELL, t + row * CELL))
    fnt = C.font("serif-bold", 15)
    files = "abcdefgh"
    for i in range(8):
        f = files[7 - i] if turned else files[i]
        rank = str(i + 1) if turned else str(8 - i)
        cx = l + i * CELL + CELL // 2
        cy = t + i * CELL + CELL // 2
        C.gold_text(img, (cx, b + 22), f, fnt, anchor="mm")
        C.gold_text(img, (cx, t - 22), f, fnt, anchor="mm")
        C.gold_text(img, (l - 21, cy), rank, fnt, anchor="mm")
        C.gold_text(img, (r + 21, cy), rank, fnt, anchor="mm")
    return img


def _shaded(size, top, bottom):
    """A fill lit from the upper left: a vertical ramp, darkened towards the
    right edge so the flat piece reads as turned."""
    img = C.vgradient(size, size, top, bottom)
    ramp = Image.new("L", (size, 1))
    for x in range(size):
        u = x / max(1, size - 1)
        ramp.putpixel((x, 0), int(255 * (1.0 - 0.28 * max(0.0, u - 0.45) / 0.55 - 0.10 * max(0.0, 0.25 - u) / 0.25)))
    shade = ramp.resize((size, size))
    return ImageChops.multiply(img, Image.merge("RGB", (shade, shade, shade)))


def _grow(mask, pixels):
    """The mask widened by pixels on every side."""
    return mask.filter(ImageFilter.MaxFilter(2 * pixels + 1))


def piece2d(kind, size=PIECE, look=None):
    """Colour images for Black and White and the one mask both share. White:
    a light fill inside a dark outline, so it reads on light squares. Black: a
    dark fill inside a light rim, so it reads on dark squares. Inner lines in
    each side's line colour."""
    look = look or L.DEFAULT
    f = 4
    big = size * f
    word = WORDS[kind]
    sil = S.silhouette(word, big)
    edge = max(3, round(big * 0.022))           # outline and rim width
    outer = _grow(sil, edge)
    lines = S.inner_lines(word, big, max(3, round(big * 0.018)))
    lines = ImageChops.multiply(lines, sil.filter(ImageFilter.MinFilter(3)))

    def side(colours):
        top, bottom, edge_colour, line_colour = colours
        img = Image.new("RGB", (big, big), edge_colour)
        img.paste(_shaded(big, top, bottom), (0, 0), sil)
        img.paste(Image.new("RGB", (big, big), line_colour), (0, 0), lines)
        return img

    white = side(look["white2d"])
    black = side(look["black2d"])
    down = Image.Resampling.LANCZOS
    mask = outer.filter(ImageFilter.GaussianBlur(1)).resize((size, size), Image.Resampling.BOX)
    return black.resize((size, size), down), white.resize((size, size), down), mask


def highlight2d():
    sheets = [Image.new("RGB", (CELL, CELL), c) for c in HL_COLOURS]

    def draw(img, f):
        d = ImageDraw.Draw(img)
        s = CELL * f
        d.rounded_rectangle([f, f, s - f - 1, s - f - 1], radius=7 * f, fill=230)
        d.rounded_rectangle([5 * f, 5 * f, s - 5 * f - 1, s - 5 * f - 1], radius=4 * f, fill=70)
    mask = C.supersample(draw, (CELL, CELL))
    return sheets, mask


def generate(look):
    pack = pack_dir(look)
    C.save_jpeg(board2d(False, look), pack + "jpeg/BOARD2D.jpg")
    C.save_jpeg(board2d(True, look), pack + "jpeg/BOARD2D_.jpg")
    for kind, word in enumerate(WORDS):
        black, white, mask = piece2d(kind, look=look)
        C.save_jpeg(black, pack + "jpeg/BP%s.jpg" % word, quality=95)
        C.save_jpeg(white, pack + "jpeg/WP%s.jpg" % word, quality=95)
        C.save_jpeg(mask, pack + "jpeg/MP%s.jpg" % word)
    sheets, mask = highlight2d()
    for i, sh in enumerate(sheets):
        C.save_jpeg(sh, pack + "jpeg/HL2D%d.jpg" % (i + 1))
    C.save_jpeg(mask, pack + "jpeg/HL2DMASK.jpg")


def plain_lines():
    lines = []
    for colour, prefix in ((0, "B"), (1, "W")):
        for word in WORDS:
            lines.append("%s%s %sP%s MP%s" % ("black" if colour == 0 else "white", word.lower(),
                                              prefix, word, word))
    return lines
