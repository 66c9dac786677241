"""Shared palette, fonts, textures and writers of the art generator.

Everything here is deterministic: noise comes from seeded random.Random
instances and the JPEG/PNG encoders get fixed settings, so two runs give
identical bytes.
"""

import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "resources")

# The one look: dark walnut, brass, warm gold lettering.
WALNUT_DARK = (30, 17, 10)
WALNUT_MID = (74, 44, 25)
WALNUT_LIGHT = (112, 70, 40)
BRASS_DARK = (92, 66, 24)
BRASS = (176, 136, 62)
BRASS_LIGHT = (236, 204, 128)
GOLD = (240, 196, 96)
GOLD_LIT = (255, 236, 170)
GOLD_DIM = (128, 110, 86)
INK = (12, 7, 4)
MARGIN = (0, 6, 33)  # the main window's margin colour around the face

FONT_DIR_DEJAVU = "/usr/share/fonts/truetype/dejavu"
FONT_DIR_LIBERATION = "/usr/share/fonts/truetype/liberation2"
FONTS = {
    "serif": os.path.join(FONT_DIR_LIBERATION, "LiberationSerif-Regular.ttf"),
    "serif-bold": os.path.join(FONT_DIR_LIBERATION, "LiberationSerif-Bold.ttf"),
    "serif-italic": os.path.join(FONT_DIR_LIBERATION, "LiberationSerif-BoldItalic.ttf"),
    "sans": os.path.join(FONT_DIR_DEJAVU, "DejaVuSans.ttf"),
    "sans-bold": os.path.join(FONT_DIR_DEJAVU, "DejaVuSans-Bold.ttf"),
    "sans-cond-bold": os.path.join(FONT_DIR_DEJAVU, "DejaVuSansCondensed-Bold.ttf"),
    "serif-dv-bold": os.path.join(FONT_DIR_DEJAVU, "DejaVuSerif-Bold.ttf"),
    "mono-bold": os.path.join(FONT_DIR_DEJAVU, "DejaVuSansMono-Bold.ttf"),
}

JPEG_QUALITY = 88
MASK_QUALITY = 95

# Every file written in this run, as (relative path, (w, h) or None).
WRITTEN = []


def font(kind, size):
    return ImageFont.truetype(FONTS[kind], size)


def out_path(rel):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_jpeg(img, rel, quality=None):
    """Baseline JPEG; grey images stay one-channel (masks)."""
    path = out_path(rel)
    if img.mode == "L":
        img.save(path, "JPEG", quality=quality or MASK_QUALITY, optimize=False,
                 progressive=False)
    else:
        img = img.convert("RGB")
        img.save(path, "JPEG", quality=quality or JPEG_QUALITY, optimize=False,
                 progressive=False, subsampling=0)
    record(rel, img.size)
    return path


def save_text(rel, lines, crlf=True):
    """UTF-8 text; CR LF line ends unless told otherwise."""
    path = out_path(rel)
    end = "\r\n" if crlf else "\n"
    with open(path, "wb") as f:
        f.write((end.join(lines) + end).encode("utf-8"))
    record(rel)
    return path


_DIGESTS = {}


def record(rel, size=None):
    """Notes a written file. Two different files of one resource key (names
    compare without regard to case) would shadow each other, so that is an
    error; writing the very same bytes again (a button that several dialogs
    share) is not."""
    import hashlib
    key = rel.lower()
    with open(os.path.join(RES, rel), "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    if key in _DIGESTS:
        if _DIGESTS[key] != digest:
            raise RuntimeError("resource written twice with different contents: " + rel)
        return
    _DIGESTS[key] = digest
    WRITTEN.append((rel, size))


# ---------------------------------------------------------------- textures

def noise(w, h, seed, lo=0, hi=255):
    rnd = random.Random(seed)
    img = Image.new("L", (w, h))
    img.putdata([rnd.randint(lo, hi) for _ in range(w * h)])
    return img


def _wave(img, amp, period, seed):
    """Bends the grain: rows shift up and down along a slow, seeded wave."""
    import math
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, 2 * math.pi) for _ in range(3)]
    w, h = img.size
    step = 8

    def dy(x, y):
        return amp * (math.sin(2 * math.pi * x / period + phases[0] + y / 90.0)
                      + 0.25 * math.sin(2 * math.pi * x / (period * 0.45) + phases[1] + y / 40.0)
                      + 0.2 * math.sin(y / 31.0 + phases[2]))

    mesh = []
    for x0 in range(0, w, step):
        for y0 in range(0, h, step):
            x1, y1 = min(w, x0 + step), min(h, y0 + step)
            quad = (x0, y0 + dy(x0, y0), x0, y1 + dy(x0, y1), x1, y1 + dy(x1, y1), x1, y0 + dy(x1, y0))
            mesh.append(((x0, y0, x1, y1), quad))
    return img.transform(img.size, Image.Transform.MESH, mesh, Image.Resampling.BICUBIC)


