"""Reads content/templates/**/*.tpl and expands pieces, styles and repetition to trees of nodes."""

import re
from dataclasses import dataclass, field

from . import outline
from .placement import ANCHORS, PLACEMENT_SETTINGS
from .project import ContentError

_MAX_PIECE_DEPTH = 30


@dataclass(eq=False)
class Component:
    type: str
    place: str
    settings: dict = field(default_factory=dict)  # name -> (unparsed value, place)


@dataclass(eq=False)
class Node:
    name: str
    place: str
    parent: "Node" = None
    settings: dict = field(default_factory=dict)
    components: list = field(default_factory=list)
    children: list = field(default_factory=list)
    bind_lines: list = field(default_factory=list)

    def walk(self, enter=lambda node: True):
        """This node and those below it, depth first, without the children of those that `enter` refuses."""
        yield self
        for child in self.children:
            yield from child.walk(enter) if enter(child) else [child]

    def follow(self, names):
        node = self
        for name in names:
            node = node and next((child for child in node.children if child.name == name), None)
        return node

    def find(self, path, place):
        """The nearest node below this one that has the path's first name and the rest of it below."""
        level = [self]
        while level:
            found = [node for start in level if (node := start.follow(path.split("/")))]
            if len(found) > 1:
                raise ContentError(place, f'"{path}" fits the nodes at {found[0].place} and {found[1].place}')
            if found:
                return found[0]
            level = [child for node in level for child in node.children]
        return None


@dataclass
class _Slot:
    """The lines that a piece's user indented below it, and whether the piece has placed them."""

    lines: list
    outer: "_Slot"
    used: bool = False


def form_path(name):
    folder = name.split("_")[0] if "_" in name else name.replace("Form", "")
    return f"UI/UIForms/{folder}/{name}"


def _sections(words):
    """Splits a line's words at each "|"."""
    sections = [[]]
    for word in words:
        if word == "|":
            sections.append([])
        else:
            sections[-1].append(word)
    return sections


class Library:
    """Every template, piece and style of the project. Pieces and styles are known in all files."""

    def __init__(self, project):
        self._project = project
        self._pieces = {}
        self._styles = {}
        self._headers = []
        self._depth = 0
        for path in project.sources("templates", "*.tpl"):
            with project.collecting_errors():
                for line in outline.expand(outline.read(project, path), {}):
                    self._declare(line)

    def _declare(self, line):
        keyword, name, *words = outline.words(line.text, line.place) + [""] * (" " not in line.text)
        if keyword not in ("piece", "style", "form", "entity", "template") or not name:
            raise ContentError(line.place, "expected form, entity, template, piece or style, and a name")
        if keyword == "piece":
            self._project.define(keyword, name, line.place)
            self._pieces[name] = (line, outline.settings(words, line.place))
        elif keyword == "style":
            self._project.define(keyword, name, line.place)
            self._styles[name] = (line, words)
        else:
            self._headers.append((keyword, [name, *words], line))

    def templates(self):
        """Yields (path, root node) for each template that expands without a fault."""
        for keyword, words, line in self._headers:
            with self._project.collecting_errors():
                name = words[0].rstrip(":")
                path = {"form": form_path(name), "entity": f"EntityPrefabs/{name}", "template": name}[keyword]
                self._project.define("template", path, line.place)
                root = Node(name.rpartition("/")[2], line.place)
                if keyword == "form":
                    root.settings.update(fill="true", layer="UI")
                    root.components.append(Component(root.name, line.place))
                self._depth = 0
                self._fill(root, words, line, None)
                yield path, root

    def _fill(self, node, words, line, slot):
        """Applies "Name[: Piece] settings | Component fields | ..." and the lines below it to a node."""
        (name, *own), *components = _sections(words)
        is_piece = name.endswith(":")
        if is_piece and not own:
            raise ContentError(line.place, "the colon is not followed by a piece")
        settings = outline.settings(own[is_piece:], line.place)
        body = list(line.body())
        if is_piece:
            content = _Slot([inner for inner in body if self._is_child(inner)], slot)
            self._use_piece(node, own[0], settings, content, line.place)
            body = [inner for inner in body if not (content.used and self._is_child(inner))]
        self._place(node, settings, line.place)
        for component in components:
            self._add_component(node, component, line.place)
        self._run(node, body, slot)

    @staticmethod
    def _is_child(line):
        return not re.match(r"[|~]|(bind|subviews|self)\b", line.text)

    def _use_piece(self, node, name, settings, slot, place):
        """Takes the piece's parameters out of the settings."""
        self._project.refer("piece", name, place)
        if name not in self._pieces:
            settings.clear()
            return
        self._depth += 1
        if self._depth > _MAX_PIECE_DEPTH:
            raise ContentError(place, f"piece {name} contains itself")
        piece, defaults = self._pieces[name]
        arguments = {key: settings.pop(key, "") or default for key, default in defaults.items()}
        lines = outline.expand(piece.children, {**piece.scope, **arguments})
        self._run(node, lines, slot, used_at=place)
        self._depth -= 1

    def _run(self, node, lines, slot, used_at=None):
        for line in lines:
            if used_at:
                _blame(line, used_at)
            words = outline.words(line.text, line.place)
            if words[0] == "|":
                for component in _sections(words[1:]):
                    self._add_component(node, component, line.place)
            elif words[0] in ("bind", "subviews"):
                node.bind_lines.append(line)
            elif words[0] == "slot":
                if slot is None:
                    raise ContentError(line.place, "only a piece has a slot")
                slot.used = True
                self._run(node, slot.lines, slot.outer)
            elif words[0].rstrip(":") == "self":
                self._fill(node, words, line, slot)
            elif words[0].startswith("~"):
                target = node.find(words[0][1:].rstrip(":"), line.place)
                if not target:
                    raise ContentError(line.place, f'no node "{words[0][1:]}" to change')
                self._fill(target, words, line, slot)
            elif "=" in words[0]:
                raise ContentError(line.place, 'a node begins with its name (to go on, end the line above with "\\")')
            else:
                node.children.append(Node(outline.unquote(words[0].rstrip(":"), line.place), line.place, node))
                self._fill(node.children[-1], words, line, slot)

    @staticmethod
    def _place(node, settings, place):
        for key, value in settings.items():
            if key in ANCHORS:
                key, value = "anchor", key
            if key not in PLACEMENT_SETTINGS:
                raise ContentError(place, f'"{key}" is neither a placement nor a parameter (a component follows a "|")')
            if not value:
                continue
            if key == "name":
                node.name = outline.unquote(value, place)
                continue
            if key in ("size", "anchor"):
                node.settings.pop("fill", None)
            node.settings[key] = value
            node.place = place

    def _add_component(self, node, words, place, depth=0):
        """Adds a component, or sets further fields of the one that the node has."""
        if not words or depth > _MAX_PIECE_DEPTH:
            raise ContentError(place, "a component's class is missing")
        if words[0] in self._styles:
            style, style_words = self._styles[words[0]]
            component = self._add_component(node, style_words, style.place, depth + 1)
        else:
            component = next((component for component in node.components if component.type == words[0]), None)
            if not component:
                node.components.append(component := Component(words[0], place))
        settings = outline.settings(words[1:], place)
        component.settings.update({key: (value, place) for key, value in settings.items() if value})
        return component


def _blame(line, used_at):
    """Makes a piece's lines name the place of its use first, as that is where a fault usually lies."""

    def blamed(source):
        return outline.Line(source.text, f"{used_at.split(' ')[0]} (via {source.place})", list(map(blamed, source.children)))

    copy = blamed(line)
    line.place, line.children = copy.place, copy.children
