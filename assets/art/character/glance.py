"""Tsumugi's head turned three-quarters towards the viewer's left, as she looks back over her
left shoulder: the back and the right of the head are hair, the face fills the left, her left
eye (the near one) is full and her right eye, beyond the bridge of the nose, is foreshortened.
Drawn in tsumugi.py's frame, so it sits on her neck like the front-facing head."""

from svg import path, ellipse, group
from tsumugi import (APRON, HAIR_DARK, HAIR_LIGHT, BROW, SKIN_SHADE, shape, line, open_eye, mouth,
                     strand, ruffle, bezier, brim_bow, tail_bow)


def back_of_head():
    return [shape("M36,120 C32,72 66,40 108,40 C150,40 174,74 172,118 C170,156 160,182 144,196 "
                  "C128,206 104,206 90,196 C76,186 40,170 36,120 Z", "url(#tsHair)"),
            line("M150,60 C164,86 166,120 158,160", 1.0, HAIR_DARK, opacity=0.6),
            line("M128,48 C150,70 156,110 150,150", 1.0, HAIR_DARK, opacity=0.5)]


def face_skin():
    return [shape("M54,82 C46,92 42,104 44,116 C45,122 42,128 40,134 C38,140 35,145 37,149 C39,151 42,152 44,153 "
                  "C44,164 50,176 60,184 C68,190 80,192 90,188 C104,182 116,170 122,156 C127,144 128,128 126,108 "
                  "C116,84 76,74 54,82 Z", "url(#tsSkin)"),
            path("M110,176 C118,168 122,158 124,146 C126,160 122,170 114,178 Z", SKIN_SHADE, opacity=0.6),
            ellipse(92, 150, 13, 6.5, "url(#tsBlush)"), ellipse(50, 150, 6, 4, "url(#tsBlush)")]


def ear():
    return [shape("M122,124 C130,116 140,122 138,136 C136,148 128,156 120,152 Z", "url(#tsSkin)", 1.3),
            line("M128,128 C132,134 130,142 126,146", 1.0, SKIN_SHADE)]


def features(expression):
    near = open_eye(92, 124, 13.5, (2, 0), 0.0, False, 1)
    far = open_eye(55, 125, 8.5, (1.5, 0), 0.0, False, -1)
    brows = [line("M80,101 C88,96 98,96 106,99", 2.5, BROW), line("M47,102 C51,99 57,98 62,99", 2.2, BROW)]
    nose = [line("M45,142 C42,146 42,149 46,150", 1.3)]
    smile = [group(mouth(expression["mouth"]), transform="translate(64,164) scale(0.78,1) translate(-101,-164)")]
    return far + near + brows + nose + smile


# root, tip, half width, bend; back to front, as in tsumugi.BANGS.
BANGS = [
    ((130, 70), (140, 122), 10, 5),
    ((46, 78), (36, 128), 9, -5),
    ((116, 64), (122, 110), 11, 4),
    ((60, 68), (50, 112), 10, -4),
    ((100, 60), (104, 112), 11, 2),
    ((74, 62), (66, 104), 10, -2),
    ((87, 60), (86, 116), 9, 1),
]


def front_hair():
    cap = shape("M34,122 C28,76 60,42 104,42 C146,42 172,72 168,118 C160,96 150,80 134,72 "
                "C112,62 74,62 58,72 C46,82 38,100 34,122 Z", "url(#tsHair)")
    side_lock = shape("M124,84 C140,110 142,150 136,184 C132,170 130,158 128,146 C128,158 126,168 122,176 "
                      "C122,146 122,116 116,92 Z", "url(#tsHair)", 1.4)
    locks = [strand(*lock) for lock in BANGS]
    shine = [path("M52,68 C72,54 100,50 124,54 C144,58 156,68 160,78 C142,66 122,62 100,62 C80,62 64,66 52,76 Z",
                  "url(#tsHairShine)", opacity=0.9),
             line("M90,72 C92,88 92,100 90,110", 1.0, HAIR_DARK, opacity=0.7),
             line("M120,74 C126,86 130,98 134,110", 1.0, HAIR_DARK, opacity=0.7),
             line("M62,84 C60,96 56,106 52,116", 1.6, HAIR_LIGHT, opacity=0.6)]
    return [cap, side_lock, *locks, *shine]


def brim():
    """The white brim over the crown, from her right temple round to behind her left ear."""
    edge = bezier((42, 86), (54, 42), (132, 34), (160, 104), 12)
    frill = ruffle(edge, 8)
    band = shape("M42,86 C54,42 132,34 160,104 L153,107 C126,46 60,54 49,88 Z", APRON, 1.4)
    return [*frill, band, line("M46,87 C58,47 128,41 156,105", 0.8, "#cdbfc0"), *brim_bow(149, 70)]


def tail():
    """The tail tied at the right of her nape, hanging down her back."""
    return [shape("M134,186 C154,210 160,250 156,290 C152,320 158,344 150,368 C142,348 136,330 136,306 "
                  "C132,326 128,340 122,352 C122,322 132,292 130,262 C128,236 124,212 120,196 Z", "url(#tsTail)"),
            line("M136,204 C144,236 146,270 142,304", 1.1, HAIR_DARK),
            line("M128,214 C134,244 134,276 132,310", 1.1, HAIR_DARK),
            line("M144,220 C150,246 150,272 148,290", 1.4, HAIR_LIGHT, opacity=0.7),
            group(tail_bow(), transform="translate(132,190) scale(-1,1) translate(-53,-191)")]


def head(expression):
    """The turned head, back to front: her eyes are open, and the expression gives the mouth."""
    return back_of_head() + ear() + face_skin() + features(expression) + front_hair() + brim()
