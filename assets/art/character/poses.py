"""Poses and props for the CG illustrations, in Tsumugi's own frame (see tsumugi.py). The arm
poses return two lists of pieces, (behind the tail, in front of it), and `back_view` is her whole
figure seen from behind."""

import glance
import tsumugi
from svg import path, ellipse, circle, group, num
from tsumugi import LINE, APRON, APRON_SHADE, DRESS_LIGHT, GOLD, shape, line, sleeve, cuff, hand, fist

PORCELAIN = "#fbf8f2"
PORCELAIN_SHADE = "#dcd4cc"
TEA = "#b8682c"


def teapot(x, y, angle):
    """A white teapot with a green band; its own centre at (x, y), tipped by `angle` degrees."""
    parts = [
        shape("M-32,-14 C-58,-20 -70,6 -56,18 C-50,24 -40,20 -32,14 L-33,7 C-42,13 -49,13 -52,9 "
              "C-57,1 -50,-8 -32,-6 Z", PORCELAIN, 1.4),
        shape("M30,2 C44,0 50,-10 58,-22 L64,-20 C58,-4 48,12 30,14 Z", PORCELAIN, 1.4),
        shape("M-36,-10 C-36,-30 36,-30 36,-10 C40,10 30,26 0,26 C-30,26 -40,10 -36,-10 Z", PORCELAIN, 1.6),
        path("M8,-22 C30,-20 38,-4 34,10 C30,20 20,24 8,25 C24,14 26,-6 8,-22 Z", PORCELAIN_SHADE, opacity=0.8),
        path("M-37,0 C-20,6 20,6 37,0 L36,6 C20,12 -20,12 -37,6 Z", "#4f9a68", opacity=0.85),
        shape("M-18,-24 C-16,-34 16,-34 18,-24 C10,-21 -10,-21 -18,-24 Z", PORCELAIN, 1.3),
        circle(0, -35, 4.5, PORCELAIN, stroke=LINE, width=1.2),
        ellipse(-20, -12, 6, 3, "#ffffff", opacity=0.9),
    ]
    return [group(parts, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)})")]


def pour_arms():
    """Her right hand on the handle across her body, her left fingertips steadying the lid."""
    far = sleeve("M164,222 C180,226 188,242 186,262 C188,278 192,290 198,298 C212,302 224,292 230,280 "
                 "C236,268 242,256 250,240 L232,230 C226,244 218,256 210,266 C196,268 176,268 160,266 Z",
                 "M186,264 C178,270 168,270 160,266")
    far_cuff = cuff("M232,230 L250,240 L254,230 L236,220 Z")
    lid_hand = hand(244, 229, angle=-115, scale=1.0, mirror=True)  # fingertips on the lid, by its knob
    near = sleeve("M36,222 C20,226 12,242 14,262 C14,290 16,318 24,336 C50,326 90,300 124,282 L116,262 "
                  "C90,276 60,294 44,304 C42,292 42,282 42,272 C42,250 40,232 36,222 Z", "M16,264 C24,270 34,270 42,264")
    near_cuff = cuff("M116,262 L124,282 L132,278 L124,258 Z")
    grip = fist(131, 258, angle=-30, scale=1.2)
    pot = teapot(192, 262, 24)
    stream = [path("M250,270 C256,286 258,304 258,330 L254,330 C254,304 252,288 247,273 Z", TEA, opacity=0.9),
              line("M251,276 C254,292 255,308 255,326", 0.8, "#f0c080")]
    return [far, far_cuff], [pot, near, near_cuff, grip, lid_hand, stream]


def offer_arms():
    """Both hands raised before her chest, palms to the viewer, the key held across them with its
    ribbon hanging from her right hand; the arms bend at her sides as in her flustered pose."""
    sleeves, cuffs = tsumugi.forearms_up()
    hands = [hand(76, 290, angle=28, scale=1.15), hand(124, 290, angle=-28, scale=1.15, mirror=True)]
    key = old_key(62, 266, 0, 0.64)
    ribbon_tail = [shape("M64,268 C70,281 70,297 62,313 L70,312 L71,320 C79,303 79,283 73,267 Z", "#b8323a", 1.0)]
    return [], [*sleeves, *cuffs, *hands, key, ribbon_tail]


