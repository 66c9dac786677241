"""The 3D half of the default skin pack, rendered with POV-Ray: the board in
both orientations, the twelve pieces with their reflections and shadows, and
the highlight sheets and cell masks of the 3D board."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import common as C
import perspective as P
import pov
import staunton2d as S
from skin2d import WORDS

SS = 2          # board supersampling
PIECE_SS = 4    # piece supersampling
HL_COLOURS = [(210, 52, 40), (70, 200, 90), (244, 196, 70)]

FONT = C.FONTS["serif-bold"]

def board_scene(m, turned, style):
    rnd = random.Random(1234 + turned)
    cam, look = P.CAMERA, P.LOOK_AT
    parts = ["#version 3.7;", "global_settings { assumed_gamma 1.0 max_trace_level 6 }", style["pov_board"]]
    parts.append("camera { perspective location %s look_at %s right x*%f up y angle %f }"
                 % (pov.vec(cam), pov.vec(look), P.IMAGE_W / P.IMAGE_H, P.ANGLE))
    parts.append("background { rgb <0.002, 0.001, 0.0006> }")
    parts.append("light_source { <-6, 14, -10> rgb 0.85 area_light <3,0,0>, <0,0,3>, 5, 5 adaptive 1 circular orient }")
    parts.append("light_source { <8, 10, -4> rgb 0.30 shadowless }")
    parts.append("light_source { <0, 9, -2> rgb 0.35 spotlight point_at <0,0,0.5> radius 40 falloff 75 }")
    # Table and frame.
    parts.append("plane { y, -0.42 texture { TableT } }")
    edge = 4.62
    parts.append("box { <-%f, -0.42, -%f>, <%f, -0.012, %f> texture { FrameT } }" % (edge, edge, edge, edge))
    parts.append("difference { box { <-%f, -0.012, -%f>, <%f, 0.0, %f> } box { <-4.08, -1, -4.08>, <4.08, 1, 4.08> } "
                 "texture { FrameT } }" % (edge, edge, edge, edge))
    # Brass inlays around the squares and along the outer rim.
    for a, b in ((4.02, 4.07), (edge - 0.09, edge - 0.05)):
        parts.append("difference { box { <-%f, -0.02, -%f>, <%f, 0.004, %f> } box { <-%f, -1, -%f>, <%f, 1, %f> } "
                     "texture { InlayT } }" % (b, b, b, b, a, a, a, a))
    # A thin brass edge band on the frame's front face.
    parts.append("box { <-%f, -0.16, -%f>, <%f, -0.13, -%f> texture { InlayT } }" % (edge, edge + 0.001, edge, edge - 0.01))
    # Squares, each on the world quad the program's model maps its cell to.
    for r in range(8):
        for c in range(8):
            q = P.world_cell(m, r, c)
            light = (r + c) % 2 == 0
            pts = ", ".join("<%f, %f>" % (x, z) for x, z in q + [q[0]])
            rot = rnd.choice((0, 90)) + rnd.uniform(-4, 4)
            off = (rnd.uniform(-5, 5), rnd.uniform(-5, 5), rnd.uniform(-5, 5))
            parts.append("prism { linear_sweep linear_spline -0.012, 0.0, 5, %s texture { %s translate %s rotate y*%f } }"
                         % (pts, "LightT" if light else "DarkT", pov.vec(off), rot))
    # Coordinates on the frame, read from the player's side.
    files = "abcdefgh"
    for i in range(8):
        f = files[7 - i] if turned else files[i]
        rank = str(8 - i) if turned else str(i + 1)
        x = -3.5 + i
        z = -3.5 + i
        for txt, px, pz in ((f, x, -4.36), (rank, -4.36, z), (rank, 4.36, z)):
            parts.append('text { ttf "%s" "%s" 0.01, 0 scale 0.34 translate <-0.09, -0.12, 0> rotate x*90 '
                         'translate <%f, 0.004, %f> texture { InlayT } }' % (FONT, txt, px, pz))
    return "\n".join(parts)


def board3d(m, turned, look):
    img = pov.render(board_scene(m, turned, look), P.IMAGE_W * SS, P.IMAGE_H * SS)
    return img.resize((P.IMAGE_W, P.IMAGE_H), Image.Resampling.BOX)


def outline(m):
    edge = 4.62
    pts = [P.project((x, 0.0, z)) for x, z in ((-edge, edge), (edge, edge), (edge, -edge), (-edge, -edge))]
    return [(min(P.IMAGE_W - 1, max(0, round(x))), min(P.IMAGE_H - 1, max(0, round(y)))) for x, y in pts]


def cell_masks(m):
    """64 (mask, x, y) in the BOARD line order: nearest screen row first,
    left to right; each mask is its cell's quad, inset by one pixel."""
    out = []
    for k in range(64):
        r = 7 - k // 8
        c = k % 8
        quad = P.screen_cell(m, r, c)
        x0 = int(math.floor(min(x for x, _ in quad)))
        y0 = int(math.floor(min(y for _, y in quad)))
        x1 = int(math.ceil(max(x for x, _ in quad)))
        y1 = int(math.ceil(max(y for _, y in quad)))
        w, h = x1 - x0, y1 - y0
        f = 4

        def draw(img, f=f, quad=quad, x0=x0, y0=y0):
            cx = sum(x for x, _ in quad) / 4
            cy = sum(y for _, y in quad) / 4
            pts = []
            for x, y in quad:
                # Pull every corner one pixel towards the centre.
                dx, dy = cx - x, cy - y
                n = math.hypot(dx, dy)
                pts.append(((x + dx / n * 1.2 - x0) * f, (y + dy / n * 1.2 - y0) * f))
            d = ImageDraw.Draw(img)
            d.polygon(pts, fill=200)
            inner = [((px - cx * f + x0 * f) * 0.72 + cx * f - x0 * f,
                      (py - cy * f + y0 * f) * 0.72 + cy * f - y0 * f) for px, py in pts]
            d.polygon(inner, fill=96)
        mask = C.supersample(draw, (w, h), f)
        out.append((mask, x0, y0))
    return out


