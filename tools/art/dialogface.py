"""Dialog faces drawn from their layout scripts.

For each look file tools/art/dialogs/<script>.json the generator reads the
layout script resources/txt/<script>.txt, draws the face named on its first
line (walnut panel, brass rim, title), marks every control's place on it
(recessed fields under edits, statics, list boxes and views, labels beside
check boxes and radio buttons) and makes the button images (NAME, NAME_,
NAMED, all one size): brass plates for push buttons, boxes that fill their
whole image for check boxes and radio buttons, so a button of one name can
serve several dialogs.

Look file keys (all optional except "size"):
  size          [w, h] of the face
  title         text centred at the top
  buttons       {NAME: label}; a push button's caption, or a check/radio label
  button_size   [w, h] of push buttons (default 96 x 24)
  button_sizes  {NAME: [w, h]}; push buttons of another size than button_size
  texts         [[x, y, text], ...] extra lettering on the face
  images        {NAME: {"text": t, "size": [w, h]}}: a picture of an `image`
                line, a lit brass plate with its text
  pieces        {NAME: [colour, kind]}: a palette button that shows a flat
                piece ("b" or "w", kind 0 pawn to 5 king) or the eraser
                ("eraser"); on, off and disabled looks
  piece_button_size  [w, h] of the piece buttons (default 32 x 32)
  checkered_views    true: `view` rectangles are drawn as a board of 8 x 8
                squares instead of a recess
  tabs          {NAME: [w, h, label]}: check buttons drawn as page tabs, a
                lit plate with the label when on and a dark one when off

Dialogs whose pages are several scripts on one face (the page scripts replace
the controls, the face stays) also use:
  pages         [script, ...] the other page scripts; their buttons are made
                too (the face is drawn from this script alone)
  unmarked      [NAME, ...] controls whose place the face does not mark,
                because some page lacks them
  toggle_labels {NAME: [w, label]} check boxes or radio buttons that only
                some pages show: the label is part of the w-wide image, which
                is cut from the face at the button's place
  pictures      {NAME: [w, h, text]} the pictures of `image` lines: lettering
                on a w x h piece of the face cut at the picture's place
"""

import json
import os

from PIL import Image, ImageDraw

import common as C

DIALOG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dialogs")
PUSH_SIZE = (96, 24)
PIECE_SIZE = (32, 32)
TOGGLE_SIZE = (18, 18)


def parse_script(text):
    """Controls of a layout script: list of (keyword, fields) after the first
    line, plus the face name and position of the first line."""
    lines = [l for l in text.replace("\r\n", "\n").split("\n")]
    first = lines[0].split()
    face = (first[1], int(first[2]), int(first[3]))
    controls = []
    for line in lines[1:]:
        words = line.split()
        if not words:
            continue
        controls.append((words[0], words[1:]))
    return face, controls


def button_fields(words):
    """[check|radio] [left|right|type] NAME id x y -> (kind, name, id, x, y)."""
    kind = "push"
    i = 0
    while words[i] in ("check", "radio", "left", "right", "type"):
        if words[i] in ("check", "radio"):
            kind = words[i]
        i += 1
    return kind, words[i], int(words[i + 1]), int(words[i + 2]), int(words[i + 3])


