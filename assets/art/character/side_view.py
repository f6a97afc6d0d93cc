"""Tsumugi seen from her right side, bowing: the welcome CG's figure.

The frame matches tsumugi.py's (the same head size, the waist at y 350), turned so that she faces
+x. Her upper body pivots at the hip joint, HIP; the skirt below it stays upright, and her arms and
tail hang from wherever the bow carries her shoulder and her ribbon."""

from svg import path, ellipse, group, num, offset_from, pair, rotated
from tsumugi import (LINE, APRON, APRON_SHADE, DRESS_LIGHT, HAIR_DARK, HAIR_LIGHT, BROW, SKIN_SHADE,
                     shape, line, sleeve, cuff, ruffle, bezier, brooch, tail_bow, capsule)

DEPTH = 40                # degrees the upper body leans forward about the hip
NOD = 14                  # degrees the head bows further about the base of the neck
HIP = (100, 395)
NECK = (104, 200)
SHOULDER = (102, 232)
RIBBON_KNOT = (72, 190)
WAIST_BACK = (72, 356)
WAIST_FRONT = (132, 356)
BOW_KNOT = (72, 348)


# ---------------------------------------------------------------- head in profile

def head():
    """Her head facing +x, upright, eyes closed for the bow, drawn back to front."""
    back = [shape("M150,70 C136,44 106,36 82,40 C50,46 30,74 28,110 C26,146 38,176 62,196 "
                  "C76,204 90,200 98,190 C96,170 100,150 104,132 Z", "url(#tsHair)")]
    skin = [shape("M104,92 C124,78 146,80 152,96 C156,106 156,114 158,122 C160,132 164,140 168,148 "
                  "C170,152 166,154 161,155 C162,158 162,161 160,163 C158,165 159,168 158,171 "
                  "C158,178 156,184 150,189 C140,196 124,194 114,186 C104,178 98,164 98,148 Z", "url(#tsSkin)"),
            path("M106,150 C110,168 118,180 130,186 C118,186 108,176 102,162 Z", SKIN_SHADE, opacity=0.6),
            ellipse(136, 152, 11, 6, "url(#tsBlush)")]
    ear = [shape("M106,134 C98,130 92,138 94,148 C96,158 104,162 110,158 Z", "url(#tsSkin)", 1.3),
           line("M101,140 C98,146 100,152 104,154", 1.0, SKIN_SHADE)]
    face = [line("M158,156 L161,155", 1.2),
            line("M153,164 C155,165 157,165 159,164", 1.4),
            line("M130,125 C135,131 143,132 149,127", 2.4),
            line("M130,125 L125,122", 1.8), line("M133,128 L130,131", 1.2),
            line("M131,110 C138,106 146,106 152,109", 2.4, BROW)]
    return back + skin + ear + face + front_hair() + brim()


def front_hair():
    """The fringe over her brow and the lock that falls in front of her ear."""
    fringe = shape("M92,52 C120,40 150,52 158,80 C162,96 162,108 160,118 C156,110 152,104 148,100 "
                   "C150,110 148,118 144,124 C140,112 134,104 126,98 C124,106 120,112 114,116 "
                   "C114,104 110,94 104,86 Z", "url(#tsHair)", 1.4)
    side_lock = shape("M112,96 C100,118 98,150 104,178 C106,188 110,196 114,200 C116,184 116,170 118,156 "
                      "C120,140 122,120 124,100 Z", "url(#tsHair)", 1.3)
    crown = shape("M36,96 C40,60 70,40 100,40 C130,40 150,56 156,78 C140,60 116,54 96,56 C70,58 50,74 36,96 Z",
                  "url(#tsHair)", 1.2)
    strokes = [line("M118,60 C134,70 146,86 152,104", 1.0, HAIR_DARK, opacity=0.7),
               line("M60,70 C46,90 40,120 44,150", 1.0, HAIR_DARK, opacity=0.6),
               line("M112,110 C108,132 108,156 112,180", 1.0, HAIR_DARK, opacity=0.7),
               path("M56,62 C74,48 100,44 122,50 C104,52 86,56 70,66 Z", "url(#tsHairShine)", opacity=0.9),
               line("M50,86 C60,72 76,62 92,58", 1.6, HAIR_LIGHT, opacity=0.7)]
    return [crown, side_lock, fringe, *strokes]


def brim():
    """The white brim seen edge-on: a band over the crown with its lace standing up in front."""
    band = bezier((132, 50), (112, 62), (92, 86), (84, 122), 8)
    frill = ruffle(band, 10)
    strip = shape("M132,50 C112,62 92,86 84,122 L90,124 C98,90 116,66 136,56 Z", APRON, 1.3)
    return [*frill, strip, line("M134,53 C114,66 96,90 87,123", 0.8, "#cdbfc0")]


# ---------------------------------------------------------------- body in profile

