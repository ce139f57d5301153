#pragma once

#include <string>

// What schemes are called, and may be called. A scheme without a name of its own has a numbered one.
namespace Vantor::SchemeNames {

std::string OfLineUp(int index);
std::string OfEquipment(int equipIndex);
// Of the equipment scheme that the current line-up scheme uses.
std::string OfCurrentEquipment();

// What to tell the player of a name that cannot be given; empty for a good one.
std::string Objection(std::string_view name);

} // namespace Vantor::SchemeNames
