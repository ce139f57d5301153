"""content/clips/**/*.clips to sets of clips, and the rigs that use them to their assets. See docs/ANIMATION.md."""

import re
from collections import defaultdict

from . import outline
from .art import sprite_path
from .project import ContentError
from .rigs import REST_PICTURE
from .values import clips_path, rig_path

_EASES = {"smooth": "InOutSine", "linear": "Linear", "in": "InQuad", "out": "OutQuad", "back": "OutBack",
          "windup": "InBack", "bounce": "OutBounce", "elastic": "OutElastic", "step": "Step"}
# A property's channels, and their value at rest.
_PROPERTIES = {
    "x": (["X"], 0), "y": (["Y"], 0), "z": (["Z"], 0), "rot": (["Rotation"], 0),
    "sx": (["ScaleX"], 1), "sy": (["ScaleY"], 1), "scale": (["ScaleX", "ScaleY"], 1),
    "alpha": (["Alpha"], 1), "color": (["Red", "Green", "Blue"], 1), "fill": (["Fill"], 1),
    "active": (["Active"], -1), "sprite": (["Picture"], -1),
}
_STEPPED = {"active", "sprite"}
_NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)"
_KEY = re.compile(rf"(?:({_NUMBER}):)?([^:>]+)(?:>(\w+))?")
_WAVE = re.compile(rf"([~^])({_NUMBER})(?:x({_NUMBER}))?(?:@({_NUMBER}))?")
_SHORTEST_CLIP = 0.01


def _number(text, place):
    if not re.fullmatch(_NUMBER, text):
        raise ContentError(place, f'"{text}" is no number')
    return float(text)


def _spread(times, place):
    """Shares of the clip, from percentages of which some are left out."""
    times = list(times)
    times[0] = times[0] or 0
    times[-1] = 100 if times[-1] is None else times[-1]
    given = [index for index, time in enumerate(times) if time is not None]
    for first, last in zip(given, given[1:]):
        for index in range(first + 1, last):
            times[index] = times[first] + (times[last] - times[first]) * (index - first) / (last - first)
    if [0, *times, 100] != sorted([0, *times, 100]):
        raise ContentError(place, "times are percentages that rise from 0 to 100")
    return [round(time / 100, 5) for time in times]


class _Reader:
    def __init__(self, palette):
        self._palette = palette
        self.sets = {}  # name -> clip name -> clip; a clip's tracks are keyed by (target, channel)

    def read_set(self, name, line):
        self.sets[name] = clips = {}
        for header in line.body():
            clip_name, *words = outline.words(header.text, header.place)
            if clip_name in clips:
                raise ContentError(header.place, f'the set has a clip "{clip_name}" already')
            clips[clip_name] = self._clip(name, words, header)

    def _clip(self, set_name, words, header):
        options = outline.settings(words[1:], header.place)
        if not words or options.keys() - {"loop", "like"} or _number(words[0], header.place) < _SHORTEST_CLIP:
            raise ContentError(header.place, 'expected "NAME SECONDS [loop] [like=CLIP]"')
        model = {"tracks": {}, "events": []}
        if "like" in options:
            model_set, _, model_name = options["like"].rpartition(".")
            if not (model := self.sets.get(model_set or set_name, {}).get(model_name)):
                raise ContentError(header.place, f'no earlier clip "{options["like"]}"')
        tracks, events = {}, []
        for line in header.body():
            targets, *rest = outline.words(line.text, line.place)
            if targets == "event" and len(rest) == 2:
                events.append({"time": _spread([_number(rest[0], line.place)], line.place)[0], "name": rest[1]})
                continue
            for track in self._tracks(rest, line.place):
                for target in targets.split(","):
                    tracks[target, track["channel"]] = {**track, "target": target, "place": line.place}
        inherited = {key: {**track, "place": None} for key, track in model["tracks"].items()}
        return {"length": float(words[0]), "loop": options.get("loop") == "true", "tracks": {**inherited, **tracks},
                "events": sorted(events, key=lambda event: event["time"]) or model["events"]}

    def _tracks(self, words, place):
        starts = [index for index, word in enumerate(words) if word in _PROPERTIES]
        if starts[:1] != [0]:
            raise ContentError(place, f"a target is followed by one of {', '.join(_PROPERTIES)}")
        for start, end in zip(starts, [*starts[1:], None]):
            yield from self._property(words[start], words[start + 1:end], place)

    def _property(self, name, words, place):
        channels, rest = _PROPERTIES[name]
        keys, extra, ease = [], {}, "step" if name in _STEPPED else "smooth"
        for word in words:
            if word in _EASES and name not in _STEPPED:
                ease = word
            elif (wave := _WAVE.fullmatch(word)) and name not in _STEPPED and "wave" not in extra:
                extra["wave"] = {"hops": wave[1] == "^", "amplitude": float(wave[2]), "cycles": float(wave[3] or 1),
                                 "delay": float(wave[4] or 0)}
            elif (key := _KEY.fullmatch(word)) and (key[3] is None or (key[3] in _EASES and name not in _STEPPED)):
                keys.append((key[1] and float(key[1]), self._values(name, key[2], extra, place), _EASES[key[3] or ease]))
            else:
                raise ContentError(place, f'"{word}" is no value of {name}')
        if not keys and not extra:
            raise ContentError(place, f"{name} has no value")
        if not keys or keys[0][0]:
            keys.insert(0, (0, [rest] * len(channels), "Step"))
        times = _spread([key[0] for key in keys], place)
        for index, channel in enumerate(channels):
            records = [{"time": time, "value": values[index], "ease": ease} for time, (_, values, ease) in zip(times, keys)]
            yield {"channel": channel, "keys": records, **extra}

    def _values(self, name, text, extra, place):
        """One number for each channel. A picture is an index into the track's list of them."""
        if name == "color":
            return self._palette.rgba(text, place)[:3]
        if name == "active":
            if text not in ("on", "off"):
                raise ContentError(place, f'active is "on" or "off", not "{text}"')
            return [int(text == "on")]
        if name == "sprite":
            pictures = extra.setdefault("pictures", [])
            if text != REST_PICTURE and text not in pictures:
                pictures.append(text)
            return [-1 if text == REST_PICTURE else pictures.index(text)]
        return [_number(text, place)] * 2


