#!/usr/bin/env python3
"""Writes Tsumugi's face close-ups, standing portraits and their animation frames.

Run from anywhere: `python3 assets/art/character/make_character.py`. The output is
deterministic, so re-running it leaves unchanged pictures byte-identical."""

import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches

import tsumugi  # noqa: E402
from svg import document, group, write  # noqa: E402

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

FACES = {
    "14_face1.svg": dict(eyes="open", brows="calm", mouth="smile"),
    "15_face2.svg": dict(eyes="laugh", brows="calm", mouth="laugh"),
    "16_face3.svg": dict(eyes="surprised", brows="high", mouth="oh", extras=("surprise",)),
    # Face 4 keeps face 1's mouth: the match introduction animates face 1's talking mouth over it.
    "17_face4.svg": dict(eyes="confident", brows="smug", mouth="smile", extras=("sparkle",)),
    "18_face5.svg": dict(eyes="aside", brows="cross", mouth="pout", extras=("puff",)),
    "19_face6.svg": dict(eyes="down", brows="worried", mouth="shy", cheeks="blush", extras=("sweat",)),
    "face1_talk.svg": dict(eyes="open", brows="calm", mouth="talk"),
}

PORTRAITS = {
    "26_portrait1.svg": (270, dict(eyes="open", brows="calm", mouth="smile"), "folded"),
    "portrait1_blink.svg": (270, dict(eyes="closed", brows="calm", mouth="smile"), "folded"),
    "27_portrait2.svg": (270, dict(eyes="surprised", brows="worried", mouth="fluster", cheeks="blush",
                                   extras=("sweat",)), "hands_up"),
    "28_portrait3.svg": (278, dict(eyes="confident", brows="smug", mouth="smile", extras=("sparkle",)), "proud"),
}

# A portrait shows her at three quarters of the close-up's scale, eyes centred at (136, 110).
PORTRAIT_PLACEMENT = "translate(64.75,18) scale(0.75)"


def face(expression):
    return document(200, 220, tsumugi.defs(), group(tsumugi.figure(expression)))


def portrait(width, expression, pose):
    return document(width, 480, tsumugi.defs(),
                    group(tsumugi.figure(expression, pose), transform=PORTRAIT_PLACEMENT))


def main():
    for name, expression in FACES.items():
        write(os.path.join(ART, name), face(expression))
    for name, (width, expression, pose) in PORTRAITS.items():
        write(os.path.join(ART, name), portrait(width, expression, pose))


if __name__ == "__main__":
    main()