def torso():
    """Neck, bodice, collar, apron bib and waistband, from the nape to the hip."""
    neck = [shape("M92,180 L88,214 L124,214 L122,178 C112,188 100,188 92,180 Z", "url(#tsSkin)", 1.4),
            path("M92,190 C102,198 114,196 122,186 L122,200 C112,206 100,206 90,202 Z", SKIN_SHADE)]
    dress = shape("M86,206 C78,218 72,236 68,262 C64,290 68,322 72,350 L72,358 L132,358 L131,350 "
                  "C134,330 140,312 146,296 C156,276 156,252 146,236 "
                  "C140,224 132,212 124,206 Z", "url(#tsDress)", 1.8)
    shade = [path("M72,350 L72,358 L86,358 C84,330 80,300 84,262 "
                  "C86,246 90,232 96,220 C84,232 76,250 72,270 C68,296 70,324 72,350 Z", "#17121b", opacity=0.5),
             line("M140,240 C148,254 150,270 144,288", 1.4, DRESS_LIGHT, opacity=0.8)]
    bib = shape("M128,252 C142,256 150,270 146,290 C142,304 134,320 132,350 L120,350 C120,320 124,300 126,280 "
                "C128,270 128,260 128,252 Z", "url(#tsApron)", 1.4)
    strap = (ruffle(bezier((128, 254), (122, 236), (108, 220), (88, 214), 5), 8) +
             [shape("M128,254 C122,236 108,220 88,214 L90,208 C110,214 126,230 134,252 Z", APRON, 1.1)])
    waist = [shape("M72,338 C90,344 116,344 132,338 L133,354 C116,360 90,360 71,354 Z", APRON, 1.4),
             path("M72,346 C90,351 116,351 133,346", stroke=APRON_SHADE, width=1)]
    collar = [shape("M90,204 C100,214 118,216 128,206 C134,212 134,222 126,228 C116,232 102,228 94,220 Z",
                    APRON, 1.3),
              *brooch(128, 218, 4.5)]
    return [*neck, dress, *shade, bib, *strap, *collar, *waist]


def apron_bow(x, y, angle):
    """The apron's bow at the small of her back, (x, y) its knot: the loops lie along the back,
    turned by `angle`, and the tails hang straight down."""
    p = offset_from(x, y)
    loops = group([shape("M0,-4 C-16,-22 -38,-18 -36,-4 C-34,10 -14,12 0,4 Z", APRON, 1.3),
                   line("M-6,-4 C-14,-8 -24,-8 -30,-4", 0.9, APRON_SHADE),
                   shape("M0,-4 C10,-20 30,-18 28,-6 C26,6 10,8 0,4 Z", APRON, 1.3)],
                  transform=f"translate({num(x)},{num(y)}) rotate({num(angle)})")
    tails = [shape(f"M{p(-3, 2)} C{p(-8, 24)} {p(-10, 46)} {p(-12, 66)} L{p(-4, 62)} L{p(0, 70)} "
                   f"C{p(0, 48)} {p(2, 26)} {p(3, 4)} Z", APRON, 1.2),
             shape(f"M{p(1, 2)} C{p(4, 22)} {p(8, 40)} {p(12, 56)} L{p(4, 54)} L{p(2, 62)} C{p(0, 42)} {p(-2, 24)} {p(-2, 4)} Z",
                   APRON, 1.2)]
    return [*tails, loops, ellipse(x, y, 5, 6, APRON, stroke=LINE, width=1.2)]


def skirt(back, front):
    """The dress skirt and the side of the apron skirt, hanging straight from the waistband, whose
    back and front ends the bow has carried to `back` and `front`."""
    (bx, by), (fx, fy) = back, front
    dress = shape(f"M{pair(back)} C{num(bx - 26)},{num(by + 20)} {num(bx - 44)},{num(by + 56)} 52,440 "
                  f"C44,500 30,580 24,640 L178,640 C172,580 164,500 156,440 "
                  f"C152,420 {num(fx - 2)},{num(fy + 14)} {pair(front)} Z", "url(#tsDress)", 1.8)
    shade = [path(f"M{pair(back)} C{num(bx - 26)},{num(by + 20)} {num(bx - 44)},{num(by + 56)} 52,440 "
                  f"C44,500 30,580 24,640 L58,640 C62,560 70,480 {num(bx - 20)},{num(by + 40)} Z", "#17121b", opacity=0.5),
             line("M100,420 C98,480 96,560 96,636", 1.3, DRESS_LIGHT, opacity=0.6),
             line("M126,420 C132,480 138,560 142,636", 1.2, DRESS_LIGHT, opacity=0.5)]
    apron = shape(f"M{num(fx - 14)},{num(fy - 2)} C{num(fx - 2)},{num(fy + 50)} 140,500 146,574 L172,576 "
                  f"C166,500 158,440 {pair(front)} Z", "url(#tsApron)", 1.4)
    hem = ruffle(bezier((146, 574), (154, 578), (164, 580), (172, 576), 3), 10)
    return [dress, *shade, apron, *hem]


