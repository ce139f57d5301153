"""What every builder shares: source and output folders, the cache, and the record of names and references."""

import fnmatch
import hashlib
import json
import os
import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

GAME_ASSETS = "Assets/Vantor/AssetsHotfix"


class ContentError(Exception):
    """A fault in a source, told as "file:line: message"."""

    def __init__(self, place, message):
        super().__init__(f"{place}: {message}")


def asset_path(path):
    """The full path of an asset named below the game's assets; a leading "/" names it from the root."""
    return path[1:] if path.startswith("/") else f"{GAME_ASSETS}/{path}"


def digest(*parts):
    result = hashlib.sha1()
    for part in parts:
        result.update(part if isinstance(part, bytes) else part.encode())
        result.update(b"\0")
    return result.hexdigest()


def write_if_changed(path, data):
    """Replaces a file in one step, and leaves it untouched when it holds the data already."""
    data = data.encode() if isinstance(data, str) else data
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def run_tool(place, command, data=b""):
    """Feeds a program with data and gives what it prints."""
    try:
        result = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError:
        raise ContentError(place, f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise ContentError(place, f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()[:300]}")
    return result.stdout


class Project:
    """One run of the content build."""

    def __init__(self, root, output):
        self.root = Path(root)
        self.content = self.root / "content"
        self.output = Path(output)
        self.cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vantor"
        self.errors = []
        self.written = set()
        self._names = {}
        self._references = []

    def sources(self, folder, pattern):
        return sorted((self.content / folder).rglob(pattern))

    def name_of(self, path):
        """A source file as messages name it."""
        return path.relative_to(self.root).as_posix()

    def read(self, path):
        try:
            return path.read_text(encoding="utf-8")
        except UnicodeDecodeError as error:
            line = error.object.count(b"\n", 0, error.start) + 1
            raise ContentError(f"{self.name_of(path)}:{line}", "not UTF-8") from None

    @contextmanager
    def collecting_errors(self):
        """Notes a fault and lets the build go on, so that one run reports them all."""
        try:
            yield
        except ContentError as error:
            self.errors.append(str(error))

    def write(self, path, data):
        self.written.add(path)
        write_if_changed(self.output / path, data)

    def write_json(self, path, value):
        self.write(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def remove_stale(self, manifest):
        """Deletes what the previous run wrote and this one did not. Other generators share the output folder."""
        previous = manifest.read_text().splitlines() if manifest.exists() else []
        for path in set(previous) - self.written:
            (self.output / path).unlink(missing_ok=True)
        write_if_changed(manifest, "\n".join(sorted(self.written)))

    def cached(self, key, make):
        """The bytes that make() gives, kept across build folders under a key that holds all they depend on."""
        path = self.cache / digest(*key)
        if path.exists():
            return path.read_bytes()
        data = make()
        try:
            write_if_changed(path, data)
        except OSError:
            pass  # A read-only home only costs time.
        return data

    def define(self, kind, name, place):
        """Announces a name that references may use."""
        if (kind, name) in self._names:
            raise ContentError(place, f'{kind} "{name}" is already defined at {self._names[kind, name]}')
        self._names[kind, name] = place

    def has(self, kind, name):
        return (kind, name) in self._names

    def refer(self, kind, name, place):
        """Asks that the name be defined by the end of the build."""
        self._references.append((kind, name, place))

    def check_references(self, awaited):
        """Reports each reference that is neither defined nor matched by an awaited (kind, pattern)."""
        for kind, name, place in dict.fromkeys(self._references):
            if self.has(kind, name) or any(k == kind and fnmatch.fnmatchcase(name, p) for k, p in awaited):
                continue
            self.errors.append(f'{place}: no {kind} "{name}"')
