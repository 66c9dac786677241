"""The skin packs: boards, pieces, highlights, previews and the BOARD, PLAIN
and VOLUME texts, one pack per look. Each pack serves as board, 2D and 3D
pack, so the skins dialog can mix the kinds of any two."""

from PIL import Image

import common as C
import perspective as P
import skin2d
import skin3d
from skin2d import WORDS

PREVIEW_W, PREVIEW_H = 357, 129


def board_text(m, outline, masks):
    (fl, fr, nl, nr) = (m["fl"], m["fr"], m["nl"], m["nr"])
    lines = [
        "board3d BOARD3D %d %d %d %d %d %d %d %d %.3f %.3f"
        % (fl[0], fl[1], fr[0], fr[1], nl[0], nl[1], nr[0], nr[1], m["near"], m["far"]),
        "board2d BOARD2D %d %d %d %d" % skin2d.PLAY,
        "outline " + " ".join("%d %d" % p for p in outline),
        "hl2d HL2D1 HL2D2 HL2D3 HL2DMASK",
        "hl3d HL3D1 HL3D2 HL3D3",
    ]
    lines += ["HLC%02d %d %d" % (k, x, y) for k, (_, x, y) in enumerate(masks)]
    return lines


def volume_text(scales, pieces):
    near, far = scales
    lines = ["%.3f %.3f" % (near, far)]
    for colour in ("B", "W"):
        for word in WORDS:
            e = pieces[word]
            ax, ay = e["anchor"]
            rx, ry = e["ranchor"]
            sx, sy = e["sanchor"]
            lines.append("%s%s %sV%s MV%s %sR%s MR%s SH%s %d %d %d %d %d %d"
                         % ("black" if colour == "B" else "white", word.lower(), colour, word, word,
                            colour, word, word, word, ax, ay, rx, ry, sx, sy))
    return lines


def board_preview(b2d, b3d):
    """The 2D board and the 3D board side by side on walnut, as large as the
    skins dialog's preview area."""
    img = C.wood(PREVIEW_W, PREVIEW_H, 77, dark=(18, 10, 6), mid=(44, 26, 14), light=(66, 40, 22))
    h = PREVIEW_H - 6
    w2 = round(b2d.size[0] * h / b2d.size[1])
    img.paste(b2d.resize((w2, h), Image.Resampling.LANCZOS), (8, 3))
    crop = b3d.crop((0, 150, b3d.size[0], b3d.size[1] - 20))
    w3 = round(crop.size[0] * h / crop.size[1])
    img.paste(crop.resize((w3, h), Image.Resampling.LANCZOS), (PREVIEW_W - w3 - 8, 3))
    return img


def generate(look):
    pack = skin2d.pack_dir(look)
    skin2d.generate(look)
    m = P.model()
    b2d = skin2d.board2d(False, look)

    boards = {}
    for turned in (False, True):
        boards[turned] = skin3d.board3d(m, turned, look)
        C.save_jpeg(boards[turned], pack + "jpeg/BOARD3D%s.jpg" % ("_" if turned else ""))

    for i, colour in enumerate(skin3d.HL_COLOURS):
        C.save_jpeg(Image.new("RGB", (P.IMAGE_W, P.IMAGE_H), colour), pack + "jpeg/HL3D%d.jpg" % (i + 1))
    masks = skin3d.cell_masks(m)
    for k, (mask, _, _) in enumerate(masks):
        C.save_jpeg(mask, pack + "jpeg/HLC%02d.jpg" % k)

    ppu = P.pixels_per_unit(m)
    pieces = skin3d.render_pieces(ppu, look)
    for word in WORDS:
        e = pieces[word]
        for colour in ("B", "W"):
            C.save_jpeg(e[colour][0], pack + "jpeg/%sV%s.jpg" % (colour, word), quality=92)
            C.save_jpeg(e["R" + colour][0], pack + "jpeg/%sR%s.jpg" % (colour, word), quality=90)
        C.save_jpeg(e["mask"], pack + "jpeg/MV%s.jpg" % word)
        C.save_jpeg(e["rmask"], pack + "jpeg/MR%s.jpg" % word)
        C.save_jpeg(e["shadow"], pack + "jpeg/SH%s.jpg" % word)

    C.save_jpeg(board_preview(b2d, boards[False]), pack + "jpeg/BOARDPREVIEW.jpg")

    outline = skin3d.outline(m)
    C.save_text(pack + "txt/BOARD.txt", board_text(m, outline, masks))
    C.save_text(pack + "txt/PLAIN.txt", skin2d.plain_lines())
    C.save_text(pack + "txt/VOLUME.txt", volume_text(P.piece_scales(m), pieces))
    return m
