"""The house's rooms and garden, shared by the story backgrounds and the CGs.

Each function returns SVG elements in screen pixels (800x600). A `mood` switches the light:
"day" for the bright parlour, "evening" for lamplight, "sunset" for the terrace."""

from svg import path, ellipse, circle, rect, group, linear, radial, num

LINE = "#4b2a20"
WOOD = "#7b4a2c"
WOOD_DARK = "#5a3320"
WOOD_LIGHT = "#9a6540"


def defs():
    return [
        linear("scWallDay", [(0, "#f6e8cf"), (1, "#e9d3ae")]),
        linear("scWallEve", [(0, "#5a4038"), (1, "#8a6048")]),
        linear("scSkyDay", [(0, "#9fd0f0"), (1, "#e4f4fb")]),
        linear("scSkyEve", [(0, "#1e2450"), (1, "#6a4a78")]),
        linear("scSunset", [(0, "#34407a"), (0.35, "#9a5a86"), (0.7, "#f0905a"), (1, "#ffd690")]),
        linear("scFloor", [(0, "#8a5634"), (1, "#5e3520")]),
        linear("scWainscot", [(0, "#8f5c3a"), (1, "#6c4128")]),
        linear("scSofa", [(0, "#b24a48"), (1, "#7c2a30")]),
        linear("scCurtain", [(0, "#2f6e4c"), (0.5, "#4a9066"), (1, "#2a6244")], x1=0, y1=0, x2=1, y2=0),
        linear("scBoard", [(0, "#3d8a52"), (1, "#2c6c3e")]),
        linear("scStone", [(0, "#e8b890"), (1, "#b07a5c")]),
        linear("scTableTop", [(0, "#a8714a"), (1, "#7a4a2c")]),
        linear("scBeam", [(0, "#fffbe8"), (1, "#fffbe8")]),
        linear("scLawn", [(0, "#a89a58"), (1, "#5a6a3a")]),
        linear("scSheet", [(0, "#fff8ee"), (1, "#f8dcc4")]),
        radial("scSunWash", [(0, "#ffb060", 0.35), (0.5, "#ff9a50", 0.12), (1, "#ff9a50", 0)]),
        linear("scFacade", [(0, "#e6d2b4"), (1, "#c8aa88")]),
        linear("scHall", [(0, "#ffe9b8"), (1, "#f0c888")]),
        radial("scGlow", [(0, "#fff2c0", 0.9), (0.4, "#ffd27a", 0.45), (1, "#ffb060", 0)]),
        radial("scSun", [(0, "#fff6d0", 1), (0.35, "#ffd98a", 0.8), (1, "#ff9a5a", 0)]),
        radial("scLamp", [(0, "#ffe6a8", 0.8), (1, "#ffb85a", 0)]),
    ]