# ---------------------------------------------------------------- pieces

ELEV = 45.0            # the pieces are seen from this height angle
PIECE_BOX = (-0.55, 0.55, -0.40, 1.28)      # screen units: x0, x1, y0 (below base), y1
REFL_BOX = (-0.55, 0.55, -1.28, 0.40)
SHADOW_BOX = (-0.62, 1.62, -0.45, 1.30)

def chaikin(points, rounds=3):
    pts = list(points)
    for _ in range(rounds):
        new = [pts[0]]
        for a, b in zip(pts, pts[1:]):
            new.append((0.75 * a[0] + 0.25 * b[0], 0.75 * a[1] + 0.25 * b[1]))
            new.append((0.25 * a[0] + 0.75 * b[0], 0.25 * a[1] + 0.75 * b[1]))
        new.append(pts[-1])
        pts = new
    return pts


def base(rb):
    return [(0, 0), (rb, 0), (rb, 0.05), (rb * 0.95, 0.075), (rb * 0.86, 0.09), (rb * 0.88, 0.115),
            (rb * 0.80, 0.14), (rb * 0.66, 0.17)]


PROFILES = {
    "PESHKA": base(0.33) + [(0.17, 0.22), (0.125, 0.32), (0.105, 0.46), (0.10, 0.52), (0.19, 0.545),
                            (0.19, 0.575), (0.10, 0.60), (0.05, 0.64), (0, 0.64)],
    "LADYA": base(0.36) + [(0.26, 0.21), (0.235, 0.30), (0.22, 0.58), (0.225, 0.72), (0.27, 0.78),
                           (0.30, 0.82), (0.30, 1.02), (0, 1.02)],
    "SLON": base(0.34) + [(0.19, 0.23), (0.14, 0.36), (0.12, 0.55), (0.22, 0.59), (0.22, 0.625),
                          (0.12, 0.655), (0.15, 0.72), (0.20, 0.84), (0.19, 0.97), (0.13, 1.08),
                          (0.06, 1.15), (0, 1.17)],
    "FERS": base(0.37) + [(0.22, 0.25), (0.16, 0.40), (0.13, 0.62), (0.125, 0.84), (0.245, 0.885),
                          (0.245, 0.925), (0.13, 0.955), (0.15, 1.02), (0.21, 1.15), (0.235, 1.20),
                          (0.0, 1.20)],
    "KOROL": base(0.38) + [(0.23, 0.25), (0.17, 0.40), (0.14, 0.68), (0.135, 0.90), (0.255, 0.945),
                           (0.255, 0.985), (0.14, 1.015), (0.17, 1.09), (0.23, 1.27), (0.25, 1.33),
                           (0.14, 1.37), (0, 1.39)],
    "HORSE": base(0.35) + [(0.20, 0.22), (0, 0.22)],
}

