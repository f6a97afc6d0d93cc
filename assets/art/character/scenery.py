"""The house's rooms and garden, shared by the story backgrounds and the CGs.

Each function returns SVG elements in screen pixels (800x600). The parlour is always lamplit and
takes a mood: "evening" (night at the window) or "lamplit" (the curtains drawn shut: the story shows
the room in the afternoon as well as at night, so it must suit any hour); the terrace and the garden are seen at
sunset."""

from svg import path, ellipse, circle, rect, linear, radial, num

LINE = "#4b2a20"
WOOD = "#7b4a2c"
WOOD_DARK = "#5a3320"
WOOD_LIGHT = "#9a6540"


def defs():
    return [
        linear("scWallLamp", [(0, "#ecd4ae"), (1, "#dcbc92")]),
        linear("scWallEve", [(0, "#5a4038"), (1, "#8a6048")]),
        linear("scSkyEve", [(0, "#1e2450"), (1, "#6a4a78")]),
        linear("scShadeLit", [(0, "#ffe9b0"), (1, "#fffbe8")]),
        radial("scLampRoom", [(0, "#ffd890", 0.3), (0.6, "#ffc070", 0.12), (1, "#ffb060", 0)]),
        linear("scSunset", [(0, "#34407a"), (0.35, "#9a5a86"), (0.7, "#f0905a"), (1, "#ffd690")]),
        linear("scFloor", [(0, "#8a5634"), (1, "#5e3520")]),
        linear("scWainscot", [(0, "#8f5c3a"), (1, "#6c4128")]),
        linear("scSofa", [(0, "#b24a48"), (1, "#7c2a30")]),
        linear("scCurtain", [(0, "#2f6e4c"), (0.5, "#4a9066"), (1, "#2a6244")], x1=0, y1=0, x2=1, y2=0),
        linear("scBoard", [(0, "#3d8a52"), (1, "#2c6c3e")]),
        linear("scStone", [(0, "#e8b890"), (1, "#b07a5c")]),
        linear("scTableTop", [(0, "#a8714a"), (1, "#7a4a2c")]),
        linear("scLawn", [(0, "#a89a58"), (1, "#5a6a3a")]),
        linear("scSheet", [(0, "#fff8ee"), (1, "#f8dcc4")]),
        radial("scSunWash", [(0, "#ffb060", 0.35), (0.5, "#ff9a50", 0.12), (1, "#ff9a50", 0)]),
        linear("scFacade", [(0, "#e6d2b4"), (1, "#c8aa88")]),
        linear("scHall", [(0, "#ffe9b8"), (1, "#f0c888")]),
        radial("scGlow", [(0, "#fff2c0", 0.9), (0.4, "#ffd27a", 0.45), (1, "#ffb060", 0)]),
        radial("scSun", [(0, "#fff6d0", 1), (0.35, "#ffd98a", 0.8), (1, "#ff9a5a", 0)]),
        radial("scLamp", [(0, "#ffe6a8", 0.8), (1, "#ffb85a", 0)]),
    ]


def board(corners, discs, line_width=1.2):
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
# A game played to its end, the board full, one colour well ahead: the board after a match, and the
# one the parlour keeps as its last game was left.
FINISHED_ROWS = ("bbbbbbbw", "bbwbbbww", "bwbbwbbw", "bbwwbbbb", "bbbwbwbb", "wbbbbwwb", "bbwbbbbb", "bbbwwbbb")
FINISHED_DISCS = [(col, row, colour) for row, cells in enumerate(FINISHED_ROWS) for col, colour in enumerate(cells)]


def table_top(y):
    """A table in the foreground whose far edge runs across the picture at height y."""
    return [path(f"M-20,{y} L820,{y} L820,600 L-20,600 Z", "url(#scTableTop)", stroke=LINE, width=1.6),
            rect(-20, y, 840, 5, WOOD_LIGHT, opacity=0.8)]


def lace_runner(y):
    parts = [path(f"M430,{y + 4} L800,{y + 4} L800,600 L380,600 Z", "#fbf6ee", stroke=LINE, width=1.2)]
    for k in range(14):
        x = 430 - k * 3.6
        yy = y + 4 + k * (600 - y - 4) / 14
        parts.append(circle(x, yy, 3, "#fbf6ee", stroke=LINE, width=0.8))
    return parts


