"""Tsumugi asleep at the table, for the evening CG, in screen pixels (800x600).

She sits behind the table, leaning forward: her body is tsumugi.py's bodice placed by BODY, her
right arm (the viewer's left) lies folded on the table with her cheek on its forearm, and her left
arm stretches out towards the board with a disc slipping from her fingers. The sleeves start from
the bodice's own shoulders, carried through BODY, so the arms stay joined to her whatever the
placement."""

import tsumugi
from svg import path, ellipse, group, num, offset_from, pair, rotated
from tsumugi import LINE, HAIR_DARK, HAIR_LIGHT, SKIN_SHADE, shape, line, sleeve, cuff

BODY = (338, 322, -14, 1.15, 0.55)       # shoulder centre x, y, turn, scale, squash of the lean
HEAD = (280, 346, -75, 1.12)             # centre x, y, turn, scale
HEAD_CENTRE = (98, 120)                  # in tsumugi.py's frame
ASLEEP = dict(eyes="closed", brows="calm", mouth="smile", cheeks="soft")


def placed(point, placement, origin):
    """`point` of tsumugi.py's frame carried by a placement (x, y, turn, scale[, squash]) about `origin`."""
    x, y, turn, scale = placement[:4]
    squash = placement[4] if len(placement) > 4 else 1.0
    return rotated((x + (point[0] - origin[0]) * scale, y + (point[1] - origin[1]) * scale * squash), turn, (x, y))


def transform(placement, origin):
    x, y, turn, scale = placement[:4]
    squash = placement[4] if len(placement) > 4 else 1.0
    return (f"translate({num(x)},{num(y)}) rotate({num(turn)}) scale({num(scale)},{num(scale * squash)}) "
            f"translate({num(-origin[0])},{num(-origin[1])})")


SHOULDER_ORIGIN = (100, 222)


def body():
    return [group(tsumugi.bodice(), transform=transform(BODY, SHOULDER_ORIGIN))]


def head():
    parts = tsumugi.back_hair() + tsumugi.face(ASLEEP)
    return [group(parts, transform=transform(HEAD, HEAD_CENTRE))]


def folded_arm():
    """Her right arm: down from the shoulder to the elbow on the table, the forearm back under her cheek."""
    top = placed((36, 222), BODY, SHOULDER_ORIGIN)
    pit = placed((42, 272), BODY, SHOULDER_ORIGIN)
    upper = sleeve(f"M{pair(top)} C{num(top[0] - 40)},{num(top[1] + 4)} 206,384 190,420 "
                   f"C182,440 188,458 206,460 L236,426 C250,404 {num(pit[0] - 10)},{num(pit[1] + 10)} {pair(pit)} Z")
    forearm = sleeve("M206,460 C260,464 330,462 386,456 L384,426 C330,422 270,420 214,424 C190,430 188,456 206,460 Z",
                     "M350,424 C346,436 346,448 350,458")
    wrist = cuff("M384,426 L398,427 L398,456 L386,457 Z")
    return [*upper, *forearm, *wrist, *resting_hand(398, 442)]


def resting_hand(x, y):
    """A hand lying loose on the table, back up, fingers towards +x; (x, y) is the wrist."""
    p = offset_from(x, y)
    back = shape(f"M{p(0, -14)} C{p(14, -18)} {p(30, -16)} {p(38, -10)} C{p(46, -6)} {p(50, 2)} {p(46, 8)} "
                 f"C{p(40, 14)} {p(26, 16)} {p(12, 15)} C{p(6, 15)} {p(2, 14)} {p(0, 13)} Z", "url(#tsSkin)", 1.3)
    thumb = shape(f"M{p(10, -14)} C{p(18, -24)} {p(28, -26)} {p(34, -22)} C{p(30, -18)} {p(22, -16)} {p(16, -12)} Z",
                  "url(#tsSkin)", 1.1)
    knuckles = [line(f"M{p(30, -8)} C{p(36, -4)} {p(40, 0)} {p(42, 6)}", 0.9),
                line(f"M{p(26, -2)} C{p(32, 2)} {p(36, 6)} {p(36, 12)}", 0.9),
                line(f"M{p(10, -6)} C{p(16, -4)} {p(22, -4)} {p(26, -6)}", 0.8, SKIN_SHADE)]
    return [thumb, back, *knuckles]


def reaching_arm():
    """Her left arm, down from the shoulder over the table's edge and along it towards the board."""
    top = placed((164, 222), BODY, SHOULDER_ORIGIN)
    pit = placed((158, 272), BODY, SHOULDER_ORIGIN)
    d = (f"M{pair(top)} C{num(top[0] + 30)},{num(top[1] - 8)} {num(top[0] + 62)},{num(top[1] + 16)} 520,400 "
         f"C540,430 560,446 590,456 L580,484 C546,476 516,460 494,440 C474,420 {num(pit[0] + 6)},{num(pit[1] + 14)} {pair(pit)} Z")
    wrist = cuff("M590,456 L600,460 L590,488 L580,484 Z")
    return [*sleeve(d, "M508,392 C500,404 496,416 494,428"), *wrist, *pinching_hand(596, 474)]


