"""Expands our SVG dialect (sprites, pieces, repetition, palette names, toon shading) to plain SVG."""

import itertools
import math
import re
from dataclasses import dataclass, field
from xml.parsers import expat
from xml.sax.saxutils import quoteattr

from . import outline
from .project import ContentError, digest

_SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}
_CONTAINERS = {"g", "defs", "use", "clipPath", "mask", "pattern", "linearGradient", "radialGradient", "stop", "filter"}
_PAINTS = {"fill", "stroke", "stop-color", "flood-color"}
_GEOMETRY = {"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "points", "fill-rule"}
_GRADIENTS = {
    "down": ("linearGradient", {"x2": "0", "y2": "1"}),
    "across": ("linearGradient", {}),
    "radial": ("radialGradient", {}),
}
_MAX_PIECE_DEPTH = 30


@dataclass
class Element:
    tag: str
    attributes: dict
    place: str
    children: list = field(default_factory=list)


@dataclass
class Sprite:
    name: str
    attributes: dict
    place: str
    markup: str


def parse(text, name):
    """The elements below the file's root."""
    parser = expat.ParserCreate()
    stack = [Element("", {}, name)]

    def start(tag, attributes):
        stack.append(Element(tag, attributes, f"{name}:{parser.CurrentLineNumber}"))
        stack[-2].children.append(stack[-1])

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: stack.pop()
    try:
        parser.Parse(text, True)
    except expat.ExpatError as error:
        raise ContentError(f"{name}:{error.lineno}", expat.ErrorString(error.code)) from None
    return stack[0].children[0].children


def pieces_of(elements):
    return {required(element, "name"): element for element in elements if element.tag == "piece"}


def numbers(text, counts, place):
    try:
        result = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        result = []
    if len(result) not in counts:
        raise ContentError(place, f'"{text}" should be {" or ".join(map(str, counts))} numbers')
    return result


def tag(name, attributes, inner=""):
    return f"<{name}{''.join(f' {key}={quoteattr(str(value))}' for key, value in attributes.items())}>{inner}</{name}>"


def required(element, name):
    if name not in element.attributes:
        raise ContentError(element.place, f'<{element.tag}> needs "{name}"')
    return element.attributes[name]


def _expand(elements, scope, pieces, slot=(), depth=0):
    """Runs <for>, <if>, <let>, <slot> and pieces, and yields the remaining elements with variables replaced."""
    for source in elements:
        place = source.place
        if source.tag == "piece":
            continue
        if source.tag == "for":
            for inner in outline.repetitions(required(source, "each"), scope, place):
                yield from _expand(source.children, inner, pieces, slot, depth)
            continue
        if source.tag == "if":
            if outline.is_true(required(source, "test"), scope, place):
                yield from _expand(source.children, scope, pieces, slot, depth)
            continue
        attributes = {key: outline.substitute(value, scope, place) for key, value in source.attributes.items()}
        element = Element(source.tag, attributes, place, list(_expand(source.children, scope, pieces, slot, depth)))
        if source.tag == "let":
            scope = {**scope, **attributes}
        elif source.tag == "slot":
            yield from slot
        elif source.tag in pieces:
            group = _use_piece(element, pieces, depth)
            # A piece may also stand for whole sprites, rigs or parts, which no group can hold.
            holds_whole = any(child.tag in ("sprite", "rig", "part") for child in group.children)
            yield from group.children if holds_whole and not group.attributes else [group]
        else:
            yield element


def _use_piece(use, pieces, depth):
    if depth > _MAX_PIECE_DEPTH:
        raise ContentError(use.place, f"piece {use.tag} contains itself")
    piece = pieces[use.tag]
    scope = {key: use.attributes.get(key, value) for key, value in piece.attributes.items() if key != "name"}
    group = {key: value for key, value in use.attributes.items() if key not in scope}
    if unknown := group.keys() - {"at", "scale", "rotate", "transform", "opacity", "clip-path"}:
        raise ContentError(use.place, f'piece {use.tag} has no parameter "{min(unknown)}"')
    return Element("g", group, use.place, list(_expand(piece.children, scope, pieces, use.children, depth + 1)))


def _ids(elements):
    for element in elements:
        if "id" in element.attributes:
            yield element.attributes["id"]
        yield from _ids(element.children)


class _Painter:
    """Writes one sprite's elements as plain SVG, with ids that are unique on an atlas page."""

    def __init__(self, palette, prefix, ids):
        self._palette = palette
        self._prefix = prefix
        self._ids = ids
        self._serial = itertools.count()
        self._definitions = []

    def sprite(self, elements):
        markup = self._all(elements)
        return tag("defs", {}, "".join(self._definitions)) + markup

    def _all(self, elements):
        return "".join(map(self._element, elements))

    def _define(self, name, attributes, inner):
        identifier = f"{self._prefix}.{next(self._serial)}"
        self._definitions.append(tag(name, {"id": identifier, **attributes}, inner))
        return f"url(#{identifier})"

    def _paint(self, text, place):
        if text == "none" or text.startswith("url("):
            return text
        gradient = re.fullmatch(r"(down|across|radial)\((.*)\)", text)
        if not gradient:
            return self._palette.css(text, place)
        stops = [stop.split() for stop in gradient[2].split(",")]
        if len(stops) < 2 or not all(stops):
            raise ContentError(place, "a gradient needs two colours or more")
        markup = ""
        for index, (color, *offset) in enumerate(stops):
            offset = offset[0] if offset else index / (len(stops) - 1)
            markup += tag("stop", {"offset": offset, "stop-color": self._palette.css(color, place)})
        return self._define(*_GRADIENTS[gradient[1]], markup)

    def _own_id(self, name, place):
        if name not in self._ids:
            raise ContentError(place, f'no element has the id "{name}"')
        return f"{self._prefix}-{name}"

    def _attributes(self, element):
        result = {}
        for key, value in element.attributes.items():
            if key == "id":
                value = self._own_id(value, element.place)
            elif key == "href" or value.startswith("url(#"):
                value = re.sub(r"(?<=#)[\w.-]+", lambda match: self._own_id(match[0], element.place), value)
            elif key in _PAINTS:
                value = self._paint(value, element.place)
            result[key] = value
        moves = [f"{move}({result.pop(key)})" for key, move in
                 (("at", "translate"), ("rotate", "rotate"), ("scale", "scale")) if key in result]
        if moves:
            result["transform"] = " ".join([*moves, result.get("transform", "")])
        return result

    def _element(self, element):
        attributes = self._attributes(element)
        if element.tag == "outline":
            return self._outline(element, attributes)
        if element.tag == "mirror":
            inner = self._all(element.children)
            axis, = numbers(attributes.pop("x", "0"), [1], element.place)
            return tag("g", attributes, inner + tag("g", {"transform": f"matrix(-1 0 0 1 {2 * axis} 0)"}, inner))
        if element.tag not in _SHAPES | _CONTAINERS and not element.tag.startswith("fe"):
            raise ContentError(element.place, f"unknown element or piece <{element.tag}>")
        if "toon" in attributes:
            return self._toon(element, attributes)
        if element.tag in _SHAPES:
            self._shorthands(element, attributes)
        return tag(element.tag, attributes, self._all(element.children))

    def _shorthands(self, element, attributes):
        if "line" in attributes:
            attributes.setdefault("fill", "none")
            attributes.setdefault("stroke", self._paint("ink", element.place))
            attributes["stroke-width"] = attributes.pop("line")
        if "opacity" in attributes:
            # A true opacity costs the rasteriser a layer as large as the page.
            attributes["fill-opacity"] = attributes["stroke-opacity"] = attributes.pop("opacity")

    def _toon(self, element, attributes):
        """A shape with a shadow tone below, a light rim above, its children clipped to it, and the outline."""
        place = element.place
        if element.tag not in _SHAPES:
            raise ContentError(place, "only a shape can be toon")
        color = attributes.pop("toon")
        depth, = numbers(attributes.pop("shade", "5"), [1], place)
        width, = numbers(attributes.pop("line", "3"), [1], place)
        line = {"stroke": attributes.pop("stroke", self._paint("ink", place)), "stroke-width": width}
        covered = math.copysign(width / 2, depth) if depth else 0  # what the outline hides of both tones
        geometry = {key: attributes.pop(key) for key in sorted(_GEOMETRY & attributes.keys())}

        def shape(down=0, **more):
            return tag(element.tag, {**geometry, "transform": f"translate({down * 0.35:g} {down:g})", **more})

        def clipped(down, inner):
            clip = shape(down, **{"clip-rule": geometry.get("fill-rule", "nonzero")})
            return tag("g", {"clip-path": self._define("clipPath", {}, clip)}, inner)

        body = attributes.pop("fill", None) or self._paint(color, place)
        lit = shape(fill=self._paint(color + ".light", place)) + shape(depth * 0.6 + covered, fill=body)
        inner = shape(fill=self._paint(color + ".dark", place)) + clipped(-depth - covered, lit) + self._all(element.children)
        return tag("g", attributes, clipped(0, inner) + shape(fill="none", **line))

    def _outline(self, element, attributes):
        """One line around the joint silhouette of the children."""
        width, = numbers(attributes.pop("width", "3"), [1], element.place)
        color = attributes.pop("color", "ink")

        def silhouette(child):
            kept = {key: value for key, value in child.attributes.items()
                    if key not in {"toon", "shade", "line", "id", "opacity", "stroke-width"} | _PAINTS}
            if child.tag not in _SHAPES:
                return Element("g" if child.tag == "outline" else child.tag, kept, child.place,
                               [silhouette(inner) for inner in child.children])
            given = child.attributes
            own, = numbers(given.get("line", given.get("stroke-width", "3" if "toon" in given else "0")), [1], child.place)
            is_open = "toon" not in given and given.get("fill", "none" if "line" in given else "") == "none"
            paint = {"fill": "none" if is_open else color, "stroke": color, "stroke-width": f"{own + 2 * width:g}"}
            return Element(child.tag, {**kept, **paint}, child.place)

        return tag("g", attributes, self._all(map(silhouette, element.children)) + self._all(element.children))


def drawings(elements, shared_pieces, palette):
    """The expanded elements of one file, and paint(name, elements), which gives the markup of one picture."""
    expanded = list(_expand(elements, {}, {**shared_pieces, **pieces_of(elements)}))
    definitions = [element for element in expanded if element.tag == "defs"]

    def paint(name, children):
        drawing = definitions + children
        return _Painter(palette, "s" + digest(name)[:8], set(_ids(drawing))).sprite(drawing)

    return [element for element in expanded if element.tag != "defs"], paint


def sprite(element, paint):
    if element.tag != "sprite":
        raise ContentError(element.place, f"<{element.tag}> lies outside any <sprite> or <rig>")
    name = required(element, "name")
    return Sprite(name, element.attributes, element.place, paint(name, element.children))
