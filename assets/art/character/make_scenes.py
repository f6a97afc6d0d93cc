#!/usr/bin/env python3
"""Writes the story backgrounds and the five CG illustrations.

Run from anywhere: `python3 assets/art/character/make_scenes.py`; the output is deterministic."""

import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches

import poses  # noqa: E402
import scenery  # noqa: E402
import tsumugi  # noqa: E402
from svg import document, group, write, path, ellipse, circle, rect, num  # noqa: E402

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SMILE = dict(eyes="open", brows="calm", mouth="smile")
HAPPY = dict(eyes="laugh", brows="calm", mouth="smile")
BOWING = dict(eyes="closed", brows="calm", mouth="smile")
ASLEEP = dict(eyes="closed", brows="calm", mouth="smile", cheeks="soft")


def her(expression, pose, x, y, scale, rotate=0):
    transform = f"translate({x},{y}) rotate({rotate}) scale({scale})" if rotate else f"translate({x},{y}) scale({scale})"
    return group(tsumugi.figure(expression, pose), transform=transform)


def scene(parts):
    return document(800, 600, scenery.defs() + tsumugi.defs(), "\n".join(parts))


def cg_welcome():
    """She greets the new master at the door with a bow of the head."""
    nod = "translate(102,200) rotate(-9) scale(1,0.93) translate(-102,-186)"
    lean = "translate(100,350) scale(1,0.88) translate(-100,-350)"
    bowing = group(tsumugi.figure(BOWING, "folded", head_transform=nod, lean=lean),
                   transform="translate(316,96) scale(0.8)")
    return scene(scenery.entrance() + [bowing])


def cg_tea():
    """Tea poured beside the board in the bright parlour."""
    room = group(scenery.parlour("day", furnished=False), transform="translate(-140,-90) scale(1.35)")
    pouring = dict(eyes="down_right", brows="calm", mouth="smile")
    tilt = "translate(102,192) rotate(6) translate(-102,-192)"
    maid = group(tsumugi.figure(pouring, poses.pour_arms, head_transform=tilt), transform="translate(330,40) scale(1.3)")
    table = (scenery.table_top(448) + scenery.lace_runner(448) +
             scenery.board(((70, 462), (360, 462), (392, 588), (20, 588)), scenery.MIDGAME_DISCS) +
             [ellipse(660, 486, 40, 10, "#000000", opacity=0.15)] + scenery.teacup(660, 462, 2.0))
    return scene([room, maid, *table])


def cg_dozing():
    """Evening: she has fallen asleep over the board, a disc still in her hand."""
    room = group(scenery.parlour("evening", furnished=False), transform="translate(-140,-90) scale(1.35)")
    body = group(tsumugi.neck() + tsumugi.bodice(),
                 transform="translate(285,372) rotate(30) scale(1.25) translate(-102,-205)")
    head = group(tsumugi.back_hair() + tsumugi.face(ASLEEP) + tsumugi.tail_bow(),
                 transform="translate(306,376) rotate(44) scale(1.25) translate(-102,-196)")
    table = (scenery.table_top(400) + scenery.lamp(700, 404) +
             scenery.board(((420, 414), (680, 414), (720, 540), (396, 540)), scenery.MIDGAME_DISCS))
    arms = [element for piece in poses.dozing_arms() for element in piece]
    return scene([room, *scenery.lamp_glow(700, 330), body, *table, *arms, *poses.resting_tail(262, 330), head,
                  *poses.sleep_marks(200, 230)])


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
                          f"{num(fx + sway * 0.7 + 6)},{num(y0 + drop * 0.7)} {num(fx + sway)},{num(y0 + drop + 6)} "
                          f"L{num(fx + sway + 16)},{num(y0 + drop + 4)} C{num(fx + sway * 0.7 + 16)},{num(y0 + drop * 0.7)} "
                          f"{num(fx + sway * 0.3 + 6)},{num(y0 + drop * 0.4)} {num(fx + 8)},{num(y0 + 14)} Z",
                          "#f0b890", opacity=0.45 - k * 0.08))
    return [path(d, "url(#scSheet)", stroke=scenery.LINE, width=1.5), *folds]


