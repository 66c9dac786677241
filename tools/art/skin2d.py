"""The flat half of the default skin pack: the 2D board in both orientations,
the twelve 2D pieces (one shared mask per piece type), the 2D highlight
sheets and mask."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import common as C

PACK = "skins/skin01/"
BOARD_W, BOARD_H = 504, 528          # the board view's size, all four board images
PLAY = (28, 40, 476, 488)            # 2D playing rectangle, cells 56 x 56
CELL = 56
PIECE = 56

WORDS = ["PESHKA", "HORSE", "SLON", "LADYA", "FERS", "KOROL"]  # pawn .. king
# Filled (silhouette) and outlined (inner lines) chess glyphs, pawn .. king.
FILLED = ["\u265F", "\u265E", "\u265D", "\u265C", "\u265B", "\u265A"]
OUTLINE = ["\u2659", "\u2658", "\u2657", "\u2656", "\u2655", "\u2654"]

LIGHT_SQ = ((150, 110, 66), (214, 178, 128), (186, 146, 98))    # maple: dark, light, mid
DARK_SQ = ((36, 20, 11), (92, 56, 32), (64, 38, 22))            # walnut

HL_COLOURS = [(210, 52, 40), (70, 200, 90), (244, 196, 70)]     # looks 1, 2, 3


def square_tile(light, seed, size):
    pal = LIGHT_SQ if light else DARK_SQ
    return C.wood(size, size, seed, dark=pal[0], light=pal[1], mid=pal[2], vertical=(seed % 2 == 0))


def board2d(turned):
    img = C.wood(BOARD_W, BOARD_H, 101, dark=(22, 12, 7), mid=(58, 34, 19), light=(88, 54, 30))
    l, t, r, b = PLAY
    # Raised frame around the playing area with a brass inlay.
    C.brass_frame(img, (l - 14, t - 14, r + 14, b + 14), width=3)
    C.brass_frame(img, (l, t, r, b), width=3)
    for row in range(8):
        for col in range(8):
            light = (row + col) % 2 == 0           # a8 is light
            seed = 200 + row * 8 + col
            img.paste(square_tile(light, seed, CELL), (l + col * CELL, t + row * CELL))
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


def fill_holes(mask):
    """The mask with every region not reachable from the border filled."""
    w, h = mask.size
    pad = Image.new("L", (w + 2, h + 2), 0)
    pad.paste(mask.point(lambda v: 255 if v > 127 else 0), (1, 1))
    ImageDraw.floodfill(pad, (0, 0), 128)
    outside = pad.point(lambda v: 255 if v == 128 else 0).crop((1, 1, w + 1, h + 1))
    return ImageChops.invert(outside)


def glyph_layers(kind, size, factor=4):
    """Silhouette, outline-glyph ink and solid-glyph ink of one piece type,
    supersampled factor times."""
    big = size * factor
    fnt = C.font("sans", int(big * 1.12))
    at = (big // 2, int(big * 0.53))
    solid = Image.new("L", (big, big), 0)
    ImageDraw.Draw(solid).text(at, FILLED[kind], font=fnt, fill=255, anchor="mm")
    lines = Image.new("L", (big, big), 0)
    ImageDraw.Draw(lines).text(at, OUTLINE[kind], font=fnt, fill=255, anchor="mm")
    sil = ImageChops.lighter(fill_holes(solid), fill_holes(lines))
    return sil, lines, solid


def piece2d(kind, size=PIECE):
    """Colour images for Black and White and the one mask both share.
    White: ivory with the outline glyph's lines in dark brown. Black: ebony
    with the solid glyph's cut-out details in brass."""
    f = 4
    sil, lines, solid = glyph_layers(kind, size, f)
    big = size * f
    rim = sil.filter(ImageFilter.MaxFilter(5))            # dark edge outside the shape
    mask_big = rim.filter(ImageFilter.GaussianBlur(1))

    white = Image.new("RGB", (big, big), (34, 20, 10))
    ivory = C.vgradient(big, big, (255, 250, 232), (214, 190, 146))
    white.paste(ivory, (0, 0), ImageChops.subtract(sil, lines))

    black = Image.new("RGB", (big, big), (176, 130, 62))      # brass outline
    ebony = C.vgradient(big, big, (84, 60, 44), (22, 13, 8))
    black.paste(ebony, (0, 0), solid.filter(ImageFilter.MinFilter(3)))
    details = ImageChops.subtract(sil, solid).filter(ImageFilter.GaussianBlur(1))
    black.paste(Image.new("RGB", (big, big), (232, 190, 104)), (0, 0), details)
    edge = ImageChops.subtract(sil, sil.filter(ImageFilter.MinFilter(5)))
    black.paste(Image.new("RGB", (big, big), (150, 108, 52)), (0, 0), edge.point(lambda v: v * 2 // 3))

    down = Image.Resampling.LANCZOS
    mask = mask_big.resize((size, size), Image.Resampling.BOX)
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


def generate():
    C.save_jpeg(board2d(False), PACK + "jpeg/BOARD2D.jpg")
    C.save_jpeg(board2d(True), PACK + "jpeg/BOARD2D_.jpg")
    for kind, word in enumerate(WORDS):
        black, white, mask = piece2d(kind)
        C.save_jpeg(black, PACK + "jpeg/BP%s.jpg" % word, quality=95)
        C.save_jpeg(white, PACK + "jpeg/WP%s.jpg" % word, quality=95)
        C.save_jpeg(mask, PACK + "jpeg/MP%s.jpg" % word)
    sheets, mask = highlight2d()
    for i, sh in enumerate(sheets):
        C.save_jpeg(sh, PACK + "jpeg/HL2D%d.jpg" % (i + 1))
    C.save_jpeg(mask, PACK + "jpeg/HL2DMASK.jpg")


def plain_lines():
    lines = []
    for colour, prefix in ((0, "B"), (1, "W")):
        for word in WORDS:
            lines.append("%s%s %sP%s MP%s" % ("black" if colour == 0 else "white", word.lower(),
                                              prefix, word, word))
    return lines
