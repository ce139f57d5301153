#pragma once

#include "Engine/UI/Image.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "Main.Runtime/Widgets/UIButtonSuper.h"

// What all cells and forms of the side cannons show, and do, alike.
namespace Vantor::CannonDisplay {

// The values of Side_Cannon.Type that can be collected.
constexpr int kCannon = 1;
constexpr int kIntensifier = 2;

const cfg::Side_Cannon& Row(int id);
const cfg::Side_Cannon_Level& LevelRow(int id, int level);

// "Lv.3", or "MAX" at the last level.
std::string LevelText(int id, int level);
// "3/5", the first in red while it falls short.
std::string HeldOfNeeded(int64_t held, int64_t needed);

// The images of a cannon's icon.
struct Face {
    void Show(const cfg::Side_Cannon& cannon) const;
    void SetTextInfoColor(int type) const;

    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Image> badge;
    Ref<Image> badgeOverlay;
};

enum class MountResult { Requested, AllSlotsTaken, NoSlotUnlocked };

// Asks for the cannon to go into the first free, unlocked slot of its type.
MountResult Mount(int id);
// False, and no request, if it stands in no slot.
bool TakeOff(int id);

} // namespace Vantor::CannonDisplay
