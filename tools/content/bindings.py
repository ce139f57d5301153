"""A view's ordered, typed list of widgets: found in its template, and written as a header for its class."""

import re
from dataclasses import dataclass

from .placement import is_rect
from .project import ContentError, write_if_changed

# What a name's prefix binds, unless the prefix is itself a class.
_PREFIXES = {
    "Trans": "Node", "Rect": "RectNode", "NewAnim": "Animator", "Canvas": "Canvas", "Group": "CanvasGroup",
    "VGroup": "VerticalLayoutGroup", "HGroup": "HorizontalLayoutGroup", "GGroup": "GridLayoutGroup",
    "TGroup": "ToggleGroup", "TGroupE": "UIToggleGroupExtension", "Btn": "UIButtonSuper", "Img": "Image",
    "RImg": "RawImage", "Txt": "Label", "TxtM": "Label", "ImgS": "UIImageSuper", "SliderS": "UISliderSuper",
    "Input": "InputField", "Slider": "Slider", "Mask": "Mask", "Mask2D": "RectMask", "Tog": "Toggle", "Sbar": "Scrollbar",
    "SRect": "ScrollView", "Drop": "Dropdown",
    "USpriteAni": "UISpriteAnimation", "Skele": "SkeletonGraphic", "Skel": "SkeletonGraphic", "JoyStick": "Joystick",
    **dict.fromkeys(("VGridScroll", "HGridScroll", "VGridV", "HGridV"), "RecyclingGrid"),
    **dict.fromkeys(("VListScroll", "HListScroll", "VListV", "HListV"), "RecyclingList"),
}
_ENTRY = re.compile(r"(?:m_)?(\w+)(?::(\w+))?(?:=(.+))?")


@dataclass
class Binding:
    field: str
    type: str
    node: object
    component: object  # None when the node itself is bound, or the class is awaited


@dataclass
class View:
    name: str
    place: str
    bindings: list
    sub_views: list


def _fields_of(name):
    """The fields that a node's name stands for: "Btn_Img_Close" gives Btn_Close and Img_Close."""
    *prefixes, last = name.split("_")
    return [f"{prefix}_{last}" for prefix in prefixes] if all(prefix in _PREFIXES for prefix in prefixes) else []


def _own_nodes(view):
    """The view's nodes, without its cells and without the insides of other views."""
    nodes = view.walk(lambda node: not node.bind_lines and "cell" not in node.settings)
    return [node for node in nodes if "cell" not in node.settings or node is view]


def _find_node(view, field, path, place):
    if path:
        found = [view if path == "." else view.find(path, place)]
    else:
        found = [node for node in _own_nodes(view) if node.name == field or field in _fields_of(node.name)]
    if not found or not found[0]:
        raise ContentError(place, f'binding {field}: no node "{path or field}"')
    if len(found) > 1:
        raise ContentError(place, f"binding {field} fits the nodes at {found[0].place} and {found[1].place}")
    return found[0]


def _bind(view, entry, place, classes):
    match = _ENTRY.fullmatch(entry)
    if not match:
        raise ContentError(place, f'"{entry}" is not Field[:Class][=path]')
    field, kind, path = match.groups()
    node = _find_node(view, field, path, place)
    prefix = field.split("_")[0]
    is_own_class = any(prefix == component.type for component in node.components)
    kind = kind or (prefix if is_own_class else _PREFIXES.get(prefix))
    if not kind:
        raise ContentError(place, f"binding {field}: the prefix does not tell its class; write {field}:Class")
    if kind == "Node" or (kind == "RectNode" and is_rect(node)):
        return Binding(field, kind, node, None)
    component = next((component for component in node.components if kind in classes.lineage(component.type)), None)
    if not component:
        raise ContentError(place, f"binding {field}: the node at {node.place} has no {kind}")
    return Binding(field, kind, node, component)


def view_of(node, classes):
    """The binding list that a node's bind and subviews lines declare."""
    view = View(node.components[-1].type if node.components else None, node.bind_lines[0].place, [], [])
    if any(component.type == node.name for component in node.components):
        view.name = node.name
    for line in node.bind_lines:
        keyword, *entries = line.text.split()
        if keyword == "subviews":
            view.sub_views += [entry.removeprefix("m_") for entry in entries]
            continue
        if entries and entries[0].endswith(":"):
            view.name = entries.pop(0)[:-1]
        entries = entries or [field for inner in _own_nodes(node) for field in _fields_of(inner.name)]
        view.bindings += [_bind(node, entry, line.place, classes) for entry in entries]

    fields = [binding.field for binding in view.bindings]
    if not view.name:
        raise ContentError(view.place, 'whose list is this? Write "bind Class: ..."')
    if twice := next((field for field in fields if fields.count(field) > 1), None):
        raise ContentError(view.place, f"{twice} is bound twice")
    if unbound := set(view.sub_views) - set(fields):
        raise ContentError(view.place, f"the sub-view {min(unbound)} is not in the binding list")
    return view


def _header(view, classes):
    # An awaited class has no field until it exists.
    known = {binding.type: classes.declarations[binding.type] for binding in view.bindings if binding.type in classes.declarations}
    bound = [(index, binding) for index, binding in enumerate(view.bindings) if binding.type in known]
    fields = {binding.field for _, binding in bound}
    includes = {"Engine/Assets/ComponentAutoBindTool.h"} | {item.header for item in known.values() if item.header.endswith(".h")}
    return "\n".join([
        "// Generated from the view's template.",
        "#pragma once",
        "",
        *(f'#include "{header}"' for header in sorted(includes)),
        "",
        "namespace Vantor {",
        "",
        *(f"{declaration.keyword} {name};" for name, declaration in sorted(known.items())),
        "",
        "template <typename Base = Unbound>",
        f"class {view.name}Bindings : public Base {{",
        "public:",
        "    void GetBindComponents(const Node& go)",
        "    {",
        "        [[maybe_unused]] const auto& tool = ComponentAutoBindTool::Of(go);",
        *(f"        m_{binding.field} = tool.GetBindComponent<{binding.type}>({index});" for index, binding in bound),
        *(f"        this->AddSubView(m_{field});" for field in view.sub_views if field in fields),
        "    }",
        "",
        "    // Overrides the step of those bases that bind their widgets by themselves.",
        "    void BindWidgets() { GetBindComponents(this->GetNode()); }",
        "",
        *(f"    Ref<{binding.type}> m_{binding.field};" for _, binding in bound),
        "};",
        "",
        "} // namespace Vantor",
        "",
    ])


def write_headers(project, views, classes, folder):
    """One header for each class. A class that is used in several places has the same list in all of them."""
    first_use = {}
    for view in views:
        header = _header(view, classes)
        first_header, first_place = first_use.setdefault(view.name, (header, view.place))
        if header != first_header:
            project.errors.append(f"{view.place}: {view.name} has another binding list at {first_place}")
    for name, (header, _) in first_use.items():
        write_if_changed(folder / f"{name}.h", header)
    for path in [] if project.errors else folder.glob("*.h"):
        if path.stem not in first_use:
            path.unlink()
    write_if_changed(folder / "headers.txt", "".join(f"{path.name}\n" for path in sorted(folder.glob("*.h"))))