def face_background(size, seed, title):
    w, h = size
    img = C.wood(w, h, seed, dark=(24, 13, 7), mid=(56, 33, 18), light=(82, 50, 28))
    C.brass_frame(img, (4, 4, w - 4, h - 4), width=3)
    if title:
        C.gold_text(img, (w // 2, 18), title, C.font("serif-bold", 17), anchor="mm", glow=0)
        d = ImageDraw.Draw(img)
        tw = C.text_size(title, C.font("serif-bold", 17))[0]
        for x0, x1 in ((16, w // 2 - tw // 2 - 10), (w // 2 + tw // 2 + 10, w - 16)):
            if x1 > x0:
                d.line([(x0, 18), (x1, 18)], fill=C.BRASS_DARK)
                d.line([(x0, 19), (x1, 19)], fill=(190, 150, 80))
    return img


def plate(size, lit, disabled):
    """A brass-rimmed walnut push-button plate."""
    w, h = size
    if disabled:
        top, bottom = (58, 44, 32), (36, 27, 20)
    elif lit:
        top, bottom = (150, 96, 40), (88, 50, 20)
    else:
        top, bottom = (92, 56, 30), (46, 27, 14)
    img = C.vgradient(w, h, top, bottom)
    d = ImageDraw.Draw(img)
    rim_hi = (120, 100, 80) if disabled else C.BRASS_LIGHT
    rim_lo = (60, 50, 40) if disabled else C.BRASS_DARK
    d.rectangle([0, 0, w - 1, h - 1], outline=rim_lo)
    d.line([(1, 1), (w - 2, 1)], fill=rim_hi)
    d.line([(1, 1), (1, h - 2)], fill=rim_hi)
    d.line([(1, h - 2), (w - 2, h - 2)], fill=rim_lo)
    d.line([(w - 2, 1), (w - 2, h - 2)], fill=rim_lo)
    return img


def push_images(label, size):
    fnt = C.font("serif-bold", max(10, min(15, size[1] - 9)))
    out = []
    for lit, disabled in ((True, False), (False, False), (False, True)):
        img = plate(size, lit, disabled)
        colour = (110, 96, 80) if disabled else (C.GOLD_LIT if lit else C.GOLD)
        C.gold_text(img, (size[0] // 2, size[1] // 2), label, fnt, anchor="mm", colour=colour,
                    glow=2 if lit else 0, gradient=not disabled)
        out.append(img)
    return out        # NAME (lit/pressed), NAME_ (normal), NAMED (disabled)


def toggle_images(kind):
    """Check box or radio button: NAME is the ticked look, NAME_ the empty one,
    NAMED the disabled one. The box fills its whole image, so the same button
    fits any face and dialogs can share it."""
    w, h = TOGGLE_SIZE
    out = []
    for on, disabled in ((True, False), (False, False), (False, True)):
        img = C.vgradient(w, h, (10, 6, 3), (30, 18, 10))
        d = ImageDraw.Draw(img)
        rim = (90, 76, 60) if disabled else C.BRASS
        if kind == "radio":
            d.rectangle([0, 0, w - 1, h - 1], outline=C.BRASS_DARK)
            d.ellipse([2, 2, w - 3, h - 3], outline=rim, width=2)
            if on:
                d.ellipse([6, 6, w - 7, h - 7], fill=C.GOLD_LIT)
        else:
            d.rectangle([0, 0, w - 1, h - 1], outline=rim, width=2)
            if on:
                d.line([(4, h // 2), (w // 2 - 1, h - 5), (w - 4, 4)], fill=C.GOLD_LIT, width=3)
        out.append(img)
    return out


def checkerboard(img, rect):
    """8 x 8 squares of the flat board's woods in rect, a8 light at the top left;
    cells of the integer size the program divides the rectangle into."""
    import skin2d
    l, t, r, b = rect
    cw, ch = (r - l) // 8, (b - t) // 8
    ImageDraw.Draw(img).rectangle([l, t, r - 1, b - 1], fill=(20, 12, 6))
    for row in range(8):
        for col in range(8):
            tile = skin2d.square_tile((row + col) % 2 == 0, 7 * row + col, max(cw, ch))
            img.paste(tile.crop((0, 0, cw, ch)), (l + col * cw, t + row * ch))


def piece_images(spec, size):
    """A palette button: the piece (or the eraser's cross) on a square that is
    lit when on, walnut when off and dim when disabled."""
    import skin2d
    colour, kind = spec
    w, h = size
    inner = min(w, h) - 4
    if colour == "eraser":
        glyph = Image.new("RGB", (inner, inner), (200, 60, 40))
        mask = Image.new("L", (inner * 4, inner * 4), 0)
        d = ImageDraw.Draw(mask)
        m = inner * 4
        d.line([(m // 5, m // 5), (4 * m // 5, 4 * m // 5)], fill=255, width=m // 8)
        d.line([(4 * m // 5, m // 5), (m // 5, 4 * m // 5)], fill=255, width=m // 8)
        mask = mask.resize((inner, inner), Image.Resampling.BOX)
    else:
        black, white, mask = skin2d.piece2d(kind, inner)
        glyph = black if colour == "b" else white
    out = []
    for on, disabled in ((True, False), (False, False), (False, True)):
        if disabled:
            img = C.vgradient(w, h, (58, 44, 32), (36, 27, 20))
        elif on:
            img = C.vgradient(w, h, (196, 150, 70), (120, 80, 30))
        else:
            img = C.vgradient(w, h, (92, 56, 30), (46, 27, 14))
        d = ImageDraw.Draw(img)
        d.rectangle([0, 0, w - 1, h - 1], outline=(90, 76, 60) if disabled else C.BRASS)
        if on:
            d.rectangle([1, 1, w - 2, h - 2], outline=C.GOLD_LIT)
        shown = glyph
        if disabled:
            shown = Image.blend(glyph, Image.new("RGB", glyph.size, (70, 56, 44)), 0.6)
        img.paste(shown, ((w - inner) // 2, (h - inner) // 2), mask)
        out.append(img)
    return out


def control_name(kw, words):
    """The script name of a control line, or None for lines without one."""
    if kw in ("jbut", "jbutd"):
        return button_fields(words)[1]
    if kw in ("edit", "static", "image") and words:
        return words[0]
    return None


def view_track(words):
    """The scroll bar track of a `view` line that names a thumb after its
    rectangle and colours (the word that is not a number, then its track's
    left top right bottom), or None."""
    numbers = [w.lstrip("-").isdigit() for w in words]
    start = 0 if numbers and numbers[0] else 1
    for i in range(start + 4, len(words) - 4):
        if not numbers[i]:
            if all(numbers[i + 1:i + 5]):
                return tuple(int(v) for v in words[i + 1:i + 5])
            return None
    return None


def labelled_toggle_images(face, kind, x, y, width, label):
    """A toggle with its label in the image, on the face as it is under the
    button: the box at the left, the label where the face would letter it."""
    w, h = width, TOGGLE_SIZE[1]
    out = []
    for box, disabled in zip(toggle_images(kind), (False, False, True)):
        img = face.crop((x, y, x + w, y + h)).convert("RGB")
        img.paste(box, (0, 0))
        colour = (110, 96, 80) if disabled else C.GOLD
        C.gold_text(img, (TOGGLE_SIZE[0] + 6, h // 2), label, C.font("serif-bold", 13), anchor="lm",
                    colour=colour, gradient=not disabled)
        out.append(img)
    return out


def picture(spec):
    """The picture of an `image` line: a lit plate with its text."""
    size = tuple(spec["size"])
    img = plate(size, True, False)
    C.gold_text(img, (size[0] // 2, size[1] // 2), spec["text"], C.font("serif-bold", 17), anchor="mm",
                colour=C.GOLD_LIT, glow=2, gradient=True)
    return img


def picture_image(face, x, y, w, h, text):
    """Lettering on the piece of the face that the picture covers."""
    img = face.crop((x, y, x + w, y + h)).convert("RGB")
    C.gold_text(img, (0, h // 2), text, C.font("serif-bold", 13), anchor="lm")
    return img


def draw_face(look, face_name, controls):
    size = tuple(look["size"])
    img = face_background(size, sum(map(ord, face_name)), look.get("title"))
    labels = look.get("buttons", {})
    unmarked = set(look.get("unmarked", []))
    for kw, words in controls:
        try:
            if control_name(kw, words) in unmarked:
                continue
            if kw == "edit":
                # NAME readonly id left top right bottom text-RGB back-RGB
                l, t, r, b = (int(v) for v in words[3:7])
                bg = tuple(int(v) for v in words[10:13])
                ImageDraw.Draw(img).rectangle([l, t, r - 1, b - 1], fill=bg)
                C.brass_frame(img, (l, t, r, b), width=2)
            elif kw in ("static",):
                l, t, r, b = (int(v) for v in words[1:5])
                C.recess(img, (l, t, r, max(b, t + 20)), seed=l + t)
            elif kw == "listbox":
                l, t, r, b = (int(v) for v in words[0:4])
                bg = tuple(int(v) for v in words[4:7])
                ImageDraw.Draw(img).rectangle([l, t, r - 1, b - 1], fill=bg)
                C.brass_frame(img, (l, t, r, b), width=2)
                sl, st, sr, sb = (int(v) for v in words[17:21])
                ImageDraw.Draw(img).rectangle([sl, st, sr - 1, sb - 1], fill=(10, 6, 3))
                C.brass_frame(img, (sl, st, sr, sb), width=1)
            elif kw == "view":
                rect = words[0:4] if words and words[0].lstrip("-").isdigit() else words[1:5]
                l, t, r, b = (int(v) for v in rect)
                if look.get("checkered_views"):
                    checkerboard(img, (l, t, r, b))
                    C.brass_frame(img, (l - 3, t - 3, r + 3, b + 3), width=2)
                else:
                    C.recess(img, (l, t, r, b), seed=r + b)
                    C.brass_frame(img, (l, t, r, b), width=2)
                track = view_track(words)
                if track:
                    sl, st, sr, sb = track
                    ImageDraw.Draw(img).rectangle([sl, st, sr - 1, sb - 1], fill=(10, 6, 3))
                    C.brass_frame(img, (sl, st, sr, sb), width=1)
            elif kw in ("jbut", "jbutd"):
                kind, name, _, x, y = button_fields(words)
                if kind != "push" and name in labels:
                    C.gold_text(img, (x + TOGGLE_SIZE[0] + 6, y + TOGGLE_SIZE[1] // 2), labels[name],
                                C.font("serif-bold", 13), anchor="lm")
        except (ValueError, IndexError):
            continue           # a line this drawer does not understand marks nothing
    for x, y, text in look.get("texts", []):
        C.gold_text(img, (x, y), text, C.font("serif-bold", 13), anchor="lm")
    return img


def generate_one(script_name):
    with open(os.path.join(DIALOG_DIR, script_name + ".json"), encoding="utf-8") as f:
        look = json.load(f)
    with open(os.path.join(C.RES, "txt", script_name + ".txt"), "rb") as f:
        text = f.read().decode("utf-8")
    (face_name, _, _), controls = parse_script(text)
    face = draw_face(look, face_name, controls)
    labels = look.get("buttons", {})
    push = tuple(look.get("button_size", PUSH_SIZE))
    pieces = look.get("pieces", {})
    for name, spec in look.get("images", {}).items():
        C.save_jpeg(picture(spec), "jpeg/%s.jpg" % name)
    toggle_labels = look.get("toggle_labels", {})
    pictures = look.get("pictures", {})
    shown = list(controls)
    for page in look.get("pages", []):
        with open(os.path.join(C.RES, "txt", page + ".txt"), "rb") as f:
            shown += parse_script(f.read().decode("utf-8"))[1]
        C.record("txt/%s.txt" % page)
    # A button or picture on several pages is made once per page: the same
    # bytes each time, or the writer refuses the second. Pictures named in
    # "images" were made above.
    for kw, words in shown:
        if kw == "image":
            name, x, y = words[0], int(words[1]), int(words[2])
            if name in pictures:
                w, h, lettering = pictures[name]
                C.save_jpeg(picture_image(face, x, y, w, h, lettering), "jpeg/%s.jpg" % name)
            continue
        if kw not in ("jbut", "jbutd"):
            continue
        kind, name, _, x, y = button_fields(words)
        if name in look.get("tabs", {}):
            w, h, label = look["tabs"][name]
            images = push_images(label, (w, h))
        elif name in pieces:
            images = piece_images(pieces[name], tuple(look.get("piece_button_size", PIECE_SIZE)))
        elif kind == "push":
            size = tuple(look.get("button_sizes", {}).get(name, push))
            images = push_images(labels.get(name, name), size)
        elif name in toggle_labels:
            images = labelled_toggle_images(face, kind, x, y, *toggle_labels[name])
        else:
            images = toggle_images(kind)
        for suffix, img in zip(("", "_", "D"), images):
            C.save_jpeg(img, "jpeg/%s%s.jpg" % (name, suffix))
    C.save_jpeg(face, "jpeg/%s.jpg" % face_name)
    C.record("txt/%s.txt" % script_name)
    return face


def generate():
    names = sorted(n[:-5] for n in os.listdir(DIALOG_DIR) if n.endswith(".json"))
    return {n: generate_one(n) for n in names}


SAMPLE_SCRIPT = """face SAMPLE 200 150
jbut check CHECK_A 2001 24 44
jbut radio RADIO_A 2002 24 70
jbut radio RADIO_B 2003 24 94
edit NAME 0 3001 180 44 380 67 222 246 14 17 49 150
static msg 180 80 380 90 45 255 0
listbox 24 124 224 204 5 13 75 180 181 52 153 136 127 186 31 57 SCROLL_BAR 228 124 246 204
view 270 110 380 204
jbut SAMPLE_OK 2010 60 220
jbut SAMPLE_CANCEL 2011 240 220"""

SAMPLE_LOOK = {"size": [400, 256], "title": "Образец",
               "buttons": {"CHECK_A": "Флажок", "RADIO_A": "Первый", "RADIO_B": "Второй",
                           "SAMPLE_OK": "Да", "SAMPLE_CANCEL": "Отмена"}}


def sample_sheet(path):
    """Every kind of control this drawer marks, on a face of its own; a review
    image only, nothing of it goes into resources/."""
    (face_name, _, _), controls = parse_script(SAMPLE_SCRIPT)
    face = draw_face(SAMPLE_LOOK, face_name, controls)
    shown = face.copy()
    for kw, words in controls:
        if kw != "jbut":
            continue
        kind, name, _, x, y = button_fields(words)
        if kind == "push":
            images = push_images(SAMPLE_LOOK["buttons"][name], PUSH_SIZE)
        else:
            images = toggle_images(kind)
        shown.paste(images[0] if name in ("CHECK_A", "RADIO_A", "SAMPLE_OK") else images[1], (x, y))
    shown.save(path)
