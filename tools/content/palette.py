"""The game's named colours, and the darker and lighter tones derived from them."""

import colorsys
import re

from . import outline
from .project import ContentError

_COLOR = re.compile(r"(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|[a-z]\w*)((?:\.(?:dark|light))*)(?:/(\d+(?:\.\d+)?))?")
_SHADOW_HUE = 0.72
_SUNLIGHT_HUE = 0.15


def _turn_hue(hue, target, most):
    distance = (target - hue + 0.5) % 1 - 0.5
    return (hue + max(-most, min(most, distance))) % 1


def _tone(rgb, tone):
    """Shadows lean to violet and lights to yellow, which keeps both lively."""
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
    if saturation < 0.02:
        hue = 0.62
    if tone == "dark":
        return colorsys.hsv_to_rgb(_turn_hue(hue, _SHADOW_HUE, 0.014), saturation + (1 - saturation) * 0.14, value * 0.82)
    return colorsys.hsv_to_rgb(_turn_hue(hue, _SUNLIGHT_HUE, 0.018), saturation * 0.66, min(1, value * 1.06 + 0.09))


class Palette:
    def __init__(self, project):
        self._colors = {}
        for line in outline.read(project, project.content / "palette.txt"):
            name, color = line.statement()
            self._colors[name] = self.rgba(color, line.place)[:3]

    def rgba(self, text, place):
        """Reads "wood", "wood.dark", "#80c0ff.light" or "ink/40" (40% opaque) as four numbers from 0 to 1."""
        match = _COLOR.fullmatch(text)
        if not match or not (match[1][0] == "#" or match[1] in self._colors):
            raise ContentError(place, f'unknown colour "{text}" (see content/palette.txt)')
        base, tones, percent = match.groups()
        if base[0] == "#":
            digits = base[1:] if len(base) == 7 else "".join(digit * 2 for digit in base[1:])
            rgb = [byte / 255 for byte in bytes.fromhex(digits)]
        else:
            rgb = self._colors[base]
        for tone in tones.split(".")[1:]:
            rgb = _tone(rgb, tone)
        return [round(channel, 4) for channel in (*rgb, min(1, float(percent or 100) / 100))]

    def css(self, text, place):
        *rgb, alpha = self.rgba(text, place)
        return "rgba({},{},{},{})".format(*(round(channel * 255) for channel in rgb), alpha)

    def hex(self, text, place):
        """As "#rrggbb", or "#rrggbbaa" if the colour is not opaque."""
        channels = bytes(round(channel * 255) for channel in self.rgba(text, place))
        return "#" + (channels[:3] if channels[3] == 255 else channels).hex()
