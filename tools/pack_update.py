#!/usr/bin/env python3
"""Packs a content build, its tables and optionally the signed game-logic modules into a folder for a file server.

Every name holds its file's hash code and the two version files are written last, so a folder that is being served
can be published into, and the clients that are still fetching the version before find their files.
"""

import argparse
import json
import os
import subprocess
import sys
import zlib
from pathlib import Path

RESOURCE_ROOT = "Assets"
MODULE_FOLDER = "Assets/Vantor/AssetsHotfix/Assemblies/Hotfix"
TABLE_FOLDER = "TableConfig"
TABLE_VERSION_FILE = "ConfigVersion.xml"
PUBLIC_KEY_LENGTH = 32


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(path.name + ".part")
    draft.write_bytes(data)
    os.replace(draft, path)


def openssl(*arguments):
    result = subprocess.run(["openssl", *map(str, arguments)], capture_output=True)
    if result.returncode != 0:
        raise OSError("openssl: " + result.stderr.decode(errors="replace").partition("\n")[0])
    return result.stdout


def public_key(key):
    return openssl("pkey", "-in", key, "-pubout", "-outform", "DER")[-PUBLIC_KEY_LENGTH:].hex()


def resources(options):
    """Yields the asset name and the bytes of everything that the version list holds."""
    for file in sorted((options.content / RESOURCE_ROOT).rglob("*")):
        if file.is_file():
            yield file.relative_to(options.content).as_posix(), file.read_bytes()
    for module in options.modules:
        name = f"{MODULE_FOLDER}/{module.name}.bytes"
        yield name, module.read_bytes()
        yield name + ".sig", openssl("pkeyutl", "-sign", "-rawin", "-inkey", options.key, "-in", module)


def publish(folder, name, data):
    """Writes one file in its compressed form, and gives its entry in the version list."""
    compressed = zlib.compress(data)
    write(folder / f"{name}.{zlib.crc32(data):08x}.z", compressed)
    return {
        "length": len(data),
        "hashCode": zlib.crc32(data),
        "compressedLength": len(compressed),
        "compressedHashCode": zlib.crc32(compressed),
    }


def signed(hash_code):
    return hash_code - (1 << 32) if hash_code >= 1 << 31 else hash_code


def pack(options):
    folder = options.out / options.area / options.platform
    entries = {name: publish(folder, name, data) for name, data in resources(options)}
    if not entries:
        raise OSError(f"there is nothing in {options.content / RESOURCE_ROOT}")

    # Clients only ask whether the version is the one they hold, so by default it follows from the content.
    version = zlib.crc32(json.dumps(entries).encode()) >> 1 if options.version is None else options.version
    listed = publish(folder, "VersionList.json", json.dumps({"version": version, "resources": entries}).encode())

    for table in sorted((options.content / TABLE_FOLDER).glob("*")):
        write(folder / TABLE_FOLDER / table.name, table.read_bytes())
    write(folder / TABLE_VERSION_FILE, (options.content / TABLE_VERSION_FILE).read_bytes())

    summary = {
        "ForceUpdateAppVersion": options.force_app_version,
        "InternalResourceVersion": version,
        "VersionListLength": listed["length"],
        "VersionListHashCode": signed(listed["hashCode"]),
        "VersionListZipLength": listed["compressedLength"],
        "VersionListZipHashCode": signed(listed["compressedHashCode"]),
    }
    write(folder / "ResourceVersion.txt", json.dumps(summary, indent=2).encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, help="the built content folder")
    parser.add_argument("--out", type=Path, help="the folder that the file server serves")
    parser.add_argument("--area", default="Default/0", help="ResAdminType/ResAdminCode (default: %(default)s)")
    parser.add_argument("--platform", default="Linux", help="default: %(default)s")
    parser.add_argument("--version", type=int, help="the resource version (default: a hash of the resources)")
    parser.add_argument("--force-app-version", type=int, default=0, help="the lowest application that may run")
    parser.add_argument("--modules", type=Path, nargs="+", default=[], help="module files to sign and publish")
    parser.add_argument("--key", type=Path, help="a private key made by: openssl genpkey -algorithm ed25519")
    parser.add_argument("--print-public-key", action="store_true", help="print the key for the client's settings")
    options = parser.parse_args()
    if (options.modules or options.print_public_key) and not options.key:
        parser.error("--key is needed")
    if not options.print_public_key and not (options.content and options.out):
        parser.error("--content and --out are needed")
    if options.version is not None and not 0 <= options.version < 1 << 31:
        parser.error("--version must fit into 31 bits")
    try:
        if options.print_public_key:
            print(public_key(options.key))
        else:
            pack(options)
    except OSError as error:
        sys.exit(f"{parser.prog}: {error}")


if __name__ == "__main__":
    main()
