"""content/art/<Collection>/*.svg to sprite collections, and content/art/Texture/*.svg to single pictures."""

import json
import math
import os
from pathlib import Path

from . import rigs, svg
from .project import ContentError, asset_path, digest, run_tool

_TEXTURES = "Texture"
_PAGE_WIDTH = 1024
_MAX_PAGE_SIZE = 2048
_GUTTER = 3
_DEFAULT_PIXELS_PER_UNIT = 100
_SPRITE_ATTRIBUTES = {"name", "size", "box", "border", "pivot", "ppu", "density"}
# Large painted scenery of the home and of the battle grounds, stored as blocks that the graphics driver samples
# directly: a quarter of the memory. The figures, small props and the small parts of rigs among it keep pixels on pages
# of their own, since blocks would blur their fine lines.
_BLOCK_COLLECTIONS = {"Village", "Island", "MapSky", "MapMeadow", "MapCanyon", "MapGlacier", "MapVault", "Effect"}
_LEAST_BLOCK_SIDE = 64
_BLOCKS_TOOL = Path(__file__).with_name("blocks.cpp")


def sprite_path(name):
    return asset_path(f"UI/UIArt/UISprites/{name}.png")


def collection_path(name):
    return asset_path(f"UI/UIArt/AtlasCollection/{name}.asset")


def texture_path(name):
    return asset_path(f"UI/UIArt/Texture/{name}.png")


class _Picture:
    """A sprite measured in pixels."""

    def __init__(self, sprite):
        self.sprite = sprite
        given, place = sprite.attributes, sprite.place
        if unknown := given.keys() - _SPRITE_ATTRIBUTES:
            raise ContentError(place, f'<sprite> has no attribute "{min(unknown)}"')
        if ("box" in given) == ("size" in given):
            raise ContentError(place, '<sprite> needs either size="w h" or box="x y w h"')
        if "box" in given:
            self.left, self.top, width, height = svg.numbers(given["box"], [4], place)
        else:
            size = svg.numbers(given["size"], [1, 2], place)
            self.left, self.top, width, height = 0, 0, size[0], size[-1]
        self.density, = svg.numbers(given.get("density", "1"), [1], place)
        self.width, self.height = math.ceil(width * self.density), math.ceil(height * self.density)
        if not all(0 < side <= _MAX_PAGE_SIZE - 2 * _GUTTER for side in (self.width, self.height)):
            raise ContentError(place, f"a sprite is 1 to {_MAX_PAGE_SIZE - 2 * _GUTTER} pixels wide and high")

        origin = f"{-self.left / width} {1 + self.top / height}" if "box" in given else "0.5 0.5"
        left, top, right, bottom = (svg.numbers(given.get("border", "0"), [1, 2, 4], place) * 4)[:4]
        if left + right >= width or top + bottom >= height:
            raise ContentError(place, "the border leaves no middle")
        pixels_per_unit, = svg.numbers(given.get("ppu", str(_DEFAULT_PIXELS_PER_UNIT)), [1], place)
        self.record = {
            "border": [side * self.density for side in (left, bottom, right, top)],
            "pivot": svg.numbers(given.get("pivot", origin), [2], place),
            "ppu": pixels_per_unit * self.density,
        }

    def markup(self, x, y):
        # The clip lets one pixel run into the gutter, so a drawing that overflows its box keeps hard edges.
        clip = "c" + digest(self.sprite.name)[:8]
        area = svg.tag("rect", {"x": x - 1, "y": y - 1, "width": self.width + 2, "height": self.height + 2})
        transform = f"translate({x} {y}) scale({self.density}) translate({-self.left} {-self.top})"
        drawing = svg.tag("g", {"transform": transform}, self.sprite.markup)
        return svg.tag("clipPath", {"id": clip}, area) + svg.tag("g", {"clip-path": f"url(#{clip})"}, drawing)


def _document(placed, width, height):
    root = {"xmlns": "http://www.w3.org/2000/svg", "width": width, "height": height,
            "stroke-linejoin": "round", "stroke-linecap": "round"}
    return svg.tag("svg", root, "".join(picture.markup(x, y) for picture, x, y in placed))