# The whole set stands a little lower and narrower than a square would allow,
# so that on the far rows, where rows are short, a piece hides little of the
# one behind it.
SET_SCALE = 0.88


def _knight_xy(x, y):
    """The flat knight's outline (100-unit cell, y down) to the turned one's
    side view (x to the left is the muzzle, y up from the board)."""
    return (x - 50) * 0.0168, 0.20 + (76 - y) * (1.10 / 65)


def _inset(points, d):
    """The closed outline moved d inwards along its normals (counter-clockwise
    outline in y-up coordinates)."""
    out = []
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1] for i in range(n))
    sign = 1.0 if area > 0 else -1.0
    for i in range(n):
        (x0, y0), (x1, y1) = points[i - 1], points[(i + 1) % n]
        tx, ty = x1 - x0, y1 - y0
        length = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / length * sign, tx / length * sign
        out.append((points[i][0] + nx * d, points[i][1] + ny * d))
    return out


def knight_head(tex):
    """The head and neck: the flat set's carved outline as a slab whose rim is
    rounded by a tube swept round it, tapered towards the muzzle, with a mane
    standing along the back of the neck, ears, eyes and nostrils."""
    r = 0.10
    outline = [_knight_xy(x, y) for x, y in S.chaikin(S.KNIGHT, 3, closed=True)]
    inner = _inset(outline, r * 0.8)
    body = ", ".join("<%f, %f>" % p for p in inner + [inner[0]])
    slab = "prism { linear_sweep linear_spline %f, %f, %d, %s rotate x*-90 }" % (-r, r, len(inner) + 1, body)
    ring = [p for i, p in enumerate(inner) if i % 2 == 0]
    tube = ", ".join("<%f, %f, 0>, %f" % (x, y, r) for x, y in ring + ring[:1])
    parts = ["sphere_sweep { linear_spline %d, %s }" % (len(ring) + 1, tube), slab]
    head = ("intersection { union { %s } sphere { <0, 0, 0>, 1 scale <0.78, 1.0, 0.175> translate <0.06, 0.66, 0> } }"
            % " ".join(parts))
    parts = [head]
    mane = [_knight_xy(x, y) for x, y in S.chaikin(S.KNIGHT_MANE, 2)]
    sweep = ", ".join("<%f, %f, 0>, %f" % (x + 0.02, y, 0.07 - 0.02 * i / len(mane))
                      for i, (x, y) in enumerate(mane))
    parts.append("sphere_sweep { linear_spline %d, %s scale <1, 1, 1.3> }" % (len(mane), sweep))
    for (ax, ay), _ in S.KNIGHT_MANE_TEETH:
        x, y = _knight_xy(ax, ay)
        parts.append("sphere { <%f, %f, 0>, 1 scale <0.06, 0.035, 0.095> rotate z*-25 }" % (x + 0.07, y))
    ex, ey = _knight_xy(56, 13)
    for z in (-0.06, 0.06):
        parts.append("cone { <%f, %f, %f>, 0.055, <%f, %f, %f>, 0.0 }" % (ex + 0.03, ey - 0.12, z, ex, ey + 0.05, z))
    eye_x, eye_y = _knight_xy(S.KNIGHT_EYE[0], S.KNIGHT_EYE[1])
    nose_x, nose_y = _knight_xy(S.KNIGHT_NOSTRIL[0], S.KNIGHT_NOSTRIL[1])
    dark = "texture { pigment { rgb 0.02 } finish { specular 0.9 roughness 0.01 } }"
    carved = " ".join("sphere { <%f, %f, %f>, %f %s }" % (eye_x, eye_y, z, 0.034, dark) for z in (-0.135, 0.135))
    carved += " " + " ".join("sphere { <%f, %f, %f>, %f %s }" % (nose_x + 0.03, nose_y, z, 0.022, dark)
                             for z in (-0.06, 0.06))
    return "union { union { %s texture { %s } } %s }" % (" ".join(parts), tex, carved)


def lathe(points):
    pts = chaikin(points, 3)
    body = ", ".join("<%f, %f>" % (max(0.0, r), y) for r, y in pts)
    return "lathe { linear_spline %d, %s }" % (len(pts), body)


