"""content/sounds/*.snd, recipes and tunes, to MP3 files by way of sox."""

import re
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

from . import outline
from .project import ContentError, asset_path, run_tool

_RATE = 44100
_SAMPLE_BYTES = 2
_RAW = ["-t", "raw", "-r", str(_RATE), "-e", "signed", "-b", "16", "-c", "1"]
_SOX = ["sox", "-R", "-V1"]  # -R: the same noise in every build
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_STEP = re.compile(r"(\.|x|[A-G][#b]?\d(?:\+[A-G][#b]?\d)*)(?:\*(\d*\.?\d+))?(?:/([1-9]\d*))?")


def sound_path(name):
    return asset_path(name if name.startswith("/") else f"Sound/{name}")


@dataclass
class _Sound:
    place: str
    events: list = field(default_factory=list)  # (start in seconds, sox effects)
    length: float = 0
    effects: str = ""
    peak: float = -6
    loop: bool = False


def _frequency(note):
    semitone = _SEMITONES[note[0]] + ("#" in note) - ("b" in note) + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone - _SEMITONES["A"]) / 12)


def _number(text, place):
    value = outline.number_or_text(text)
    if isinstance(value, str):
        raise ContentError(place, f'"{text}" is not a number')
    return value


def _play(sound, line, instruments, beat):
    head, _, steps = line.statement()[1].partition(":")
    name, *options = head.split() or [""]
    options = {"volume": "1", "step": "1", "from": "0", "repeat": "1", **outline.settings(options, line.place)}
    if name not in instruments or len(options) != 4:
        raise ContentError(line.place, 'expected "play INSTRUMENT [volume= step= from= repeat=]: NOTES"')
    volume, step, first, repeat = (_number(value, line.place) for value in options.values())
    time = first * beat
    for word in steps.replace("|", " ").split() * int(repeat):
        match = _STEP.fullmatch(word)
        if not match:
            raise ContentError(line.place, f'"{word}" is not a note')
        length = beat * step * float(match[2] or 1) / float(match[3] or 1)
        for note in [] if match[1] == "." else match[1].replace("x", "A4").split("+"):
            scope = {"hz": outline.as_text(_frequency(note)), "len": outline.as_text(length)}
            recipe = outline.substitute(instruments[name].replace("{", "${"), scope, line.place)
            sound.events.append((time, f"{recipe} vol {volume}"))
        time += length
    sound.length = max(sound.length, time)


def _read_sound(header, instruments):
    sound, beat = _Sound(header.place), 0.5
    for line in header.body():
        keyword, rest = line.statement()
        if keyword == "at":
            start, _, recipe = rest.partition(" ")
            sound.events.append((_number(start, line.place), recipe.strip()))
        elif keyword == "play":
            _play(sound, line, instruments, beat)
        elif keyword == "tempo":
            beat = 60 / max(1, _number(rest, line.place))
        elif keyword == "peak":
            sound.peak = _number(rest, line.place)
        elif keyword == "effects":
            sound.effects = rest
        elif keyword == "loop":
            sound.loop = True
        else:
            raise ContentError(line.place, f'unknown statement "{keyword}"')
    if not sound.events or (sound.loop and not sound.length):
        raise ContentError(header.place, "nothing is played")
    return sound


def _lanes(events, place):
    """Strings the events on as few tracks as their overlaps allow, which leaves all mixing to sox."""
    samples = {recipe: run_tool(place, [*_SOX, "-r", str(_RATE), "-n", *_RAW, "-", *recipe.split()])
               for recipe in {recipe for _, recipe in events}}
    lanes = []
    for start, recipe in sorted(events):
        offset = round(start * _RATE) * _SAMPLE_BYTES
        lane = next((lane for lane in lanes if len(lane) <= offset), None)
        if lane is None:
            lanes.append(lane := bytearray())
        lane += bytes(offset - len(lane)) + samples[recipe]
    return lanes


def _encode(sound):
    events, finish = sound.events, sound.effects.split()
    for _, recipe in events:
        if not re.match(r"synth \.?\d", recipe):  # Without a length sox would never end.
            raise ContentError(sound.place, f'"{recipe}" does not begin with "synth SECONDS"')
    if sound.loop:
        # The second of two rounds starts with the echoes of the first, as it will when it loops.
        events = events + [(start + sound.length, recipe) for start, recipe in events]
        finish = ["pad", "0", str(2 * sound.length), *finish, "trim", str(sound.length), str(sound.length)]
    with tempfile.TemporaryDirectory() as folder:
        lanes = _lanes(events, sound.place)
        inputs = ["-m"] if len(lanes) > 1 else []
        for number, lane in enumerate(lanes):
            Path(folder, str(number)).write_bytes(lane)
            inputs += [*_RAW, f"{folder}/{number}"]
        return run_tool(sound.place, [*_SOX, *inputs, "-t", "mp3", "-C", "96", "-", *finish, "norm", str(sound.peak)])


def _write(project, name, sound):
    key = [Path(__file__).read_bytes(), repr((sound.events, sound.length, sound.effects, sound.peak, sound.loop))]
    project.write(sound_path(name), project.cached(key, lambda: _encode(sound)))


def build(project, start):
    instruments, headers = {}, []
    for path in project.sources("sounds", "*.snd"):
        with project.collecting_errors():
            for line in outline.expand(outline.read(project, path), {}):
                keyword, rest = line.statement()
                name, _, recipe = rest.partition(" ")
                if keyword == "instrument":
                    project.define(keyword, name, line.place)
                    instruments[name] = recipe.strip()
                elif keyword == "sound":
                    headers.append((f"{name}.mp3", line))
                else:
                    raise ContentError(line.place, 'expected "sound" or "instrument"')
    for name, header in headers:
        with project.collecting_errors():
            project.define("sound", name, header.place)
            start(_write, project, name, _read_sound(header, instruments))