def board(corners, discs=(), line_width=1.2):
    """A Reversi board as a quadrilateral (tl, tr, br, bl); discs are (col, row, 'b'|'w'), 0-based."""
    tl, tr, br, bl = corners

    def at(u, v):
        top = (tl[0] + (tr[0] - tl[0]) * u, tl[1] + (tr[1] - tl[1]) * u)
        bottom = (bl[0] + (br[0] - bl[0]) * u, bl[1] + (br[1] - bl[1]) * u)
        return (top[0] + (bottom[0] - top[0]) * v, top[1] + (bottom[1] - top[1]) * v)

    def pt(p):
        return f"{num(p[0])},{num(p[1])}"

    frame_pad = 0.06
    outer = [at(-frame_pad, -frame_pad), at(1 + frame_pad, -frame_pad), at(1 + frame_pad, 1 + frame_pad),
             at(-frame_pad, 1 + frame_pad)]
    parts = [path("M" + " L".join(pt(p) for p in outer) + " Z", WOOD, stroke=LINE, width=1.4),
             path(f"M{pt(outer[3])} L{pt(outer[2])} L{pt((outer[2][0], outer[2][1] + 6))} "
                  f"L{pt((outer[3][0], outer[3][1] + 6))} Z", WOOD_DARK, stroke=LINE, width=1.2),
             path(f"M{pt(tl)} L{pt(tr)} L{pt(br)} L{pt(bl)} Z", "url(#scBoard)", stroke="#1d4a2a", width=1)]
    for k in range(1, 8):
        t = k / 8
        parts.append(path(f"M{pt(at(t, 0))} L{pt(at(t, 1))} M{pt(at(0, t))} L{pt(at(1, t))}",
                          stroke="#1d4a2a", width=line_width))
    for col, row, colour in discs:
        cx, cy = at((col + 0.5) / 8, (row + 0.5) / 8)
        w = abs(at((col + 1) / 8, (row + 0.5) / 8)[0] - at(col / 8, (row + 0.5) / 8)[0]) * 0.4
        h = abs(at((col + 0.5) / 8, (row + 1) / 8)[1] - at((col + 0.5) / 8, row / 8)[1]) * 0.4
        body, top = ("#16131a", "#3a3440") if colour == "b" else ("#d8d4cc", "#fbfaf6")
        parts.append(ellipse(cx, cy + h * 0.25, w, h, body, stroke=LINE, width=0.8))
        parts.append(ellipse(cx, cy, w, h, top, stroke=LINE, width=0.8))
    return parts


MIDGAME_DISCS = [(2, 2, "b"), (3, 2, "w"), (4, 2, "w"), (2, 3, "b"), (3, 3, "b"), (4, 3, "w"), (5, 3, "w"),
                 (2, 4, "w"), (3, 4, "b"), (4, 4, "b"), (5, 4, "b"), (3, 5, "w"), (4, 5, "b"), (5, 5, "w"), (1, 3, "b"),
                 (6, 4, "w")]
START_DISCS = [(3, 3, "w"), (4, 4, "w"), (3, 4, "b"), (4, 3, "b"), (2, 3, "b"), (5, 4, "w"), (4, 2, "b")]


def table_top(y, colour="url(#scTableTop)"):
    """A table in the foreground whose far edge runs across the picture at height y."""
    return [path(f"M-20,{y} L820,{y} L820,600 L-20,600 Z", colour, stroke=LINE, width=1.6),
            rect(-20, y, 840, 5, WOOD_LIGHT, opacity=0.8)]


def lace_runner(y):
    parts = [path(f"M430,{y + 4} L800,{y + 4} L800,600 L380,600 Z", "#fbf6ee", stroke=LINE, width=1.2)]
    for k in range(14):
        x = 430 - k * 3.6
        yy = y + 4 + k * (600 - y - 4) / 14
        parts.append(circle(x, yy, 3, "#fbf6ee", stroke=LINE, width=0.8))
    return parts


def teacup(x, y, s=1.0):
    return [ellipse(x, y + 10 * s, 16 * s, 4.5 * s, "#f4efe8", stroke=LINE, width=1.1),
            path(f"M{num(x - 11 * s)},{num(y - 4 * s)} C{num(x - 10 * s)},{num(y + 8 * s)} {num(x + 10 * s)},{num(y + 8 * s)} "
                 f"{num(x + 11 * s)},{num(y - 4 * s)} Z", "#ffffff", stroke=LINE, width=1.1),
            ellipse(x, y - 4 * s, 11 * s, 3 * s, "#b86a34", stroke=LINE, width=1.0),
            path(f"M{num(x + 10 * s)},{num(y - 1 * s)} C{num(x + 17 * s)},{num(y - 2 * s)} {num(x + 17 * s)},{num(y + 5 * s)} "
                 f"{num(x + 8 * s)},{num(y + 4 * s)}", stroke=LINE, width=1.3),
            path(f"M{num(x - 9 * s)},{num(y + 1 * s)} C{num(x - 4 * s)},{num(y + 3 * s)} {num(x + 4 * s)},{num(y + 3 * s)} "
                 f"{num(x + 9 * s)},{num(y + 1 * s)}", stroke="#6b9ed0", width=1.4 * s)]


