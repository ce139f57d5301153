"""Writes the C++ of the schema: the enums, the row classes and the set of all tables."""

from .schema import MODULE, SCALARS

BANNER = "// Generated from schema/tables. Do not edit.\n"
FOLDER = "HotfixCommon/Config"
CPP_TYPES = {name: name for name in SCALARS} | {"long": "int64_t", "string": "std::string"}


def generate(schema):
    """The text of each generated file, by its name."""
    # A record comes before the rows that hold it.
    records = sorted(schema.records.values(), key=lambda record: record.is_table)
    return {
        "Enums.h": _file(True, ["<string>"], map(_enum, schema.enums.values())),
        "Rows.h": _file(
            True,
            [f'"{FOLDER}/{name}.h"' for name in ("BeanBase", "Enums", "RowPtr")]
            + ["<cstdint>", "<optional>", "<vector>"],
            ["".join(f"struct {record.name};\n" for record in records), *map(_struct, records)],
        ),
        "TableSet.h": _file(
            True,
            [f'"{FOLDER}/Containers.h"', f'"{FOLDER}/Rows.h"'],
            ["".join(_container(record) for record in records if record.is_table), _table_set(schema.tables)],
        ),
        "Rows.cpp": _file(
            False,
            [f'"{FOLDER}/Fields.h"', f'"{FOLDER}/TableSet.h"'],
            [*map(_enum_text, schema.enums.values()), *(_methods(schema, record) for record in records)],
        ),
    }


def _file(is_header, includes, parts):
    head = BANNER + ("#pragma once\n" if is_header else "") + "\n" + "".join(f"#include {name}\n" for name in includes)
    return "\n".join([head, "namespace Vantor::cfg {\n", *parts, "} // namespace Vantor::cfg\n"])


def _enum(enum):
    members = "".join(f"    {name} = {value},\n" for name, value in enum.members.items())
    return f"enum class {enum.name} {{\n{members}}};\nstd::string ToString({enum.name} value);\n"


def _enum_text(enum):
    cases = "".join(f'    case {enum.name}::{name}: return "{name}";\n' for name in enum.members)
    return (
        f"std::string ToString({enum.name} value)\n{{\n    switch (value) {{\n{cases}    }}\n"
        "    return std::to_string(static_cast<int>(value));\n}\n"
    )


def _type(field):
    # Qualified, because a field may be named like its type.
    name = CPP_TYPES.get(field.type, f"cfg::{field.type}")
    return f"std::vector<{name}>" if field.is_list else f"std::optional<{name}>" if field.is_optional else name


def _struct(record):
    name = record.name
    lines = [f"// {record.comment}"] if record.comment else []
    lines += [f"struct {name} : BeanBase {{", f"    static constexpr int __ID__ = {record.type_id};", ""]
    for field in record.fields.values():
        lines.append(f"    {_type(field)} {field.name}{{}};" + (f" // {field.comment}" if field.comment else ""))
        if field.is_link:
            lines.append(f"    RowPtr<cfg::{field.target}> {field.name}_Ref;")
    lines += [
        "",
        f"    {name}() = default;",
        f"    explicit {name}(ByteBuf& buf);",
        f"    static {name} Deserialize{name}(ByteBuf& buf);",
        "    int GetTypeId() const override;",
        "    std::string ToString() const override;",
        "    void Resolve(const TableMap& tables);",
        "    void TranslateText(const Translator& translator);",
        "};\n",
    ]
    return "\n".join(lines)


def _methods(schema, record):
    name, fields = record.name, record.fields.values()
    resolve, translate = [], []
    for field in fields:
        if field.is_link:
            table = f'tables.Get<Tb{field.target}>("{MODULE}.Tb{field.target}")'
            resolve.append(f"{field.name}_Ref = Link({table}, {field.name});")
        elif field.type in schema.records:
            each = f"for (auto& each : {field.name}) each" if field.is_list else field.name
            resolve.append(f"{each}.Resolve(tables);")
            translate.append(f"{each}.TranslateText(translator);")
    text = [f'text.Add("{field.name}", {field.name});' for field in fields]
    bodies = {
        f"{name}::{name}(ByteBuf& buf)": [f"Read(buf, {field.name});" for field in fields],
        f"{name} {name}::Deserialize{name}(ByteBuf& buf)": [f"return {name}(buf);"],
        f"int {name}::GetTypeId() const": ["return __ID__;"],
        f"std::string {name}::ToString() const": ["RecordText text;", *text, "return text.Finish();"],
        f"void {name}::Resolve(const TableMap& tables)": resolve,
        f"void {name}::TranslateText(const Translator& translator)": translate,
    }
    return "\n".join("\n    ".join([head + "\n{", *body]) + "\n}\n" for head, body in bodies.items())


def _container(table):
    keys = "".join(f", &{table.name}::{key}" for key in table.keys)
    if len(table.keys) == 1:
        keys = f", {CPP_TYPES[table.fields[table.keys[0]].type]}{keys}"
    kind = ("OneRowTable", "MapTable", "UnionTable")[len(table.keys)]
    return f"using Tb{table.name} = {kind}<{table.name}{keys}>;\n"


def _table_set(tables):
    names = [f"Tb{table.name}" for table in tables]
    lines = [
        "// Every table of the game, in load order. Asking for one that has not been built throws.",
        "class TableSet {",
        "public:",
        *(f"    const cfg::{name}& {name}() const {{ return At<cfg::{name}>({i}); }}" for i, name in enumerate(names)),
        "",
        "protected:",
        f"    static constexpr size_t kCount = {len(tables)};",
        "",
        "    // Calls visit.operator()<Table>(name, file base name) for each table.",
        "    template <class Visitor>",
        "    static void ForEachTable(Visitor visit)",
        "    {",
        *(
            f'        visit.template operator()<cfg::{name}>("{MODULE}.{name}", "{table.file_name}");'
            for name, table in zip(names, tables)
        ),
        "    }",
        "",
        "    std::array<std::unique_ptr<TableBase>, kCount> m_Tables;",
        "",
        "private:",
        "    template <class Table>",
        "    const Table& At(size_t index) const { return static_cast<const Table&>(Built(m_Tables[index])); }",
        "};\n",
    ]
    return "\n".join(lines)