def teacup(x, y, s=1.0):
    """A cup on its saucer; (x, y) is the middle of the cup's rim. The cup's foot stands in the
    saucer's well, so the two read as one piece of china resting on the table."""
    foot = y + 9 * s
    return [ellipse(x, y + 10 * s, 16 * s, 4.5 * s, "#f4efe8", stroke=LINE, width=1.1),
            ellipse(x, y + 10 * s, 8 * s, 2.2 * s, "#e4ddd2"),
            path(f"M{num(x - 11 * s)},{num(y - 4 * s)} C{num(x - 10 * s)},{num(y + 5 * s)} {num(x - 7 * s)},{num(foot)} "
                 f"{num(x - 4 * s)},{num(foot)} L{num(x + 4 * s)},{num(foot)} C{num(x + 7 * s)},{num(foot)} "
                 f"{num(x + 10 * s)},{num(y + 5 * s)} {num(x + 11 * s)},{num(y - 4 * s)} Z", "#ffffff", stroke=LINE, width=1.1),
            ellipse(x, y - 4 * s, 11 * s, 3 * s, "#b86a34", stroke=LINE, width=1.0),
            path(f"M{num(x + 10 * s)},{num(y - 1 * s)} C{num(x + 17 * s)},{num(y - 2 * s)} {num(x + 17 * s)},{num(y + 5 * s)} "
                 f"{num(x + 8 * s)},{num(y + 4 * s)}", stroke=LINE, width=1.3),
            path(f"M{num(x - 9 * s)},{num(y + 1 * s)} C{num(x - 4 * s)},{num(y + 3 * s)} {num(x + 4 * s)},{num(y + 3 * s)} "
                 f"{num(x + 9 * s)},{num(y + 1 * s)}", stroke="#6b9ed0", width=1.4 * s)]


def parlour(mood="lamplit", furnished=True):
    """The parlour; without furniture it is the backdrop of a closer view (the CG brings its own table)."""
    evening = mood == "evening"
    parts = wallpaper(mood) + wainscot() + floor()
    parts += window(60, 96, 200, 290, mood)
    parts += painting(574, 110, 150, 104, evening)
    parts += sconce(300, 210, lit=not evening) + sconce(500, 210, lit=not evening)
    parts += chandelier(400, lit=not evening)
    if furnished:
        parts += rug()
        parts += plant(520, 470)
        parts += sofa(560, 300)
        parts += coffee_table(600, 438)
    if evening:
        parts.append(rect(0, 0, 800, 600, "#1a1030", opacity=0.25))
    else:
        parts.append(circle(400, 150, 640, "url(#scLampRoom)"))
    return parts


def wallpaper(mood):
    evening = mood == "evening"
    wall = {"evening": "url(#scWallEve)", "lamplit": "url(#scWallLamp)"}[mood]
    motif = "#8a5a30" if not evening else "#1a1008"
    parts = [rect(0, 0, 800, 600, wall)]
    for row, y in enumerate(range(40, 372, 38)):
        for x in range(-20 + (row % 2) * 24, 820, 48):
            parts.append(path(f"M{x},{y - 7} L{x + 5},{y} L{x},{y + 7} L{x - 5},{y} Z", motif, opacity=0.08))
    parts += [rect(0, 0, 800, 26, "#f4e6cc" if not evening else "#4a3630", stroke=LINE, stroke_width=1),
              rect(0, 26, 800, 6, "#000000", opacity=0.08),
              rect(0, 70, 800, 8, WOOD_LIGHT if not evening else WOOD_DARK, stroke=LINE, stroke_width=1)]
    return parts


def wainscot():
    parts = [rect(0, 372, 800, 146, "url(#scWainscot)"),
             rect(0, 364, 800, 12, WOOD_LIGHT, stroke=LINE, stroke_width=1),
             rect(0, 364, 800, 3, "#c08a5a")]
    for x in range(14, 800, 112):
        parts += [rect(x, 392, 92, 106, "#000000", opacity=0.10, stroke="#3a2014", stroke_width=1),
                  path(f"M{x},{392} L{x + 92},{392} L{x + 86},{398} L{x + 6},{398} L{x + 6},{492} L{x},{498} Z", "#c08a5a", opacity=0.35)]
    parts.append(rect(0, 504, 800, 14, WOOD_DARK, stroke=LINE, stroke_width=1))
    return parts


def floor():
    parts = [rect(0, 516, 800, 84, "url(#scFloor)")]
    for k, y in enumerate((528, 544, 564, 588)):
        parts.append(rect(0, y, 800, 1.4, "#3a2014", opacity=0.4))
        for x in range((k * 70) % 140, 800, 140):
            parts.append(rect(x, y - (16 if k else 12), 1.4, 16 if k else 12, "#3a2014", opacity=0.3))
    return parts


