#pragma once

#include "Engine/UI/Image.h"
#include "HotfixCommon/Config/Tables.h"

#include <optional>

namespace Vantor {

// How the work forms show one type of Home_Work.
struct WorkKind {
    // Null for a type that the forms do not know.
    static const WorkKind* Find(int type);

    // What a peasant makes in a minute; empty for ore.
    std::string OutputText() const;

    std::string titleKey;
    std::string managerKey;
    std::string background; // of the collection "Home"
    std::string outputIcon; // of "UIGoods"
    std::optional<cfg::EAttributeType> outputPerSecond;
    int firstLockRow; // the first of the three rows whose conditions the card's locks tell
};

// Shows a worker, a free place or a lock, each at its own size.
void SetWorkPhoto(Ref<Image> photo, const std::string& collection, const std::string& sprite, Vec2 size);

} // namespace Vantor
