"""Tsumugi, drawn once: every piece of her in one coordinate frame.

The frame is the face close-up's own pixel grid (200x220 shows her head and collar); the rest
of her body continues below it to y 616, which is where a portrait is cut. Pictures place her
with a transform, so every picture shares these shapes and a fix here shows up everywhere.
Layers are returned as lists of SVG elements and stacked by `figure`."""

from svg import path, ellipse, circle, group, linear, radial, num, offset_from

LINE = "#4b2a20"
SKIN_SHADE = "#f3c3ac"
HAIR = "#8e4a2a"
HAIR_DARK = "#5e2e18"
HAIR_LIGHT = "#c07a4c"
DRESS = "#2b2431"
DRESS_LIGHT = "#4a3f52"
SLEEVE_EDGE = "#7a6888"
BROW = "#5a2c1a"
APRON = "#fffdf9"
APRON_SHADE = "#e4dadb"
RIBBON = "#3f9d5c"
RIBBON_DARK = "#2a6c3f"
BLUSH = "#f79b9b"
MOUTH = "#9a3b3b"
TONGUE = "#ea8a86"
GOLD = "#d9a441"


def defs():
    return [
        linear("tsSkin", [(0, "#fff1e8"), (1, "#fbdccb")]),
        linear("tsHair", [(0, "#a55c36"), (0.55, HAIR), (1, "#6f381e")]),
        linear("tsTail", [(0, "#9b5431"), (1, "#6a351c")], x1=0, y1=0, x2=0.3, y2=1),
        linear("tsIris", [(0, "#5e2c0c"), (0.45, "#b4641a"), (1, "#f6c25e")]),
        linear("tsDress", [(0, "#3b3242"), (1, "#211a27")]),
        linear("tsSleeve", [(0, "#564a62"), (0.45, "#3a3044"), (1, "#241d2a")], x1=0, y1=0, x2=1, y2=0),
        linear("tsApron", [(0, "#ffffff"), (1, "#f1e9e8")]),
        linear("tsRibbon", [(0, "#5cbf78"), (1, RIBBON_DARK)]),
        linear("tsBrass", [(0, "#f2cf72"), (1, "#a8742a")]),
        radial("tsBlush", [(0, BLUSH, 0.75), (1, BLUSH, 0)]),
        radial("tsHairShine", [(0, "#e6a678", 0.9), (1, "#e6a678", 0)]),
    ]


def line(d, width=2.0, color=LINE, **kw):
    return path(d, stroke=color, width=width, stroke_linecap="round", stroke_linejoin="round", **kw)


def shape(d, fill, width=1.6, **kw):
    return path(d, fill=fill, stroke=LINE, width=width, stroke_linejoin="round", **kw)


# ---------------------------------------------------------------- hair behind the head

def back_hair():
    return [
        shape("M30,132 C20,84 50,42 98,42 C146,42 176,80 166,132 C162,156 154,172 146,180 "
              "C120,186 90,186 66,190 C50,192 38,170 30,132 Z", "url(#tsHair)"),
        shape("M40,150 C40,170 44,186 52,196 C58,206 66,206 70,198 C72,188 64,176 58,164 Z",
              HAIR_DARK, width=1.2),
    ]


def ponytail():
    """The low side tail over her right shoulder (the viewer's left), tied with the green ribbon."""
    return tail() + tail_bow()


def tail():
    return [
        shape("M40,186 C24,204 16,236 20,272 C24,306 36,332 30,360 C44,344 52,318 50,290 "
              "C56,312 58,330 52,348 C66,326 70,296 62,266 C56,240 60,214 66,194 Z", "url(#tsTail)"),
        line("M42,200 C32,226 30,256 36,286", 1.1, HAIR_DARK),
        line("M54,206 C46,236 48,266 54,296", 1.1, HAIR_DARK),
        line("M34,230 C32,250 34,268 38,282", 1.4, HAIR_LIGHT, opacity=0.7),
    ]


def tail_bow():
    """The green ribbon tying the tail, centred at (53, 191)."""
    return [
        shape("M52,190 C40,176 24,178 26,190 C28,200 42,200 52,192 Z", "url(#tsRibbon)", 1.3),
        shape("M54,190 C64,174 80,178 78,190 C76,200 62,200 54,192 Z", "url(#tsRibbon)", 1.3),
        shape("M50,192 C44,206 40,218 36,228 L44,226 L48,232 C52,220 54,206 54,194 Z",
              "url(#tsRibbon)", 1.2),
        shape("M56,192 C62,206 66,216 72,224 L64,224 L62,230 C56,218 54,206 52,194 Z",
              "url(#tsRibbon)", 1.2),
        ellipse(53, 191, 5, 4.5, RIBBON, stroke=LINE, width=1.3),
    ]


# ---------------------------------------------------------------- face

def face_skin():
    return [
        shape("M39,104 C38,136 47,160 68,178 C80,187 94,192 104,192 C116,190 130,179 139,165 "
              "C147,151 151,132 151,104 C151,70 39,70 39,104 Z", "url(#tsSkin)"),
        path("M42,120 C44,146 54,164 70,176 C60,160 54,142 52,120 Z", SKIN_SHADE, opacity=0.5),
    ]