def rug():
    return [path("M430,520 L790,520 L840,600 L380,600 Z", "#8e2a32", stroke=LINE, width=1.2),
            path("M442,526 L780,526 L824,600 L396,600 Z", "none", stroke="#e0b050", width=2.4),
            path("M460,536 L764,536 L800,600 L420,600 Z", "none", stroke="#c8747a", width=1.2)]


def chandelier(x, lit=True):
    """The chandelier; unlit, its candles stand dark and it throws no glow."""
    light = "#fff4c8"
    parts = [rect(x - 1.5, 26, 3, 30, "#8a6a30"),
             path(f"M{x - 60},{74} C{x - 40},{92} {x + 40},{92} {x + 60},{74}", stroke="#c89a40", width=3),
             path(f"M{x - 36},{70} C{x - 24},{84} {x + 24},{84} {x + 36},{70}", stroke="#c89a40", width=3),
             ellipse(x, 60, 14, 8, "#d9a441", stroke=LINE, width=1.2)]
    for dx in (-60, -36, 0, 36, 60):
        parts.append(rect(x + dx - 3, 60, 6, 14, "#fbf4e4", stroke=LINE, stroke_width=0.8))
        if lit:
            parts += [ellipse(x + dx, 56, 3, 5, light),
                      circle(x + dx, 55, 9, "url(#scLamp)"), ellipse(x + dx, 56.5, 1.4, 2.6, "#ffb040")]
    if lit:
        parts.insert(0, circle(x, 70, 120, "url(#scLamp)"))
    for dx in (-48, -18, 18, 48):
        parts.append(circle(x + dx, 92, 2.5, "#e8f4ff", stroke=LINE, width=0.6))
    return parts


def sconce(x, y, lit=True):
    glow = [circle(x, y - 10, 80, "url(#scLamp)"), ellipse(x, y - 8, 26, 40, "url(#scLamp)")] if lit else []
    return glow + [
            path(f"M{x - 8},{y + 20} C{x - 8},{y + 8} {x + 8},{y + 8} {x + 8},{y + 20} Z", "#c89a40", stroke=LINE, width=1),
            path(f"M{x - 14},{y} L{x + 14},{y} L{x + 10},{y - 22} L{x - 10},{y - 22} Z",
                 "url(#scShadeLit)" if lit else "#d8ccb8", stroke=LINE, width=1.1)]


def plant(x, y):
    parts = [path(f"M{x - 22},{y} L{x + 22},{y} L{x + 16},{y + 46} L{x - 16},{y + 46} Z", "#3a6a8a", stroke=LINE, width=1.2),
             rect(x - 25, y - 4, 50, 8, "#4a7a9a", stroke=LINE, stroke_width=1)]
    for k, angle in enumerate((-60, -35, -12, 10, 32, 58, -80, 80)):
        length = 70 - abs(angle) * 0.3
        parts.append(path(f"M{x},{y} C{x - 4},{y - length * 0.5} {x + 0},{y - length * 0.8} {x + 2},{y - length} "
                          f"C{x + 8},{y - length * 0.7} {x + 6},{y - length * 0.4} {x},{y} Z",
                          "#4f8a4a" if k % 2 else "#3e7040", stroke=LINE, width=1,
                          transform=f"rotate({angle},{x},{y})"))
    return parts


def window(x, y, w, h, mood):
    if mood == "lamplit":
        return drawn_curtains(x, y, w, h)
    parts = [rect(x - 10, y - 10, w + 20, h + 20, "#f4ece0", stroke=LINE, stroke_width=1.5),
             rect(x, y, w, h, "url(#scSkyEve)", stroke=LINE, stroke_width=1.2)]
    # The stars keep clear of the moon, so no dot hangs under it like a balloon's string.
    for k, (sx, sy) in enumerate(((x + 40, y + 40), (x + 176, y + 104), (x + 60, y + 150), (x + 30, y + 200))):
        parts.append(circle(sx, sy, 1.6 + (k % 2), "#fff6d8"))
    parts += crescent_moon(x + 150, y + 50, 16)
    parts += [rect(x + w / 2 - 4, y, 8, h, "#f4ece0", stroke=LINE, stroke_width=1),
              rect(x, y + h * 0.42 - 4, w, 8, "#f4ece0", stroke=LINE, stroke_width=1)]
    parts += [rect(x - 18, y + h + 6, w + 36, 12, "#efe4d4", stroke=LINE, stroke_width=1.2)]
    parts += [path(f"M{x - 40},{y - 30} C{x - 20},{y + 100} {x - 30},{y + 220} {x - 44},{y + h + 40} "
                   f"L{x + 20},{y + h + 40} C{x + 30},{y + 200} {x + 20},{y + 90} {x + 30},{y - 30} Z",
                   "url(#scCurtain)", stroke=LINE, width=1.4),
              path(f"M{x + w + 40},{y - 30} C{x + w + 20},{y + 100} {x + w + 30},{y + 220} {x + w + 44},{y + h + 40} "
                   f"L{x + w - 20},{y + h + 40} C{x + w - 30},{y + 200} {x + w - 20},{y + 90} {x + w - 30},{y - 30} Z",
                   "url(#scCurtain)", stroke=LINE, width=1.4),
              rect(x - 60, y - 38, w + 120, 12, WOOD, stroke=LINE, stroke_width=1.2)]
    return parts