def parlour(mood="day", furnished=True):
    """The parlour; without furniture it is the backdrop of a closer view (the CG brings its own table)."""
    evening = mood == "evening"
    wall = "url(#scWallEve)" if evening else "url(#scWallDay)"
    parts = [rect(0, 0, 800, 600, wall)]
    stripe = "#6a3a20" if not evening else "#2a1810"
    for x in range(20, 800, 44):
        parts.append(rect(x, 0, 10, 380, stripe, opacity=0.05))
    parts += [rect(0, 60, 800, 10, WOOD_LIGHT if not evening else WOOD_DARK, stroke=LINE, stroke_width=1),
              rect(0, 372, 800, 150, "url(#scWainscot)"),
              rect(0, 366, 800, 12, WOOD_LIGHT, stroke=LINE, stroke_width=1)]
    for x in range(14, 800, 112):
        parts.append(rect(x, 392, 92, 108, "#000000", opacity=0.12, stroke="#3a2014", stroke_width=1))
    parts.append(rect(0, 516, 800, 84, "url(#scFloor)"))
    for y in (530, 550, 574):
        parts.append(rect(0, y, 800, 1.5, "#3a2014", opacity=0.4))
    parts += window(60, 86, 200, 300, evening)
    parts += painting(570, 100, 150, 110, evening)
    if furnished:
        parts += sofa(560, 300, evening)
        parts += [ellipse(668, 512, 120, 14, "#000000", opacity=0.25)]
        parts += side_table(590, 430)
        parts += board(((612, 420), (724, 420), (742, 448), (596, 448)), START_DISCS, 0.8)
    if evening:
        parts.append(rect(0, 0, 800, 600, "#1a1030", opacity=0.25))
    else:
        parts.append(path("M110,90 L250,90 L520,600 L180,600 Z", "url(#scBeam)", opacity=0.12))
    return parts


def window(x, y, w, h, evening):
    sky = "url(#scSkyEve)" if evening else "url(#scSkyDay)"
    parts = [rect(x - 10, y - 10, w + 20, h + 20, "#f4ece0", stroke=LINE, stroke_width=1.5),
             rect(x, y, w, h, sky, stroke=LINE, stroke_width=1.2)]
    if not evening:
        parts += [ellipse(x + 60, y + 60, 40, 14, "#ffffff", opacity=0.8), ellipse(x + 140, y + 110, 30, 10, "#ffffff", opacity=0.7),
                  path(f"M{x},{y + h} C{x + 40},{y + h - 70} {x + 120},{y + h - 90} {x + w},{y + h - 50} L{x + w},{y + h} Z", "#7fb06a"),
                  path(f"M{x},{y + h} C{x + 60},{y + h - 40} {x + 140},{y + h - 40} {x + w},{y + h - 20} L{x + w},{y + h} Z", "#5e9650")]
    else:
        for k, (sx, sy) in enumerate(((x + 40, y + 40), (x + 150, y + 70), (x + 100, y + 130), (x + 30, y + 180))):
            parts.append(circle(sx, sy, 1.6 + (k % 2), "#fff6d8"))
        parts.append(circle(x + 150, y + 50, 16, "#fff3c8", opacity=0.9))
    parts += [rect(x + w / 2 - 4, y, 8, h, "#f4ece0", stroke=LINE, stroke_width=1),
              rect(x, y + h * 0.42 - 4, w, 8, "#f4ece0", stroke=LINE, stroke_width=1),
              rect(x - 18, y + h + 6, w + 36, 12, "#efe4d4", stroke=LINE, stroke_width=1.2)]
    parts += [path(f"M{x - 40},{y - 30} C{x - 20},{y + 100} {x - 30},{y + 220} {x - 44},{y + h + 40} "
                   f"L{x + 20},{y + h + 40} C{x + 30},{y + 200} {x + 20},{y + 90} {x + 30},{y - 30} Z",
                   "url(#scCurtain)", stroke=LINE, width=1.4),
              path(f"M{x + w + 40},{y - 30} C{x + w + 20},{y + 100} {x + w + 30},{y + 220} {x + w + 44},{y + h + 40} "
                   f"L{x + w - 20},{y + h + 40} C{x + w - 30},{y + 200} {x + w - 20},{y + 90} {x + w - 30},{y - 30} Z",
                   "url(#scCurtain)", stroke=LINE, width=1.4),
              rect(x - 60, y - 38, w + 120, 12, WOOD, stroke=LINE, stroke_width=1.2)]
    return parts