def _check_fit(track, rigs):
    """A misspelt name would otherwise pass for a part that these rigs do without."""
    target = track["target"]
    if track["channel"] in ("Z", "Fill"):
        raise ContentError(track["place"], "the parts of a rig have no z and no fill")
    if not any(bone["name"] == target for rig in rigs for bone in rig["bones"]):
        raise ContentError(track["place"], f'no rig that uses these clips has a part "{target}"')
    known = {picture for rig in rigs for part in rig["parts"] if rig["bones"][part["bone"]]["name"] == target
             for picture in part["pictures"]}
    if unknown := set(track.get("pictures", [])) - known:
        raise ContentError(track["place"], f'no rig that uses these clips has a swap "{min(unknown)}" of "{target}"')


def _track_record(project, track, rigs):
    record = {key: value for key, value in track.items() if key != "place"}
    sprites = [name for name in track.get("pictures", []) if "/" in name]
    if track["place"]:  # an inherited track is checked where it was written
        if rigs:
            _check_fit(track, rigs)
        for name in sprites:
            project.refer("sprite", name, track["place"])
    if sprites:
        record["pictures"] = [sprite_path(name) if name in sprites else name for name in track["pictures"]]
    return record


class Motions:
    """The clips of every set and rig, by name."""

    def __init__(self, project, sets):
        self._project = project
        self._clips = {("clips", name): clips for name, clips in sets.items()}

    def add_rig(self, rig):
        self._project.define("rig", rig["name"], rig["place"])
        for name in rig["clips"]:
            self._project.refer("clips", name, rig["place"])
        known = [name for name in rig["clips"] if ("clips", name) in self._clips]
        self._clips["rig", rig["name"]] = {key: clip for name in known for key, clip in self._clips["clips", name].items()}
        self._project.write_json(rig_path(rig["name"]), {"ppu": rig["ppu"], "bones": rig["bones"], "parts": rig["parts"],
                                                         "clips": [clips_path(name) for name in known]})

    def check_template(self, path, root):
        """Checks what a template plays and animates, and defines its clips as "path#clip" for the tables."""
        names = set()
        for node in root.walk():
            settings = [(key, *value) for component in node.components for key, value in component.settings.items()]
            sources = [(key, self._clips[key, text], place) for key, text, place in settings if (key, text) in self._clips]
            own = {name for _, clips, _ in sources for name in clips}
            names |= own
            for key, text, place in settings:
                if key == "play" and sources and text not in own:
                    raise ContentError(place, f'no clip "{text}" to play (there are {", ".join(sorted(own))})')
            for kind, clips, place in sources:
                targets = {target for clip in clips.values() for target, _ in clip["tracks"]} - {"."}
                if kind == "clips" and (missing := [name for name in targets if not node.follow(name.split("/"))]):
                    raise ContentError(place, f'the clips animate "{min(missing)}", which is not below "{node.name}"')
        for name in names:
            self._project.define("clip", f"{path}#{name}", root.place)


def build(project, palette, rigs):
    reader = _Reader(palette)
    for path in project.sources("clips", "*.clips"):
        with project.collecting_errors():
            for line in outline.expand(outline.read(project, path), {}):
                keyword, name = line.statement()
                if keyword != "clips" or not re.fullmatch(r"[\w/]+", name):
                    raise ContentError(line.place, 'expected "clips NAME"')
                project.define("clips", name, line.place)
                reader.read_set(name, line)

    motions = Motions(project, reader.sets)
    users = defaultdict(list)
    for rig in rigs:
        with project.collecting_errors():
            motions.add_rig(rig)
        for name in rig["clips"]:
            users[name].append(rig)
    for name, clips in reader.sets.items():
        with project.collecting_errors():
            project.write_json(clips_path(name), [
                {**clip, "name": clip_name, "tracks": [_track_record(project, t, users[name]) for t in clip["tracks"].values()]}
                for clip_name, clip in clips.items()])
    return motions