def arm(shoulder, hands):
    """Her right arm hanging from `shoulder` to her hands folded at `hands`, both in the skirt's frame."""
    sx, sy = shoulder
    hx, hy = hands
    ex, ey = sx + 4, (sy + hy) / 2 + 4
    d = (f"M{num(sx - 18)},{num(sy - 10)} C{num(sx - 4)},{num(sy - 22)} {num(sx + 18)},{num(sy - 16)} {num(sx + 22)},{num(sy)} "
         f"C{num(sx + 24)},{num(sy + 30)} {num(ex + 16)},{num(ey - 20)} {num(ex + 14)},{num(ey)} "
         f"C{num(ex + 10)},{num(ey + 24)} {num(hx + 8)},{num(hy - 24)} {num(hx + 6)},{num(hy - 6)} "
         f"L{num(hx - 16)},{num(hy - 10)} C{num(hx - 10)},{num(hy - 30)} {num(ex - 12)},{num(ey + 16)} {num(ex - 14)},{num(ey)} "
         f"C{num(ex - 16)},{num(ey - 24)} {num(sx - 22)},{num(sy + 24)} {num(sx - 18)},{num(sy - 10)} Z")
    wrist = cuff(f"M{num(hx - 16)},{num(hy - 10)} L{num(hx + 6)},{num(hy - 6)} L{num(hx + 4)},{num(hy + 4)} "
                 f"L{num(hx - 18)},{num(hy)} Z")
    return [*sleeve(d, f"M{num(ex - 14)},{num(ey)} C{num(ex - 4)},{num(ey + 6)} {num(ex + 8)},{num(ey + 6)} {num(ex + 14)},{num(ey)}"),
            *wrist, *folded_hands(hx - 5, hy + 1)]


def folded_hands(x, y):
    """Her hands laid one over the other in front of the apron, seen from the little-finger side:
    the back of the near hand, its four fingers hanging loosely down and curling forward, the thumb
    along the front and the far hand's fingertips showing past it; (x, y) is the near wrist."""
    p = offset_from(x, y)

    def finger(x0, y0, x1, y1, half):
        return shape(capsule(x + x0, y + y0, x + x1, y + y1, half), "url(#tsSkin)", 1.0)

    far_tips = [finger(12, 14, 19, 30, 2.3), finger(14, 12, 22, 26, 2.2)]
    fingers = [finger(bx, 16, tx, ty, 2.8) for bx, tx, ty in ((8.5, 11.5, 30), (4, 7, 34), (-0.5, 2, 35), (-5, -3.5, 32))]
    back = shape(f"M{p(-9, -1)} C{p(-11, 6)} {p(-10, 13)} {p(-7, 18)} L{p(11, 18)} C{p(13, 12)} {p(13, 5)} {p(9, 0)} Z",
                 "url(#tsSkin)", 1.2)
    thumb = shape(capsule(x + 10, y + 4, x + 16, y + 17, 2.7), "url(#tsSkin)", 1.0)
    knuckles = [line(f"M{p(-6, 15)} C{p(-1, 17)} {p(5, 17)} {p(10, 15)}", 0.8, SKIN_SHADE)]
    return [*far_tips, *fingers, back, thumb, *knuckles]


def tail(knot):
    """Her tail falling from the ribbon at `knot` straight down past her shoulder, and the ribbon."""
    x, y = knot

    p = offset_from(x, y)
    hair = [shape(f"M{p(-8, -4)} C{p(-16, 30)} {p(-10, 70)} {p(-4, 110)} C{p(-2, 130)} {p(-8, 150)} {p(-14, 166)} "
                  f"C{p(0, 156)} {p(6, 140)} {p(6, 124)} C{p(10, 140)} {p(12, 152)} {p(10, 164)} "
                  f"C{p(20, 146)} {p(22, 120)} {p(18, 96)} C{p(14, 60)} {p(12, 24)} {p(10, -2)} Z", "url(#tsTail)"),
            line(f"M{p(0, 10)} C{p(-4, 50)} {p(0, 90)} {p(2, 130)}", 1.1, HAIR_DARK),
            line(f"M{p(8, 14)} C{p(8, 50)} {p(12, 90)} {p(12, 130)}", 1.1, HAIR_DARK),
            line(f"M{p(-4, 20)} C{p(-6, 50)} {p(-4, 80)} {p(0, 100)}", 1.4, HAIR_LIGHT, opacity=0.7)]
    bow = [group(tail_bow(), transform=f"translate({num(x - 53)},{num(y - 191)})")]
    return hair + bow


def bowing():
    """The whole bowing figure, back to front."""
    lean = f"rotate({num(DEPTH)},{num(HIP[0])},{num(HIP[1])})"
    knot = rotated(rotated(RIBBON_KNOT, NOD, NECK), DEPTH, HIP)
    shoulder = rotated(SHOULDER, DEPTH, HIP)
    hands = (shoulder[0] - 34, HIP[1] + 46)
    waist_back, waist_front = rotated(WAIST_BACK, DEPTH, HIP), rotated(WAIST_FRONT, DEPTH, HIP)
    return [*skirt(waist_back, waist_front), group(torso(), transform=lean),
            *apron_bow(*rotated(BOW_KNOT, DEPTH, HIP), DEPTH),
            group(head(), transform=f"{lean} rotate({num(NOD)},{num(NECK[0])},{num(NECK[1])})"),
            *tail(knot), *arm(shoulder, hands)]