def painting(x, y, w, h, evening):
    return [rect(x - 10, y - 10, w + 20, h + 20, "#c8923c", stroke=LINE, stroke_width=1.5),
            rect(x, y, w, h, "#9cc4d8" if not evening else "#4a4a70", stroke=LINE, stroke_width=1),
            path(f"M{x},{y + h} L{x},{y + h * 0.7} C{x + w * 0.3},{y + h * 0.45} {x + w * 0.6},{y + h * 0.5} {x + w},{y + h * 0.65} L{x + w},{y + h} Z",
                 "#6e9a5a" if not evening else "#3a4a40"),
            rect(x + w * 0.45, y + h * 0.34, w * 0.22, h * 0.24, "#f0e4d0", stroke=LINE, stroke_width=0.8),
            path(f"M{x + w * 0.42},{y + h * 0.36} L{x + w * 0.56},{y + h * 0.2} L{x + w * 0.7},{y + h * 0.36} Z", "#8a3a30",
                 stroke=LINE, width=0.8)]


def sofa(x, y, evening):
    return [path(f"M{x},{y + 60} C{x},{y} {x + 30},{y - 10} {x + 110},{y - 8} C{x + 190},{y - 10} {x + 230},{y} {x + 230},{y + 60} "
                 f"L{x + 240},{y + 190} L{x - 10},{y + 190} Z", "url(#scSofa)", stroke=LINE, width=1.6),
            path(f"M{x - 20},{y + 90} C{x - 24},{y + 70} {x + 10},{y + 66} {x + 14},{y + 90} L{x + 14},{y + 190} L{x - 20},{y + 190} Z",
                 "#8e3236", stroke=LINE, width=1.4),
            path(f"M{x + 216},{y + 90} C{x + 220},{y + 66} {x + 254},{y + 70} {x + 250},{y + 90} L{x + 250},{y + 190} L{x + 216},{y + 190} Z",
                 "#8e3236", stroke=LINE, width=1.4),
            rect(x + 14, y + 110, 202, 40, "#a23e40", stroke=LINE, stroke_width=1.2, rx=8),
            ellipse(x + 60, y + 80, 34, 26, "#e8c46a", stroke=LINE, width=1.2),
            ellipse(x + 170, y + 80, 30, 24, "#f2ead8", stroke=LINE, width=1.2)]


def side_table(x, y):
    return [path(f"M{x},{y + 20} L{x + 170},{y + 20} L{x + 160},{y + 30} L{x + 10},{y + 30} Z", WOOD_DARK, stroke=LINE, width=1.2),
            rect(x + 16, y + 30, 8, 60, WOOD_DARK, stroke=LINE, stroke_width=1),
            rect(x + 146, y + 30, 8, 60, WOOD_DARK, stroke=LINE, stroke_width=1),
            path(f"M{x - 6},{y - 14} L{x + 176},{y - 14} L{x + 170},{y + 22} L{x},{y + 22} Z", "url(#scTableTop)", stroke=LINE, width=1.4)]


def lamp_glow(x, y):
    return [circle(x, y, 420, "url(#scLamp)")]


