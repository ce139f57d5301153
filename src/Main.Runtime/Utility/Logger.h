/*
 * Declares a palette of named colours and a set of logging and drawing calls with empty bodies, so
 * that callers compile and run while nothing is printed or drawn. The functions hold no state and
 * need no set-up. Their arguments are still evaluated at the call, so a message that is costly to
 * build keeps its cost.
 */
#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

namespace Vantor {

// Named colours of log lines, as 24-bit RGB.
enum class ColorType {
    // Red is in the highest byte, then green, then blue: coral, 0xFF7F50, is red 255, green 127
    // and blue 80. There is no alpha byte.
    aquamarine = 0x7FFFD4,
    beige = 0xF5F5DC,
    // Being 0, this is also what a value-initialised ColorType{} holds.
    black = 0x000000,
    blue = 0x0000FF,
    blueviolet = 0x8A2BE2,
    brown = 0xA52A2A,
    cadetblue = 0x5F9EA0,
    chartreuse = 0x7FFF00,
    chocolate = 0xD2691E,
    coral = 0xFF7F50,
    cornflowerblue = 0x6495ED,
    cyan = 0x00FFFF,
    firebrick = 0xB22222,
    forestgreen = 0x228B22,
    gold = 0xFFD700,
    goldenrod = 0xDAA520,
    gray = 0x808080,
    green = 0x008000,
    greenyellow = 0xADFF2F,
    hotpink = 0xFF69B4,
    indianred = 0xCD5C5C,
    khaki = 0xF0E68C,
    lawngreen = 0x7CFC00,
    limegreen = 0x32CD32,
    magenta = 0xFF00FF,
    maroon = 0x800000,
    navy = 0x000080,
    orange = 0xFFA500,
    orangered = 0xFF4500,
    orchid = 0xDA70D6,
    palegoldenrod = 0xEEE8AA,
    palegreen = 0x98FB98,
    palevioletred = 0xDB7093,
    papayawhip = 0xFFEFD5,
    peachpuff = 0xFFDAB9,
    peru = 0xCD853F,
    pink = 0xFFC0CB,
    plum = 0xDDA0DD,
    powderblue = 0xB0E0E6,
    purple = 0x800080,
    red = 0xFF0000,
    rosybrown = 0xBC8F8F,
    royalblue = 0x4169E1,
    saddlebrown = 0x8B4513,
    salmon = 0xFA8072,
    sandybrown = 0xF4A460,
    seagreen = 0x2E8B57,
    seashell = 0xFFF5EE,
    sienna = 0xA0522D,
    skyblue = 0x87CEEB,
    slateblue = 0x6A5ACD,
    slategray = 0x708090,
    snow = 0xFFFAFA,
    springgreen = 0x00FF7F,
    steelblue = 0x4682B4,
    // The enum is scoped, so this name does not collide with the maths function tan.
    tan = 0xD2B48C,
    thistle = 0xD8BFD8,
    tomato = 0xFF6347,
    turquoise = 0x40E0D0,
    violet = 0xEE82EE,
    wheat = 0xF5DEB3,
    whitesmoke = 0xF5F5F5,
    white = 0xFFFFFF,
    yellow = 0xFFFF00,
    yellowgreen = 0x9ACD32,
};

// The game's diagnostic logger. Its output is switched off: what must be seen goes to the platform's Log.
namespace Logger {

// Being inline, these definitions may be included by several source files without a clash at link
// time.
inline void Debug(std::string_view message) {}
inline void Info(std::string_view message) {}
inline void Warning(std::string_view message) {}
inline void Error(std::string_view message) {}
inline void Fatal(std::string_view message) {}
inline void LogBigWorld(std::string_view message) {}
inline void ColorInfo(Color color, std::string_view message) {}
inline void ColorInfo(ColorType color, std::string_view message) {}
inline void ProtoColorInfo(ColorType color, int protocolId, std::string_view message) {}

// Only a development tool would show these; the game's own screen never does.
inline void DrawLine(float startX, float startY, float startZ, float endX, float endY, float endZ, Color color) {}
// Takes a direction where DrawLine takes an end point.
inline void DrawRay(float startX, float startY, float startZ, float dirX, float dirY, float dirZ, Color color) {}

} // namespace Logger
} // namespace Vantor
