"""Reads the .rows files, works out their formulas and checks the result against the schema."""

import functools
import math
import re
from collections import defaultdict
from dataclasses import dataclass, field
from types import SimpleNamespace

from .schema import SourceError, source_lines

ASSET_ROOT = "Assets/Vantor/AssetsHotfix/"
INT_BITS = {"int": 32, "long": 64}
LARGEST_FLOAT = {"float": 3.4e38, "double": 1.7e308}
# Braces, which may hold one more pair, but not a placeholder such as {0}.
FORMULA_IN_TEXT = re.compile(r"\{(?!\d+\})((?:[^{}]|\{[^{}]*\})+)\}")
ZERO = {"bool": False, "string": ""}
FUNCTIONS = {
    f.__name__: f
    for f in (abs, all, any, enumerate, int, len, max, min, round, sorted, str, sum, zip, math.ceil, math.floor)
} | {"span": lambda first, last: list(range(first, last + 1))}


@dataclass
class Cell:
    text: str
    place: str


@dataclass
class Block:
    """What follows one `table` line: each of its rows is made once for every turn of its loops."""

    place: str
    defaults: dict[str, Cell] = field(default_factory=dict)
    loops: list[tuple[str, Cell]] = field(default_factory=list)
    rows: list[tuple[str, dict[str, Cell]]] = field(default_factory=list)
    header: list[str] | None = None


class Scope(dict):
    """The names that a formula sees. Each is worked out when it is first used."""

    def __init__(self, look_up):
        super().__init__(__builtins__={})
        self._look_up = look_up
        self._pending = set()

    def __missing__(self, name):
        if name in self._pending:
            raise ValueError(f"{name} depends on itself")
        self._pending.add(name)
        try:
            self[name] = self._look_up(name)
        finally:
            self._pending.remove(name)
        return self[name]


@functools.cache
def _compiled(formula):
    return compile(f"({formula})", "formula", "eval")


def _statements(path):
    """The lines of a file, each joined with the lines that continue it: those indented by eight or more."""
    joined = []
    for place, line in source_lines(path):
        if line.startswith(" " * 8) and joined:
            joined[-1][1] += " " + line.strip()
        else:
            joined.append([place, line])
    return joined


