"""Field values to JSON. A field's name says what its value names, so that it can be resolved and checked."""

import re
from dataclasses import dataclass

from . import outline
from .art import collection_path, sprite_path, texture_path
from .project import ContentError, asset_path
from .sounds import sound_path


@dataclass
class NodeReference:
    path: str
    place: str


def template_path(name):
    return asset_path(f"{name}.template")


def material_path(name, is_font):
    return asset_path(f"{'Font' if is_font else 'Materials'}/{name}.mat")


def rig_path(name):
    return asset_path(f"Rigs/{name}.rig")


def clips_path(name):
    return asset_path(f"Clips/{name}.clips")


_ASSET_PATHS = {
    "sprite": sprite_path,
    "collection": collection_path,
    "texture": texture_path,
    "sound": sound_path,
    "template": template_path,
    "rig": rig_path,
    "clips": clips_path,
}
_KINDS = {
    **{word: kind for kind in (*_ASSET_PATHS, "color", "material") for word in (kind, kind + "s")},
    "tint": "color",
    "gradient": "color",
    "key": "text",
    "text": "string",
    "name": "string",
}


def _kind(name):
    """The kind that the last word of a name stands for: "outlineColor" is a colour."""
    last_word = re.search(r"[A-Za-z]?[a-z]*$", name)[0].lower()
    return None if name == "redPointKey" else _KINDS.get(last_word)


class Values:
    def __init__(self, project, palette):
        self._project = project
        self._palette = palette

    def fields(self, settings, place, inherited_kind=None):
        """An empty value leaves its field out, which is how a piece passes on a parameter that was not given."""
        return {name: self.value(text, place, _kind(name) or inherited_kind) for name, text in settings.items() if text}

    def value(self, text, place, kind=None):
        if text[0] + text[-1] == "[]":
            return [self.value(word, place, kind) for word in outline.words(text[1:-1], place)]
        if text[0] + text[-1] == "{}":
            return self.fields(outline.settings(outline.words(text[1:-1], place), place), place, kind)
        if text[0] == "@":
            return NodeReference(text[1:], place)
        if text[0] != '"' and "," in text and kind != "string":
            return [self.value(cell or '""', place, kind) for cell in text.split(",")]
        if text in ("true", "false"):
            return text == "true"
        if kind:
            return self._named(kind, outline.unquote(text, place), place)
        return outline.unquote(text, place) if text[0] == '"' else outline.number_or_text(text)

    def _named(self, kind, name, place):
        if kind == "string":
            return name
        if kind == "color":
            return self._palette.hex(name, place)
        self._project.refer(kind, name, place)
        if kind == "text":
            return name
        if not self._project.has(kind, name) and kind != "template":
            return None  # Awaited, or reported by the check.
        if kind == "material":
            return material_path(name, self._project.has("font material", name))
        return _ASSET_PATHS[kind](name)