def drawn_curtains(x, y, w, h):
    """The two curtains pulled shut over the window, meeting in the middle, the lamps' light on their folds."""
    top, bottom, mid = y - 30, y + h + 40, x + w / 2
    parts = []
    for left, right in ((x - 44, mid + 4), (mid - 4, x + w + 44)):
        parts.append(path(f"M{num(left)},{top} L{num(right)},{top} C{num(right - 2)},{num(top + 160)} {num(right + 2)},{num(bottom - 120)} "
                          f"{num(right)},{bottom} L{num(left)},{bottom} C{num(left + 2)},{num(bottom - 120)} {num(left - 2)},{num(top + 160)} "
                          f"{num(left)},{top} Z", "url(#scCurtain)", stroke=LINE, width=1.4))
        folds = 5
        for k in range(1, folds):
            fx = left + (right - left) * k / folds
            parts.append(path(f"M{num(fx)},{top + 4} C{num(fx - 3)},{num(top + 150)} {num(fx + 3)},{num(bottom - 110)} {num(fx)},{bottom - 2}",
                              stroke="#1f4e36", width=2.2, opacity=0.55))
            parts.append(path(f"M{num(fx + 6)},{top + 4} C{num(fx + 3)},{num(top + 150)} {num(fx + 9)},{num(bottom - 110)} {num(fx + 6)},{bottom - 2}",
                              stroke="#7ab890", width=1.6, opacity=0.45))
    parts.append(rect(x - 60, y - 38, w + 120, 12, WOOD, stroke=LINE, stroke_width=1.2))
    return parts


def crescent_moon(x, y, r):
    """A waxing crescent in a faint halo, its lit edge to the right of (x, y)."""
    lit = (f"M{num(x)},{num(y - r)} A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + r)} "
           f"A{num(r * 0.3)},{num(r)} 0 0 0 {num(x)},{num(y - r)} Z")
    return [circle(x, y, r * 1.5, "#fff3c8", opacity=0.05), path(lit, "#fff3c8", opacity=0.95)]


def painting(x, y, w, h, evening):
    return [rect(x - 10, y - 10, w + 20, h + 20, "#c8923c", stroke=LINE, stroke_width=1.5),
            rect(x, y, w, h, "#9cc4d8" if not evening else "#4a4a70", stroke=LINE, stroke_width=1),
            path(f"M{x},{y + h} L{x},{y + h * 0.7} C{x + w * 0.3},{y + h * 0.45} {x + w * 0.6},{y + h * 0.5} {x + w},{y + h * 0.65} L{x + w},{y + h} Z",
                 "#6e9a5a" if not evening else "#3a4a40"),
            rect(x + w * 0.45, y + h * 0.34, w * 0.22, h * 0.24, "#f0e4d0", stroke=LINE, stroke_width=0.8),
            path(f"M{x + w * 0.42},{y + h * 0.36} L{x + w * 0.56},{y + h * 0.2} L{x + w * 0.7},{y + h * 0.36} Z", "#8a3a30",
                 stroke=LINE, width=0.8)]


