"""Encodes rows as table files and writes them with their version list."""

import hashlib
import struct
import zlib

VERSION_FILE = "ConfigVersion.xml"
TABLE_FOLDER = "TableConfig"
EXTENSION = ".bytes"


def compact_long(value):
    """One to nine bytes, big-endian. Each leading 1 of the first byte announces one byte more."""
    value %= 2**64
    for extra in range(8):
        if value < 1 << 7 * (extra + 1):
            marker = (0xFF00 >> extra) & 0xFF
            return (marker << 8 * extra | value).to_bytes(extra + 1, "big")
    return b"\xff" + value.to_bytes(8, "big")


def compact_int(value):
    return compact_long(value % 2**32)


ENCODERS = {
    "int": compact_int,
    "long": compact_long,
    "float": struct.Struct("<f").pack,
    "double": struct.Struct("<d").pack,
    "bool": lambda value: bytes([value]),
    "string": lambda value: compact_int(len(value.encode())) + value.encode(),
}


def encode_list(schema, type_name, values):
    return compact_int(len(values)) + b"".join(encode(schema, type_name, value) for value in values)


def encode(schema, type_name, value):
    if type_name not in schema.records:
        return ENCODERS["int" if type_name in schema.enums else type_name](value)
    return b"".join(_encode_field(schema, f, getattr(value, f.name)) for f in schema.records[type_name].fields.values())


def _encode_field(schema, field, value):
    if field.is_list:
        return encode_list(schema, field.type, value)
    if field.is_optional:
        return b"\0" if value is None else b"\1" + encode(schema, field.type, value)
    return encode(schema, field.type, value)


def write_if_changed(path, data):
    """Leaves an equal file alone, so that nothing made from it is built again."""
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def write_tables(schema, content, folder):
    entries, stored, version = [], set(), hashlib.sha256()
    for table in schema.tables:
        data = encode_list(schema, table.name, content.rows(table.name))
        name, crc = table.file_name, f"{zlib.crc32(data):08x}"
        path = folder / TABLE_FOLDER / f"{name}_{crc}{EXTENSION}"
        write_if_changed(path, data)
        stored.add(path)
        version.update(path.name.encode() + data)
        entries.append(
            f'  <FileVersion name="{name}{EXTENSION}" file="{name}{EXTENSION}" nameWithoutExtension="{name}"'
            f' extension="{EXTENSION}" hashCode="{crc}" size="{-(-len(data) // 1024)}"/>\n'
        )
    for outdated in set((folder / TABLE_FOLDER).iterdir()) - stored:
        outdated.unlink()
    root = f'<Root ClientVersion="{version.hexdigest()[:16]}">\n{"".join(entries)}</Root>\n'
    write_if_changed(folder / VERSION_FILE, ('<?xml version="1.0" encoding="utf-8"?>\n' + root).encode())


def write_references(references, path):
    write_if_changed(path, "".join("\t".join(reference) + "\n" for reference in references).encode())
