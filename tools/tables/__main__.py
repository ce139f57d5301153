"""The command line of the table generator."""

import argparse
import sys
from pathlib import Path

from . import cpp, files, rows, schema


def main():
    parser = argparse.ArgumentParser(prog="tables", description=__doc__)
    parser.add_argument("--schema", type=Path, required=True, help="the folder of .schema files")
    commands = parser.add_subparsers(dest="command", required=True)
    code = commands.add_parser("code", help="write the row classes")
    code.add_argument("--out", type=Path, required=True)
    data = commands.add_parser("files", help="write the table files and their version list")
    data.add_argument("--rows", type=Path, required=True, help="the folder of .rows files")
    data.add_argument("--out", type=Path, required=True)
    data.add_argument("--references", type=Path, required=True, help="where to list the assets that rows name")
    args = parser.parse_args()

    try:
        types = schema.load(args.schema)
        if args.command == "code":
            for name, text in cpp.generate(types).items():
                files.write_if_changed(args.out / name, text.encode())
        else:
            content = rows.Content(types, args.rows)
            references = content.check()
            files.write_tables(types, content, args.out)
            files.write_references(references, args.references)
    except schema.SourceError as error:
        sys.exit(str(error))


main()