def neck():
    return [
        shape("M84,174 L83,206 L121,206 L122,172 C112,186 96,188 84,174 Z", "url(#tsSkin)", 1.4),
        path("M84,178 C95,192 112,190 122,176 L122,188 C110,198 94,198 84,190 Z", SKIN_SHADE),
    ]


def cheeks(kind):
    if kind == "blush":
        marks = []
        for cx, cy in ((62, 150), (134, 148)):
            marks.append(ellipse(cx, cy, 18, 9, "url(#tsBlush)"))
            marks.append(ellipse(cx, cy, 11, 5.5, BLUSH, opacity=0.45))
            for k in range(3):
                x = cx - 7 + k * 6
                marks.append(line(f"M{num(x)},{num(cy + 3)} L{num(x + 4)},{num(cy - 3)}", 1.1, "#e06b6b"))
        return marks
    return [ellipse(63, 149, 12, 6, "url(#tsBlush)"), ellipse(134, 148, 10, 5, "url(#tsBlush)")]


def nose():
    return [line("M105,143 C106,146 105,148 102,149", 1.3)]


def open_eye(cx, cy, wide, look=(0, 0), lid=0.0, small_pupil=False, side=-1):
    """One open eye; `wide` is half its width, `lid` lowers the upper lid (a narrowed look) and
    `side` is -1 for the eye on the viewer's left (its outer corner points left), 1 for the other."""
    lx, ly = look
    top = cy - 14 + lid
    outer, inner = (cx - wide, cx + wide) if side < 0 else (cx + wide, cx - wide)
    l, r = cx - wide, cx + wide
    sclera = path(f"M{num(l)},{num(top + 4)} C{num(l + 6)},{num(top - 1)} {num(r - 6)},{num(top - 1)} "
                  f"{num(r)},{num(top + 3)} C{num(r + 1)},{num(cy + 3)} {num(r - 1)},{num(cy + 9)} "
                  f"{num(r - 4)},{num(cy + 13)} C{num(cx + 4)},{num(cy + 15.5)} {num(cx - 6)},{num(cy + 15.5)} "
                  f"{num(l + 3)},{num(cy + 12)} C{num(l)},{num(cy + 6)} {num(l - 1)},{num(top + 9)} "
                  f"{num(l)},{num(top + 4)} Z", "#ffffff")
    icx, icy = cx + lx, cy + 1.5 + ly
    if small_pupil:
        iris_rx, iris_ry, pupil = wide * 0.62, 11.5, (2.4, 3.4)
    else:
        iris_rx, iris_ry = wide * 0.78, 13.5
        pupil = (iris_rx * 0.45, 6.8)
    lash_thick = 4.2
    parts = [
        sclera,
        path(f"M{num(l + 1)},{num(top + 5)} C{num(cx)},{num(top)} {num(r - 1)},{num(top + 3)} "
             f"{num(r)},{num(top + 8)} C{num(cx)},{num(top + 5)} {num(l + 3)},{num(top + 8)} "
             f"{num(l + 1)},{num(top + 5)} Z", "#dccbd6"),
        ellipse(icx, icy, iris_rx, iris_ry, "url(#tsIris)", stroke="#5a2a0c", width=1),
        ellipse(icx + 0.3, icy + 1.2, pupil[0], pupil[1], "#3e1806"),
        path(f"M{num(icx - iris_rx + 0.4)},{num(icy - 2)} C{num(icx - iris_rx + 1)},{num(icy - iris_ry - 1)} "
             f"{num(icx + iris_rx - 1)},{num(icy - iris_ry - 1)} {num(icx + iris_rx - 0.4)},{num(icy - 2)} "
             f"C{num(icx + 4)},{num(icy - 8)} {num(icx - 4)},{num(icy - 8)} "
             f"{num(icx - iris_rx + 0.4)},{num(icy - 2)} Z", "#3e1806", opacity=0.5),
        path(f"M{num(icx - iris_rx * 0.7)},{num(icy + 6)} C{num(icx - 3)},{num(icy + 11)} {num(icx + 3)},{num(icy + 11)} "
             f"{num(icx + iris_rx * 0.7)},{num(icy + 6)} C{num(icx + 3)},{num(icy + 8.5)} {num(icx - 3)},{num(icy + 8.5)} "
             f"{num(icx - iris_rx * 0.7)},{num(icy + 6)} Z", "#ffe2a0", opacity=0.7),
        ellipse(icx - iris_rx * 0.36, icy - 5.5, 3.6, 4.6, "#ffffff"),
        circle(icx + iris_rx * 0.42, icy + 6, 1.7, "#ffffff", opacity=0.9),
        path(f"M{num(l - 2)},{num(top + 6)} C{num(l + 5)},{num(top - 4)} {num(r - 5)},{num(top - 5)} "
             f"{num(r + 1.5)},{num(top + 2)} L{num(r + 0.5)},{num(top + 2 + lash_thick * 0.7)} "
             f"C{num(r - 7)},{num(top - 5 + lash_thick)} {num(l + 7)},{num(top - 4 + lash_thick)} "
             f"{num(l + 0.5)},{num(top + 6 + lash_thick * 0.6)} Z", LINE),
        line(f"M{num(l + 4)},{num(top - 5)} C{num(cx - 4)},{num(top - 10)} {num(cx + 6)},{num(top - 10)} "
             f"{num(r - 3)},{num(top - 5)}", 1.0, opacity=0.55),
        line(f"M{num(outer)},{num(cy + 11)} "
             f"C{num((outer + cx) / 2)},{num(cy + 15)} {num((cx + inner) / 2)},{num(cy + 15)} {num(inner)},{num(cy + 12.5)}",
             1.0, opacity=0.8),
    ]
    flick_x = outer
    flick_y = top + 4 if side < 0 else top + 2
    parts.append(path(f"M{num(flick_x - 2 * side)},{num(flick_y - 1)} L{num(flick_x + 7 * side)},{num(flick_y - 5)} "
                      f"L{num(flick_x + 3 * side)},{num(flick_y + 1)} L{num(flick_x + 1 * side)},{num(flick_y + 6)} Z", LINE))
    return parts