def sofa(x, y):
    parts = [path(f"M{x},{y + 70} C{x - 4},{y + 10} {x + 30},{y - 12} {x + 115},{y - 10} C{x + 200},{y - 12} {x + 234},{y + 10} "
                  f"{x + 230},{y + 70} L{x + 230},{y + 150} L{x},{y + 150} Z", "url(#scSofa)", stroke=LINE, width=1.6)]
    for row in range(2):
        for k in range(5):
            bx, by = x + 35 + k * 40 + row * 20, y + 20 + row * 30
            if row == 1 and k == 4:
                continue
            parts.append(circle(bx, by, 2.2, "#5a1a20"))
    parts += [rect(x + 6, y + 104, 218, 44, "#a23e40", stroke=LINE, stroke_width=1.3, rx=10),
              path(f"M{x + 115},{y + 106} L{x + 115},{y + 146}", stroke="#6a2026", width=1.2),
              rect(x + 10, y + 106, 210, 8, "#c85a5a", opacity=0.5, rx=4),
              path(f"M{x - 24},{y + 96} C{x - 30},{y + 66} {x + 18},{y + 62} {x + 20},{y + 96} L{x + 20},{y + 180} L{x - 24},{y + 180} Z",
                   "#8e3236", stroke=LINE, width=1.4),
              path(f"M{x + 210},{y + 96} C{x + 212},{y + 62} {x + 260},{y + 66} {x + 254},{y + 96} L{x + 254},{y + 180} L{x + 210},{y + 180} Z",
                   "#8e3236", stroke=LINE, width=1.4),
              rect(x - 24, y + 146, 278, 34, "#7c2a30", stroke=LINE, stroke_width=1.4),
              rect(x - 14, y + 180, 10, 22, WOOD_DARK, stroke=LINE, stroke_width=1),
              rect(x + 234, y + 180, 10, 22, WOOD_DARK, stroke=LINE, stroke_width=1),
              path(f"M{x + 26},{y + 104} C{x + 20},{y + 70} {x + 50},{y + 50} {x + 84},{y + 62} C{x + 100},{y + 80} {x + 96},{y + 100} {x + 86},{y + 108} Z",
                   "#e8c46a", stroke=LINE, width=1.2),
              path(f"M{x + 140},{y + 106} C{x + 136},{y + 74} {x + 166},{y + 56} {x + 196},{y + 66} C{x + 210},{y + 84} {x + 206},{y + 100} {x + 198},{y + 110} Z",
                   "#f2ead8", stroke=LINE, width=1.2),
              path(f"M{x + 152},{y + 80} L{x + 188},{y + 80} M{x + 150},{y + 92} L{x + 192},{y + 92}", stroke="#c8b8a0", width=1.2)]
    return parts


def coffee_table(x, y):
    """The low table in front of the sofa, with the board laid out and two cups waiting."""
    parts = [ellipse(x + 80, y + 76, 130, 12, "#000000", opacity=0.22),
             rect(x - 10, y + 18, 10, 56, WOOD_DARK, stroke=LINE, stroke_width=1),
             rect(x + 160, y + 18, 10, 56, WOOD_DARK, stroke=LINE, stroke_width=1),
             rect(x + 20, y + 18, 8, 48, "#4a2818", stroke=LINE, stroke_width=0.8),
             rect(x + 132, y + 18, 8, 48, "#4a2818", stroke=LINE, stroke_width=0.8),
             path(f"M{x - 24},{y - 8} L{x + 184},{y - 8} L{x + 196},{y + 14} L{x - 36},{y + 14} Z", "url(#scTableTop)", stroke=LINE, width=1.4),
             rect(x - 36, y + 14, 232, 8, WOOD_DARK, stroke=LINE, stroke_width=1.2)]
    parts += board(((x + 14, y - 20), (x + 124, y - 20), (x + 140, y + 8), (x - 2, y + 8)), FINISHED_DISCS, 0.8)
    parts += teacup(x + 168, y - 8, 0.75) + teacup(x - 16, y - 6, 0.75)
    return parts


def lamp_glow(x, y):
    return [circle(x, y, 420, "url(#scLamp)")]


def lamp(x, y):
    """A table lamp standing at (x, y)."""
    return [path(f"M{x - 14},{y} C{x - 14},{y - 10} {x + 14},{y - 10} {x + 14},{y} Z", "#b08040", stroke=LINE, width=1.2),
            rect(x - 3, y - 60, 6, 54, "#c89a50", stroke=LINE, stroke_width=1),
            path(f"M{x - 40},{y - 56} L{x + 40},{y - 56} L{x + 24},{y - 110} L{x - 24},{y - 110} Z", "#ffe8b0",
                 stroke=LINE, width=1.4),
            path(f"M{x - 40},{y - 56} L{x + 40},{y - 56} L{x + 38},{y - 62} L{x - 38},{y - 62} Z", "#e8b860")]


