"""Tsumugi's head turned to her left in profile, as she looks back over her left shoulder with
her body seen from behind: a turn a neck can make. The face is the front of the head, facing the
viewer's left, one eye showing, its iris cut towards the viewer; the ear sits at the middle of the
head and hair covers all behind it. Drawn in tsumugi.py's frame, so it sits on her neck like the
front-facing head."""

from svg import path, ellipse, circle, group
from tsumugi import (APRON, HAIR_DARK, HAIR_LIGHT, BROW, SKIN_SHADE, shape, line,
                     strand, ruffle, bezier, brim_bow, tail_bow)


def back_of_head():
    return [shape("M40,110 C36,66 68,40 108,40 C150,40 174,74 172,118 C170,156 160,182 144,196 "
                  "C128,206 104,206 90,196 C76,186 44,160 40,110 Z", "url(#tsHair)"),
            line("M150,60 C164,86 166,120 158,160", 1.0, HAIR_DARK, opacity=0.6),
            line("M128,48 C150,70 156,110 150,150", 1.0, HAIR_DARK, opacity=0.5)]


def face_skin():
    """Forehead, brow, the nose's tip, lips and chin along the left edge; the jaw back to the ear."""
    return [shape("M58,78 C48,84 44,94 43,104 C42,112 40,118 37,124 C34,130 30,137 29,141 C28,145 32,148 37,149 "
                  "C36,152 35,155 36,157 C35,160 36,163 38,165 C38,171 40,176 45,179 C58,182 80,176 96,166 "
                  "C104,160 110,152 112,140 C116,120 114,104 108,94 C96,80 76,74 58,78 Z", "url(#tsSkin)"),
            path("M96,166 C104,160 110,152 112,142 C108,156 100,164 88,170 Z", SKIN_SHADE, opacity=0.6),
            ellipse(64, 150, 11, 6, "url(#tsBlush)")]


def ear():
    return [shape("M104,128 C110,118 122,122 121,136 C120,148 112,156 104,152 Z", "url(#tsSkin)", 1.3),
            line("M110,130 C115,136 114,144 109,148", 1.0, SKIN_SHADE)]


def profile_eye():
    """The near eye seen from the side: an almond pointing forward, the iris cut to its front corner."""
    return [path("M46,118 C52,113 62,113 68,118 C66,127 60,132 50,131 C48,126 46,122 46,118 Z", "#ffffff"),
            ellipse(52.5, 124.5, 4.6, 6.2, "url(#tsIris)", stroke="#5a2a0c", width=0.9),
            ellipse(52, 125.5, 2.1, 3.2, "#3e1806"),
            circle(51, 121.5, 1.5, "#ffffff"),
            line("M43,118 C50,111 62,110 70,117", 2.8),
            line("M68,116 L74,112", 2.0),
            line("M49,131 C56,132.5 62,130 66,125", 1.0, opacity=0.8)]


def features():
    brow = [line("M44,102 C52,97 62,97 70,100", 2.4, BROW)]
    nose = [line("M31,140 C29,144 31,147 36,148", 1.3)]
    # A smile seen from the side: its near corner drawn up into the cheek.
    lips = [line("M36.5,159 C39,161 42,161 45,157.5", 1.6), line("M44.5,156.5 L46,159", 1.2)]
    return profile_eye() + brow + nose + lips


# root, tip, half width, bend; back to front: the fringe falls over the forehead, a lock in front of the ear.
BANGS = [
    ((96, 62), (74, 104), 10, -2),
    ((106, 76), (112, 150), 9, 2),
    ((58, 68), (40, 112), 9, -5),
    ((84, 60), (56, 104), 10, -3),
    ((70, 62), (46, 108), 10, -4),
]


def front_hair():
    cap = shape("M38,104 C34,66 62,40 104,40 C146,40 172,70 170,118 C164,96 150,80 128,72 "
                "C110,64 80,64 62,72 C50,80 42,92 38,104 Z", "url(#tsHair)")
    locks = [strand(*lock) for lock in BANGS]
    shine = [path("M56,62 C76,50 104,46 128,52 C146,58 158,68 162,78 C144,66 124,60 102,60 C82,60 66,64 56,72 Z",
                  "url(#tsHairShine)", opacity=0.9),
             line("M120,74 C126,86 130,98 134,110", 1.0, HAIR_DARK, opacity=0.7),
             line("M62,84 C58,94 54,102 50,110", 1.6, HAIR_LIGHT, opacity=0.6)]
    return [cap, *locks, *shine]


def brim():
    """The white brim seen from the side: from above her ear up over the crown."""
    edge = bezier((120, 116), (112, 70), (90, 42), (58, 46), 12)
    frill = ruffle(edge, 8)
    band = shape("M120,116 C112,70 90,42 58,46 L60,53 C88,50 106,74 113,118 Z", APRON, 1.4)
    return [*frill, band, line("M117,116 C109,72 89,47 59,49", 0.8, "#cdbfc0"), *brim_bow(100, 58)]


def tail():
    """The tail tied at the right of her nape, hanging down her back."""
    return [shape("M134,186 C154,210 160,250 156,290 C152,320 158,344 150,368 C142,348 136,330 136,306 "
                  "C132,326 128,340 122,352 C122,322 132,292 130,262 C128,236 124,212 120,196 Z", "url(#tsTail)"),
            line("M136,204 C144,236 146,270 142,304", 1.1, HAIR_DARK),
            line("M128,214 C134,244 134,276 132,310", 1.1, HAIR_DARK),
            line("M144,220 C150,246 150,272 148,290", 1.4, HAIR_LIGHT, opacity=0.7),
            group(tail_bow(), transform="translate(132,190) scale(-1,1) translate(-53,-191)")]


def head():
    """The turned head, back to front, smiling over her shoulder."""
    return back_of_head() + face_skin() + ear() + features() + front_hair() + brim()
