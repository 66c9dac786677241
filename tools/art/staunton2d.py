"""Silhouettes and inner lines of a classic tournament set, drawn flat for the
2D board. Every shape is given in a 100 x 100 cell (y downwards, the base on
y = 92) and drawn at any size: turned pieces are a half profile mirrored about
the centre line, the knight a carved outline of its own."""

from PIL import Image, ImageDraw

CX = 50.0


def chaikin(points, rounds=2, closed=False):
    """Corner cutting: rounds the polyline while keeping its overall shape."""
    pts = list(points)
    for _ in range(rounds):
        new = [] if closed else [pts[0]]
        ring = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
        for a, b in ring:
            new.append((0.75 * a[0] + 0.25 * b[0], 0.75 * a[1] + 0.25 * b[1]))
            new.append((0.25 * a[0] + 0.75 * b[0], 0.25 * a[1] + 0.75 * b[1]))
        if not closed:
            new.append(pts[-1])
        pts = new
    return pts


def base(hw):
    """The foot every piece stands on: a wide plinth with a bead above it.
    hw is the plinth's half width; returns (y, half width) top-down."""
    return [(76, hw * 0.62), (79, hw * 0.74), (80.5, hw * 0.84), (82, hw * 0.84), (83.5, hw * 0.92),
            (86, hw), (92, hw)]


# Half profiles, (y, half width) from the top of the turned part down to the base.
PROFILES = {
    "PESHKA": [(52, 8.5), (53.5, 15.5), (57, 15.5), (58.5, 9.5), (66, 10.5), (72, 13.5)] + base(27),
    "SLON": [(51.5, 8.5), (53, 15), (56.5, 15), (58, 9), (66, 9.5), (72, 13)] + base(27),
    "LADYA": [(22, 22), (36, 22), (38.5, 18.5), (41, 16.5), (62, 17), (70, 19), (73, 21)] + base(31),
    "FERS": [(31, 20.5), (33, 15), (38, 13), (46, 11), (49, 15), (52.5, 15.5), (54, 11), (64, 11.5),
             (71, 15.5)] + base(31),
    "KOROL": [(29, 20), (33, 15.5), (38, 13), (46, 11), (49, 15.5), (52.5, 16), (54, 11), (64, 11.5),
              (71, 15.5)] + base(31),
}

# Lines across the turned pieces (y, half width): collars and the plinth's edge.
BANDS = {
    "PESHKA": [(53.5, 15.5), (57, 15.5), (83.5, 24)],
    "SLON": [(53, 15), (56.5, 15), (83.5, 24)],
    "LADYA": [(36, 22), (41, 16.5), (83.5, 28.5)],
    "FERS": [(31, 20.5), (49, 15), (52.5, 15.5), (83.5, 28.5)],
    "KOROL": [(29, 20), (49, 15.5), (52.5, 16), (83.5, 28.5)],
    "HORSE": [(83.5, 28.5)],
}

# The knight faces left: neck, carved head with one ear, muzzle and chest, on a plinth.
KNIGHT = [
    (71, 76), (74, 66), (76, 54), (75, 43), (71, 33), (64, 24), (58, 19), (57, 11), (53, 14),
    (50, 18), (45, 18), (37, 23), (30, 30), (24, 37), (18, 44), (15, 49), (16, 54), (20, 57),
    (26, 57), (31, 54), (36, 52), (42, 50), (46, 49), (44, 55), (39, 60), (34, 66), (31, 71),
    (30, 76),
]
# Its inner lines: the mane's edge down the back, the jaw, the eye and the nostril.
KNIGHT_MANE = [(62, 25), (68, 33), (71, 43), (71.5, 54), (69.5, 66), (67, 75)]
KNIGHT_MANE_TEETH = [((66, 30), (70.5, 28.5)), ((69.5, 38), (74, 37)), ((70.8, 47), (75.5, 47)),
                     ((70.6, 57), (75.3, 58)), ((69, 66), (73.2, 67.5))]
KNIGHT_JAW = [(46, 49), (40, 44), (35, 42)]
KNIGHT_EYE = (41, 30, 3.2, 2.1)
KNIGHT_NOSTRIL = (21.5, 47.5, 1.8)


def mirrored(profile):
    """A closed outline from a half profile (top-down)."""
    right = [(CX + hw, y) for y, hw in profile]
    left = [(CX - hw, y) for y, hw in reversed(profile)]
    return right + left


def _scaled(points, k):
    return [(x * k, y * k) for x, y in points]