def sunset_sky(sun_x, sun_y):
    parts = [rect(0, 0, 800, 600, "url(#scSunset)"),
             circle(sun_x, sun_y, 190, "url(#scSun)"), circle(sun_x, sun_y, 34, "#fff0c0")]
    for cx, cy, rx, ry in ((160, 120, 140, 16), (430, 76, 120, 12), (690, 170, 150, 14), (300, 220, 180, 10),
                           (600, 250, 90, 7)):
        parts += [ellipse(cx, cy, rx, ry, "#b86a8a", opacity=0.45),
                  ellipse(cx + 10, cy + ry * 0.45, rx * 0.85, ry * 0.5, "#ffc898", opacity=0.55)]
    for k in range(14):
        x, y = (k * 131) % 800, 14 + (k * 37) % 90
        parts.append(circle(x, y, 1.1 + (k % 3) * 0.4, "#fff6e0", opacity=0.7))
    return parts


def terrace():
    parts = sunset_sky(590, 318)
    parts += [path("M0,330 C120,290 220,300 330,320 C450,290 560,300 800,312 L800,380 L0,380 Z", "#6a4a78"),
              path("M0,352 C140,330 260,344 400,350 C540,336 660,340 800,348 L800,400 L0,400 Z", "#4e3a62")]
    for k in range(12):
        x = 170 + k * 56
        parts.append(ellipse(x, 360, 30 + (k % 3) * 6, 20 + (k % 2) * 6, "#3e3452" if k % 2 else "#463a5a"))
    parts.append(rect(0, 330, 800, 60, "#ffb070", opacity=0.08))
    parts += [path("M0,420 L800,420 L800,600 L0,600 Z", "url(#scStone)")]
    for k in range(-6, 14):
        x0 = 400 + k * 70
        parts.append(path(f"M{num(400 + (x0 - 400) * 0.55)},420 L{num(400 + (x0 - 400) * 1.7)},600", stroke="#8a5a44", width=1, opacity=0.5))
    for y in (440, 468, 506, 556):
        parts.append(rect(0, y, 800, 1.2, "#8a5a44", opacity=0.5))
    parts.append(path("M470,420 L720,420 L800,600 L420,600 Z", "#ffd8a0", opacity=0.22))
    parts += balustrade(140, 340, 660)
    parts += house_corner()
    parts += urn(290, 332) + urn(770, 332)
    parts += flower_pot(700, 430) + flower_pot(206, 440)
    parts += garden_table(560, 440)
    return parts


def balustrade(x, y, w):
    parts = [rect(x, y + 70, w, 12, "#d8b090", stroke=LINE, stroke_width=1.2)]
    for bx in range(x + 14, x + w, 30):
        parts.append(path(f"M{bx - 6},{y + 70} C{bx - 10},{y + 54} {bx + 2},{y + 40} {bx - 4},{y + 22} L{bx + 4},{y + 22} "
                          f"C{bx - 2},{y + 40} {bx + 10},{y + 54} {bx + 6},{y + 70} Z", "#e4c0a0", stroke=LINE, width=1))
        parts.append(path(f"M{bx + 2},{y + 26} C{bx + 6},{y + 44} {bx - 2},{y + 56} {bx + 4},{y + 68}",
                          stroke="#b88a70", width=1.4, opacity=0.6))
    parts += [rect(x, y + 10, w, 14, "#f0ceb0", stroke=LINE, stroke_width=1.2),
              rect(x, y + 10, w, 4, "#ffe0c0", opacity=0.8)]
    for px in (x + 150, x + 630):
        parts += [rect(px - 14, y + 2, 28, 80, "#e8c4a4", stroke=LINE, stroke_width=1.2),
                  rect(px - 18, y - 4, 36, 8, "#f4d4b4", stroke=LINE, stroke_width=1.1),
                  rect(px + 6, y + 4, 8, 76, "#a87a60", opacity=0.35)]
    return parts


def urn(x, y):
    return [path(f"M{x - 16},{y} C{x - 20},{y - 16} {x - 12},{y - 24} {x},{y - 24} C{x + 12},{y - 24} {x + 20},{y - 16} {x + 16},{y} Z",
                 "#e0b898", stroke=LINE, width=1.1),
            ellipse(x, y - 30, 22, 12, "#4f7a48", stroke=LINE, width=1),
            circle(x - 8, y - 36, 4, "#f5909a"), circle(x + 6, y - 38, 4, "#ffffff"), circle(x + 12, y - 30, 3.5, "#f5909a")]


