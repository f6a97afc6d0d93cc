#!/usr/bin/env python3
"""Writes the story backgrounds and the five CG illustrations.

Run from anywhere: `python3 assets/art/character/make_scenes.py`; the output is deterministic."""

import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches

import dozing  # noqa: E402
import poses  # noqa: E402
import scenery  # noqa: E402
import side_view  # noqa: E402
import tsumugi  # noqa: E402
from svg import document, group, write, ellipse, circle  # noqa: E402

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def scene(parts):
    return document(800, 600, scenery.defs() + tsumugi.defs(), "\n".join(parts))


def cg_welcome():
    """She greets the new master at the door with a deep bow, seen from her side so it reads as one."""
    bowing = group(side_view.bowing(), transform="translate(236,98) scale(0.82)")
    petals = [ellipse(x, y, 5, 2.6, "#ffc8d4", stroke="#d88a9a", width=0.6, transform=f"rotate({a},{x},{y})")
              for x, y, a in ((120, 120, 30), (236, 60, -20), (690, 90, 60), (610, 260, 15), (160, 300, -40),
                              (720, 380, 80), (520, 40, 5), (80, 210, 50))]
    glints = [element for x, y, r in ((300, 150, 7), (520, 180, 5), (470, 110, 4)) for element in tsumugi.sparkle(x, y, r)]
    return scene(scenery.entrance() + [bowing] + petals + glints)


def cg_tea():
    """Tea poured beside the board of the match just played, in the lamplit parlour."""
    room = group(scenery.parlour("lamplit", furnished=False), transform="translate(-140,-90) scale(1.35)")
    pouring = dict(eyes="down_right", brows="calm", mouth="smile")
    tilt = "translate(102,192) rotate(6) translate(-102,-192)"
    maid = group(tsumugi.figure(pouring, poses.pour_arms, head_transform=tilt), transform="translate(330,40) scale(1.3)")
    table = (scenery.table_top(448) + scenery.lace_runner(448) +
             scenery.board(((70, 462), (360, 462), (392, 588), (20, 588)), scenery.FINISHED_DISCS) +
             [ellipse(660, 486, 40, 10, "#000000", opacity=0.15)] + scenery.teacup(660, 462, 2.0))
    return scene([room, maid, *table])


def cg_dozing():
    """Evening: she has fallen asleep over the board, a disc still in her hand."""
    room = group(scenery.parlour("evening", furnished=False), transform="translate(-140,-90) scale(1.35)")
    table = (scenery.table_top(400) + scenery.lamp(700, 404) +
             scenery.board(((420, 414), (680, 414), (720, 540), (396, 540)), scenery.MIDGAME_DISCS))
    return scene([room, *scenery.lamp_glow(700, 330), *dozing.body(), *table, *dozing.on_table()])


def cg_laundry():
    """Sunset in the garden: taking in the washing, she looks back over her shoulder and smiles."""
    turn = "translate(102,200) rotate(-8) translate(-102,-200)"
    maid = group(poses.back_view(turn), transform="translate(316,52) scale(0.95)")
    evening_light = [circle(640, 300, 700, "url(#scSunWash)")]
    return scene(scenery.garden() + scenery.washing_line() + scenery.basket(190, 430) + [maid] + evening_light)


def cg_key():
    """The finale: she holds out the house's old key on its ribbon."""
    view = group(scenery.terrace(), transform="translate(-200,-160) scale(1.5)")
    beaming = dict(eyes="gentle", brows="calm", mouth="grin", cheeks="soft")
    tilt = "translate(102,196) rotate(-5) translate(-102,-196)"
    maid = group(tsumugi.figure(beaming, poses.offer_arms, head_transform=tilt), transform="translate(250,-36) scale(1.5)")
    shine = circle(394, 430, 70, "url(#scGlow)", opacity=0.55)
    glints = [element for x, y, r in ((336, 392, 9), (546, 408, 7), (470, 482, 5), (300, 346, 6), (420, 382, 5))
              for element in tsumugi.sparkle(x, y, r)]
    return scene([view, maid, shine, *glints])


PICTURES = {
    # Background 0 is also the end notice's backdrop: the terrace, where the story ends.
    "12_story_bg0.svg": lambda: scene(scenery.terrace()),
    "13_story_bg1.svg": lambda: scene(scenery.parlour("lamplit")),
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