def washing_line():
    pins = [rect(x - 3, y - 8, 6, 16, "#c8a070", stroke=scenery.LINE, stroke_width=0.8)
            for x, y in ((92, 121), (196, 131), (298, 135), (744, 113))]
    posts = [rect(22, 90, 10, 330, "#6a4a38", stroke=scenery.LINE, stroke_width=1.2),
             rect(766, 86, 10, 320, "#6a4a38", stroke=scenery.LINE, stroke_width=1.2)]
    return (posts + [path("M30,112 C260,140 540,140 770,108", stroke="#5a4030", width=2)] +
            sheet((70, 118), (300, 135), 200, 14) + sheet((540, 140), (748, 112), 190, 22) + pins)


def basket(x, y):
    parts = [path(f"M{x - 70},{y} L{x + 70},{y} L{x + 56},{y + 70} L{x - 56},{y + 70} Z", "#c8924e", stroke=scenery.LINE, width=1.5)]
    for k in range(1, 5):
        parts.append(path(f"M{x - 70 + k * 2.8},{y + k * 14} L{x + 70 - k * 2.8},{y + k * 14}", stroke="#8a5a2c", width=1.2))
    parts += [path(f"M{x - 60},{y} C{x - 50},{y - 30} {x - 10},{y - 26} {x},{y - 10} C{x + 20},{y - 34} {x + 60},{y - 24} {x + 64},{y} Z",
                   "#fbf3ea", stroke=scenery.LINE, width=1.3),
              path(f"M{x - 20},{y} C{x - 16},{y - 16} {x + 20},{y - 18} {x + 30},{y} Z", "#e8f0f8", stroke=scenery.LINE, width=1.1),
              rect(x - 74, y - 4, 148, 9, "#a87440", stroke=scenery.LINE, stroke_width=1.3, rx=4)]
    return parts


def cg_laundry():
    """Sunset in the garden: taking in the washing, she looks back over her shoulder and smiles."""
    glance = dict(eyes="open", brows="calm", mouth="grin")
    turn = "translate(102,200) rotate(-8) translate(-102,-200)"
    maid = group(poses.back_view(glance, turn), transform="translate(316,52) scale(0.95)")
    evening_light = [circle(640, 300, 700, "url(#scSunWash)")]
    return scene(scenery.garden() + washing_line() + basket(190, 430) + [maid] + evening_light)


def cg_key():
    """The finale: she holds out the house's old key on its ribbon."""
    view = group(scenery.terrace(), transform="translate(-200,-160) scale(1.5)")
    beaming = dict(eyes="gentle", brows="calm", mouth="grin", cheeks="soft")
    tilt = "translate(102,196) rotate(-5) translate(-102,-196)"
    maid = group(tsumugi.figure(beaming, poses.offer_arms, head_transform=tilt), transform="translate(250,-36) scale(1.5)")
    glints = [element for x, y, r in ((318, 404, 10), (470, 372, 7), (508, 440, 5), (292, 350, 6))
              for element in tsumugi.sparkle(x, y, r)]
    return scene([view, maid, *glints])


PICTURES = {
    "12_story_bg0.svg": lambda: scene(scenery.parlour("day")),
    "13_story_bg1.svg": lambda: scene(scenery.terrace()),
    "cg1_mei02t.svg": cg_welcome,
    "cg2_od02t.svg": cg_tea,
    "cg3_beb03t.svg": cg_dozing,
    "cg4_s02t.svg": cg_laundry,
    "cg5_sm01t.svg": cg_key,
}


def main():
    for name, build in PICTURES.items():
        write(os.path.join(ART, name), build())


if __name__ == "__main__":
    main()