def eyes(kind):
    near, far = (73, 124), (121, 124)
    if kind in ("open", "gentle", "confident", "surprised", "aside", "down", "down_right"):
        look = {"aside": (4, 0.5), "down": (-3, 3.5), "down_right": (3.5, 3.5), "confident": (1.5, 0.5)}.get(kind, (0, 0))
        lid = {"gentle": 3.0, "confident": 6.5, "aside": 4.5, "down": 6.0, "down_right": 5.0, "surprised": -4.5}.get(kind, 0.0)
        small = kind == "surprised"
        return open_eye(*near, 15, look, lid, small, -1) + open_eye(*far, 12.5, look, lid, small, 1)
    if kind == "laugh":
        return [line("M59,129 C64,116 82,115 88,127", 3.0), line("M109,127 C114,116 128,116 133,128", 3.0)]
    if kind == "closed":
        return [line("M59,125 C66,133 80,134 88,126", 2.6), line("M109,126 C115,133 127,133 133,125", 2.6),
                line("M59,125 L54,122", 2.0), line("M133,125 L138,121", 2.0)]
    raise ValueError(f"unknown eyes {kind}")


def brows(kind):
    shapes = {
        "calm": ("M60,100 C68,95 78,95 86,98", "M110,97 C118,94 128,95 134,99"),
        "high": ("M59,93 C67,86 78,86 86,90", "M110,89 C118,85 128,86 135,92"),
        "cross": ("M60,95 C70,97 80,100 88,105", "M108,104 C116,99 126,96 134,95"),
        "worried": ("M60,101 C68,99 78,97 86,93", "M109,93 C117,96 127,98 134,101"),
        "smug": ("M60,99 C68,96 78,96 87,99", "M109,92 C117,86 127,86 135,91"),
    }
    near, far = shapes[kind]
    return [line(near, 2.6, BROW), line(far, 2.4, BROW)]


def mouth(kind):
    if kind == "smile":
        return [line("M93,162 C97,167 105,167 110,161", 1.9), line("M92,161 L93.5,163", 1.4)]
    if kind == "talk":
        return [shape("M92,160 C98,158 105,158 110,159 C109,168 105,173 100,173 C95,173 92,167 92,160 Z",
                      MOUTH, 1.6),
                ellipse(101, 169.5, 5, 2.8, TONGUE)]
    if kind == "laugh":
        return [shape("M87,157 C96,160 106,160 115,155 C113,170 107,179 100,179 C92,179 87,170 87,157 Z",
                      MOUTH, 1.8),
                path("M90,160 C97,162 106,162 113,158 L112,161 C105,164 96,164 90,162 Z", "#ffffff"),
                path("M92,172 C96,168 105,168 109,172 C106,177 96,177 92,172 Z", TONGUE)]
    if kind == "oh":
        return [shape("M96,166 C96,159 106,159 106,166 C106,173 96,173 96,166 Z", MOUTH, 1.7),
                ellipse(101, 170, 3, 1.6, TONGUE)]
    if kind == "pout":
        # Sulking: the lips pushed out and turned down at both corners.
        return [line("M91,168 C95,162 107,162 111,168", 2.2), line("M97,165 C99,163.5 103,163.5 105,165", 1.2)]
    if kind == "shy":
        # An embarrassed little smile, wavering at the middle.
        return [line("M93,162 C96,167 99,167 101,164.5 C103,167 106,167 109,162", 1.8)]
    if kind == "fluster":
        # A wobbling, tight-lipped line: caught out, not amused.
        return [line("M90,166 C92,162 95,162 97,165 C99,168 102,168 104,165 C106,162 109,162 111,166", 1.9),
                line("M89,167 L90.5,165.5", 1.3)]
    if kind == "grin":
        return [shape("M91,160 C97,163 105,163 111,158 C109,166 105,169 100,169 C95,169 92,166 91,160 Z",
                      MOUTH, 1.7),
                path("M93,161 C98,163 104,163 109,160 L108,162 C103,164 98,164 93,162 Z", "#ffffff")]
    raise ValueError(f"unknown mouth {kind}")


# ---------------------------------------------------------------- hair in front of the face

