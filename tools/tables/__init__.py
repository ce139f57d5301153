"""Turns schema/tables into C++ and content/tables into table files. See docs/TABLES.md."""
