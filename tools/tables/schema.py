"""Reads the .schema files: the enums, records and tables, with their fields in file order."""

import re
from dataclasses import dataclass, field

SCALARS = ("int", "long", "float", "double", "bool", "string")
MODULE = "Vantor"
ASSET_KINDS = ("text", "sprite", "template", "clip", "sound")


class SourceError(Exception):
    """A mistake in a schema or row file, with its place."""

    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


@dataclass
class Field:
    name: str
    type: str
    is_list: bool
    is_optional: bool
    target: str | None  # the table whose key the value is
    is_link: bool  # whether the row class also gets a pointer to that row
    asset: list[str]  # what a string names: one of ASSET_KINDS, then its folders
    comment: str
    place: str


@dataclass
class Enum:
    name: str
    members: dict[str, int] = field(default_factory=dict)


@dataclass
class Record:
    name: str
    full_name: str
    comment: str
    place: str
    is_table: bool = False
    index: int | None = None  # the table's place in the load order
    keys: list[str] = field(default_factory=list)
    fields: dict[str, Field] = field(default_factory=dict)

    @property
    def file_name(self):
        return f"{MODULE}Tb{self.name.replace('_', '')}"

    @property
    def type_id(self):
        value = 0
        for character in self.full_name:
            value = (value * 31 + ord(character)) % 2**32
        return value - 2**32 if value >= 2**31 else value


@dataclass
class Schema:
    enums: dict[str, Enum] = field(default_factory=dict)
    records: dict[str, Record] = field(default_factory=dict)

    @property
    def tables(self):
        """The tables that have a file, in load order."""
        return sorted((r for r in self.records.values() if r.index is not None), key=lambda r: r.index)


def source_lines(path):
    """The place and text of each line that is neither blank nor a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield f"{path}:{number}", line.rstrip()


def load(folder):
    schema = Schema()
    for path in sorted(folder.glob("*.schema")):
        current = None
        for place, line in source_lines(path):
            text, _, comment = (part.strip() for part in line.partition("  # "))
            if not line[0].isspace():
                current = _declare(schema, text, comment, place)
            elif isinstance(current, Enum):
                _add_members(current, text, place)
            elif current:
                _add_fields(current, text, comment, place)
            else:
                raise SourceError(place, "a field outside any record")
    _check(schema)
    return schema


def _declare(schema, text, comment, place):
    if match := re.fullmatch(r"enum (\w+)", text):
        declared, group = Enum(match[1]), schema.enums
    elif match := re.fullmatch(r"record (?:(\w*)\.)?(\w+)", text):
        module = MODULE if match[1] is None else match[1]
        declared, group = Record(match[2], f"{module}.{match[2]}".lstrip("."), comment, place), schema.records
    elif match := re.fullmatch(r"table (\d+|-) (\w+)(?: by (\w+(?:, \w+)?))?", text):
        index = None if match[1] == "-" else int(match[1])
        keys = match[3].split(", ") if match[3] else []
        declared, group = Record(match[2], f"{MODULE}.{match[2]}", comment, place, True, index, keys), schema.records
    else:
        raise SourceError(place, "expected 'enum', 'record' or 'table'")
    if declared.name in schema.enums or declared.name in schema.records:
        raise SourceError(place, f"{declared.name} is declared twice")
    group[declared.name] = declared
    return declared


def _add_members(enum, text, place):
    for member in text.split(", "):
        match = re.fullmatch(r"(\w+) (\d+)", member)
        if not match or match[1] in enum.members:
            raise SourceError(place, f"expected a new name and its number, not '{member}'")
        enum.members[match[1]] = int(match[2])


def _add_fields(record, text, comment, place):
    kinds = "|".join(ASSET_KINDS)
    match = re.fullmatch(rf"([\w, ]+): (\w+)(\[\]|\?)?(?: ([-=])> (\w+)| ((?:{kinds})(?: \S+)*))?", text)
    if not match:
        raise SourceError(place, "expected 'Name: type', then at most one reference")
    names, type_name, shape, arrow, target, asset = match.groups()
    for name in names.split(", "):
        if name in record.fields:
            raise SourceError(place, f"{record.name} already has a field {name}")
        record.fields[name] = Field(
            name, type_name, shape == "[]", shape == "?", target, arrow == "=", (asset or "").split(), comment, place
        )
        comment = ""


def _check(schema):
    for position, table in enumerate(schema.tables):
        if table.index != position:
            raise SourceError(table.place, f"expected table number {position}")
    for record in schema.records.values():
        for key in record.keys:
            if key not in record.fields:
                raise SourceError(record.place, f"{record.name} has no field {key}")
        for each in record.fields.values():
            if each.type not in SCALARS and each.type not in schema.enums and each.type not in schema.records:
                raise SourceError(each.place, f"unknown type {each.type}")
            if each.target and (each.target not in schema.records or len(schema.records[each.target].keys) != 1):
                raise SourceError(each.place, f"{each.target} is no table with a single key")