def strand(root, tip, half_width, bend):
    """One lock of hair: a leaf from a root on the scalp to a pointed tip, bowed sideways by `bend`."""
    (x0, y0), (x1, y1) = root, tip
    drop = y1 - y0
    return shape(f"M{num(x0 - half_width)},{num(y0)} "
                 f"C{num(x0 - half_width + bend * 0.4)},{num(y0 + drop * 0.45)} "
                 f"{num(x1 - half_width * 0.35 + bend * 0.6)},{num(y1 - drop * 0.3)} {num(x1)},{num(y1)} "
                 f"C{num(x1 + half_width * 0.45 + bend * 0.9)},{num(y1 - drop * 0.38)} "
                 f"{num(x0 + half_width + bend * 0.5)},{num(y0 + drop * 0.4)} {num(x0 + half_width)},{num(y0)} Z",
                 "url(#tsHair)", 1.3)


# root, tip, half width, bend; back to front, so the middle locks overlap the outer ones.
BANGS = [
    ((50, 76), (36, 132), 11, -6),
    ((150, 78), (160, 126), 10, 6),
    ((62, 70), (52, 118), 11, -4),
    ((138, 70), (146, 114), 11, 5),
    ((76, 66), (68, 106), 11, -2),
    ((124, 66), (130, 104), 11, 4),
    ((110, 64), (114, 110), 11, 3),
    ((88, 64), (84, 104), 10, -1),
    ((99, 64), (100, 116), 9, 2),
]


def front_hair():
    cap = shape("M27,124 C22,74 56,42 97,42 C140,42 170,72 165,122 C160,100 150,84 138,76 "
                "C120,66 74,66 56,76 C42,84 32,102 27,124 Z", "url(#tsHair)")
    near_lock = shape("M48,82 C30,112 30,152 38,186 C42,170 45,156 48,142 C49,156 50,168 54,178 "
                      "C57,148 57,116 60,92 Z", "url(#tsHair)", 1.4)
    far_lock = shape("M144,84 C160,110 160,142 153,170 C151,158 149,146 146,136 C146,148 144,158 140,166 "
                     "C142,138 142,112 136,92 Z", "url(#tsHair)", 1.4)
    locks = [strand(*lock) for lock in BANGS]
    shine = [
        path("M50,70 C70,56 96,52 122,56 C142,60 154,70 158,80 C142,68 122,64 100,64 C80,64 62,68 50,78 Z",
             "url(#tsHairShine)", opacity=0.9),
        line("M98,72 C100,88 100,100 100,110", 1.0, HAIR_DARK, opacity=0.7),
        line("M70,76 C66,88 62,100 56,112", 1.0, HAIR_DARK, opacity=0.7),
        line("M128,74 C132,86 136,96 142,108", 1.0, HAIR_DARK, opacity=0.7),
        line("M60,124 C60,140 60,156 62,170", 1.0, HAIR_DARK, opacity=0.6),
    ]
    gloss = [line(f"M{num(x0 + (x1 - x0) * 0.3 - 2)},{num(y0 + (y1 - y0) * 0.3)} "
                  f"L{num(x0 + (x1 - x0) * 0.45 - 2)},{num(y0 + (y1 - y0) * 0.45)}", 1.6, "#d99a6a", opacity=0.75)
             for (x0, y0), (x1, y1), _, _ in BANGS[4:]]
    return [cap, near_lock, far_lock, *locks, *shine, *gloss]


def bangs_shadow():
    """The soft shadow the fringe casts on her forehead."""
    return [path("M40,104 C56,104 60,116 72,110 C82,106 88,114 98,118 C106,116 112,112 120,108 "
                 "C130,108 140,112 150,110 L150,96 L40,96 Z", SKIN_SHADE, opacity=0.45)]


def brim_arc(t, lift=0.0):
    """A point on the curve the white brim follows over her head, t 0..1 from left to right,
    `lift` pixels above it."""
    x = 40 + 116 * t
    y = 92 - 40 * (1 - (2 * t - 1) ** 2) - 6 * t - lift
    return x, y


def headband():
    """The white brim: a lace ruffle behind a narrow band, with a tiny black bow on the right."""
    return brim_ruffle() + brim_band() + brim_bow(*brim_arc(0.86, 6))


def brim_ruffle():
    count = 12
    start = brim_arc(0, 2)
    d = f"M{num(start[0])},{num(start[1])}"
    for k in range(count):
        t0, t1 = k / count, (k + 1) / count
        (x0, _), (x1, y1) = brim_arc(t0, 2), brim_arc(t1, 2)
        xm, ym = brim_arc((t0 + t1) / 2, 12)
        d += f" C{num(x0 + (xm - x0) * 0.2)},{num(ym - 2)} {num(x1 - (x1 - xm) * 0.2)},{num(ym - 2)} {num(x1)},{num(y1)}"
    d += "".join(" L{},{}".format(*map(num, brim_arc(k / count, -4))) for k in range(count, -1, -1))
    parts = [shape(d + " Z", "url(#tsApron)", 1.3)]
    for k in range(1, count):
        (xa, ya), (xb, yb) = brim_arc(k / count, 3), brim_arc(k / count, 8)
        parts.append(line(f"M{num(xa)},{num(ya)} L{num(xb)},{num(yb)}", 0.9, "#b8a8aa"))
    return parts


def brim_band():
    steps = 24
    top = " L".join("{},{}".format(*map(num, brim_arc(k / steps, 1))) for k in range(steps + 1))
    bottom = " L".join("{},{}".format(*map(num, brim_arc(k / steps, -7))) for k in range(steps, -1, -1))
    seam = " L".join("{},{}".format(*map(num, brim_arc(k / steps, -4.5))) for k in range(1, steps))
    return [shape(f"M{top} L{bottom} Z", APRON, 1.4), line(f"M{seam}", 0.8, "#cdbfc0")]