def lamp(x, y):
    """A table lamp standing at (x, y)."""
    return [path(f"M{x - 14},{y} C{x - 14},{y - 10} {x + 14},{y - 10} {x + 14},{y} Z", "#b08040", stroke=LINE, width=1.2),
            rect(x - 3, y - 60, 6, 54, "#c89a50", stroke=LINE, stroke_width=1),
            path(f"M{x - 40},{y - 56} L{x + 40},{y - 56} L{x + 24},{y - 110} L{x - 24},{y - 110} Z", "#ffe8b0",
                 stroke=LINE, width=1.4),
            path(f"M{x - 40},{y - 56} L{x + 40},{y - 56} L{x + 38},{y - 62} L{x - 38},{y - 62} Z", "#e8b860")]


def terrace():
    parts = [rect(0, 0, 800, 600, "url(#scSunset)"),
             circle(590, 318, 150, "url(#scSun)"), circle(590, 318, 34, "#fff0c0")]
    for cx, cy, rx, ry, op in ((160, 120, 140, 18, 0.35), (420, 80, 120, 14, 0.3), (680, 170, 160, 16, 0.4),
                               (300, 220, 180, 12, 0.3)):
        parts.append(ellipse(cx, cy, rx, ry, "#ffc8b0", opacity=op))
    parts += [path("M0,330 C120,290 220,300 330,320 C450,290 560,300 800,312 L800,380 L0,380 Z", "#6a4a78"),
              path("M0,352 C140,330 260,344 400,350 C540,336 660,340 800,348 L800,400 L0,400 Z", "#4e3a62")]
    parts.append(rect(0, 330, 800, 60, "#ffb070", opacity=0.08))
    parts += [path("M0,420 L800,420 L800,600 L0,600 Z", "url(#scStone)")]
    for k in range(-6, 14):
        x0 = 400 + k * 70
        parts.append(path(f"M{num(400 + (x0 - 400) * 0.55)},420 L{num(400 + (x0 - 400) * 1.7)},600", stroke="#8a5a44", width=1, opacity=0.5))
    for y in (444, 476, 520, 580):
        parts.append(rect(0, y, 800, 1.2, "#8a5a44", opacity=0.5))
    parts += balustrade(0, 340, 800)
    parts += house_corner()
    parts += flower_pot(700, 380) + flower_pot(200, 390)
    parts += garden_table(560, 430)
    return parts


def balustrade(x, y, w):
    parts = [rect(x, y + 70, w, 12, "#d8b090", stroke=LINE, stroke_width=1.2)]
    for bx in range(x + 14, x + w, 30):
        parts.append(path(f"M{bx - 6},{y + 70} C{bx - 10},{y + 54} {bx + 2},{y + 40} {bx - 4},{y + 22} L{bx + 4},{y + 22} "
                          f"C{bx - 2},{y + 40} {bx + 10},{y + 54} {bx + 6},{y + 70} Z", "#e4c0a0", stroke=LINE, width=1))
    parts.append(rect(x, y + 10, w, 14, "#f0ceb0", stroke=LINE, stroke_width=1.2))
    parts.append(rect(x, y + 10, w, 4, "#ffe0c0", opacity=0.8))
    return parts


def house_corner():
    return [rect(0, 0, 150, 430, "#c89a7a", stroke=LINE, stroke_width=1.4),
            rect(0, 0, 150, 430, "#5a3040", opacity=0.25),
            rect(30, 110, 84, 150, "#ffd890", stroke=LINE, stroke_width=1.4),
            rect(70, 110, 4, 150, "#8a5a40"), rect(30, 182, 84, 4, "#8a5a40"),
            path("M150,0 C120,60 140,120 110,200 C100,260 130,320 120,430 L150,430 Z", "#4f7a4a", opacity=0.9)]


def flower_pot(x, y):
    return [path(f"M{x - 26},{y} L{x + 26},{y} L{x + 18},{y + 40} L{x - 18},{y + 40} Z", "#b8603c", stroke=LINE, width=1.2),
            ellipse(x, y - 6, 34, 18, "#4f8048", stroke=LINE, width=1.1),
            circle(x - 14, y - 14, 6, "#f27a8a"), circle(x + 8, y - 18, 6, "#ffd36a"), circle(x + 20, y - 6, 5, "#f27a8a"),
            circle(x - 4, y - 4, 5, "#ffffff")]


