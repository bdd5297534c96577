#!/usr/bin/env python3
"""Reference coefficients for eccentrically loaded bolt and weld groups, found without the program's
update rule: the instantaneous centre (u, v) is located by bracketing and bisection on the two
equilibrium conditions (no force across the load; the moment of the element forces about the centre
equals the load times its arm).

Bolts: C is the load in units of the ultimate strength of one bolt, R = (1 - e^(-10 delta))^0.55
with delta = 0.34 r / r_max. Welds (AISC 360-05 J2.4, 1/16 in. E70 fillet): every segment takes
0.60 * 70 * (1 + 0.5 sin^1.5 theta) * [p (1.9 - 0.9 p)]^0.3 * throat, with theta from the dot product
of its force and its axis and p = delta_i / delta_mi; the group load P is returned for lines given in
scaled units, segment centres as the program cuts them.

    ic_reference.py m n sv sh ex angle      one bolt group (C to 10 digits)
    ic_reference.py                          the rows the unit tests check
"""
import math
import sys


def frame(m, n, sv, sh, angle):
    t = math.radians(angle)
    c, s = math.cos(t), math.sin(t)
    g = -1.0 if c < 0 else 1.0
    pts = []
    for i in range(m):
        for j in range(n):
            x = j * sh - (n - 1) * sh / 2
            y = i * sv - (m - 1) * sv / 2
            pts.append((g * (x * c - y * s), x * s + y * c))
    return pts, abs(c)


def forces(pts, u, v):
    """Resultant (fx, fy) and moment about (u, v) of the bolt forces for a rotation about (u, v)."""
    rs = [math.hypot(x - u, y - v) for x, y in pts]
    rmax = max(rs)
    fx = fy = mom = 0.0
    for (x, y), r in zip(pts, rs):
        if r == 0:
            continue
        f = (1 - math.exp(-10 * 0.34 * r / rmax)) ** 0.55
        fx += -(y - v) / r * f   # perpendicular to the radius
        fy += (x - u) / r * f
        mom += r * f
    return fx, fy, mom


def bisect(fun, a, b, steps=200):
    fa = fun(a)
    for _ in range(steps):
        mid = (a + b) / 2
        fm = fun(mid)
        if (fm < 0) == (fa < 0):
            a, fa = mid, fm
        else:
            b = mid
    return (a + b) / 2


def bracket(fun, lo, hi, count=400):
    """First sign change of fun on a scan of [lo, hi]."""
    prev_x, prev_f = lo, fun(lo)
    for k in range(1, count + 1):
        x = lo + (hi - lo) * k / count
        f = fun(x)
        if (f < 0) != (prev_f < 0):
            return prev_x, x
        prev_x, prev_f = x, f
    return None


def bracket_points(fun, xs):
    """First sign change of fun between neighbours of the points xs."""
    prev_x, prev_f = xs[0], fun(xs[0])
    for x in xs[1:]:
        f = fun(x)
        if (f < 0) != (prev_f < 0):
            return prev_x, x
        prev_x, prev_f = x, f
    return None


def coefficient(m, n, sv, sh, ex, angle):
    pts, cosine = frame(m, n, sv, sh, angle)
    e = abs(ex * cosine)
    if e == 0:
        return float(m * n)
    size = max(1.0, (m - 1) * sv, (n - 1) * sh)

    def v_for(u):
        # across-load balance: the resultant has no component across the load
        span = 20 * size
        b = bracket(lambda v: forces(pts, u, v)[0], -span, span)
        return 0.0 if b is None else bisect(lambda v: forces(pts, u, v)[0], *b)

    def arm(u):
        v = v_for(u)
        fx, fy, mom = forces(pts, u, v)
        return mom / abs(fy) - (e - u)

    # The centre lies across the centroid from the load, the farther the smaller the eccentricity:
    # its distance from the load's line is scanned on a logarithmic scale, from far to near.
    distances = [size * 10 ** (k / 100) for k in range(1200, -1201, -1)]
    b = bracket_points(arm, [e - d for d in distances])
    u = bisect(arm, *b, steps=100)
    fx, fy, mom = forces(pts, u, v_for(u))
    return abs(fy)


def weld_segments(lines, per_unit):
    """(x, y, length, ax, ay) of every segment: whole-number line lengths, centres on the true line."""
    segs = []
    for x1, y1, x2, y2 in lines:
        length = math.hypot(x2 - x1, y2 - y1)
        count = int(round(length)) * per_unit  # Python rounds halves to even, as the program does
        if count == 0:
            continue
        ax, ay = (x2 - x1) / length, (y2 - y1) / length
        for j in range(count):
            f = (j + 0.5) / count
            segs.append((x1 + f * (x2 - x1), y1 + f * (y2 - y1), round(length) / count, ax, ay))
    return segs