def brim_bow(bx, by):
    p = offset_from(bx, by)
    return [shape(f"M{p(0, 0)} C{p(-6, -8)} {p(-11, -3)} {p(-9, 3)} C{p(-7, 6)} {p(-3, 3)} {p(0, 0)} Z", DRESS, 1.0),
            shape(f"M{p(0, 0)} C{p(6, -9)} {p(12, -4)} {p(10, 2)} C{p(8, 5)} {p(3, 3)} {p(0, 0)} Z", DRESS, 1.0),
            shape(f"M{p(-1, 1)} L{p(-4, 9)} L{p(-1, 8)} L{p(1, 10)} L{p(2, 1)} Z", DRESS, 0.8),
            circle(bx, by, 2.2, DRESS_LIGHT, stroke=LINE, width=0.8)]


# ---------------------------------------------------------------- body

def bezier(p0, p1, p2, p3, count):
    """`count` + 1 points along a cubic curve."""
    points = []
    for k in range(count + 1):
        t = k / count
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
        points.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return points


def ruffle(points, height):
    """A frill along `points`: the gathered edge lies on the points, the scalloped edge `height`
    away on the left of the walking direction; one scallop per segment."""
    def normal(i):
        a, b = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = (dx * dx + dy * dy) ** 0.5 or 1.0
        return dy / length, -dx / length

    outer = []
    for i, (x, y) in enumerate(points):
        nx, ny = normal(i)
        outer.append((x + nx * height, y + ny * height, nx, ny))
    d = f"M{num(points[0][0])},{num(points[0][1])} L{num(outer[0][0])},{num(outer[0][1])}"
    for (x0, y0, nx, ny), (x1, y1, _, _) in zip(outer, outer[1:]):
        bulge = height * 0.45
        d += (f" C{num(x0 + nx * bulge)},{num(y0 + ny * bulge)} {num(x1 + nx * bulge)},{num(y1 + ny * bulge)} "
              f"{num(x1)},{num(y1)}")
    d += " L" + " L".join(f"{num(x)},{num(y)}" for x, y in reversed(points)) + " Z"
    folds = [line(f"M{num(x)},{num(y)} L{num(ox - nx * height * 0.25)},{num(oy - ny * height * 0.25)}", 0.8, APRON_SHADE)
             for (x, y), (ox, oy, nx, ny) in list(zip(points, outer))[1:-1]]
    return [shape(d, APRON, 1.2), *folds]


def skirt():
    """Everything below the waistband: the dress skirt and the apron skirt with its frill."""
    dress = shape("M64,346 C54,380 40,420 28,470 C14,530 4,580 -8,640 L208,640 C196,580 186,530 172,470 "
                  "C160,420 146,380 136,346 Z", "url(#tsDress)", 1.8)
    shade = [path("M136,350 C146,380 160,420 172,470 C186,530 196,580 208,640 L170,640 C166,560 156,460 136,350 Z",
                  "#17121b", opacity=0.55),
             line("M52,440 C40,500 30,560 22,620", 1.4, DRESS_LIGHT, opacity=0.8)]
    apron_skirt = shape("M66,344 C54,400 38,480 24,574 C70,586 130,586 176,574 C162,480 146,400 134,344 Z",
                        "url(#tsApron)", 1.6)
    apron_folds = [path("M118,356 C126,420 140,500 150,580 L172,576 C160,490 146,410 132,350 Z", APRON_SHADE, opacity=0.55),
                   path("M84,362 C80,430 70,500 62,582 L70,583 C78,500 86,430 88,362 Z", APRON_SHADE, opacity=0.6),
                   path("M104,364 C106,430 108,500 110,585 L116,585 C114,500 110,430 106,364 Z", APRON_SHADE, opacity=0.5)]
    hem = ruffle(bezier((24, 574), (70, 590), (130, 590), (176, 574), 11), 12)
    return [dress, *shade, apron_skirt, *apron_folds, *hem]