def garden_table(x, y):
    return [ellipse(x + 90, y + 8, 110, 22, "#f4efe6", stroke=LINE, width=1.4),
            rect(x + 84, y + 28, 12, 70, "#e0d8cc", stroke=LINE, stroke_width=1),
            ellipse(x + 90, y + 100, 40, 8, "#c8bca8", stroke=LINE, width=1),
            *teacup(x + 60, y - 4, 0.9), *teacup(x + 124, y, 0.9)]


def entrance():
    """The front door seen from the porch: doors open on the warm hall inside."""
    parts = [rect(0, 0, 800, 600, "url(#scFacade)")]
    for row, y in enumerate(range(14, 520, 26)):
        parts.append(rect(0, y, 800, 1.2, "#8a6a50", opacity=0.35))
        for x in range(-40 + (row % 2) * 30, 800, 60):
            parts.append(rect(x, y, 1.2, 26, "#8a6a50", opacity=0.3))
    parts += [path("M170,600 L170,150 C170,40 630,40 630,150 L630,600 Z", "#6e4630", stroke=LINE, width=2),
              path("M196,600 L196,156 C196,66 604,66 604,156 L604,600 Z", "url(#scHall)", stroke=LINE, width=1.6)]
    parts += hall_inside()
    parts += [path("M196,156 L196,600 L250,560 L250,190 Z", "#7a4a2e", stroke=LINE, width=1.4),
              path("M604,156 L604,600 L550,560 L550,190 Z", "#7a4a2e", stroke=LINE, width=1.4),
              path("M206,200 L240,214 L240,330 L206,322 Z", "#000000", opacity=0.15),
              path("M206,370 L240,374 L240,520 L206,536 Z", "#000000", opacity=0.15),
              path("M594,200 L560,214 L560,330 L594,322 Z", "#000000", opacity=0.15),
              path("M594,370 L560,374 L560,520 L594,536 Z", "#000000", opacity=0.15),
              circle(244, 380, 3.5, "#e0b050", stroke=LINE, width=0.8), circle(556, 380, 3.5, "#e0b050", stroke=LINE, width=0.8),
              path("M170,150 C170,40 630,40 630,150 L604,156 C604,66 196,66 196,156 Z", "#8a5a3a", stroke=LINE, width=1.4),
              circle(400, 58, 12, "#d9a441", stroke=LINE, width=1.2), circle(400, 58, 5, "#fff3c8")]
    parts += [rect(120, 560, 560, 40, "#bfae98", stroke=LINE, stroke_width=1.4),
              rect(150, 536, 500, 26, "#cfc0aa", stroke=LINE, stroke_width=1.4),
              rect(150, 536, 500, 4, "#efe4d0")]
    parts += lantern(128, 210) + lantern(672, 210)
    parts += topiary(92, 470) + topiary(708, 470)
    parts += [path("M0,0 C40,60 20,120 50,180 C70,220 40,300 60,360 L0,380 Z", "#4f7a4a", opacity=0.95),
              path("M800,0 C760,50 780,130 750,190 C730,240 760,300 742,350 L800,370 Z", "#4f7a4a", opacity=0.95)]
    for k, (x, y) in enumerate(((30, 60), (18, 130), (46, 220), (24, 300), (772, 70), (760, 160), (780, 250), (770, 320))):
        parts.append(ellipse(x, y, 10, 6, "#6a9a5a" if k % 2 else "#3e6a3c", transform=f"rotate({20 + k * 35},{x},{y})"))
    return parts


