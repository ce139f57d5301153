"""content/data: plain data assets and materials. Also the fonts, which come from the system's packages."""

import json
from pathlib import Path

from . import outline, texts
from .project import ContentError, asset_path
from .values import material_path

_FONTS = {
    "Font/Main.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "Font/Fallback.ttc": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def _record(words, line, values):
    """A line's settings, with the lines below it as further members: "name settings" or a list "name:"."""
    if any("=@" in word for word in words):
        raise ContentError(line.place, "only a template can refer to a node")
    record = values.fields(outline.settings(words, line.place), line.place)
    for member in line.body():
        name, *rest = outline.words(member.text, member.place)
        if "=" in name:
            record.update(_record([name, *rest], member, values))
        elif name.endswith(":"):
            record[name[:-1]] = [_record(outline.words(item.text, item.place), item, values) for item in member.body()]
        else:
            record[outline.unquote(name, member.place)] = _record(rest, member, values)
    return record


def _build_asset(project, line, values):
    keyword, *words = outline.words(line.text, line.place)
    if keyword not in ("asset", "material", "font") or not words:
        raise ContentError(line.place, 'expected "asset PATH", "material NAME" or "font NAME"')
    name = outline.unquote(words[0], line.place)
    project.define("asset" if keyword == "asset" else "material", name, line.place)
    if keyword == "font":
        project.define("font material", name, line.place)
    path = asset_path(name) if keyword == "asset" else material_path(name, keyword == "font")
    project.write_json(path, _record(words[1:], line, values))


def _copy_json(project, path):
    try:
        value = json.loads(project.read(path))
    except json.JSONDecodeError as error:
        raise ContentError(f"{project.name_of(path)}:{error.lineno}", error.msg) from None
    name = path.relative_to(project.content / "data").with_suffix("").as_posix()
    if name == "Settings/LocalLanguageSettings":
        _add_traditional(project, value["Data"]["Items"])
    project.write_json(name, value)


def _add_traditional(project, items):
    """The launcher's built-in texts in traditional Chinese, converted as the dictionaries are."""
    converted = texts.to_traditional(project, {str(item["Id"]): item["Chinese"] for item in items})
    for item in items:
        item.setdefault("ChineseTraditional", converted[str(item["Id"])])


def _copy_font(project, name, source):
    if not source.exists():
        raise ContentError(source, "the font is not installed (see packages.txt)")
    project.write(asset_path(name), source.read_bytes())


def build(project, values):
    for path in project.sources("data", "*.data"):
        with project.collecting_errors():
            for line in outline.expand(outline.read(project, path), {}):
                _build_asset(project, line, values)
    for path in project.sources("data", "*.json"):
        with project.collecting_errors():
            _copy_json(project, path)
    for name, source in _FONTS.items():
        with project.collecting_errors():
            _copy_font(project, name, Path(source))