class Content:
    """The rows of every table. A table is worked out when it is first asked for, so formulas may read other tables."""

    def __init__(self, schema, folder):
        self._schema = schema
        self._blocks = defaultdict(list)
        self._lets = {}
        self._globals = Scope(self._global)
        self._tables = Scope(self._build_table)
        for path in sorted(folder.rglob("*.rows")):
            self._parse(path)

    def rows(self, table):
        return list(self._tables[table].values())

    def row(self, table, *key):
        if key not in self._tables[table]:
            raise ValueError(f"{table} has no row {', '.join(map(str, key))}")
        return self._tables[table][key]

    def check(self):
        """Checks the references between rows, and returns those to texts and assets as (place, kind, name)."""
        references = {}
        for table in self._schema.tables:
            for row in self.rows(table.name):
                for column in table.fields.values():
                    place = row._places.get(column.name, row._place)
                    references.update(dict.fromkeys(self._references(column, row, place)))
        return list(references)

    # Reading the text

    def _parse(self, path):
        table = block = None
        for place, line in _statements(path):
            if match := re.fullmatch(r"let (\w+)(?:\((.*?)\))? = (.+)", line):
                if match[1] in self._lets:
                    raise SourceError(place, f"{match[1]} is already defined at {self._lets[match[1]].place}")
                self._lets[match[1]] = Cell(match[3] if match[2] is None else f"lambda {match[2]}: ({match[3]})", place)
            elif match := re.fullmatch(r"table (\w+)", line):
                table, block = self._schema.records.get(match[1]), Block(place)
                if not table or table.index is None:
                    raise SourceError(place, f"unknown table {match[1]}")
                self._blocks[table.name].append(block)
            elif block:
                self._parse_block_line(table, block, line, place)
            else:
                raise SourceError(place, "expected 'table' or 'let'")

    def _parse_block_line(self, table, block, line, place):
        def column(name):
            if name not in table.fields and not re.fullmatch(r"[a-z]\w*", name):
                raise SourceError(place, f"{table.name} has no column '{name}'")
            return name

        if line.startswith("|"):
            cells = [cell.strip() for cell in line[1:].removesuffix("|").split("|")]
            if block.header is None:
                block.header = [column(name) for name in cells]
            elif len(cells) != len(block.header):
                raise SourceError(place, f"{len(cells)} cells under {len(block.header)} headings")
            else:
                block.rows.append((place, {name: Cell(text, place) for name, text in zip(block.header, cells) if text}))
        elif match := re.fullmatch(r"for (\w+) in (.+)", line):
            values = re.sub(r"^(.+)\.\.(.+)$", r"span(\1, \2)", match[2])
            block.loops.append((column(match[1]), Cell(values, place)))
        elif match := re.fullmatch(r"(row | +)?(\w+) =(.*)", line):
            if match[1] == "row ":
                block.rows.append((place, {}))
            elif match[1] and not block.rows:
                raise SourceError(place, "an indented column must follow a row")
            cells = block.rows[-1][1] if match[1] else block.defaults
            if column(match[2]) in cells:
                raise SourceError(place, f"{match[2]} is given twice")
            cells[match[2]] = Cell(match[3].strip(), place)
        else:
            raise SourceError(place, "expected 'Column = value', 'row', 'for' or a line of a grid")

    # Working out the values

    def _global(self, name):
        schema = self._schema
        if name in self._lets:
            return self._at(self._lets[name], name, lambda text: eval(_compiled(text), self._globals))
        if name in ("row", "rows"):
            return getattr(self, name)
        if name in FUNCTIONS:
            return FUNCTIONS[name]
        if name in schema.enums:
            return SimpleNamespace(**schema.enums[name].members)
        if name in schema.records:
            return lambda *values, **named: self._record(schema.records[name], values, named)
        owners = [enum for enum in schema.enums.values() if name in enum.members]
        if len(owners) > 1:
            raise ValueError(f"write {' or '.join(f'{enum.name}.{name}' for enum in owners)}")
        if not owners:
            raise ValueError(f"unknown name '{name}'")
        return owners[0].members[name]

    @staticmethod
    def _at(cell, name, work):
        """Gives any failure of a formula the place where it is written."""
        try:
            return work(cell.text)
        except SourceError:
            raise
        except Exception as error:
            raise SourceError(cell.place, f"{name}: {error.msg if isinstance(error, SyntaxError) else error}") from None

    def _build_table(self, name):
        table, rows = self._schema.records[name], {}
        for block in self._blocks[name]:
            for place, cells in block.rows or [(block.place, {})]:
                for given in self._turns(table, block.defaults | cells, block.loops, {}):
                    row = self._build_row(table, block.defaults | cells, given, place)
                    key = tuple(getattr(row, column) for column in table.keys)
                    if key in rows:
                        raise SourceError(place, f"{name} already has the row {key} at {rows[key]._place}")
                    rows[key] = row
        if not table.keys and not rows:
            raise SourceError(table.place, f"{name} needs its one row")
        return rows

    def _turns(self, table, cells, loops, given):
        """The values of the loop variables for each turn; the last loop turns fastest."""
        if not loops:
            yield given
            return
        (name, cell), scope = loops[0], self._scope(table, cells, given)
        for value in self._at(cell, name, lambda text: list(eval(_compiled(text), scope))):
            if name in table.fields:
                value = self._at(cell, name, lambda _: self._value(table.fields[name], value))
            yield from self._turns(table, cells, loops[1:], given | {name: value})

    def _scope(self, table, cells, given):
        def look_up(name):
            if name in given:
                return given[name]
            if name in cells:
                return self._at(cells[name], name, lambda text: self._cell(table.fields.get(name), text, scope))
            return self._zero(table.fields[name]) if name in table.fields else self._globals[name]

        scope = Scope(look_up)
        return scope

    def _build_row(self, table, cells, given, place):
        scope = self._scope(table, cells, given)
        values = {name: scope[name] for name in (*table.fields, *cells, *given)}
        return SimpleNamespace(**values, _place=place, _places={name: cell.place for name, cell in cells.items()})

    def _cell(self, column, text, scope):
        def evaluate(formula):
            return eval(_compiled(formula), scope)

        if column is None:
            return evaluate(text)
        if not text:
            return self._zero(column)
        if column.is_list:
            values = evaluate(f"[{text}]")
            return self._value(column, values[0] if len(values) == 1 and isinstance(values[0], list) else values)
        if column.type == "string":
            return FORMULA_IN_TEXT.sub(lambda match: str(evaluate(match[1])), text)
        enum = self._schema.enums.get(column.type)
        return enum.members[text] if enum and text in enum.members else self._value(column, evaluate(text))

    def _zero(self, column):
        if column.is_list or column.is_optional:
            return [] if column.is_list else None
        if column.type in self._schema.records:
            return self._record(self._schema.records[column.type], (), {})
        return ZERO.get(column.type, 0)

    def _value(self, column, value):
        if not column.is_list:
            return None if column.is_optional and value is None else self._element(column.type, value)
        if not isinstance(value, list):
            raise ValueError(f"expected a list of {column.type}, not {value!r}")
        return [self._element(column.type, each) for each in value]

    def _element(self, type_name, value):
        if record := self._schema.records.get(type_name):
            if isinstance(value, tuple) and len(value) == len(record.fields):
                return self._record(record, value, {})
            fits = getattr(value, "record", None) is record
        elif enum := self._schema.enums.get(type_name):
            fits = type(value) is int and value in enum.members.values()
        elif bits := INT_BITS.get(type_name):
            fits = type(value) is int and -(2 ** (bits - 1)) <= value < 2 ** (bits - 1)
        elif largest := LARGEST_FLOAT.get(type_name):
            fits = type(value) in (int, float) and abs(value) <= largest
        else:
            fits = type(value) is type(ZERO[type_name])
        if not fits:
            raise ValueError(f"expected {type_name}, not {value!r}")
        return value

    def _record(self, record, values, named):
        given = dict(zip(record.fields, values)) | named
        if len(values) > len(record.fields) or not given.keys() <= record.fields.keys():
            raise ValueError(f"the fields of {record.name} are {', '.join(record.fields)}")
        fields = {n: self._value(f, given[n]) if n in given else self._zero(f) for n, f in record.fields.items()}
        return SimpleNamespace(**fields, record=record)

    # Following the references

    def _references(self, column, holder, place):
        value = getattr(holder, column.name)
        for each in value if column.is_list else [value]:
            if column.type in self._schema.records:
                for inner in each.record.fields.values():
                    yield from self._references(inner, each, place)
            elif each and column.target and (each,) not in self._tables[column.target]:
                raise SourceError(place, f"{column.name}: {column.target} has no row {each}")
            elif each and column.asset:
                kind, *folders = column.asset
                for folder in folders or [""]:
                    yield place, kind, _asset_name(kind, _filled(folder, holder, place), each)


def _filled(folder, row, place):
    try:
        return folder.format_map(vars(row))
    except KeyError as missing:
        raise SourceError(place, f"the row needs a column {missing}") from None


def _asset_name(kind, folder, name):
    if not folder:
        return name.removeprefix(ASSET_ROOT).removesuffix(".template")
    return folder + ("#" if kind == "clip" else "/") + name
