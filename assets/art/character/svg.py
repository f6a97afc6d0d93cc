"""Tiny SVG writing helpers shared by the art generators.

Every number goes through one formatter so the output is byte-for-byte repeatable."""


import math


def num(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def pair(point):
    """A point as path text, "x,y"."""
    return f"{num(point[0])},{num(point[1])}"


def offset_from(x, y):
    """Path text for points given relative to (x, y): p(dx, dy) is "x+dx,y+dy"."""
    return lambda dx, dy: pair((x + dx, y + dy))


def rotated(point, angle, centre):
    """Where SVG's rotate(angle, centre) carries `point`: clockwise on screen, in degrees."""
    a = math.radians(angle)
    dx, dy = point[0] - centre[0], point[1] - centre[1]
    return centre[0] + dx * math.cos(a) - dy * math.sin(a), centre[1] + dx * math.sin(a) + dy * math.cos(a)


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(parts)


def path(d, fill="none", stroke=None, width=None, **kw):
    return f'<path d="{d}" {attrs(fill=fill, stroke=stroke, stroke_width=width, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=None, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=width, **kw)}/>'


def circle(cx, cy, r, fill, stroke=None, width=None, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=width, **kw)}/>'


def rect(x, y, w, h, fill, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, fill=fill, **kw)}/>'


def group(children, **kw):
    head = f"<g {attrs(**kw)}>" if kw else "<g>"
    return "\n".join([head, *children, "</g>"])


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{body}</linearGradient>'


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' +
                   (f' stop-opacity="{num(a)}"' if a is not None else "") + "/>"
                   for o, c, a in (s if len(s) == 3 else (*s, None) for s in stops))
    return f'<radialGradient id="{gid}" {attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy)}>{body}</radialGradient>'


def document(width, height, defs, body):
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
        "<defs>", *defs, "</defs>",
        body,
        "</svg>",
        "",
    ])


def write(path_name, text):
    with open(path_name, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
