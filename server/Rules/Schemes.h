#pragma once

#include "Messages/game/SchemeMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

// Heroes or cannons by the slot that they stand in.
using Slots = std::map<int, int>;

// 0 when it is not placed.
int SlotOf(const Slots& slots, int id);
void TakeOut(Slots& slots, int id);

// The client keeps its own choice of scheme, so a request edits the one that it names.
Scheme& SchemeNamed(Turn& turn, int index);
Scheme SchemeInUse(const Turn& turn);

::QuerySchemeResponse QueryScheme(Turn& turn, const ::QuerySchemeRequest& request);
void UseScheme(Turn& turn, const ::ChangeGameSchemeRequest& request);
void AttachEquipScheme(Turn& turn, const ::ChangeEquipSchemeRequest& request);
::ChangeSchemeNameResponse RenameScheme(Turn& turn, const ::ChangeSchemeNameRequest& request);

void PushSchemeList(Turn& turn);

// Lists the compendium levels of heroes or of cannons.
template <class List>
void DescribeSets(List& list, const std::map<int, int>& levels)
{
    for (const auto& [group, level] : levels) {
        auto& set = *list.Add();
        set.set_group(group);
        set.set_level(level);
    }
}

} // namespace Vantor::Server
