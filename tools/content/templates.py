"""Expanded trees to the JSON that the engine instantiates."""

import difflib

from . import bindings
from .placement import is_rect, placement
from .project import ContentError
from .tree import Library
from .values import NodeReference, template_path


def _scope_of(node):
    """The cell that a node lies in, or else its template's root: what is instantiated together with it."""
    return node if "cell" in node.settings or not node.parent else _scope_of(node.parent)


class _Writer:
    """Writes one template."""

    def __init__(self, project, classes, values):
        self._project = project
        self._classes = classes
        self._values = values
        self._records = {}
        self._ids = {}

    def write(self, root):
        record = self._node(root)
        for node, identifier in self._ids.items():
            self._records[node]["id"] = identifier
        return record

    def _id(self, target, user, place):
        if _scope_of(target) is not _scope_of(user):
            raise ContentError(place, f'"{target.name}" and "{user.name}" are not in the same cell')
        return self._ids.setdefault(target, str(len(self._ids)))

    def _resolve(self, value, node):
        """Replaces each node reference by the id of the nearest node that fits it, looking below and then further up."""
        if isinstance(value, list):
            return [self._resolve(item, node) for item in value]
        if isinstance(value, dict):
            return {key: self._resolve(item, node) for key, item in value.items()}
        if not isinstance(value, NodeReference):
            return value
        start = node
        while start:
            target = {".": start, "..": start.parent}.get(value.path) or start.find(value.path, value.place)
            if target or start.name == value.path:
                return self._id(target or start, node, value.place)
            start = start.parent
        raise ContentError(value.place, f'no node "{value.path}"')

    def _existing(self, node):
        return [component for component in node.components if component.type in self._classes.registered]

    def _behaviour(self, component, node):
        known = self._classes.fields(component.type)
        fields = {}
        for name, (text, place) in component.settings.items():
            with self._project.collecting_errors():
                if name not in known:
                    likely = difflib.get_close_matches(name, known) or sorted(known)
                    raise ContentError(place, f'{component.type} has no field "{name}" (it has {", ".join(likely)})')
                choices = self._classes.choices(component.type, name)
                if choices and text.isidentifier() and text not in choices:
                    raise ContentError(place, f'{name} is one of {", ".join(dict.fromkeys(choices))}')
                fields.update(self._resolve(self._values.fields({name: text}, place), node))
        return {"class": component.type, "source": component.place, "fields": fields}

    def _binding_list(self, node):
        view = bindings.view_of(node, self._classes)
        entries = []
        for binding in view.bindings:
            entries.append({"node": self._id(binding.node, node, view.place)})
            if binding.component in self._existing(binding.node):
                entries[-1]["behaviour"] = self._existing(binding.node).index(binding.component)
        return {"class": "ComponentAutoBindTool", "source": view.place, "fields": {"bindings": entries}}

    def _node(self, node, inherited_layer=None):
        fields = placement(node)
        layer = node.settings.get("layer", inherited_layer)
        fields.update({key: value for key, value in (("layer", layer), ("tag", node.settings.get("tag"))) if value})
        if node.settings.get("inactive") == "true":
            fields["active"] = False
        for component in node.components:
            self._project.refer("class", component.type, component.place)

        lists = {
            "behaviours": [self._behaviour(component, node) for component in self._existing(node)],
            "children": [self._node(child, layer) for child in node.children if "cell" not in child.settings],
            "cells": [self._node(child, layer) for child in node.children if "cell" in child.settings],
        }
        if node.bind_lines:
            lists["behaviours"].append(self._binding_list(node))
        record = {"name": node.name, "class": "RectNode" if is_rect(node) else "Node", "source": node.place, "fields": fields}
        record.update({key: items for key, items in lists.items() if items})
        self._records[node] = record
        return record


def build(project, classes, values, motions):
    for name, source in classes.registered.items():
        project.define("class", name, source)
    for path, root in Library(project).templates():
        with project.collecting_errors():
            project.write_json(template_path(path), _Writer(project, classes, values).write(root))
            motions.check_template(path, root)


def build_headers(project, classes, folder):
    views = []
    for _, root in Library(project).templates():
        with project.collecting_errors():
            views += [bindings.view_of(node, classes) for node in root.walk() if node.bind_lines]
    bindings.write_headers(project, views, classes, folder)
