"""python3 -m content {headers,assets} ROOT BUILD"""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import art, check, clips, data, keys, sounds, templates, texts
from .classes import Classes
from .palette import Palette
from .project import Project, digest, write_if_changed
from .values import Values

_MOST_ERRORS_SHOWN = 40


def _table_references(build):
    return build / "generated" / "table-references.txt"


def build_headers(project, build):
    templates.build_headers(project, Classes(project.root / "src"), build / "generated" / "Bindings")
    keys.write_header(project, build / "generated" / "HotfixBusiness" / "LanguageKey.h")


def build_assets(project, build):
    palette = Palette(project)
    values = Values(project, palette)
    jobs = []
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        def start(*job):
            jobs.append(pool.submit(*job))

        # A builder can resolve only the names that those before it have defined.
        rigs = art.build(project, palette, start)
        motions = clips.build(project, palette, rigs)
        sounds.build(project, start)
        texts.build(project, palette)
        keys.refer_to_used(project)
        data.build(project, values)
        templates.build(project, Classes(project.root / "src"), values, motions)
    for job in jobs:
        with project.collecting_errors():
            job.result()
    if not project.errors:  # What failed to build would be reported again at each of its uses.
        check.run(project, _table_references(build))
    if not project.errors:
        project.remove_stale(build / "generated" / "content.manifest")


def _fingerprint(root, build, suffixes):
    """Changes whenever a source with one of the suffixes does."""
    files = [os.path.join(folder, name) for top in (root / "content", root / "src", Path(__file__).parent)
             for folder, _, names in os.walk(top) for name in names]
    files += [str(path) for path in [_table_references(build)] if path.exists()]
    return digest(*(f"{name} {os.stat(name).st_mtime_ns}" for name in sorted(files) if name.endswith(suffixes)))


def main():
    steps = {
        "headers": (build_headers, (".tpl", ".keys", ".h", ".py"), "generated/Bindings"),
        "assets": (build_assets, "", "content/Assets"),
    }
    parser = argparse.ArgumentParser(description="Builds the views' binding headers or the game's assets.")
    parser.add_argument("step", choices=steps)
    parser.add_argument("root", type=Path, help="the folder that holds content/ and src/")
    parser.add_argument("build", type=Path, help="the build folder")
    arguments = parser.parse_args()
    run, suffixes, output = steps[arguments.step]

    stamp = arguments.build / "generated" / f"{arguments.step}.stamp"
    fingerprint = _fingerprint(arguments.root, arguments.build, suffixes)
    if stamp.exists() and stamp.read_text() == fingerprint and (arguments.build / output).exists():
        return 0
    stamp.unlink(missing_ok=True)

    project = Project(arguments.root, arguments.build / "content")
    with project.collecting_errors():
        run(project, arguments.build)
    errors = list(dict.fromkeys(project.errors))
    if errors:
        print(*errors[:_MOST_ERRORS_SHOWN], f"{len(errors)} error(s) in the content", sep="\n", file=sys.stderr)
        return 1
    write_if_changed(stamp, fingerprint)
    return 0


if __name__ == "__main__":
    sys.exit(main())