def bodice():
    """The dress from the collar to the waistband, with the apron's bib, straps and band."""
    dress = shape("M84,204 C66,208 46,214 36,222 C28,228 26,236 28,246 L40,272 C42,300 50,326 64,352 "
                  "L136,352 C150,326 158,300 160,272 L172,246 C174,236 172,228 164,222 "
                  "C154,214 134,208 116,204 Z", "url(#tsDress)", 1.8)
    shade = [path("M150,272 C156,300 150,326 136,350 L128,350 C142,320 148,296 150,272 Z", "#17121b", opacity=0.5),
             line("M34,232 C30,238 30,244 32,250", 1.6, DRESS_LIGHT)]
    bib = shape("M68,252 C80,256 120,256 132,252 L131,350 L69,350 Z", "url(#tsApron)", 1.5)
    bib_shade = [path("M120,255 C126,255 130,253 132,252 L131,350 L122,350 Z", APRON_SHADE, opacity=0.6),
                 line("M74,292 C84,298 94,298 100,294", 1.0, APRON_SHADE),
                 line("M104,294 C110,298 120,298 128,292", 1.0, APRON_SHADE)]
    straps = (ruffle(bezier((68, 254), (62, 240), (56, 228), (46, 220), 5), 9) +
              ruffle(bezier((154, 220), (144, 228), (138, 240), (132, 254), 5), 9) +
              [shape("M68,254 C62,240 56,228 46,220 L52,216 C60,224 68,238 74,254 Z", APRON, 1.1),
               shape("M132,254 C138,240 144,228 154,220 L148,216 C140,224 132,238 126,254 Z", APRON, 1.1)])
    waist = [shape("M64,340 C86,346 114,346 136,340 L137,354 C114,360 86,360 63,354 Z", APRON, 1.4),
             path("M120,343 C126,343 132,342 136,340 L137,354 C132,356 126,357 120,357 Z", APRON_SHADE, opacity=0.6)]
    collar = [shape("M84,202 C70,206 62,214 68,224 C80,230 94,222 102,210 Z", APRON, 1.4),
              shape("M120,202 C134,206 142,214 136,224 C124,230 110,222 102,210 Z", APRON, 1.4),
              path("M124,206 C132,210 136,216 134,222 C128,224 122,222 118,218 Z", APRON_SHADE, opacity=0.6)]
    return [dress, *shade, bib, *bib_shade, *straps, *waist, *collar, *brooch(102, 216, 6.5)]


def brooch(cx, cy, r):
    return [circle(cx, cy, r + 1.6, GOLD, stroke=LINE, width=1.1),
            path(f"M{num(cx)},{num(cy - r)} A{num(r)},{num(r)} 0 0 0 {num(cx)},{num(cy + r)} Z", "#1e1a22"),
            path(f"M{num(cx)},{num(cy - r)} A{num(r)},{num(r)} 0 0 1 {num(cx)},{num(cy + r)} Z", "#fbfbf6"),
            circle(cx - r * 0.45, cy - r * 0.45, r * 0.22, "#ffffff", opacity=0.7)]


def sleeve(d, seam=None):
    """A black sleeve; a pale line just inside its outline keeps it apart from the black dress."""
    parts = [shape(d, "url(#tsSleeve)", 2.0), path(d, stroke=SLEEVE_EDGE, width=0.8, opacity=0.9)]
    if seam:
        parts.append(line(seam, 1.1, DRESS_LIGHT, opacity=0.8))
    return parts


def cuff(d):
    return [shape(d, APRON, 1.2)]


def skin(d, details=()):
    return [shape(d, "url(#tsSkin)", 1.4), *[line(f, 1.0) for f in details]]


def arms(pose):
    """The arms as (behind the ponytail, in front of it); `pose` is a name or a function giving
    the two lists of pieces."""
    behind, front = (ARM_POSES[pose] if isinstance(pose, str) else pose)()
    return [e for piece in behind for e in piece], [e for piece in front for e in piece]


def arms_folded():
    near = sleeve("M36,222 C20,226 12,242 14,262 C14,290 14,320 18,346 C26,372 56,394 82,408 L88,384 "
                  "C66,374 48,356 42,336 C40,316 40,292 42,272 C42,250 40,232 36,222 Z",
                  "M16,264 C24,270 34,270 42,264")
    far = sleeve("M164,222 C180,226 188,242 186,262 C186,290 186,320 182,346 C174,372 144,394 118,408 L112,384 "
                 "C134,374 152,356 158,336 C160,316 160,292 158,272 C158,250 160,232 164,222 Z",
                 "M184,264 C176,270 166,270 158,264")
    far_cuff = cuff("M112,382 L120,380 L126,404 L118,410 Z")
    near_cuff = cuff("M88,382 L80,380 L74,404 L82,410 Z")
    far_hand = skin("M114,386 C104,388 96,394 94,402 C96,410 106,414 118,410 Z")
    near_fingers = [shape(capsule(102, y0, 102 + reach, y0 + 3, 2.9), "url(#tsSkin)", 1.0)
                    for y0, reach in ((388, 16), (393.5, 18.5), (399, 18), (404.5, 14.5))]
    near_back = skin("M84,384 C92,380 100,382 106,386 L106,408 C98,412 90,412 84,408 Z",
                     ["M101,388 C103,395 103,401 101,407"])
    return [near, far, far_cuff, far_hand, near_cuff, near_fingers, near_back], []


def forearms_up():
    """Both arms bent at her sides, the forearms rising in front of her chest to the wrists at
    (74, 288) and (126, 288): the sleeves and cuffs, as (sleeves, cuffs)."""
    near = sleeve("M36,222 C20,226 12,242 14,262 C14,290 14,318 20,340 C28,352 40,352 48,344 "
                  "C56,328 66,312 74,298 L60,288 C52,302 44,314 40,324 C40,304 40,290 42,272 "
                  "C42,250 40,232 36,222 Z", "M16,264 C24,270 34,270 42,264")
    far = sleeve("M164,222 C180,226 188,242 186,262 C186,290 186,318 180,340 C172,352 160,352 152,344 "
                 "C144,328 134,312 126,298 L140,288 C148,302 156,314 160,324 C160,304 160,290 158,272 "
                 "C158,250 160,232 164,222 Z", "M184,264 C176,270 166,270 158,264")
    return [near, far], [cuff("M58,290 L74,300 L81,290 L65,279 Z"), cuff("M142,290 L126,300 L119,290 L135,279 Z")]