def piece_object(word, mirror=False, tex="WhiteT"):
    parts = [lathe(PROFILES[word])]
    if word == "PESHKA":
        parts.append("sphere { <0, 0.755, 0>, 0.155 }")
    elif word == "LADYA":
        cuts = " ".join("box { <-0.055, 0.90, -0.5>, <0.055, 1.1, 0.5> rotate y*%d }" % a for a in (0, 60, 120))
        parts = ["difference { %s cylinder { <0, 0.94, 0>, <0, 1.2, 0>, 0.2 } %s }" % (parts[0], cuts)]
        parts.append("torus { 0.228, 0.016 translate y*0.60 texture { TrimT } }")
    elif word == "SLON":
        # The mitre's cut runs from its crown down to one side, as deep as half the head.
        parts = ["difference { %s box { <0, -0.036, -0.5>, <0.5, 0.036, 0.5> rotate z*-42 translate <-0.07, 1.03, 0> } }"
                 % parts[0]]
        parts.append("sphere { <0, 1.215, 0>, 0.058 }")
        parts.append("torus { 0.22, 0.016 translate y*0.607 texture { TrimT } }")
    elif word == "FERS":
        # A coronet of eight points, each with a pearl, round a domed cap.
        for i in range(8):
            a = i * 45 + 22.5
            parts.append("cone { <0.205, 1.17, 0>, 0.055, <0.255, 1.33, 0>, 0.012 rotate y*%f }" % a)
            parts.append("sphere { <0.258, 1.345, 0>, 0.032 rotate y*%f }" % a)
        parts.append("sphere { <0, 1.16, 0>, 1 scale <0.20, 0.13, 0.20> }")
        parts.append("sphere { <0, 1.33, 0>, 0.065 }")
        parts.append("torus { 0.232, 0.02 translate y*1.185 texture { TrimT } }")
        parts.append("torus { 0.25, 0.018 translate y*0.905 texture { TrimT } }")
    elif word == "KOROL":
        cross = ("union { box { <-0.045, 1.40, -0.045>, <0.045, 1.68, 0.045> } "
                 "box { <-0.13, 1.50, -0.045>, <0.13, 1.585, 0.045> } "
                 "sphere { <0, 1.40, 0>, 0.07 } texture { TrimT } }")
        parts.append(cross)
        parts.append("torus { 0.26, 0.018 translate y*0.965 texture { TrimT } }")
        parts.append("torus { 0.24, 0.018 translate y*1.28 texture { TrimT } }")
    elif word == "HORSE":
        # Face the knight a little towards the viewer.
        obj = "union { %s texture { %s } } object { %s rotate y*-22 }" % (parts[0], tex, knight_head(tex))
        obj = "union { %s scale %f }" % (obj, SET_SCALE)
        return "object { %s %s }" % (obj, "scale <1, -1, 1>" if mirror else "")
    obj = "union { %s texture { %s } scale %f }" % (" ".join(parts), tex, SET_SCALE)
    return "object { %s %s }" % (obj, "scale <1, -1, 1>" if mirror else "")


def ortho_camera(box, ppu):
    """An orthographic camera ELEV degrees above the horizon whose image is box
    (screen units); returns the camera text and the image size at ppu."""
    x0, x1, y0, y1 = box
    w = round((x1 - x0) * ppu)
    h = round((y1 - y0) * ppu)
    wu, hu = w / ppu, h / ppu
    e = math.radians(ELEV)
    d = (0.0, -math.sin(e), math.cos(e))
    u = (0.0, math.cos(e), math.sin(e))
    cx, cy = x0 + wu / 2, y1 - hu / 2
    centre = (cx, cy * u[1], cy * u[2])
    loc = tuple(centre[i] - 30 * d[i] for i in range(3))
    look = tuple(centre[i] + d[i] for i in range(3))
    cam = ("camera { orthographic location %s look_at %s right x*%f up y*%f }"
           % (pov.vec(loc), pov.vec(look), wu, hu))
    anchor = ((0 - x0) * ppu, (y1 - 0) * ppu)
    return cam, (w, h), anchor


PIECE_LIGHTS = """
light_source { <-8, 12, -10> rgb <1.0, 0.96, 0.88> area_light <1.5,0,0>, <0,1.5,0>, 4, 4 adaptive 1 circular orient }
light_source { <9, 5, -6> rgb <0.30, 0.30, 0.36> shadowless }
light_source { <2, 6, 12> rgb <0.45, 0.40, 0.32> shadowless }
"""


