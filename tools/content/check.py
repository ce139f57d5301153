"""The last step of the build: everything that was named exists, or is on the list of what is still awaited."""

from . import outline


def run(project, table_references):
    if table_references.exists():
        for line in table_references.read_text().splitlines():
            place, kind, name = line.split("\t")
            project.refer(kind, name, place)
    awaited = [line.statement() for line in outline.read(project, project.content / "awaited.txt")]
    project.check_references(awaited)