def hall_inside():
    parts = [rect(196, 430, 408, 170, "#e8d8bc")]
    for k in range(0, 12):
        y0 = 430 + k * k * 1.3 + k * 6
        parts.append(rect(196, y0, 408, 1.2, "#b8a080", opacity=0.6))
    for k in range(-8, 9):
        parts.append(path(f"M{num(400 + k * 22)},430 L{num(400 + k * 70)},600", stroke="#b8a080", width=1.2, opacity=0.6))
    parts += [path("M350,430 L450,430 L520,600 L280,600 Z", "#a8323a", opacity=0.9),
              path("M356,430 L444,430 L508,600 L292,600 Z", "none", stroke="#e0b050", width=2),
              rect(300, 150, 200, 200, "#f6e2b8", stroke=LINE, stroke_width=1.2),
              rect(316, 166, 168, 168, "#ffd88a", stroke=LINE, stroke_width=1),
              rect(398, 166, 4, 168, "#c8a070"), rect(316, 248, 168, 4, "#c8a070"),
              circle(400, 200, 220, "url(#scGlow)"),
              path("M380,66 L420,66 L418,110 L382,110 Z", "#c89040", opacity=0.6),
              path("M350,120 C360,100 440,100 450,120 L440,132 L360,132 Z", "#e8b850", stroke=LINE, width=1.2)]
    for x in (360, 380, 400, 420, 440):
        parts.append(circle(x, 136, 4, "#fff4c8", stroke=LINE, width=0.6))
    return parts


def lantern(x, y):
    return [circle(x, y + 30, 70, "url(#scLamp)"),
            rect(x - 3, y - 40, 6, 30, "#3a2a24"),
            path(f"M{x - 18},{y - 10} L{x + 18},{y - 10} L{x + 14},{y + 50} L{x - 14},{y + 50} Z", "#fff0b8",
                 stroke="#2a1e1a", width=3),
            path(f"M{x - 22},{y - 10} L{x},{y - 26} L{x + 22},{y - 10} Z", "#2a1e1a"),
            rect(x - 16, y + 50, 32, 6, "#2a1e1a")]


def topiary(x, y):
    return [path(f"M{x - 30},{y} L{x + 30},{y} L{x + 22},{y + 66} L{x - 22},{y + 66} Z", "#8a5a44", stroke=LINE, width=1.3),
            rect(x - 34, y - 6, 68, 10, "#9a6a50", stroke=LINE, stroke_width=1.2),
            rect(x - 3, y - 50, 6, 46, "#5a3a24"),
            circle(x, y - 80, 42, "#4f8048", stroke=LINE, width=1.3),
            circle(x - 14, y - 94, 16, "#6aa05a", opacity=0.8), circle(x + 12, y - 64, 10, "#3e6a3a", opacity=0.6)]


def garden():
    """The lawn behind the house at sunset, where the washing is hung."""
    parts = [rect(0, 0, 800, 600, "url(#scSunset)"),
             circle(640, 300, 170, "url(#scSun)"), circle(640, 300, 36, "#fff0c0")]
    for cx, cy, rx, ry, op in ((140, 110, 150, 16, 0.35), (470, 70, 130, 12, 0.3), (700, 180, 150, 14, 0.35),
                               (300, 210, 190, 10, 0.25)):
        parts.append(ellipse(cx, cy, rx, ry, "#ffc8b0", opacity=op))
    parts += [path("M0,300 C120,270 240,280 360,296 C480,270 600,280 800,290 L800,380 L0,380 Z", "#6a4a78"),
              path("M0,330 C150,312 280,326 420,332 C560,318 680,324 800,330 L800,400 L0,400 Z", "#4e3a62")]
    for k in range(9):
        x = 20 + k * 96
        parts.append(ellipse(x, 350, 46, 30, "#3e3a52" if k % 2 else "#463e5a"))
    parts += [path("M0,360 L800,360 L800,600 L0,600 Z", "url(#scLawn)"),
              rect(0, 360, 800, 30, "#ffb070", opacity=0.12)]
    for k in range(40):
        x = (k * 97) % 800
        y = 380 + (k * 53) % 210
        parts.append(path(f"M{x},{y} L{x + 3},{y - 8} L{x + 6},{y}", "none", stroke="#4a6a3a", width=1.2, opacity=0.6))
    return parts
