"""The box that a plain SVG drawing covers. It may be a little too large, never too small."""

import math
import re
from xml.etree import ElementTree

_NUMBER = r"[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?"
_ARGUMENT_COUNTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "t": 2, "a": 7, "z": 0}
_UNDRAWN = {"defs", "clipPath", "mask", "pattern", "linearGradient", "radialGradient", "filter"}
_SAMPLES = 16
_CORNERS = (0, 1, 1j, 1 + 1j)

# Points are complex numbers, and a transform is a function of a point.


def _numbers(text):
    return [float(word) for word in re.findall(_NUMBER, text)]


def _turn(degrees):
    return complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))


def _transform(text, outer):
    for name, arguments in re.findall(r"(\w+)\s*\(([^)]*)\)", text):
        values = _numbers(arguments)
        first, second, third = (values + [0, 0])[:3]
        if name == "rotate":
            turn, centre = _turn(first), complex(second, third)
            columns = turn, turn * 1j, centre - centre * turn
        elif name == "matrix":
            columns = [complex(*values[start:start + 2]) for start in (0, 2, 4)]
        else:
            slant = math.tan(math.radians(first))
            columns = {"translate": (1, 1j, complex(first, second)), "scale": (first, values[-1] * 1j, 0),
                       "skewX": (1, slant + 1j, 0), "skewY": (1 + slant * 1j, 1j, 0)}[name]
        outer = lambda p, outer=outer, c=columns: outer(p.real * c[0] + p.imag * c[1] + c[2])
    return outer


def _bezier(points):
    for step in range(_SAMPLES + 1):
        level = points
        while len(level) > 1:
            level = [a + (b - a) * step / _SAMPLES for a, b in zip(level, level[1:])]
        yield level[0]


def _ellipse(rx, ry, start=0.0, sweep=360.0):
    turns = (_turn(start + sweep * step / (2 * _SAMPLES)) for step in range(2 * _SAMPLES + 1))
    return [complex(turn.real * rx, turn.imag * ry) for turn in turns]


def _arc(start, end, rx, ry, tilt, is_large, is_clockwise):
    if not rx or not ry or start == end:
        return [end]
    half = (start - end) / 2 / _turn(tilt)
    half = complex(half.real / abs(rx), half.imag / abs(ry))  # now on a circle
    radius = max(1, abs(half))
    centre = half / abs(half) * math.sqrt(radius ** 2 - abs(half) ** 2) * (1j if is_large == is_clockwise else -1j)
    first, last = (math.degrees(math.atan2(p.imag, p.real)) for p in (half - centre, -half - centre))
    sweep = (last - first) % 360 - (0 if is_clockwise else 360)
    circle = [centre + point for point in _ellipse(radius, radius, first, sweep)]
    return [(start + end) / 2 + complex(p.real * abs(rx), p.imag * abs(ry)) * _turn(tilt) for p in circle]


def _path(data):
    position = start = control = 0j
    for letter, arguments in re.findall(r"([a-df-zA-DF-Z])([^a-df-zA-DF-Z]*)", data):
        command, values = letter.lower(), _numbers(arguments)
        count = _ARGUMENT_COUNTS[command]
        if command == "z":
            position = control = start
            continue
        for offset in range(0, len(values), count):
            group = values[offset:offset + count]
            origin = position if letter.islower() else 0j
            if command in "hv":
                group = [group[0], (position - origin).imag] if command == "h" else [(position - origin).real, group[0]]
            pairs = group[5:] if command == "a" else group
            points = [origin + complex(x, y) for x, y in zip(pairs[::2], pairs[1::2], strict=True)]
            if command in "st":
                points.insert(0, 2 * position - control)
            if command == "a":
                yield from _arc(position, points[0], *group[:5])
            else:
                yield from _bezier([position, *points]) if len(points) > 1 else points
            position, control = points[-1], points[-2 if len(points) > 1 else -1]
            if command == "m" and offset == 0:
                start = position


def _outline(element):
    def number(name, default=0):
        return float(element.get(name, default))

    if element.tag == "path":
        return _path(element.get("d", ""))
    if element.tag == "rect":
        return [complex(number("x") + c.real * number("width"), number("y") + c.imag * number("height")) for c in _CORNERS]
    if element.tag in ("circle", "ellipse"):
        return [complex(number("cx"), number("cy")) + p for p in _ellipse(number("rx", number("r")), number("ry", number("r")))]
    if element.tag == "line":
        return [complex(number("x1"), number("y1")), complex(number("x2"), number("y2"))]
    return _path("M" + element.get("points", ""))


def _union(boxes):
    sides = list(zip(*filter(None, boxes)))
    return (min(sides[0]), min(sides[1]), max(sides[2]), max(sides[3])) if sides else None


def _measure(element, by_id, transform, paint):
    transform = _transform(element.get("transform", ""), transform)
    paint = {name: element.get(name, value) for name, value in paint.items()}
    children = [child for child in element if child.tag not in _UNDRAWN]
    inner = transform
    if element.tag == "use":
        children = [by_id[element.get("href", "")[1:]]]
        inner = _transform(f"translate({element.get('x', 0)} {element.get('y', 0)})", transform)

    scale = max(abs(transform(axis) - transform(0)) for axis in (1, 1j))
    reach = 0 if paint["stroke"] == "none" else float(paint["stroke-width"]) * scale / 2
    boxes = [(p.real - reach, p.imag - reach, p.real + reach, p.imag + reach) for p in map(transform, _outline(element))]
    box = _union(boxes + [_measure(child, by_id, inner, paint) for child in children])

    clip_id = re.search(r"#([^)]+)", element.get("clip-path", ""))
    clip = box and clip_id and _measure(by_id[clip_id[1]], by_id, transform, paint)
    if clip:
        box = (*map(max, box[:2], clip[:2]), *map(min, box[2:], clip[2:]))
    return box if box and box[0] <= box[2] and box[1] <= box[3] else None


def of(markup):
    """(left, top, right, bottom), or None for no drawing. Raises ValueError at what it cannot measure."""
    root = ElementTree.fromstring(f"<g>{markup}</g>")
    by_id = {element.get("id"): element for element in root.iter()}
    try:
        return _measure(root, by_id, complex, {"stroke": "none", "stroke-width": "1"})
    except (LookupError, RecursionError) as error:
        raise ValueError(error) from None