def old_key(x, y, angle, scale=1.0):
    """The house's old brass key on its crimson ribbon. (x, y) is where the ribbon is held; the
    key lies along +x of its frame, so `angle` 90 lets it hang straight down."""
    ribbon = "#b8323a"
    parts = [
        shape("M0,-2 L30,-2 L30,2 L0,2 Z", ribbon, 1),
        shape("M14,-2 C8,-10 0,-8 4,0 C0,8 8,10 14,2 Z", ribbon, 1),
        shape("M14,-2 C20,-10 28,-8 24,0 C28,8 20,10 14,2 Z", ribbon, 1),
        shape("M54,-3 L120,-3 L120,16 L114,16 L114,11 L109,11 L109,16 L103,16 L103,11 L98,11 L98,3 L54,3 Z",
              "url(#tsBrass)", 1.1),
        circle(40, 0, 11, "none", stroke=LINE, width=6.4),
        circle(40, 0, 11, "none", stroke="#e0b050", width=4.2),
        circle(40, 0, 4.5, "none", stroke="#b8862e", width=1.3),
        path("M51,-6 L57,-8 L57,8 L51,6 Z", GOLD, stroke=LINE, width=1),
        path("M32,-5 C34,-9 38,-11 42,-10", stroke="#fff4c8", width=1.6, stroke_linecap="round"),
    ]
    return [group(parts, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)}) scale({num(scale)})")]


def back_view(head_transform):
    """Her whole figure from behind, the head turned back over her left shoulder towards the viewer."""
    skirt = [shape("M64,346 C54,380 40,420 28,470 C14,530 4,580 -8,640 L208,640 C196,580 186,530 172,470 "
                   "C160,420 146,380 136,346 Z", "url(#tsDress)", 1.8),
             path("M136,350 C146,380 160,420 172,470 C186,530 196,580 208,640 L170,640 C166,560 156,460 136,350 Z",
                  "#17121b", opacity=0.55),
             line("M90,380 C80,450 70,540 62,630", 1.3, DRESS_LIGHT, opacity=0.7),
             line("M116,380 C124,450 134,540 144,630", 1.3, DRESS_LIGHT, opacity=0.5),
             path("M62,352 C52,390 42,440 34,480 L42,482 C50,440 58,392 68,354 Z", APRON, stroke=LINE, width=1.1)]
    back = [shape("M84,204 C66,208 46,214 36,222 C28,228 26,236 28,246 L40,272 C42,300 50,326 64,352 "
                  "L136,352 C150,326 158,300 160,272 L172,246 C174,236 172,228 164,222 C154,214 134,208 116,204 Z",
                  "url(#tsDress)", 1.8),
            path("M100,214 L100,350", stroke="#17121b", width=1.4, opacity=0.8),
            shape("M48,222 L58,218 L134,344 L122,346 Z", APRON, 1.2),
            shape("M152,222 L142,218 L66,344 L78,346 Z", APRON, 1.2),
            shape("M84,204 C90,214 110,214 116,204 L118,210 C110,222 90,222 82,210 Z", APRON, 1.2),
            shape("M64,340 C86,346 114,346 136,340 L137,354 C114,360 86,360 63,354 Z", APRON, 1.4)]
    bow = [shape("M100,348 C84,330 56,330 58,346 C60,362 86,362 100,352 Z", APRON, 1.4),
           shape("M100,348 C116,330 144,330 142,346 C140,362 114,362 100,352 Z", APRON, 1.4),
           shape("M96,352 C90,380 82,410 72,436 L86,432 L92,444 C100,414 104,384 104,354 Z", APRON, 1.3),
           shape("M104,352 C112,380 120,404 132,428 L118,428 L114,440 C104,410 98,384 96,354 Z", APRON, 1.3),
           line("M70,340 C78,344 86,346 94,348", 0.9, APRON_SHADE), line("M130,340 C122,344 114,346 106,348", 0.9, APRON_SHADE),
           ellipse(100, 350, 7, 6, APRON, stroke=LINE, width=1.3)]
    reach = sleeve("M164,222 C182,218 196,206 204,188 C210,170 216,146 222,118 L240,122 C236,150 230,176 222,198 "
                   "C214,222 196,246 172,254 Z", "M188,236 C198,230 206,222 212,212")
    reach_cuff = cuff("M222,118 L240,122 L242,110 L224,106 Z")
    reach_hand = hand(232, 110, angle=8, scale=1.1, mirror=True, curled=(0, 1, 2, 3))
    hold = sleeve("M36,222 C20,226 12,242 14,262 C12,300 10,340 12,372 L36,374 C40,340 42,300 42,272 "
                  "C42,250 40,232 36,222 Z", "M16,264 C24,270 34,270 42,264")
    hold_cuff = cuff("M12,370 L36,372 L36,384 L12,382 Z")
    hold_hand = hand(24, 384, angle=180, scale=1.05)
    turned_head = [group(glance.head(), transform=head_transform)]
    layers = [skirt, tsumugi.neck(), back, bow, glance.tail(), hold, hold_cuff, hold_hand, reach, reach_cuff,
              turned_head, reach_hand]
    return [element for layer in layers for element in layer]