def house_corner():
    parts = [rect(0, 0, 150, 430, "#c89a7a", stroke=LINE, stroke_width=1.4)]
    for row, y in enumerate(range(20, 430, 28)):
        parts.append(rect(0, y, 150, 1, "#8a6050", opacity=0.4))
    parts += [rect(0, 0, 150, 430, "#5a3040", opacity=0.25),
              path("M24,330 L24,150 C24,106 120,106 120,150 L120,330 Z", "#ffd890", stroke=LINE, width=1.6),
              path("M72,110 L72,330 M24,200 L120,200 M24,260 L120,260", stroke="#8a5a40", width=3),
              path("M24,330 L24,150 C24,106 120,106 120,150 L120,330", stroke="#f4e4d0", width=5, fill="none"),
              path("M24,330 L24,150 C24,106 120,106 120,150 L120,330", stroke=LINE, width=1.2, fill="none"),
              rect(14, 330, 118, 10, "#e4d0b8", stroke=LINE, stroke_width=1.2),
              path("M150,0 C126,60 142,120 118,200 C108,260 134,320 124,430 L150,430 Z", "#4f7a4a", opacity=0.95)]
    for k, (x, y) in enumerate(((138, 40), (128, 96), (140, 150), (126, 210), (136, 270), (130, 330), (140, 390))):
        parts += [ellipse(x, y, 9, 6, "#6a9a5a" if k % 2 else "#3e6a3c", transform=f"rotate({k * 40},{x},{y})"),
                  circle(x - 6, y + 10, 4.5, "#f06a80"), circle(x + 4, y + 14, 3, "#ffd0d8")]
    return parts


def flower_pot(x, y):
    return [path(f"M{x - 26},{y} L{x + 26},{y} L{x + 18},{y + 40} L{x - 18},{y + 40} Z", "#b8603c", stroke=LINE, width=1.2),
            rect(x - 28, y - 4, 56, 8, "#c8704a", stroke=LINE, stroke_width=1.1),
            ellipse(x, y - 10, 34, 18, "#4f8048", stroke=LINE, width=1.1),
            circle(x - 14, y - 16, 6, "#f27a8a"), circle(x + 8, y - 22, 6, "#ffd36a"), circle(x + 20, y - 10, 5, "#f27a8a"),
            circle(x - 4, y - 8, 5, "#ffffff"), circle(x - 24, y - 6, 4, "#ffd36a")]


def garden_table(x, y):
    """A round table laid for two, with a chair, its long evening shadow on the stones."""
    parts = [path(f"M{x + 20},{y + 96} L{x + 230},{y + 110} L{x + 250},{y + 124} L{x + 30},{y + 116} Z", "#6a3a40", opacity=0.25),
             *garden_chair(x + 172, y + 12),
             ellipse(x + 90, y + 8, 110, 22, "#f4efe6", stroke=LINE, width=1.4),
             path(f"M{x - 20},{y + 8} C{x - 18},{y + 30} {x + 198},{y + 30} {x + 200},{y + 8} L{x + 196},{y + 26} "
                  f"C{x + 160},{y + 40} {x + 20},{y + 40} {x - 16},{y + 26} Z", "#ffffff", stroke=LINE, width=1.2),
             rect(x + 84, y + 34, 12, 60, "#e0d8cc", stroke=LINE, stroke_width=1),
             ellipse(x + 90, y + 96, 40, 8, "#c8bca8", stroke=LINE, width=1),
             *teacup(x + 56, y - 2, 0.9), *teacup(x + 122, y + 2, 0.9),
             path(f"M{x + 80},{y - 8} C{x + 78},{y - 30} {x + 104},{y - 30} {x + 102},{y - 8} Z", "#fbf8f2", stroke=LINE, width=1.2),
             circle(x + 91, y - 26, 3, "#fbf8f2", stroke=LINE, width=1)]
    return parts


def garden_chair(x, y):
    """A white garden chair standing behind the table's right edge; (x, y) is the back left corner
    of its seat. The back has a rail and three slats, the seat a front edge, and four legs stand on
    the stones."""
    frame, edge = "#f4efe6", "#d8cfc2"
    back = [path(f"M{x + 4},{y} L{x + 4},{y - 56} C{x + 4},{y - 80} {x + 60},{y - 80} {x + 60},{y - 56} L{x + 60},{y}",
                 stroke=LINE, width=7),
            path(f"M{x + 4},{y} L{x + 4},{y - 56} C{x + 4},{y - 80} {x + 60},{y - 80} {x + 60},{y - 56} L{x + 60},{y}",
                 stroke=frame, width=4.5)]
    for k in range(3):
        sx = x + 18 + k * 14
        back += [path(f"M{sx},{y - 64 + abs(k - 1) * 4} L{sx},{y}", stroke=LINE, width=4.6),
                 path(f"M{sx},{y - 64 + abs(k - 1) * 4} L{sx},{y}", stroke=frame, width=2.6)]
    legs = []
    for x0, y0, x1, y1 in ((x + 8, y + 10, x + 10, y + 58), (x + 58, y + 10, x + 60, y + 58),
                           (x - 4, y + 20, x - 8, y + 78), (x + 68, y + 20, x + 72, y + 78)):
        legs += [path(f"M{x0},{y0} L{x1},{y1}", stroke=LINE, width=5.6), path(f"M{x0},{y0} L{x1},{y1}", stroke=edge, width=3.6)]
    seat = [path(f"M{x},{y} L{x + 64},{y} L{x + 72},{y + 14} L{x - 8},{y + 14} Z", frame, stroke=LINE, width=1.2),
            rect(x - 8, y + 14, 80, 6, edge, stroke=LINE, stroke_width=1)]
    return legs[:4] + back + seat + legs[4:]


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


