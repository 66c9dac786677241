"""The main window: face FACE2D, its buttons, the BUTTONS script, the digit
strip and DIGITS table, the thinking animation, the player pictures, the
message-box face and the log thumb bitmap."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import common as C

FACE_W, FACE_H = 800, 600
BUTTON_W, BUTTON_H = 100, 14

# name, id, x, y, label; in script order.
BUTTONS = [
    ("NEW_GAME", 2010, 696, 160, "Новая игра"),
    ("LOAD_GAME", 2008, 696, 174, "Загрузить"),
    ("SAVE_GAME", 2012, 696, 189, "Сохранить"),
    ("EXIT", 2000, 696, 203, "Выход"),
    ("UNDO_MOVE", 2046, 696, 431, "Ход назад"),
    ("REDO_MOVE", 2047, 696, 445, "Ход вперёд"),
    ("HILIGHT", 2055, 696, 479, "Подсветка"),
    ("SHOW_HINT", 2004, 696, 493, "Подсказка"),
    ("ACCEPT", 2040, 696, 493, "Принять"),
    ("ANOTHER", 2041, 696, 507, "Другая"),
    ("PREFERENCES", 2051, 44, 241, "Настройки"),
    ("SEARCH", 2042, 44, 255, "Уровень игры"),
    ("NETWORK", 2014, 44, 270, "Сеть"),
    ("SOUND_FX", 2053, 44, 284, "Звук"),
    ("VISUAL_FX", 2060, 44, 299, "Эффекты"),
    ("2D_3D_VIEW", 2050, 44, 339, "2D / 3D"),
    ("SKINS", 2054, 44, 353, "Оформление"),
    ("ROTATE_BOARD", 2029, 44, 367, "Повернуть"),
    ("SERVER", 2058, 44, 401, "Сервер"),
    ("PAUSE", 2052, 44, 442, "Пауза"),
    ("RULES_HELP", 2056, 44, 481, "Правила"),
    ("FACE_HELP", 2057, 44, 495, "Об экране"),
    ("ABOUT", 2044, 44, 510, "О программе"),
]

# Places the script gives to the views (face coordinates, exclusive right/bottom).
BOARD_VIEW = (148, 11, 148 + 504, 11 + 528)
# White's clock keeps clear of the board view's brass frame (4 pixels outside it).
CLOCK_WHITE = (62, 12, 140, 28)
CLOCK_BLACK = (675, 12, 755, 28)
LOG = (659, 237, 798, 421)
LOG_UP = (787, 238, 799, 250)
LOG_DOWN = (787, 408, 799, 420)
LOG_TRACK = (787, 251, 797, 408)
STRIP_A = (52, 548, 394, 570)
STRIP_B = (400, 548, 774, 570)
INFO = (77, 112, 142, 134)
BLINK_AT = (2, 43)
BLINK_SIZE = (144, 13)
PLAYER_AT = (7, 57)
PLAYER_SIZE = (136, 50)
LEFT_PANEL = (38, 236, 146, 530)
RIGHT_PANEL = (690, 154, 800, 222)
RIGHT_PANEL2 = (690, 426, 800, 526)

DIGIT_TABLE = [
    ("A", 0), ("B", 10), ("C", 20), ("D", 30), ("E", 40), ("F", 49), ("G", 57),
    ("H", 67), ("1", 76), ("2", 84), ("3", 93), ("4", 102), ("5", 111),
    ("6", 120), ("7", 128), ("8", 137), ("9", 146), ("0", 155), ("-", 164),
    (":", 171), ("O", 178), ("X", 186),
]
DIGIT_STRIP_W, DIGIT_H = 196, 16

MESSAGE_SIZE = (360, 32)


def buttons_script():
    lines = ["face FACE2D"]
    lines += ["jbut %s %d %d %d" % (n, i, x, y) for n, i, x, y, _ in BUTTONS]
    lines += [
        "display 148 11 1 board",
        "log 659 237 798 421 digits",
        "clock %d %d %d %d %d %d %d %d digits" % (CLOCK_WHITE + CLOCK_BLACK),
        "figs 52 548 394 570 400 548 774 570",
        "blink anim",
        "info 77 112 142 134 digits",
    ]
    return lines


def inset_panel(img, box, seed):
    l, t, r, b = box
    panel = C.wood(r - l, b - t, seed, dark=(20, 11, 6), mid=(48, 28, 16), light=(72, 44, 26))
    img.paste(panel, (l, t))
    C.brass_frame(img, (l + 2, t + 2, r - 2, b - 2), width=2)


def divider(img, x0, x1, y):
    d = ImageDraw.Draw(img)
    d.line([(x0, y), (x1, y)], fill=C.BRASS_DARK)
    d.line([(x0, y + 1), (x1, y + 1)], fill=(200, 160, 90))
    cx = (x0 + x1) // 2
    d.polygon([(cx - 4, y), (cx, y - 3), (cx + 4, y), (cx, y + 4)], fill=C.BRASS, outline=C.BRASS_DARK)


def arrow(img, box, up):
    l, t, r, b = box
    d = ImageDraw.Draw(img)
    d.rectangle([l, t, r - 1, b - 1], fill=C.BRASS_DARK)
    d.rectangle([l, t, r - 2, b - 2], fill=C.BRASS)
    d.line([(l, t), (r - 2, t)], fill=C.BRASS_LIGHT)
    d.line([(l, t), (l, b - 2)], fill=C.BRASS_LIGHT)
    cx = (l + r - 1) / 2
    if up:
        pts = [(cx, t + 3), (l + 2.5, b - 4), (r - 3.5, b - 4)]
    else:
        pts = [(cx, b - 4), (l + 2.5, t + 3), (r - 3.5, t + 3)]
    d.polygon(pts, fill=C.INK)


def make_face():
    img = C.wood(FACE_W, FACE_H, 11)
    d = ImageDraw.Draw(img)
    # Outer brass rim of the whole face.
    C.brass_frame(img, (3, 3, FACE_W - 3, FACE_H - 3), width=3)

    # Title in the drag strip's free parts and at the foot.
    C.gold_text(img, (400, 586), "K O R V E N D A L", C.font("serif-bold", 15), anchor="mm")
    divider(img, 210, 330, 586)
    divider(img, 470, 590, 586)

    # Clocks and their labels.
    for box, label in ((CLOCK_WHITE, "Белые"), (CLOCK_BLACK, "Чёрные")):
        C.recess(img, box, seed=box[0])
        C.brass_frame(img, box, width=2)
        C.gold_text(img, ((box[0] + box[2]) // 2, box[3] + 10), label,
                    C.font("serif-bold", 12), anchor="mm")
    C.gold_text(img, (38, 20), "Время", C.font("serif-italic", 12), anchor="mm", colour=C.GOLD_DIM)

    # Player picture and move counter.
    C.brass_frame(img, (PLAYER_AT[0], PLAYER_AT[1], PLAYER_AT[0] + PLAYER_SIZE[0],
                        PLAYER_AT[1] + PLAYER_SIZE[1]), width=2)
    C.recess(img, INFO, seed=5)
    C.brass_frame(img, INFO, width=2)
    C.gold_text(img, (40, 123), "Ход", C.font("serif-bold", 13), anchor="mm")

    # Emblem on the left under the counter.
    emblem = C.font("sans", 64)
    C.gold_text(img, (74, 185), "\u265E", emblem, anchor="mm", colour=C.BRASS, glow=0)
    divider(img, 14, 134, 222)
    C.gold_text(img, (727, 86), "\u265C", C.font("sans", 52), anchor="mm", colour=C.BRASS)
    divider(img, 668, 786, 122)

    # Button panels and the dividers between button groups.
    inset_panel(img, LEFT_PANEL, 21)
    inset_panel(img, RIGHT_PANEL, 22)
    inset_panel(img, RIGHT_PANEL2, 23)
    for y in (326, 391, 430, 470):
        divider(img, 50, 134, y)
    C.gold_text(img, (745, 137), "Партия", C.font("serif-italic", 13), anchor="mm", colour=C.GOLD_DIM)

    # Board view frame (the view itself covers the inside).
    C.recess(img, BOARD_VIEW, seed=3)
    C.brass_frame(img, BOARD_VIEW, width=4)

    # Move log with its painted scroll arrows and track.
    C.recess(img, (LOG[0], LOG[1], 786, LOG[3]), seed=9)
    C.brass_frame(img, (LOG[0], LOG[1], 800 - 1, LOG[3]), width=2)
    d.rectangle([LOG_TRACK[0], LOG_TRACK[1], LOG_TRACK[2] - 1, LOG_TRACK[3] - 1], fill=(10, 6, 3))
    d.line([(LOG_TRACK[0] + 5, LOG_TRACK[1] + 1), (LOG_TRACK[0] + 5, LOG_TRACK[3] - 2)], fill=C.BRASS_DARK)
    arrow(img, LOG_UP, True)
    arrow(img, LOG_DOWN, False)
    C.gold_text(img, (724, 228), "Ходы", C.font("serif-bold", 13), anchor="mm")

    # Captured-pieces troughs.
    for box in (STRIP_A, STRIP_B):
        C.recess(img, box, seed=box[0] + 1)
        C.brass_frame(img, box, width=2)
    C.gold_text(img, (26, 559), "Взято", C.font("serif-italic", 12), anchor="mm", colour=C.GOLD_DIM)
    return img


def button_images(face, name, x, y, label):
    """NAME_ normal, NAME lit (also the pressed look), NAMED disabled: the
    face under the button with the label; all three the same size."""
    base = face.crop((x, y, x + BUTTON_W, y + BUTTON_H))
    fnt = C.font("serif-bold", 12)
    tx, ty = 12, BUTTON_H // 2

    def bullet(img, colour):
        d = ImageDraw.Draw(img)
        d.polygon([(3, ty), (6, ty - 3), (9, ty), (6, ty + 3)], fill=colour)

    normal = base.copy()
    bullet(normal, C.BRASS)
    C.gold_text(normal, (tx, ty), label, fnt, anchor="lm", colour=C.GOLD)

    lit = base.copy()
    band = Image.new("RGB", lit.size, (150, 92, 30))
    lit = Image.blend(lit, band, 0.35)
    d = ImageDraw.Draw(lit)
    d.line([(1, 0), (BUTTON_W - 2, 0)], fill=(190, 140, 60))
    d.line([(1, BUTTON_H - 1), (BUTTON_W - 2, BUTTON_H - 1)], fill=(70, 40, 14))
    bullet(lit, C.GOLD_LIT)
    C.gold_text(lit, (tx, ty), label, fnt, anchor="lm", colour=C.GOLD_LIT, glow=2)

    disabled = base.copy()
    bullet(disabled, (70, 56, 40))
    C.gold_text(disabled, (tx, ty), label, fnt, anchor="lm", colour=(96, 82, 66),
                gradient=False)
    return lit, normal, disabled


def make_digits():
    """Light gold glyphs in the left six-or-so columns of each cell; the mask
    is black everywhere else so neighbouring cells never bleed."""
    f = 4
    W, H = DIGIT_STRIP_W * f, DIGIT_H * f
    mask = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(mask)
    fnt = C.font("sans-cond-bold", 12 * f)
    starts = [x for _, x in DIGIT_TABLE] + [DIGIT_STRIP_W]
    for i, (ch, x) in enumerate(DIGIT_TABLE):
        width = starts[i + 1] - x - 1
        # Draw on a scratch cell wider than any glyph: the font's "O" is wider
        # than its cell and would lose its right side before it is fitted.
        cell = Image.new("L", ((width + 8) * f, H), 0)
        cd = ImageDraw.Draw(cell)
        cd.text((0.5 * f, 8 * f), ch, font=fnt, fill=255, anchor="lm")
        bbox = cell.getbbox()
        if bbox:
            glyph = cell.crop(bbox)
            gw = bbox[2] - bbox[0]
            # Fit the ink into the 6-pixel pitch (7 for the widest letters).
            target = min(width, 7 if ch in "ABCDGHOX" else 6) * f - f // 2
            if gw > target:
                glyph = glyph.resize((target, glyph.size[1]), Image.Resampling.LANCZOS)
            # Centre the ink on the pen's pitch so narrow glyphs (":", "-",
            # "1") do not leave a gap on their right.
            pitch = max(6, target // f + 1) * f
            cell = Image.new("L", (width * f, H), 0)
            cell.paste(glyph, (max(0, (pitch - glyph.size[0]) // 2), bbox[1]))
        else:
            cell = Image.new("L", (width * f, H), 0)
        mask.paste(cell, (x * f, 0))
    mask = mask.resize((DIGIT_STRIP_W, DIGIT_H), Image.Resampling.BOX)
    colour = C.vgradient(DIGIT_STRIP_W, DIGIT_H, (255, 236, 170), (214, 150, 52))
    return colour, mask


def make_anim_frames():
    """The 'thinking' strip: a label and a row of brass beads, one lit bead
    walking across; three frames shown in turn."""
    frames = []
    w, h = BLINK_SIZE
    for k in range(3):
        img = C.wood(w, h, 31, dark=(14, 8, 4), mid=(36, 21, 12), light=(52, 32, 18))
        C.gold_text(img, (6, h // 2), "Думаю", C.font("serif-italic", 11), anchor="lm",
                    colour=C.GOLD_LIT if k == 1 else C.GOLD)
        d = ImageDraw.Draw(img)
        for i in range(9):
            cx = 62 + i * 9
            lit = (i % 3) == k
            col = C.GOLD_LIT if lit else C.BRASS_DARK
            r = 3 if lit else 2
            d.ellipse([cx - r, h // 2 - r, cx + r, h // 2 + r], fill=col)
        frames.append(img)
    return frames


PLAYER_KINDS = [
    ("whiteai", True, "Компьютер"), ("blackai", False, "Компьютер"),
    ("whitepl", True, "Игрок"), ("blackpl", False, "Игрок"),
    ("whitenet", True, "Сеть"), ("blacknet", False, "Сеть"),
]


def make_player(white, label, kind):
    w, h = PLAYER_SIZE
    img = C.wood(w, h, 41, dark=(16, 9, 5), mid=(40, 24, 14), light=(60, 36, 20))
    body = Image.new("L", (w, h), 0)
    ImageDraw.Draw(body).text((24, h // 2 + 2), "\u265A", font=C.font("sans", 40), fill=255, anchor="mm")
    lines = Image.new("L", (w, h), 0)
    ImageDraw.Draw(lines).text((24, h // 2 + 2), "\u2654", font=C.font("sans", 40), fill=255, anchor="mm")
    glow = body.filter(ImageFilter.GaussianBlur(3))
    img.paste(Image.new("RGB", (w, h), (200, 140, 50)), (0, 0), glow.point(lambda v: v // 2))
    if white:
        img.paste(Image.new("RGB", (w, h), (244, 232, 204)), (0, 0), body)
        img.paste(Image.new("RGB", (w, h), (40, 26, 14)), (0, 0), lines)
    else:
        img.paste(Image.new("RGB", (w, h), (28, 18, 12)), (0, 0), body)
        img.paste(Image.new("RGB", (w, h), C.BRASS_LIGHT), (0, 0), lines)
    C.gold_text(img, (50, 17), "Белые" if white else "Чёрные", C.font("serif-bold", 13), anchor="lm")
    C.gold_text(img, (50, 35), label, C.font("serif-italic", 12), anchor="lm", colour=C.GOLD_DIM)
    d = ImageDraw.Draw(img)
    # A small mark of the kind of player: chip, person, globe.
    x, y = 122, 36
    if kind == "ai":
        d.rectangle([x - 5, y - 5, x + 5, y + 5], outline=C.BRASS, width=1)
        for i in (-3, 0, 3):
            d.line([(x + i, y - 8), (x + i, y - 6)], fill=C.BRASS)
            d.line([(x + i, y + 6), (x + i, y + 8)], fill=C.BRASS)
    elif kind == "pl":
        d.ellipse([x - 3, y - 8, x + 3, y - 2], outline=C.BRASS)
        d.arc([x - 6, y - 1, x + 6, y + 11], 180, 360, fill=C.BRASS)
    else:
        d.ellipse([x - 6, y - 6, x + 6, y + 6], outline=C.BRASS)
        d.ellipse([x - 3, y - 6, x + 3, y + 6], outline=C.BRASS)
        d.line([(x - 6, y), (x + 6, y)], fill=C.BRASS)
    return img


def make_message_face():
    w, h = MESSAGE_SIZE
    # The static's text runs from y 8 to about 24: keep the rim clear of it.
    img = C.wood(w, h, 51, dark=(10, 6, 3), mid=(30, 18, 10), light=(46, 28, 16))
    C.brass_frame(img, (2, 2, w - 2, h - 2), width=2)
    d = ImageDraw.Draw(img)
    for x in (12, w - 13):
        d.polygon([(x - 4, h // 2), (x, h // 2 - 4), (x + 4, h // 2), (x, h // 2 + 4)],
                  fill=C.BRASS, outline=C.BRASS_DARK)
    return img


def make_log_thumb():
    img = Image.new("RGB", (13, 4), C.BRASS)
    d = ImageDraw.Draw(img)
    d.line([(0, 0), (12, 0)], fill=C.BRASS_LIGHT)
    d.line([(0, 3), (12, 3)], fill=C.BRASS_DARK)
    return img


def generate():
    face = make_face()
    C.save_jpeg(face, "jpeg/FACE2D.jpg")
    C.save_text("txt/BUTTONS.txt", buttons_script())
    for name, _, x, y, label in BUTTONS:
        lit, normal, disabled = button_images(face, name, x, y, label)
        C.save_jpeg(lit, "jpeg/%s.jpg" % name)
        C.save_jpeg(normal, "jpeg/%s_.jpg" % name)
        C.save_jpeg(disabled, "jpeg/%sD.jpg" % name)

    colour, mask = make_digits()
    C.save_jpeg(colour, "jpeg/digits.jpg", quality=95)
    C.save_jpeg(mask, "jpeg/digits_.jpg", quality=98)
    C.save_text("txt/DIGITS.txt", ["digits digits_"] + ["%s %d" % p for p in DIGIT_TABLE])

    frames = make_anim_frames()
    for i, fr in enumerate(frames):
        C.save_jpeg(fr, "jpeg/anim%03d.jpg" % (i + 2))
    C.save_text("txt/ANIM.txt", ["animation 2 43", "anim002 anim003 anim004"])

    for name, white, label in PLAYER_KINDS:
        C.save_jpeg(make_player(white, label, name[5:]), "jpeg/%s.jpg" % name)

    C.save_jpeg(make_message_face(), "jpeg/message.jpg")
    C.save_text("txt/message.txt", ["face message 236 178", "static msg 35 3 342 10 45 255 0"])

    thumb = make_log_thumb()
    path = C.out_path("bitmap/145.bmp")
    thumb.save(path, "BMP")
    C.record("bitmap/145.bmp", thumb.size)
    return face