def _circle(d, cx, cy, r, k, **kw):
    d.ellipse([(cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k], **kw)


def silhouette(word, size):
    """The filled outline of a piece at size x size pixels."""
    k = size / 100.0
    img = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(img)
    if word == "HORSE":
        d.polygon(_scaled(chaikin(KNIGHT, 2, closed=True), k), fill=255)
        d.polygon(_scaled(chaikin(mirrored(base(31)), 1, closed=True), k), fill=255)
        return img
    d.polygon(_scaled(chaikin(mirrored(PROFILES[word]), 1, closed=True), k), fill=255)
    if word == "PESHKA":
        _circle(d, CX, 41.5, 12.5, k, fill=255)
    elif word == "SLON":
        # The mitre: a pointed egg standing on the collar, and a bead on top.
        mitre = [(CX + 0.0, 20)]
        for y, hw in ((24, 6), (28, 10), (34, 13), (40, 13.5), (45, 11.5), (49, 9.5), (52, 8.5)):
            mitre.append((CX + hw, y))
        mitre += [(2 * CX - x, y) for x, y in reversed(mitre[1:])]
        d.polygon(_scaled(chaikin(mitre, 2, closed=True), k), fill=255)
        _circle(d, CX, 16.5, 4.6, k, fill=255)
    elif word == "LADYA":
        # Three merlons: cut two notches into the top.
        for x0 in (39.0, 54.5):
            d.rectangle([x0 * k, 21 * k, (x0 + 6.5) * k, 28.5 * k], fill=0)
    elif word == "FERS":
        # A coronet of five points, each with a pearl, round a larger one.
        peaks = [(27.5, 18), (38.5, 14.5), (CX, 13), (61.5, 14.5), (72.5, 18)]
        dips = [(33, 27), (44.5, 25.5), (55.5, 25.5), (67, 27)]
        crown = [(29.5, 31), (peaks[0][0], peaks[0][1])]
        for dip, peak in zip(dips, peaks[1:]):
            crown += [dip, peak]
        crown.append((70.5, 31))
        d.polygon(_scaled(crown, k), fill=255)
        for x, y in peaks:
            _circle(d, x, y - 1.5, 3.6 if x != CX else 4.6, k, fill=255)
    elif word == "KOROL":
        # A domed crown under a cross.
        dome = [(30.5, 29), (30, 24), (34, 20), (42, 17.5), (CX, 17), (58, 17.5), (66, 20), (70, 24),
                (69.5, 29)]
        d.polygon(_scaled(chaikin(dome, 2), k), fill=255)
        d.rectangle([(CX - 3.2) * k, 3 * k, (CX + 3.2) * k, 18 * k], fill=255)
        d.rectangle([(CX - 8.5) * k, 7 * k, (CX + 8.5) * k, 12.5 * k], fill=255)
    return img


def inner_lines(word, size, width):
    """The lines drawn inside a piece (collars, bands, the bishop's cut, the
    knight's mane and eye), width pixels wide at size."""
    k = size / 100.0
    img = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(img)
    for y, hw in BANDS[word]:
        d.line([((CX - hw + 1.5) * k, y * k), ((CX + hw - 1.5) * k, y * k)], fill=255, width=width)
    if word == "SLON":
        d.line([(55.5 * k, 27.5 * k), (44 * k, 39.5 * k)], fill=255, width=int(width * 1.6))
        d.line([(40 * k, 48.5 * k), (60 * k, 48.5 * k)], fill=255, width=width)
    elif word == "FERS":
        d.line([(33 * k, 36 * k), (67 * k, 36 * k)], fill=255, width=width)
    elif word == "KOROL":
        d.line([(33 * k, 25 * k), (67 * k, 25 * k)], fill=255, width=width)
        d.line([(CX * k, 18.5 * k), (CX * k, 28.5 * k)], fill=255, width=width)
    elif word == "LADYA":
        d.line([(30 * k, 62 * k), (70 * k, 62 * k)], fill=255, width=width)
    elif word == "HORSE":
        d.line(_scaled(chaikin(KNIGHT_MANE, 2), k), fill=255, width=width, joint="curve")
        for a, b in KNIGHT_MANE_TEETH:
            d.line([(a[0] * k, a[1] * k), (b[0] * k, b[1] * k)], fill=255, width=width)
        d.line(_scaled(KNIGHT_JAW, k), fill=255, width=width, joint="curve")
        ex, ey, rx, ry = KNIGHT_EYE
        d.ellipse([(ex - rx) * k, (ey - ry) * k, (ex + rx) * k, (ey + ry) * k], fill=255)
        nx, ny, r = KNIGHT_NOSTRIL
        _circle(d, nx, ny, r, k, fill=255)
    return img
