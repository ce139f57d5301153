"""content/texts/*.keys to the constants of LanguageKey."""

import re

from .project import write_if_changed

_RUN = re.compile(r"(\d+)\.\.(\d+)(?:/(\d+))?")


def _completions(word):
    if run := _RUN.fullmatch(word):
        first, last, step = run.groups("1")
        return [str(number).zfill(len(first)) for number in range(int(first), int(last) + 1, int(step))]
    return ["" if word == "-" else word]


def _entries(project):
    """Each key of the list with the place of its line."""
    for path in project.sources("texts", "*.keys"):
        for number, line in enumerate(project.read(path).splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                prefix, *words = line.split()
                for word in words:
                    for completion in _completions(word):
                        yield prefix + completion, f"{project.name_of(path)}:{number}"


def _read(project):
    """The keys by the names of their constants."""
    return {key.replace(".", "_"): key for key, _ in _entries(project)}


def refer_to_used(project):
    """Asks for a text for every key of the list, and for every constant that the code names."""
    for key, place in _entries(project):
        project.refer("text", key, place)
    keys = _read(project)
    for path in (project.root / "src").rglob("*.[hc]*"):
        text = project.read(path)
        for use in re.finditer(r"LanguageKey::(\w+)", text):
            line = text.count("\n", 0, use.start()) + 1
            project.refer("text", keys.get(use[1], use[1]), f"{project.name_of(path)}:{line}")


def write_header(project, path):
    write_if_changed(path, "\n".join([
        "// Generated from the list of text keys.",
        "#pragma once",
        "",
        "namespace Vantor::LanguageKey {",
        "",
        *(f'inline constexpr char {name}[] = "{key}";' for name, key in _read(project).items()),
        "",
        "} // namespace Vantor::LanguageKey",
        "",
    ]))
