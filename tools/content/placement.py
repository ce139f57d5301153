"""The placement shorthands of a template's node, worked out to anchors, sizes and positions."""

import re

from . import outline
from .project import ContentError

ANCHORS = {
    "top-left": (0, 1), "top": (0.5, 1), "top-right": (1, 1),
    "left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
    "bottom-left": (0, 0), "bottom": (0.5, 0), "bottom-right": (1, 0),
}
_RECT_SETTINGS = {"size", "fill", "anchor", "pivot"}
PLACEMENT_SETTINGS = _RECT_SETTINGS | {"name", "at", "scale", "rotate", "inactive", "cell", "world", "tag", "layer"}


def is_rect(node):
    if node.settings.get("world") == "true":
        return False
    return bool(_RECT_SETTINGS & node.settings.keys()) or (node.parent is not None and is_rect(node.parent))


def _numbers(node, key, default, counts):
    text = node.settings.get(key, default)
    numbers = list(ANCHORS.get(text) or map(outline.number_or_text, text.split(",")))
    if len(numbers) not in counts or any(isinstance(number, str) for number in numbers):
        raise ContentError(node.place, f"{key}={text} should be {' or '.join(map(str, counts))} numbers")
    return numbers


def _filling_rect(node):
    margins = [0] if node.settings["fill"] == "true" else _numbers(node, "fill", "", (1, 2, 4))
    left, top, right, bottom = (margins * 4)[:4]
    pivot = _numbers(node, "pivot", "center", (2,))
    size = [-left - right, -top - bottom]
    position = [left + size[0] * pivot[0], bottom + size[1] * pivot[1]]
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": pivot, "size": size}, position


def _anchored_rect(node):
    anchors = _numbers(node, "anchor", "center", (2, 4))
    low, high = anchors[:2], anchors[-2:]
    middle = ",".join(str((a + b) / 2) for a, b in zip(low, high))
    sides = node.settings.get("size", "0").split(",")
    size = []
    for axis, side in enumerate((sides[0], sides[-1])):
        match = re.fullmatch(r"(\*)?([-+]?\d*\.?\d+)?", side)
        if not side or not match or len(sides) > 2:
            raise ContentError(node.place, 'size is "w,h"; a side is a number, "*" or "*-40"')
        if match[1]:
            low[axis], high[axis] = 0, 1
        size.append(outline.number_or_text(match[2] or "0"))
    return {"anchorMin": low, "anchorMax": high, "pivot": _numbers(node, "pivot", middle, (2,)), "size": size}, [0, 0]


def placement(node):
    """The fields of a built node that say where it is. The position of a rectangle is its anchored position."""
    result = {}
    position = (_numbers(node, "at", "0,0", (2, 3)) + [0])[:3]
    if is_rect(node):
        result, offset = _filling_rect(node) if "fill" in node.settings else _anchored_rect(node)
        position = [position[0] + offset[0], position[1] + offset[1], position[2]]
    if any(position):
        result["position"] = position
    if "rotate" in node.settings:
        result["rotation"] = ([0, 0] + _numbers(node, "rotate", "", (1, 3)))[-3:]
    if "scale" in node.settings:
        scale = _numbers(node, "scale", "", (1, 2, 3))
        result["scale"] = scale * 3 if len(scale) == 1 else (scale + [1])[:3]
    return result
