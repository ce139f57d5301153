"""The indented text that templates, texts, sounds and data are written in: lines, repetition and values."""

import functools
import json
import math
import re
from dataclasses import dataclass, field

from .project import ContentError

_FUNCTIONS = {
    "__builtins__": {},
    **{function.__name__: function for function in (abs, min, max, round, int, len, str, math.sqrt)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
}
_NUMBER = re.compile(r"[-+]?(\d+\.?\d*|\.\d+)")
_VARIABLE = re.compile(r"\$(?:([A-Za-z]\w*)|\{([^{}]*)\}|\$)")
_TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|\s+|[^\s"\[\]{}]+|.')
_COMMENT = re.compile(r'("(?:[^"\\]|\\.)*")|(?:^|\s)#(?:\s.*|$)')


@dataclass
class Line:
    text: str
    place: str
    children: list = field(default_factory=list)
    scope: dict = field(default_factory=dict)

    def body(self):
        """The expanded lines indented below this one."""
        return expand(self.children, self.scope)

    def statement(self):
        """The first word and the rest."""
        keyword, _, rest = self.text.partition(" ")
        return keyword, rest.strip()


def parse(text, name):
    """The top-level lines of a file, each with those indented below it. A line ending in "\\" goes on in the next."""
    top = Line("", name)
    open_lines = [(-1, top)]
    child_indent = {}
    continued = None
    for number, raw in enumerate(text.splitlines(), 1):
        content = _COMMENT.sub(lambda match: match[1] or "", raw).strip()
        if not content:
            continue
        if continued:
            line = continued
            line.text = f"{line.text[:-1].rstrip()} {content}"
        else:
            line = Line(content, f"{name}:{number}")
            indent = len(raw) - len(raw.lstrip(" "))
            while open_lines[-1][0] >= indent:
                open_lines.pop()
            parent = open_lines[-1][1]
            if raw[indent] == "\t" or child_indent.setdefault(id(parent), indent) != indent:
                raise ContentError(line.place, "the indentation (spaces only) matches no line above")
            parent.children.append(line)
            open_lines.append((indent, line))
        continued = line if content.endswith("\\") else None
    return top.children


def read(project, path):
    return parse(project.read(path), project.name_of(path))


def number_or_text(text):
    if not _NUMBER.fullmatch(text):
        return text
    return float(text) if "." in text else int(text)


class _Variables(dict):
    def __getitem__(self, name):
        return number_or_text(super().__getitem__(name))


@functools.cache
def _compile(expression):
    return compile(expression.strip(), "", "eval")


def evaluate(expression, scope, place):
    try:
        return eval(_compile(expression), _FUNCTIONS, _Variables(scope))
    except Exception as error:
        raise ContentError(place, f'cannot evaluate "{expression}": {error}') from None


def as_text(value):
    if isinstance(value, bool):
        return str(value).lower()
    return f"{value:.5f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def is_true(expression, scope, place):
    return evaluate(expression, scope, place) not in (False, "", "false")


def substitute(text, scope, place):
    """Replaces $name, ${expression} and $$."""

    def replace(match):
        name, expression = match.groups()
        if name is not None:
            if name not in scope:
                raise ContentError(place, f"unknown variable ${name}")
            return scope[name]
        return "$" if expression is None else as_text(evaluate(expression, scope, place))

    return _VARIABLE.sub(replace, text) if "$" in text else text


def words(text, place):
    """Splits at spaces outside quotes and brackets."""
    result, depth = [""], 0
    for token in _TOKEN.findall(text):
        depth += (token in ("[", "{")) - (token in ("]", "}"))
        if token == '"' or depth < 0:
            raise ContentError(place, f"unmatched {token}")
        if token.isspace() and depth == 0:
            result.append("")
        else:
            result[-1] += token
    if depth:
        raise ContentError(place, "a bracket is not closed")
    return [word for word in result if word]


def settings(items, place):
    """The words "name=value" as a dictionary of unparsed values. A bare name stands for name=true."""
    result = {}
    for word in items:
        name, equals, value = word.partition("=")
        if name in result:
            raise ContentError(place, f'"{name}" is given twice')
        result[name] = value if equals else "true"
    return result


def unquote(text, place):
    try:
        return json.loads(text) if text.startswith('"') else text
    except ValueError:
        raise ContentError(place, f"malformed text {text}") from None


def repetitions(header, scope, place):
    """One scope for each turn of "a in 1..5 9" or "a,b in x,1 y,2"; `index` counts the turns from 0."""
    names, found, items = substitute(header, scope, place).partition(" in ")
    if not found:
        raise ContentError(place, 'expected "for NAME in ITEMS"')
    names = [name.strip() for name in names.split(",")]
    rows = []
    for item in words(items, place):
        if span := re.fullmatch(r"(-?\d+)\.\.(-?\d+)", item):
            rows += [[str(number)] for number in range(int(span[1]), int(span[2]) + 1)]
        else:
            cells = re.findall(r'"(?:[^"\\]|\\.)*"|[^,]+', item) if len(names) > 1 else [item]
            rows.append([unquote(cell, place) for cell in cells])
    for index, row in enumerate(rows):
        if len(row) != len(names):
            raise ContentError(place, f'"{",".join(row)}" does not give {len(names)} values')
        yield {**scope, "index": str(index), **dict(zip(names, row))}


def expand(lines, scope):
    """Runs for, if, else and let, and yields the other lines with their variables replaced."""
    taken = None
    for line in lines:
        keyword, rest = line.statement()
        if keyword == "for":
            for inner in repetitions(rest, scope, line.place):
                yield from expand(line.children, inner)
        elif keyword == "if":
            taken = is_true(rest, scope, line.place)
            yield from expand(line.children if taken else [], scope)
        elif keyword == "else":
            if taken is None:
                raise ContentError(line.place, "else without if")
            yield from expand([] if taken else line.children, scope)
        elif keyword == "let":
            scope = {**scope, **settings(words(substitute(rest, scope, line.place), line.place), line.place)}
        else:
            yield Line(substitute(line.text, scope, line.place), line.place, line.children, scope)
