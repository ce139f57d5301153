"""<rig> elements: each part becomes a sprite that is cropped to its drawing, and the whole a tree of bones."""

import math

from . import bounds, svg
from .project import ContentError

ROOT_BONE = "root"
REST_PICTURE = "rest"
_MARGIN = 1.5  # covers anti-aliasing, and what lies between the samples of a curve
_ATTRIBUTES = {
    "rig": {"name", "clips", "ppu", "density"},
    "part": {"name", "joint", "parent", "hidden", "pad"},
    "swap": {"name"},
}


def _checked(element, tag):
    """The name of an element that has to be of this kind."""
    if element.tag != tag:
        raise ContentError(element.place, f"expected <{tag}>, not <{element.tag}>")
    if unknown := element.attributes.keys() - _ATTRIBUTES[tag]:
        raise ContentError(element.place, f'<{tag}> has no attribute "{min(unknown)}"')
    return svg.required(element, "name")


def _crop(markup, pad, place):
    """(x, y, width, height) in even numbers, so that a density of 0.5 or 1.5 still gives whole pixels."""
    try:
        box = bounds.of(markup)
    except ValueError as error:
        raise ContentError(place, f"malformed geometry: {error}") from None
    if not box:
        return None
    left, top = (2 * math.floor((side - pad - _MARGIN) / 2) for side in box[:2])
    right, bottom = (2 * math.ceil((side + pad + _MARGIN) / 2) for side in box[2:])
    return left, top, right - left, bottom - top


def _parents_first(parts):
    """The bones in an order in which each follows its parent, placed relative to it with y up."""
    joints, bones = {ROOT_BONE: (0, 0)}, [{"name": ROOT_BONE}]
    waiting = list(parts)
    while waiting:
        part = next((part for part in waiting if part["parent"] in joints), None)
        if not part:
            raise ContentError(waiting[0]["place"], f'the parent "{waiting[0]["parent"]}" is no part, or does not lead to the root')
        if part["name"] in joints:
            raise ContentError(part["place"], f'the rig has a part "{part["name"]}" already')
        waiting.remove(part)
        (x, y), (parent_x, parent_y) = part["joint"], joints[part["parent"]]
        bones.append({"name": part["name"], "parent": list(joints).index(part["parent"]),
                      "position": [x - parent_x, parent_y - y], "hidden": part["hidden"]})
        joints[part["name"]] = x, y
    return bones


def read(element, paint, collection, sprite_path):
    """A rig's description and its sprites. paint(name, elements) gives the markup of a drawing."""
    name = _checked(element, "rig")
    sprites, parts = [], []
    for source in element.children:
        part_name, given = _checked(source, "part"), source.attributes
        drawings = {REST_PICTURE: [child for child in source.children if child.tag != "swap"]}
        drawings.update({_checked(child, "swap"): child.children for child in source.children if child.tag == "swap"})
        joint = svg.numbers(given["joint"], [2], source.place) if "joint" in given else None
        pad, = svg.numbers(given.get("pad", "0"), [1], source.place)
        pictures = {}
        for picture, drawing in drawings.items():
            sprite_name = f"{name}/{part_name}/{picture}"
            markup = paint(sprite_name, drawing)
            if box := _crop(markup, pad, source.place):
                x, y, width, height = box
                joint = joint or (x + width / 2, y + height / 2)
                attributes = {"box": " ".join(map(str, box)), "density": element.attributes.get("density", "1"),
                              "pivot": f"{(joint[0] - x) / width} {1 - (joint[1] - y) / height}"}
                sprites.append(svg.Sprite(sprite_name, attributes, source.place, markup))
                pictures[picture] = sprite_path(f"{collection}/{sprite_name}")
        if not joint:
            raise ContentError(source.place, 'a part without a picture needs "joint"')
        parts.append({"name": part_name, "parent": given.get("parent", ROOT_BONE), "joint": joint, "pictures": pictures,
                      "hidden": given.get("hidden") == "true", "place": source.place})

    bones = _parents_first(parts)
    names = [bone["name"] for bone in bones]
    return {
        "name": f"{collection}/{name}",
        "place": element.place,
        "clips": element.attributes.get("clips", "").split(),
        "ppu": svg.numbers(element.attributes.get("ppu", "100"), [1], element.place)[0],
        "bones": bones,
        "parts": [{"bone": names.index(part["name"]), "pictures": part["pictures"]} for part in parts if part["pictures"]],
    }, sprites
