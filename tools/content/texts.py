"""content/texts/*.txt to one dictionary a language."""

import json
import re

from . import outline
from .project import ContentError, asset_path, run_tool


def _placeholders(text):
    return set(re.findall(r"\{(\d+)[^}]*\}", text))


def _entry(line, palette):
    cells = [outline.unquote(cell.strip(), line.place) for cell in line.text.split("|")]
    if len(cells) != 3 or not all(cells) or " " in cells[0] or line.children:
        raise ContentError(line.place, 'expected "key | English | Chinese"')
    if _placeholders(cells[1]) != _placeholders(cells[2]):
        raise ContentError(line.place, "the two texts have different placeholders")

    def finish(text):
        text = re.sub(r"<color=([\w.]+)>", lambda match: f"<color={palette.hex(match[1], line.place)}>", text)
        return text.replace("\\n", "\n")

    return cells[0], finish(cells[1]), finish(cells[2])


def to_traditional(project, dictionary):
    source = json.dumps(list(dictionary.values()), ensure_ascii=False, indent=0)
    command = ["opencc", "-c", "s2twp.json"]
    converted = project.cached([*command, source], lambda: run_tool("content/texts", command, source.encode()))
    return dict(zip(dictionary, json.loads(converted)))


def build(project, palette):
    english, chinese = {}, {}
    for path in project.sources("texts", "*.txt"):
        with project.collecting_errors():
            for line in outline.expand(outline.read(project, path), {}):
                with project.collecting_errors():
                    key, english[key], chinese[key] = _entry(line, palette)
                    project.define("text", key, line.place)

    languages = {"English": english, "ChineseSimplified": chinese, "ChineseTraditional": to_traditional(project, chinese)}
    for language, dictionary in languages.items():
        project.write_json(asset_path(f"Localization/{language}/Dictionaries/Default.json"), dictionary)
