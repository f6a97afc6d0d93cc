#!/usr/bin/env python3
"""Writes the story backgrounds, the five CG illustrations and their thumbnails in the gallery.

Run from anywhere: `python3 assets/art/character/make_scenes.py`; the output is deterministic."""

import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches

import dozing  # noqa: E402
import poses  # noqa: E402
import scenery  # noqa: E402
import side_view  # noqa: E402
import tsumugi  # noqa: E402
from svg import document, group, write, ellipse, circle, num  # noqa: E402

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
    return scenery.entrance() + [bowing] + petals + glints


def cg_tea():
    """Tea poured beside the board of the match just played, in the lamplit parlour."""
    room = group(scenery.parlour("lamplit", furnished=False), transform="translate(-140,-90) scale(1.35)")
    pouring = dict(eyes="down_right", brows="calm", mouth="smile")
    tilt = "translate(102,192) rotate(6) translate(-102,-192)"
    maid = group(tsumugi.figure(pouring, poses.pour_arms, head_transform=tilt), transform="translate(330,40) scale(1.3)")
    table = (scenery.table_top(448) + scenery.lace_runner(448) +
             scenery.board(((70, 462), (360, 462), (392, 588), (20, 588)), scenery.FINISHED_DISCS) +
             [ellipse(660, 486, 40, 10, "#000000", opacity=0.15)] + scenery.teacup(660, 462, 2.0))
    return [room, maid, *table]


def cg_dozing():
    """Evening: she has fallen asleep over the board, a disc still in her hand."""
    room = group(scenery.parlour("evening", furnished=False), transform="translate(-140,-90) scale(1.35)")
    table = (scenery.table_top(400) + scenery.lamp(700, 404) +
             scenery.board(((420, 414), (680, 414), (720, 540), (396, 540)), scenery.MIDGAME_DISCS))
    return [room, *scenery.lamp_glow(700, 330), *dozing.body(), *table, *dozing.on_table()]


def cg_laundry():
    """Sunset in the garden: taking in the washing, she looks back over her shoulder and smiles."""
    turn = "translate(102,200) rotate(-8) translate(-102,-200)"
    maid = group(poses.back_view(turn), transform="translate(316,52) scale(0.95)")
    evening_light = [circle(640, 300, 700, "url(#scSunWash)")]
    return scenery.garden() + scenery.washing_line() + scenery.basket(190, 430) + [maid] + evening_light


def cg_key():
    """The finale: she holds out the house's old key on its ribbon."""
    view = group(scenery.terrace(), transform="translate(-200,-160) scale(1.5)")
    beaming = dict(eyes="gentle", brows="calm", mouth="grin", cheeks="soft")
    tilt = "translate(102,196) rotate(-5) translate(-102,-196)"
    maid = group(tsumugi.figure(beaming, poses.offer_arms, head_transform=tilt), transform="translate(250,-36) scale(1.5)")
    shine = circle(394, 430, 70, "url(#scGlow)", opacity=0.55)
    glints = [element for x, y, r in ((336, 392, 9), (546, 408, 7), (470, 482, 5), (300, 346, 6), (420, 382, 5))
              for element in tsumugi.sparkle(x, y, r)]
    return [view, maid, shine, *glints]


# The CGs in the order of their numbers.
CGS = [cg_welcome, cg_tea, cg_dozing, cg_laundry, cg_key]

PICTURES = {
    # Background 0 is also the end notice's backdrop: the terrace, where the story ends.
    "12_story_bg0.svg": lambda: scene(scenery.terrace()),
    "13_story_bg1.svg": lambda: scene(scenery.parlour("lamplit")),
    **{f"cg{n}_{name}.svg": (lambda cg=cg: scene(cg()))
       for n, (cg, name) in enumerate(zip(CGS, ("mei02t", "od02t", "beb03t", "s02t", "sm01t")), start=1)},
}

# The gallery's thumbnail windows: CG n shows in the 39x23 window inside its card at
# x 125.5 + 56 (n - 1), y 123.5, scaled to the window's width and cut to its height by the mat
# drawn over it in the gallery background.
GALLERY = "07_gallery_bg.svg"
THUMBNAILS_BEGIN = "<!-- CG thumbnails, written by character/make_scenes.py. -->"
THUMBNAILS_END = "<!-- End of the CG thumbnails. -->"
WINDOW_WIDTH, WINDOW_HEIGHT = 39, 23


def thumbnails():
    scale = WINDOW_WIDTH / 800
    top = 123.5 - (600 * scale - WINDOW_HEIGHT) / 2
    pictures = [group(cg(), transform=f"translate({num(125.5 + 56 * k)},{num(top)}) scale({num(scale)})")
                for k, cg in enumerate(CGS)]
    return "\n".join([THUMBNAILS_BEGIN, "<defs>", *scenery.defs(), *tsumugi.defs(), "</defs>", *pictures, THUMBNAILS_END])


def write_thumbnails():
    path_name = os.path.join(ART, GALLERY)
    with open(path_name, encoding="utf-8") as source:
        text = source.read()
    begin, end = text.index(THUMBNAILS_BEGIN), text.index(THUMBNAILS_END) + len(THUMBNAILS_END)
    write(path_name, text[:begin] + thumbnails() + text[end:])


def main():
    for name, build in PICTURES.items():
        write(os.path.join(ART, name), build())
    write_thumbnails()


if __name__ == "__main__":
    main()
