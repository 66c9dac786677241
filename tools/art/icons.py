"""Small images: the players list's game and message icons, drawn on the
list's own background, and the scroller thumbs of the chat window and the
list boxes."""

from PIL import Image, ImageDraw

import common as C

LIST_BG = (0, 8, 65)        # the chat lists' background colour
ICON_SIZE = (10, 12)


def netgame():
    """A tiny pawn: offer this player a game."""
    def draw(img, f):
        d = ImageDraw.Draw(img)
        w = ICON_SIZE[0] * f
        d.ellipse([w / 2 - 2 * f, 1 * f, w / 2 + 2 * f, 5 * f], fill=255)
        d.polygon([(w / 2 - 1.2 * f, 4.5 * f), (w / 2 + 1.2 * f, 4.5 * f), (w / 2 + 3 * f, 9.5 * f),
                   (w / 2 - 3 * f, 9.5 * f)], fill=255)
        d.rectangle([w / 2 - 4 * f, 9.5 * f, w / 2 + 4 * f, 11 * f], fill=255)
    mask = C.supersample(draw, ICON_SIZE)
    img = Image.new("RGB", ICON_SIZE, LIST_BG)
    img.paste(C.vgradient(ICON_SIZE[0], ICON_SIZE[1], C.GOLD_LIT, (200, 140, 50)), (0, 0), mask)
    return img


def sendmessage():
    """A sealed letter: write to this player."""
    def draw(img, f):
        d = ImageDraw.Draw(img)
        w, h = ICON_SIZE[0] * f, ICON_SIZE[1] * f
        d.rectangle([0.5 * f, 3 * f, w - 0.5 * f, h - 3 * f], outline=255, width=f)
        d.line([(0.5 * f, 3 * f), (w / 2, h / 2 + 0.5 * f), (w - 0.5 * f, 3 * f)], fill=255, width=f)
    mask = C.supersample(draw, ICON_SIZE)
    img = Image.new("RGB", ICON_SIZE, LIST_BG)
    img.paste(Image.new("RGB", ICON_SIZE, (236, 206, 140)), (0, 0), mask)
    return img


def thumb(size):
    w, h = size
    img = C.vgradient(w, h, C.BRASS_LIGHT, C.BRASS_DARK)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(60, 40, 14))
    for y in (h // 2 - 3, h // 2, h // 2 + 3):
        d.line([(3, y), (w - 4, y)], fill=(110, 80, 30))
        d.line([(3, y + 1), (w - 4, y + 1)], fill=(250, 226, 160))
    return img


def generate():
    C.save_jpeg(netgame(), "jpeg/netgame.jpg", quality=95)
    C.save_jpeg(sendmessage(), "jpeg/sendmessage.jpg", quality=95)
    C.save_jpeg(thumb((15, 20)), "jpeg/SLIDER.jpg", quality=95)
    C.save_jpeg(thumb((18, 20)), "jpeg/SCROLL_BAR.jpg", quality=95)