def wood(w, h, seed, dark=WALNUT_DARK, mid=WALNUT_MID, light=WALNUT_LIGHT,
         vertical=False):
    """Walnut with long, gently waving grain: noise stretched along the grain
    in three octaves plus fine pore lines."""
    if vertical:
        img = wood(h, w, seed, dark, mid, light)
        return img.transpose(Image.Transpose.ROTATE_90)
    amp = max(1, min(4, h // 20))
    H = h + 4 * amp
    coarse = noise(max(3, w // 90), max(3, H // 5), seed).resize(
        (w, H), Image.Resampling.BICUBIC)
    fine = noise(max(3, w // 30), max(3, H // 2), seed + 1).resize(
        (w, H), Image.Resampling.BICUBIC)
    pores = noise(max(3, w // 6), max(3, H), seed + 2).resize(
        (w, H), Image.Resampling.BILINEAR)
    lines = noise(max(3, w // 50), H, seed + 3).resize((w, H), Image.Resampling.BICUBIC)
    g = Image.blend(coarse, fine, 0.35)
    g = Image.blend(g, pores, 0.12)
    g = Image.blend(g, lines, 0.22)
    g = _wave(g, amp, max(220, w * 0.7), seed + 4).crop((0, 2 * amp, w, 2 * amp + h))
    g = ImageOps.autocontrast(g, cutoff=1)
    return ImageOps.colorize(g, dark, light, mid)


def vgradient(w, h, top, bottom):
    img = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        img.putpixel((0, y), tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)))
    return img.resize((w, h))


def brass_ramp(h):
    """Vertical brass gradient: bright upper third, dark lower edge."""
    img = Image.new("RGB", (1, h))
    stops = [(0.0, BRASS_LIGHT), (0.35, BRASS), (0.7, BRASS_DARK), (1.0, (150, 112, 48))]
    for y in range(h):
        t = y / max(1, h - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                u = (t - t0) / (t1 - t0)
                img.putpixel((0, y), tuple(int(c0[i] + (c1[i] - c0[i]) * u) for i in range(3)))
                break
    return img


def brass_frame(img, box, width=3):
    """A bevelled brass frame drawn just outside box (l, t, r, b, exclusive)."""
    l, t, r, b = box
    d = ImageDraw.Draw(img)
    for i in range(width):
        k = i / max(1, width - 1)
        hi = tuple(int(BRASS_LIGHT[j] * (1 - k) + BRASS[j] * k) for j in range(3))
        lo = tuple(int(BRASS_DARK[j] * (1 - k) + BRASS[j] * k) for j in range(3))
        o = width - i
        d.line([(l - o, b + o - 1), (l - o, t - o), (r + o - 1, t - o)], fill=hi)
        d.line([(r + o - 1, t - o), (r + o - 1, b + o - 1), (l - o, b + o - 1)], fill=lo)


def recess(img, box, fill=(14, 8, 5), seed=7):
    """A dark recessed field with an inner shadow, used under texts and views."""
    l, t, r, b = box
    w, h = r - l, b - t
    field = wood(w, h, seed, dark=(8, 4, 2), mid=fill, light=(34, 20, 12))
    img.paste(field, (l, t))
    d = ImageDraw.Draw(img)
    d.line([(l, t), (r - 1, t)], fill=(0, 0, 0))
    d.line([(l, t), (l, b - 1)], fill=(0, 0, 0))
    d.line([(l + 1, t + 1), (r - 2, t + 1)], fill=(6, 3, 2))


def gold_text(img, xy, text, fnt, anchor="la", colour=GOLD, shadow=True, glow=0,
              gradient=True):
    """Warm gold lettering: a top-to-bottom gold gradient through the glyph
    mask, an engraved dark shadow below-right and an optional soft glow."""
    w, h = img.size
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text(xy, text, font=fnt, fill=255, anchor=anchor)
    bbox = mask.getbbox()
    if bbox is None:
        return
    if glow:
        halo = mask.filter(ImageFilter.GaussianBlur(glow))
        halo = halo.point(lambda v: min(255, v * 2))
        img.paste(Image.new("RGB", (w, h), (255, 190, 80)), (0, 0),
                  halo.point(lambda v: v * 3 // 5))
    if shadow:
        sh = ImageChops.offset(mask, 1, 1)
        img.paste(Image.new("RGB", (w, h), INK), (0, 0), sh)
    if gradient:
        top = tuple(min(255, c + 40) for c in colour)
        bottom = tuple(c * 3 // 4 for c in colour)
        fill = Image.new("RGB", (w, h), colour)
        t, b = bbox[1], bbox[3]
        fill.paste(vgradient(w, max(1, b - t), top, bottom), (0, t))
    else:
        fill = Image.new("RGB", (w, h), colour)
    img.paste(fill, (0, 0), mask)


def text_size(text, fnt):
    l, t, r, b = fnt.getbbox(text)
    return r - l, b - t


def supersample(draw_fn, size, factor=4, mode="L"):
    """Draws at factor times the size and shrinks with a box filter."""
    big = Image.new(mode, (size[0] * factor, size[1] * factor), 0)
    draw_fn(big, factor)
    return big.resize(size, Image.Resampling.BOX)