def sheet(top_left, top_right, drop, sway):
    """A sheet hanging from two corners, its hem `drop` below them, blown sideways by `sway`."""
    (x0, y0), (x1, y1) = top_left, top_right
    w = x1 - x0
    d = (f"M{num(x0)},{num(y0)} C{num(x0 + w * 0.3)},{num(y0 + 8)} {num(x1 - w * 0.3)},{num(y1 + 8)} {num(x1)},{num(y1)} "
         f"C{num(x1 + sway * 0.4)},{num(y1 + drop * 0.4)} {num(x1 + sway)},{num(y1 + drop * 0.7)} {num(x1 + sway)},{num(y1 + drop)} "
         f"C{num(x1 - w * 0.3 + sway)},{num(y1 + drop - 14)} {num(x0 + w * 0.4 + sway)},{num(y0 + drop + 18)} "
         f"{num(x0 + sway)},{num(y0 + drop)} C{num(x0 + sway)},{num(y0 + drop * 0.6)} {num(x0 + sway * 0.3)},{num(y0 + drop * 0.3)} "
         f"{num(x0)},{num(y0)} Z")
    folds = []
    for k, t in enumerate((0.3, 0.55, 0.78)):
        fx = x0 + w * t
        folds.append(path(f"M{num(fx)},{num(y0 + 14)} C{num(fx + sway * 0.3 - 6)},{num(y0 + drop * 0.4)} "
                          f"{num(fx + sway * 0.7 + 6)},{num(y0 + drop * 0.7)} {num(fx + sway * 0.9)},{num(y0 + drop - 12)} "
                          f"C{num(fx + sway * 0.9 + 8)},{num(y0 + drop * 0.7)} "
                          f"{num(fx + sway * 0.3 + 2)},{num(y0 + drop * 0.4)} {num(fx + 5)},{num(y0 + 14)} Z",
                          "#e8a880", opacity=0.32 - k * 0.06))
    return [path(d, "url(#scSheet)", stroke=LINE, width=1.5), *folds]


def washing_line():
    pins = [rect(x - 3, y - 8, 6, 16, "#c8a070", stroke=LINE, stroke_width=0.8)
            for x, y in ((92, 121), (196, 131), (298, 135), (744, 113))]
    posts = [rect(22, 90, 10, 330, "#6a4a38", stroke=LINE, stroke_width=1.2),
             rect(766, 86, 10, 320, "#6a4a38", stroke=LINE, stroke_width=1.2)]
    return (posts + [path("M30,112 C260,140 540,140 770,108", stroke="#5a4030", width=2)] +
            sheet((70, 118), (300, 135), 200, 14) + sheet((530, 146), (748, 112), 186, 22) + pins)


def basket(x, y):
    parts = [path(f"M{x - 70},{y} L{x + 70},{y} L{x + 56},{y + 70} L{x - 56},{y + 70} Z", "#c8924e", stroke=LINE, width=1.5)]
    for k in range(1, 5):
        parts.append(path(f"M{x - 70 + k * 2.8},{y + k * 14} L{x + 70 - k * 2.8},{y + k * 14}", stroke="#8a5a2c", width=1.2))
    parts += [path(f"M{x - 60},{y} C{x - 50},{y - 30} {x - 10},{y - 26} {x},{y - 10} C{x + 20},{y - 34} {x + 60},{y - 24} {x + 64},{y} Z",
                   "#fbf3ea", stroke=LINE, width=1.3),
              path(f"M{x - 20},{y} C{x - 16},{y - 16} {x + 20},{y - 18} {x + 30},{y} Z", "#e8f0f8", stroke=LINE, width=1.1),
              rect(x - 74, y - 4, 148, 9, "#a87440", stroke=LINE, stroke_width=1.3, rx=4)]
    return parts
