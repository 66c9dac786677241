"""Geometry of the 3D board: the camera POV-Ray renders it with, the
trapezoid and row model the program maps squares with, and the screen cells.

The program places rows with a quadratic model (row heights growing linearly
from far to near); a true perspective of a flat board is close to that but not
equal, so the model's two row heights are fitted to the camera by least
squares. fit_report() gives the remaining error in pixels.
"""

import math

IMAGE_W, IMAGE_H = 504, 528
CAMERA = (0.0, 11.0, -11.0)
LOOK_AT = (0.0, 0.0, 1.2)
ANGLE = 41.0           # horizontal field of view, degrees
HALF = 4.0             # the playing area spans -4..4 in x and z (one unit a square)


def _sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def _dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def _cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def _norm(a):
    n = math.sqrt(_dot(a, a))
    return [x / n for x in a]


def camera_basis(loc=CAMERA, look=LOOK_AT):
    d = _norm(_sub(look, loc))
    r = _norm(_cross([0.0, 1.0, 0.0], d))   # POV-Ray is left-handed: sky x dir
    u = _cross(d, r)
    return d, r, u


def project(p, loc=CAMERA, look=LOOK_AT):
    """World point to image pixels, as POV-Ray's perspective camera maps it."""
    d, r, u = camera_basis(loc, look)
    v = _sub(p, loc)
    cx, cy, cz = _dot(v, r), _dot(v, u), _dot(v, d)
    f = (IMAGE_W / 2) / math.tan(math.radians(ANGLE) / 2)
    return IMAGE_W / 2 + f * cx / cz, IMAGE_H / 2 - f * cy / cz


def row_to_screen(t, far, near):
    mean = (far + near) / 2
    return (t * t * (near - far) / 2 + t * far) / mean


def true_rows():
    """Image y of the nine row lines, far edge first."""
    return [project((0.0, 0.0, HALF - k))[1] for k in range(9)]


def fit_heights():
    """Far row height relative to a near height of 1.0 that best matches the
    camera's row lines."""
    ys = true_rows()
    y0, y1 = ys[0], ys[8]
    best = None
    for i in range(200, 1001):
        far = i / 1000.0
        err = sum((y0 + (y1 - y0) * row_to_screen(k / 8, far, 1.0) - ys[k]) ** 2 for k in range(9))
        if best is None or err < best[0]:
            best = (err, far)
    return best[1], 1.0


def trapezoid():
    """Integer corners (far-left, far-right, near-left, near-right)."""
    fl = project((-HALF, 0.0, HALF))
    fr = project((HALF, 0.0, HALF))
    nl = project((-HALF, 0.0, -HALF))
    nr = project((HALF, 0.0, -HALF))
    return [(round(x), round(y)) for x, y in (fl, fr, nl, nr)]


def model():
    (fl, fr, nl, nr) = trapezoid()
    far, near = fit_heights()
    return {"fl": fl, "fr": fr, "nl": nl, "nr": nr, "far": far, "near": near}


def model_row_lines(m):
    y_far, y_near = m["fl"][1], m["nl"][1]
    return [y_far + (y_near - y_far) * row_to_screen(k / 8, m["far"], m["near"]) for k in range(9)]


def edge_x(m, s):
    xl = m["fl"][0] * (1 - s) + m["nl"][0] * s
    xr = m["fr"][0] * (1 - s) + m["nr"][0] * s
    return xl, xr


def screen_cell(m, r, c):
    """Quad of screen cell (row r from the far edge, column c from the left)."""
    y_far, y_near = m["fl"][1], m["nl"][1]
    s0 = row_to_screen(r / 8, m["far"], m["near"])
    s1 = row_to_screen((r + 1) / 8, m["far"], m["near"])
    y0 = y_far + (y_near - y_far) * s0
    y1 = y_far + (y_near - y_far) * s1
    l0, r0 = edge_x(m, s0)
    l1, r1 = edge_x(m, s1)
    w0, w1 = (r0 - l0) / 8, (r1 - l1) / 8
    return [(l0 + c * w0, y0), (l0 + (c + 1) * w0, y0), (l1 + (c + 1) * w1, y1), (l1 + c * w1, y1)]


def square_centre(m, r, c):
    """Centre of screen cell (r, c) as the board view computes it, truncated."""
    y_far, y_near = m["fl"][1], m["nl"][1]
    s = row_to_screen((r + 0.5) / 8, m["far"], m["near"])
    y = y_far + (y_near - y_far) * s
    xl, xr = edge_x(m, s)
    return int(xl + (c + 0.5) * (xr - xl) / 8), int(y)


def piece_scales(m):
    """Near and far piece scale: sprites are rendered for the near edge's
    square width, the far edge's width relative to it gives the far scale."""
    near_w = m["nr"][0] - m["nl"][0]
    far_w = m["fr"][0] - m["fl"][0]
    return 1.0, far_w / near_w


def pixels_per_unit(m):
    return (m["nr"][0] - m["nl"][0]) / 8.0


def fit_report(m):
    ys = true_rows()
    ms = model_row_lines(m)
    return max(abs(a - b) for a, b in zip(ys, ms))


def unproject(px, py, loc=CAMERA, look=LOOK_AT):
    """Image pixel to the point of the board plane y = 0 that it shows."""
    d, r, u = camera_basis(loc, look)
    f = (IMAGE_W / 2) / math.tan(math.radians(ANGLE) / 2)
    a, b = (px - IMAGE_W / 2) / f, -(py - IMAGE_H / 2) / f
    ray = [d[i] + a * r[i] + b * u[i] for i in range(3)]
    t = -loc[1] / ray[1]
    return loc[0] + t * ray[0], loc[2] + t * ray[2]


def world_cell(m, r, c):
    """The world quad (x, z pairs) that screen cell (r, c) of the model shows,
    so the rendered squares fall exactly on the cells the program hit-tests."""
    return [unproject(x, y) for x, y in screen_cell(m, r, c)]
