"""The table writer: bytes worked out by hand, and the mistakes that stop it."""

import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as xml
from pathlib import Path

from tools.tables import files, rows, schema

SCHEMA = """
    enum Kind
        Plain 1, Fancy 300
    record Need
        Item: int -> Item
        Num: long
    table 0 Item by Id
        Id: int
        Name: string text
        Kind: Kind
        Cost: Need[]
        Next: int? => Item
        Scale: float
        Shown: bool
    table 1 Item_Step by Item, Step
        Item, Step: int
        Icon: string sprite Goods
        Values: double[]
"""


class TableWriter(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "a.schema").write_text(textwrap.dedent(SCHEMA))
        self.schema = schema.load(self.folder)

    def content(self, text):
        (self.folder / "a.rows").write_text(textwrap.dedent(text).lstrip("\n"))
        return rows.Content(self.schema, self.folder)

    def test_compact_numbers(self):
        ints = {127: "7f", 128: "8080", 16384: "c04000", 2097152: "e0200000", 2**28: "f010000000", -1: "f0ffffffff"}
        longs = {2**35 - 1: "f7ffffffff", 2**35: "f80800000000", 2**49: "fe02000000000000", -1: "ff" * 9}
        self.assertEqual({value: files.compact_int(value).hex() for value in ints}, ints)
        self.assertEqual({value: files.compact_long(value).hex() for value in longs}, longs)

    def test_bytes_of_rows(self):
        content = self.content("""
            table Item
            Name = n{Id}
            Kind = Plain
            | Id | Kind  | Cost       | Next |
            | 1  | Fancy | (2, 2**32) | 2    |
            row Id = 2
                Name = 船
                Cost = Need(Num=5),
                    (1, 0)
                Scale = 1.5
                Shown = True
        """)
        self.assertEqual(
            files.encode_list(self.schema, "Item", content.rows("Item")),
            bytes.fromhex(
                "02"
                "01 026e31 812c 01 02 f100000000 0102 00000000 00"
                "02 03e888b9 01 02 0005 0100 00 0000c03f 01"
            ),
        )

    def test_formulas_loops_and_references(self):
        content = self.content("""
            let grown(base, step) = base * 2**step
            table Item_Step
            for item in rows("Item")
            for Step in 0..item.last
            Item = item.Id
            Icon = {item.Name}_{0}
            Values = [grown(base, Step) for base in (1, Item)]
            table Item
            | Id | Name | last |
            | 3  | a    | 1    |
            | 5  |      | 0    |
        """)
        steps = [(row.Item, row.Step, row.Values) for row in content.rows("Item_Step")]
        self.assertEqual(steps, [(3, 0, [1, 3]), (3, 1, [2, 6]), (5, 0, [1, 5])])
        references = [(place.rpartition("/")[2], *rest) for place, *rest in content.check()]
        self.assertEqual(references[:2], [("a.rows:10", "text", "a"), ("a.rows:6", "sprite", "Goods/a_{0}")])

    def test_mistakes_name_their_line(self):
        mistakes = {
            "table Itme": "1: error: unknown table Itme",
            "table Item\n| Id | Nmae |": "2: error: Item has no column 'Nmae'",
            "table Item\n| Id | Name |\n| 1 |": "3: error: 1 cells under 2 headings",
            "table Item\nId = 1.5": "2: error: Id: expected int, not 1.5",
            "table Item\nId = 2**31": "2: error: Id: expected int",
            "table Item\nId = 1 +": "2: error: Id: invalid syntax",
            "table Item\nId = Id + 1": "2: error: Id: Id depends on itself",
            "table Item\nKind = Odd": "2: error: Kind: unknown name 'Odd'",
            "table Item\nCost = (1, 2, 3)": "2: error: Cost: expected Need",
            "table Item\nrow Id = 1\n    Cost = (7, 1)": "3: error: Item: Item has no row 7",
            "table Item\nrow Id = 1\nrow Id = 1": "3: error: Item already has the row (1,)",
        }
        for text, message in mistakes.items():
            with self.subTest(text), self.assertRaises(schema.SourceError) as raised:
                self.content(text).check()
            self.assertIn(f"a.rows:{message}", str(raised.exception))

    def test_version_list_follows_the_files(self):
        def write(text):
            files.write_tables(self.schema, self.content(text), self.folder)
            return xml.parse(self.folder / "ConfigVersion.xml").getroot()

        before, after = write("table Item_Step"), write("")
        self.assertNotEqual(before.get("ClientVersion"), after.get("ClientVersion"))
        self.assertEqual((after[1].get("file"), after[1].get("hashCode")), ("VantorTbItemStep.bytes", "d202ef8d"))
        stored = {path.name: path.read_bytes() for path in (self.folder / "TableConfig").iterdir()}
        self.assertEqual(stored, {"VantorTbItem_d202ef8d.bytes": b"\0", "VantorTbItemStep_d202ef8d.bytes": b"\0"})