def render_layer(scene_body, box, ppu, lights, textures):
    cam, (w, h), anchor = ortho_camera(box, ppu * PIECE_SS)
    scene = "\n".join(["#version 3.7;", "global_settings { assumed_gamma 1.0 }", textures,
                       cam, "background { rgbt <0, 0, 0, 1> }", lights, scene_body])
    img = pov.render(scene, w, h, alpha=True, antialias=False, threads=1)
    size = (round(w / PIECE_SS), round(h / PIECE_SS))
    # Shrink premultiplied so the edges keep the piece's own colour.
    small = img.convert("RGBa").resize(size, Image.Resampling.BOX).convert("RGBA")
    return small, (round(anchor[0] / PIECE_SS), round(anchor[1] / PIECE_SS))


def spread_colour(img):
    """RGBA to (RGB, mask) with the colour pushed out into the transparent
    area, so JPEG ringing and scaling pull no black into the edge."""
    rgb = img.convert("RGB")
    mask = img.getchannel("A")
    pm = img.convert("RGBa")
    near = pm.filter(ImageFilter.GaussianBlur(3)).convert("RGBA")
    far = pm.filter(ImageFilter.GaussianBlur(10)).convert("RGBA")
    reach = near.getchannel("A").point(lambda v: 255 if v > 0 else 0)
    fill = Image.composite(near.convert("RGB"), far.convert("RGB"), reach)
    return Image.composite(rgb, fill, mask.point(lambda v: 255 if v > 0 else 0)), mask


def render_shadow(word, ppu, textures):
    cam, (w, h), anchor = ortho_camera(SHADOW_BOX, ppu * 2)
    light = ("light_source { <-6, 16, -8> rgb 1 area_light <2.5,0,0>, <0,2.5,0>, 6, 6 adaptive 1 "
             "circular orient }")
    scene = "\n".join(["#version 3.7;", "global_settings { assumed_gamma 1.0 }", textures, cam,
                       "background { rgb 1 }", light,
                       "plane { y, 0 pigment { rgb 1 } finish { ambient 0 diffuse 1 } }",
                       "object { %s no_image }" % piece_object(word)])
    img = pov.render(scene, w, h, antialias=False).convert("L")
    ref = max(1, img.getpixel((2, h - 3)))
    img = img.point(lambda v: min(255, v * 255 // ref))
    img = img.filter(ImageFilter.GaussianBlur(2))
    size = (round(w / 2), round(h / 2))
    return img.resize(size, Image.Resampling.BOX), (round(anchor[0] / 2), round(anchor[1] / 2))


def reflection_fade(mask, anchor_y):
    """The reflection fades out with distance from the base."""
    w, h = mask.size
    ramp = Image.new("L", (1, h))
    span = max(1, h - anchor_y)
    for y in range(h):
        t = (y - anchor_y) / span
        ramp.putpixel((0, y), 255 if t <= 0 else max(0, int(255 * (1 - t) ** 1.6)))
    return ImageChops.multiply(mask, ramp.resize((w, h)))


def render_pieces(ppu, look):
    """Per piece word: dict of images and anchors."""
    textures = look["pov_pieces"]
    out = {}
    for word in WORDS:
        entry = {}
        for colour, tex in (("W", "WhiteT"), ("B", "BlackT")):
            img, anchor = render_layer(piece_object(word, tex=tex), PIECE_BOX, ppu, PIECE_LIGHTS, textures)
            entry[colour] = spread_colour(img)
            entry["anchor"] = anchor
            mirrored_lights = PIECE_LIGHTS.replace("<-8, 12, -10>", "<-8, -12, -10>") \
                .replace("<9, 5, -6>", "<9, -5, -6>").replace("<2, 6, 12>", "<2, -6, 12>")
            rimg, ranchor = render_layer(piece_object(word, mirror=True, tex=tex), REFL_BOX, ppu,
                                         mirrored_lights, textures)
            rgb, mask = spread_colour(rimg)
            rgb = Image.eval(rgb, lambda v: v * 3 // 4)
            entry["R" + colour] = (rgb, reflection_fade(mask, ranchor[1]))
            entry["ranchor"] = ranchor
        # One mask per shape, shared by both colours (they are the same
        # geometry; adaptive sampling may differ by a grey level at edges).
        entry["mask"] = entry["W"][1]
        entry["rmask"] = entry["RW"][1]
        entry["shadow"], entry["sanchor"] = render_shadow(word, ppu, textures)
        out[word] = entry
    return out