def arms_raised():
    """Both fists held up close in front of her chest, trembling: 'th-that was not fair!'."""
    sleeves, cuffs = forearms_up()
    near_fist = hand(74, 288, angle=34, scale=1.2, curled=(0, 1, 2, 3))
    far_fist = hand(126, 288, angle=-34, scale=1.2, mirror=True, curled=(0, 1, 2, 3))
    shake = [line("M34,244 C30,250 30,256 32,262", 1.2), line("M26,240 C20,248 20,258 24,266", 1.2),
             line("M166,244 C170,250 170,256 168,262", 1.2), line("M174,240 C180,248 180,258 176,266", 1.2)]
    return [*sleeves, shake], [*cuffs, near_fist, far_fist]


def capsule(x0, y0, x1, y1, half_width):
    """A finger: a rounded bar from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * half_width, dx / length * half_width
    r = num(half_width)
    return (f"M{num(x0 + nx)},{num(y0 + ny)} L{num(x1 + nx)},{num(y1 + ny)} "
            f"A{r},{r} 0 0 0 {num(x1 - nx)},{num(y1 - ny)} L{num(x0 - nx)},{num(y0 - ny)} Z")


# Fingers of a hand in its own frame: the wrist at (0, 0), fingers up, thumb towards +x.
# Each entry: base x, length, half width, sideways lean of the tip.
FINGERS = [(-7.4, 10, 2.3, -2.6), (-2.8, 13.5, 2.5, -0.8), (2.0, 14.5, 2.5, 0.6), (6.6, 12.5, 2.4, 2.2)]
PALM_TOP = -19


def hand(x, y, angle=0, scale=1.0, mirror=False, curled=()):
    """An open hand, palm to the viewer, placed with its wrist at (x, y) and turned by `angle`
    degrees; `mirror` puts the thumb towards -x; fingers listed in `curled` (0 little .. 3 index)
    are folded down."""
    parts = []
    for k, (bx, length, half, lean) in enumerate(FINGERS):
        if k not in curled:
            parts.append(shape(capsule(bx, PALM_TOP + 1, bx + lean, PALM_TOP - length, half), "url(#tsSkin)", 1.1))
    if not curled:
        parts.append(shape(capsule(8, -6, 16, -16, 2.8), "url(#tsSkin)", 1.1))
    parts.append(path("M-8.5,0 C-10.5,-6 -10.5,-14 -9.8,-19.5 L9.2,-19.5 C10.8,-14 10.5,-7 8.5,0 Z", "url(#tsSkin)"))
    parts.append(line("M-9.8,-19 C-10.5,-13 -10.5,-6 -8.5,0", 1.1))
    parts.append(line("M9.3,-17 C10.6,-12 10.4,-6 8.5,0", 1.1))
    parts.append(line("M-4,-8 C-1,-4 3,-4 5,-9", 0.8, SKIN_SHADE))
    # A curled finger folds down over the palm: its knuckle rounds the palm's top, its tip rests below.
    for k, (bx, length, half, lean) in enumerate(FINGERS):
        if k in curled:
            parts.append(shape(capsule(bx, PALM_TOP - 1.5, bx + lean * 0.15, PALM_TOP + 7, half), "url(#tsSkin)", 1.1))
    if curled:
        # The thumb lies across the folded fingers.
        parts.append(shape(capsule(9, -5, 0, -12, 2.8), "url(#tsSkin)", 1.1))
    flip = " scale(-1,1)" if mirror else ""
    return [group(parts, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(scale)}){flip}")]


def fist(x, y, angle, scale):
    """A hand closed round a handle, seen from the back: knuckles up, thumb over the top."""
    parts = [shape("M-9,4 C-11,-4 -8,-12 0,-13 C8,-14 14,-10 14,-2 C15,6 10,11 2,11 C-4,11 -8,9 -9,4 Z",
                   "url(#tsSkin)", 1.2),
             line("M4,-12 C6,-6 6,0 4,6", 0.9), line("M9,-10 C11,-5 11,1 9,6", 0.9),
             shape("M-6,-6 C-2,-12 6,-14 10,-12 C8,-8 2,-6 -4,-2 Z", "url(#tsSkin)", 1.0),
             line("M-4,-6 C-2,-4 0,-4 2,-5", 0.8, SKIN_SHADE)]
    return [group(parts, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(scale)})")]


def arms_proud():
    """Her left hand on her hip, elbow out; the right one raised with a finger up."""
    far = sleeve("M164,222 C182,226 192,242 194,262 C204,286 220,306 232,324 C226,338 214,344 204,342 "
                 "C186,348 162,352 146,352 L142,334 C162,334 182,330 198,322 C186,306 172,290 162,272 "
                 "C160,254 160,234 164,222 Z", "M192,264 C184,272 172,274 162,270")
    far_cuff = cuff("M150,334 L142,334 L144,354 L152,353 Z")
    far_hand = fist(138, 345, angle=-90, scale=0.85)
    near = sleeve("M36,222 C20,226 12,242 14,262 C14,290 14,316 20,334 C28,346 42,346 48,336 "
                  "C50,316 52,296 56,278 L42,272 C42,250 40,232 36,222 Z", "M16,264 C24,270 34,270 42,264")
    near_forearm = sleeve("M22,330 C28,310 36,290 46,272 L62,280 C56,298 50,316 46,336 C40,346 26,344 22,330 Z")
    near_cuff = cuff("M44,270 L64,278 L68,268 L48,260 Z")
    near_hand = hand(56, 268, angle=12, scale=1.2, curled=(0, 1, 2))
    return [near, far, far_cuff, far_hand], [near_forearm, near_cuff, near_hand]


def arms_down():
    return [sleeve("M36,222 C20,226 12,242 14,262 C14,286 16,300 24,312 L44,300 C42,290 42,282 42,272 "
                   "C42,250 40,232 36,222 Z"),
            sleeve("M164,222 C180,226 188,242 186,262 C186,286 184,300 176,312 L156,300 C158,290 158,282 158,272 "
                   "C158,250 160,232 164,222 Z")], []


ARM_POSES = {"folded": arms_folded, "hands_up": arms_raised, "proud": arms_proud, "none": arms_down}


# ---------------------------------------------------------------- little marks around her

def sparkle(x, y, r, color="#fff6c8"):
    d = (f"M{num(x)},{num(y - r)} C{num(x + r * 0.15)},{num(y - r * 0.15)} {num(x + r * 0.15)},{num(y - r * 0.15)} "
         f"{num(x + r)},{num(y)} C{num(x + r * 0.15)},{num(y + r * 0.15)} {num(x + r * 0.15)},{num(y + r * 0.15)} "
         f"{num(x)},{num(y + r)} C{num(x - r * 0.15)},{num(y + r * 0.15)} {num(x - r * 0.15)},{num(y + r * 0.15)} "
         f"{num(x - r)},{num(y)} C{num(x - r * 0.15)},{num(y - r * 0.15)} {num(x - r * 0.15)},{num(y - r * 0.15)} "
         f"{num(x)},{num(y - r)} Z")
    return [path(d, color, stroke="#c89a3a", width=0.8)]


def sweat(x, y, r):
    return [shape(f"M{num(x)},{num(y - r * 1.8)} C{num(x + r * 0.4)},{num(y - r * 0.8)} {num(x + r)},{num(y - r * 0.2)} "
                  f"{num(x + r)},{num(y + r * 0.3)} C{num(x + r)},{num(y + r * 1.1)} {num(x - r)},{num(y + r * 1.1)} "
                  f"{num(x - r)},{num(y + r * 0.3)} C{num(x - r)},{num(y - r * 0.2)} {num(x - r * 0.4)},{num(y - r * 0.8)} "
                  f"{num(x)},{num(y - r * 1.8)} Z", "#bfe6ff", 1.1),
            ellipse(x - r * 0.35, y + r * 0.1, r * 0.25, r * 0.4, "#ffffff")]


def puff_cloud():
    """The little huff of a sulk, beside her cheek."""
    return [shape("M160,150 C156,142 164,136 170,140 C172,132 184,132 186,140 C194,140 196,150 190,154 "
                  "C192,162 182,166 178,160 C174,166 162,164 164,156 C158,156 156,152 160,150 Z", "#fdfaf4", 1.2),
            ellipse(138, 150, 12, 6, "url(#tsBlush)")]


def surprise_lines():
    marks = []
    for x0, y0, x1, y1 in ((162, 50, 166, 34), (172, 60, 186, 50), (176, 74, 192, 72)):
        dx, dy = x1 - x0, y1 - y0
        length = (dx * dx + dy * dy) ** 0.5
        nx, ny = -dy / length * 2.2, dx / length * 2.2
        marks.append(shape(f"M{num(x0)},{num(y0)} L{num(x1 + nx)},{num(y1 + ny)} L{num(x1 - nx)},{num(y1 - ny)} Z",
                           "#fff3b0", 1.0))
    return marks


EXTRAS = {
    "sparkle": lambda: sparkle(170, 66, 9) + sparkle(182, 86, 5),
    "sweat": lambda: sweat(160, 104, 5),
    "puff": puff_cloud,
    "surprise": surprise_lines,
}


def extras(names):
    return [element for name in names for element in EXTRAS[name]()]


# ---------------------------------------------------------------- the whole figure

def face(expression):
    """Her face and everything on it, in front of the body."""
    layers = [face_skin(), bangs_shadow(), cheeks(expression.get("cheeks", "soft")), nose(),
              mouth(expression["mouth"]), eyes(expression["eyes"]), front_hair(), brows(expression["brows"]),
              headband()]
    return [element for layer in layers for element in layer]


def figure(expression, pose="none", head_transform=None, lean=None):
    """All layers, back to front, for an expression dict with eyes, brows, mouth and cheeks.
    `pose` names the arms or is a function drawing them (see `arms`); `head_transform` moves the head
    (and the tail tied to it) against the body, for a nod or a tilt; `lean` moves everything
    above the waist, for a bow."""
    arms_behind, arms_front = arms(pose)
    head_back, head_front = back_hair(), face(expression) + ponytail()
    if head_transform:
        head_back = [group(head_back, transform=head_transform)]
        head_front = [group(head_front, transform=head_transform)]
    upper = [head_back, neck(), bodice(), arms_behind, head_front, arms_front]
    upper = [element for layer in upper for element in layer]
    if lean:
        upper = [group(upper, transform=lean)]
    return skirt() + upper + extras(expression.get("extras", ()))
