#pragma once

#include "server/Rules/Turn.h"

namespace Vantor::Server {

using Attribute = cfg::EAttributeType;

// The sum of one attribute over all sources, truncated.
int Total(const Turn& turn, Attribute attribute);

int64_t CombatPower(const cfg::Const_Type& weights, const AttributeValues& totals);

// Works the attributes out anew and sends the sources that have changed, with the combat power.
void UpdateAttributes(Turn& turn);

// The same after a change of the scheme in use, which also sends the sources that it feeds when they stay as they were.
void UpdateAttributesOfSchemeInUse(Turn& turn);

// Sends every source as it was last worked out.
void PushAttributeList(Turn& turn);

} // namespace Vantor::Server