def _pack(pictures):
    """Lays pictures on shelves, tallest first. Gives a list of (picture, x, y) for each page."""
    page_width = max([_PAGE_WIDTH] + [picture.width + 2 * _GUTTER for picture in pictures])
    pages, shelves, bottom = [], [], math.inf
    for picture in sorted(pictures, key=lambda picture: (-picture.height, picture.sprite.name)):
        width, height = picture.width + 2 * _GUTTER, picture.height + 2 * _GUTTER
        shelf = next((shelf for shelf in shelves if shelf["x"] + width <= page_width), None)
        if not shelf:
            if bottom + height > _MAX_PAGE_SIZE:
                pages.append([])
                bottom = 0
            shelf = {"page": pages[-1], "x": 0, "y": bottom}
            shelves.append(shelf)
            bottom += height
        shelf["page"].append((picture, shelf["x"] + _GUTTER, shelf["y"] + _GUTTER))
        shelf["x"] += width
    return pages


def _plan(name, pictures):
    """What a folder of art becomes: the names it defines, its SVG pages by path, and its collection."""
    kind, prefix = ("texture", "") if name == _TEXTURES else ("sprite", f"{name}/")
    plan = {"names": [(kind, prefix + p.sprite.name, p.sprite.place) for p in pictures], "pages": {}, "sprites": {}}
    if name == _TEXTURES:
        plan["pages"] = {texture_path(p.sprite.name): _document([(p, 0, 0)], p.width, p.height) for p in pictures}
        return plan
    def suits_blocks(picture):
        side = min(picture.width, picture.height)
        is_part = "/" in picture.sprite.name  # of a rig: a figure's are small, a ship's or a tree's large
        return name in _BLOCK_COLLECTIONS and side >= _LEAST_BLOCK_SIDE * (2 if is_part else 1)

    pages = [("blocks", placed) for placed in _pack([p for p in pictures if suits_blocks(p)])]
    pages += [("png", placed) for placed in _pack([p for p in pictures if not suits_blocks(p)])]
    for number, (extension, placed) in enumerate(pages):
        width = max(x + picture.width for picture, x, _ in placed) + _GUTTER
        height = max(y + picture.height for picture, _, y in placed) + _GUTTER
        plan["pages"][collection_path(name).removesuffix("asset") + f"{number}.{extension}"] = \
            _document(placed, width, height)
        for picture, x, y in placed:
            record = {"page": number, "rect": [x, y, picture.width, picture.height], **picture.record}
            plan["sprites"][sprite_path(prefix + picture.sprite.name)] = record
    return plan


def _cached_plan(project, palette, folder, common_key):
    def parse(path):
        return svg.parse(project.read(path), project.name_of(path))

    def make():
        pieces = {}
        for path in sorted(folder.parent.glob("*.svg")):
            pieces.update(svg.pieces_of(parse(path)))
        sprites, figures = [], []
        for path in files:
            elements, paint = svg.drawings(parse(path), pieces, palette)
            for element in elements:
                if element.tag == "rig":
                    figure, parts = rigs.read(element, paint, folder.name, sprite_path)
                    figures.append(figure)
                    sprites += parts
                else:
                    sprites.append(svg.sprite(element, paint))
        return json.dumps({**_plan(folder.name, list(map(_Picture, sprites))), "rigs": figures}).encode()

    files = sorted(folder.rglob("*.svg"))
    key = [common_key, *map(project.name_of, files), *map(Path.read_bytes, files)]
    return json.loads(project.cached(key, make))


def _rasterise(project, path, document, place):
    png = project.cached([document], lambda: run_tool(place, ["rsvg-convert"], document.encode()))
    if not path.endswith(".blocks"):
        project.write(path, png)
        return
    tool = os.environ.get("VANTOR_BLOCKS", "vantor-blocks")  # the build names the packer that it has made
    project.write(path, project.cached([png, _BLOCKS_TOOL.read_bytes()], lambda: run_tool(place, [tool], png)))


def build(project, palette, start):
    """start(function, *arguments) runs a slow job beside the others. Gives the rigs that the art holds."""
    figures = []
    art = project.content / "art"
    shared = [project.content / "palette.txt", *sorted(art.glob("*.svg")), *sorted(Path(__file__).parent.glob("*.py"))]
    common_key = digest(*map(Path.read_bytes, shared))
    for folder in sorted(path for path in art.glob("*") if path.is_dir()):
        with project.collecting_errors():
            plan = _cached_plan(project, palette, folder, common_key)
            for kind, name, place in plan["names"]:
                project.define(kind, name, place)
            figures += plan["rigs"]
            for path, document in plan["pages"].items():
                start(_rasterise, project, path, document, project.name_of(folder))
            if folder.name != _TEXTURES:
                project.define("collection", folder.name, project.name_of(folder))
                project.write_json(collection_path(folder.name), {"pages": list(plan["pages"]), "sprites": plan["sprites"]})
    return figures
