#!/usr/bin/env python3
"""Kills the client, or the server, with SIGKILL at a random moment of a run that asks for an item again and again,
then starts both on the data left behind: they must start, and the server must have kept all that it acknowledged.

    kills.py build/check/bin/vantor-scenario --rounds 100

A round is one kill of each. The seed makes the moments, and the folders of a failed round are kept."""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SCENARIOS = Path(__file__).resolve().parent.parent / "scenarios" / "kills"


def children(pid):
    try:
        return [int(child) for child in Path(f"/proc/{pid}/task/{pid}/children").read_text().split()]
    except OSError:
        return []


def is_alive(pid):
    try:
        state = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state != "Z"


def wait_until(condition, limit):
    deadline = time.monotonic() + limit
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    return True


def server_of(client):
    """The server that the client started, once it has."""
    found = []
    wait_until(lambda: found.extend(children(client.pid)) or found or client.poll() is not None, 60)
    return found[0] if found else None


def acknowledged(folder):
    """The count that the replies had granted when the kill came, or None before the first request."""
    try:
        lines = (folder / "acknowledged.txt").read_text().split()
    except OSError:
        return None
    return int(lines[-1]) if lines else None


def play_round(program, victim, moment, folder):
    """Whether the kill came amid the requests, and what went wrong, if anything."""
    log = open(folder / "load.log", "w")
    client = subprocess.Popen([program, SCENARIOS / "load.scenario", "--folder", folder], stdout=log,
                              stderr=subprocess.STDOUT)
    server = server_of(client)
    if server is None:
        return False, "the client ended before it started a server: see load.log"
    time.sleep(moment)
    if client.poll() is not None:
        return False, f"the run ended by itself with status {client.returncode}: see load.log"
    if victim == "server":
        os.kill(server, signal.SIGKILL)
        # The client fails once it finds the server gone; it is not the one under test here.
        try:
            client.wait(60)
        except subprocess.TimeoutExpired:
            client.kill()
            client.wait()
    else:
        client.kill()
        client.wait()
        # Without its client the server reads the end of its commands and ends; what it had saved must stay.
        if not wait_until(lambda: not is_alive(server), 30):
            os.kill(server, signal.SIGKILL)
            return False, "the server did not end with its client"
    log.close()
    # The verifying run removes the folder when all holds.
    streaming = acknowledged(folder) is not None
    with open(folder / "verify.log", "w") as log:
        status = subprocess.run([program, SCENARIOS / "verify.scenario", "--folder", folder], stdout=log,
                                stderr=subprocess.STDOUT, timeout=300).returncode
    return streaming, "" if status == 0 else "after the kill: see verify.log"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="vantor-scenario")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--latest", type=float, default=12, help="the latest moment of a kill, in seconds")
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()

    chance = random.Random(arguments.seed)
    plan = [(victim, chance.uniform(0, arguments.latest)) for _ in range(arguments.rounds)
            for victim in ("client", "server")]

    def play(entry):
        index, (victim, moment) = entry
        folder = Path(tempfile.mkdtemp(prefix="vantor-kills-"))
        try:
            streaming, problem = play_round(arguments.program, victim, moment, folder)
        except Exception as error:  # a timeout, above all
            streaming, problem = False, str(error)
        if problem:
            return streaming, f"round {index}: the {victim} killed after {moment:.2f}s: {problem} in {folder}"
        shutil.rmtree(folder, ignore_errors=True)
        return streaming, ""

    started = time.monotonic()
    with ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(pool.map(play, enumerate(plan)))
    problems = [problem for _, problem in results if problem]
    streaming = sum(1 for is_streaming, _ in results if is_streaming)
    print(f"{len(plan)} kills in {time.monotonic() - started:.0f}s, {streaming} of them amid the requests, "
          f"{len(problems)} failed")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
