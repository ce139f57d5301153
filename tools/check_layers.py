#!/usr/bin/env python3
"""Fails at an include that points the wrong way between the layers, or brings a platform library above the engine."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = ["Engine", "Framework", "Main.Runtime", "HotfixCommon", "HotfixFramework.Runtime", "HotfixMain", "HotfixBusiness"]
ENGINE_ONLY = ("SDL", "GLES", "EGL", "boost/", "curl/", "imgui", "ft2build")
SERVER_MAY_USE = ("Engine/Core/", "HotfixCommon/Config/")


def includes(folder):
    for path in sorted(folder.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            for name in re.findall(r'^#include ["<](.+)[">]', path.read_text(), re.MULTILINE):
                yield path.relative_to(ROOT), name


def faults():
    for rank, layer in enumerate(LAYERS):
        for path, name in includes(ROOT / "src" / layer):
            if name.split("/")[0] in LAYERS[rank + 1:] or (rank > 0 and name.startswith(ENGINE_ONLY)):
                yield path, name
    for path, name in includes(ROOT / "server"):
        if name.split("/")[0] in LAYERS and not name.startswith(SERVER_MAY_USE):
            yield path, name


if __name__ == "__main__":
    sys.exit("\n".join(f"{path}: must not include {name}" for path, name in faults()) or None)