def pinching_hand(x, y):
    """A hand palm down, reaching along +x, a disc held loosely between thumb and first finger."""
    p = offset_from(x, y)
    back = shape(f"M{p(0, -14)} C{p(14, -16)} {p(26, -12)} {p(34, -4)} C{p(38, 2)} {p(36, 10)} {p(28, 14)} "
                 f"C{p(18, 18)} {p(8, 16)} {p(-2, 14)} Z", "url(#tsSkin)", 1.3)
    finger = shape(f"M{p(28, -6)} C{p(38, -8)} {p(48, -4)} {p(54, 2)} C{p(56, 6)} {p(52, 8)} {p(48, 6)} "
                   f"C{p(42, 4)} {p(36, 4)} {p(30, 6)} Z", "url(#tsSkin)", 1.1)
    curled = [shape(f"M{p(26, 6)} C{p(34, 8)} {p(40, 12)} {p(40, 18)} C{p(38, 22)} {p(32, 20)} {p(24, 14)} Z",
                    "url(#tsSkin)", 1.0),
              shape(f"M{p(18, 12)} C{p(26, 16)} {p(30, 22)} {p(28, 26)} C{p(24, 28)} {p(18, 24)} {p(12, 16)} Z",
                    "url(#tsSkin)", 1.0)]
    disc = [ellipse(x + 60, y + 6, 11, 5.5, "#f4f1ea", stroke=LINE, width=1.1, transform=f"rotate(-18,{num(x + 60)},{num(y + 4)})"),
            ellipse(x + 60, y + 3, 11, 5.5, "#1e1a22", stroke=LINE, width=1.1, transform=f"rotate(-18,{num(x + 60)},{num(y + 3)})"),
            ellipse(x + 57, y + 1, 4, 2, "#5a5060", opacity=0.8)]
    thumb = shape(f"M{p(6, -14)} C{p(18, -22)} {p(34, -20)} {p(50, -4)} C{p(52, 0)} {p(48, 2)} {p(44, 0)} "
                  f"C{p(36, -8)} {p(24, -10)} {p(12, -8)} Z", "url(#tsSkin)", 1.1)
    return [*curled, back, *disc, finger, thumb, line(f"M{p(8, -4)} C{p(14, -2)} {p(20, -2)} {p(26, -4)}", 0.8, SKIN_SHADE)]


def spilled_tail():
    """Her tail, from its ribbon under her chin, lying on the tabletop along her forearm."""
    x, y = placed((53, 191), HEAD, HEAD_CENTRE)

    p = offset_from(x, y)
    hair = [shape(f"M{p(-10, -4)} C{p(-24, 20)} {p(-30, 50)} {p(-24, 80)} C{p(-20, 100)} {p(-28, 118)} {p(-40, 130)} "
                  f"C{p(-20, 126)} {p(-8, 112)} {p(-6, 96)} C{p(0, 110)} {p(0, 124)} {p(-6, 136)} "
                  f"C{p(10, 122)} {p(14, 100)} {p(10, 80)} C{p(6, 50)} {p(8, 20)} {p(10, -2)} Z", "url(#tsTail)", 1.5),
            line(f"M{p(-6, 10)} C{p(-16, 40)} {p(-16, 70)} {p(-12, 96)}", 1.1, HAIR_DARK),
            line(f"M{p(4, 12)} C{p(0, 40)} {p(2, 70)} {p(4, 100)}", 1.1, HAIR_DARK),
            line(f"M{p(-12, 20)} C{p(-20, 44)} {p(-20, 64)} {p(-16, 80)}", 1.4, HAIR_LIGHT, opacity=0.7)]
    lying = [group(hair, transform=f"rotate(62,{num(x)},{num(y)}) scale(1,0.8) translate(0,{num(y * 0.25)})")]
    return lying + [group(tsumugi.tail_bow(), transform=f"translate({num(x)},{num(y)}) rotate(-70) translate(-53,-191)")]


def sleep_marks(x, y):
    marks = []
    for k, size in enumerate((10, 8, 6)):
        mx, my = x + k * 18, y - k * 20
        d = f"M{num(mx)},{num(my)} L{num(mx + size)},{num(my)} L{num(mx)},{num(my + size)} L{num(mx + size)},{num(my + size)}"
        marks.append(path(d, stroke="#fff0c8", width=2.2, stroke_linecap="round", stroke_linejoin="round"))
    return marks


def on_table():
    """What lies over the table, back to front: the reaching arm, the folded arm, her head on it
    and the tail over that. Her body (`body`) is drawn before the table, which hides her lap."""
    return [*reaching_arm(), *folded_arm(), *head(), *spilled_tail(), *sleep_marks(120, 250)]