def weld_forces(segs, u, v):
    parts = []
    for x, y, ls, ax, ay in segs:
        dx, dy = x - u, y - v
        r = math.hypot(dx, dy)
        if r == 0:
            continue
        tx, ty = -dy / r, dx / r
        theta = math.degrees(math.acos(min(1.0, abs(tx * ax + ty * ay))))
        du = 0.0625 * min(1.087 * (theta + 6) ** -0.65, 0.17)
        dm = 0.0625 * 0.209 * (theta + 2) ** -0.32
        parts.append((r, tx, ty, theta, du, dm, ls))
    crit = min(du / r for r, tx, ty, theta, du, dm, ls in parts)
    fx = fy = mom = 0.0
    for r, tx, ty, theta, du, dm, ls in parts:
        p = crit * r / dm
        f = 0.6 * 70 * (1 + 0.5 * math.sin(math.radians(theta)) ** 1.5) * (p * (1.9 - 0.9 * p)) ** 0.3
        f *= ls * 0.707106781 * 0.0625
        fx += tx * f
        fy += ty * f
        mom += r * f
    return fx, fy, mom


def weld_load(lines, ecc, angle, per_unit, symmetric=False, sense=1):
    """Ultimate load of a group whose lines are given about their centroid, load angle from vertical.
    sense -1 looks for a clockwise turn (the centre on the load's side of the group), as a load
    through the centroid of a group that is not symmetric about the load's line may need."""
    t = math.radians(angle)
    c, s = math.cos(t), math.sin(t)
    g = (-1.0 if c < 0 else 1.0) * sense
    mapped = [(g * (x1 * c - y1 * s), x1 * s + y1 * c, g * (x2 * c - y2 * s), x2 * s + y2 * c)
              for x1, y1, x2, y2 in lines]
    segs = weld_segments(mapped, per_unit)
    e = abs(ecc * c) * sense

    def v_for(u):
        if symmetric:
            return 0.0
        b = bracket(lambda v: weld_forces(segs, u, v)[0], -300, 300, count=60)
        return 0.0 if b is None else bisect(lambda v: weld_forces(segs, u, v)[0], *b, steps=40)

    def arm(u):
        fx, fy, mom = weld_forces(segs, u, v_for(u))
        return mom / abs(fy) - (e - u)

    b = bracket(arm, e - 1e-6 - 1000, e - 1e-6, count=100)
    u = bisect(arm, *b, steps=40)
    return abs(weld_forces(segs, u, v_for(u))[1])


WELD_ROWS = [
    # lines about the centroid (scaled units), ecc, angle, segments per unit, symmetric about y' = 0
    ("two lines 100 long 100 apart", [(-50, -50, -50, 50), (50, -50, 50, 50)], 50, 0, 4, True),
    ("two lines 100 long 100 apart", [(-50, -50, -50, 50), (50, -50, 50, 50)], 50, 0, 8, True),
    ("two lines 100 long 100 apart", [(-50, -50, -50, 50), (50, -50, 50, 50)], 100, 0, 4, True),
    ("square box 100", [(-50, -50, 50, -50), (50, -50, 50, 50), (-50, 50, 50, 50), (-50, -50, -50, 50)],
     50, 0, 4, True),
    ("square box 100", [(-50, -50, 50, -50), (50, -50, 50, 50), (-50, 50, 50, 50), (-50, -50, -50, 50)],
     50, 15, 4, False),
]

# Through the centroid of an angle (configuration 8, L = 10, kL = 5, scaled by 20): the horizontal leg
# ruptures first in a translation, so the group turns clockwise; C is P / 200.
ANGLE_8 = [(-50 / 3, -400 / 3, -50 / 3, 200 / 3), (-50 / 3, 200 / 3, 250 / 3, 200 / 3)]
TURNING_ROWS = [
    ("angle, configuration 8, through the centroid, 0 deg", ANGLE_8, 0, 0, 8, -1),     # 3.07181
    ("angle, configuration 8, through the centroid, 75 deg", ANGLE_8, 0, 75, 8, -1),   # 3.45197
]

ROWS = [
    # m, n, sv, sh, ex, angle
    (6, 1, 3, 3, 6, 0),
    (4, 2, 3, 3, 6, 0),
    (3, 1, 3, 3, 3, 0),
    (3, 2, 3, 3, 6, 0),
    (4, 2, 3, 3, 6, 45),
    (6, 2, 3, 5.5, 12, 15),
    (8, 3, 3, 3, 8, 30),
    (10, 4, 3, 3, 16, 60),
    (12, 1, 6, 3, 24, 75),
    (5, 2, 3, 8, 10, 75),
    (2, 2, 3, 3, 2, 0),
    (2, 4, 3, 8, 32, 45),
    (1, 2, 3, 5.5, 3, 0),
]

if __name__ == "__main__":
    if len(sys.argv) == 7:
        m, n = int(sys.argv[1]), int(sys.argv[2])
        print("%.10g" % coefficient(m, n, *map(float, sys.argv[3:])))
    else:
        for row in ROWS:
            print(row, "%.5f" % coefficient(*row))
        for name, lines, ecc, angle, per_unit, symmetric in WELD_ROWS:
            print(name, ecc, angle, per_unit, "P = %.3f" % weld_load(lines, ecc, angle, per_unit, symmetric))
        for name, lines, ecc, angle, per_unit, sense in TURNING_ROWS:
            print(name, per_unit, "C = %.4f" % (weld_load(lines, ecc, angle, per_unit, False, sense) / 200))
