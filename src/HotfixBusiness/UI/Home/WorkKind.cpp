/*
 * Keeps the fixed table of what the work forms show for each type, and turns a worker's output
 * into text.
 */
#include "HotfixBusiness/UI/Home/WorkKind.h"

#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {

const WorkKind* WorkKind::Find(int type)
{
    using enum cfg::EAttributeType;
    static const std::array<WorkKind, 4> kKinds{{
        {"home_work_name_1", "home_work_name_11", "wt_bg_1", "item_icon_20010", FarmerWoodProduceSecond, 23},
        {"home_work_name_2", "home_work_name_12", "wt_bg_2", "item_icon_20009", FarmerBreadProduceSecond, 26},
        {"home_work_name_3", "home_work_name_13", "wt_bg_3", "item_icon_20011", FarmerPlankProduceSecond, 29},
        {"home_work_name_4", "home_work_name_14", "wt_bg_1", "item_icon_20012", std::nullopt, 32},
    }};
    // Types count from 1 and the array from 0: type 4 gives entry 3, while 0 and 5 give null. The
    // array is static, so callers may keep the pointer.
    return type >= 1 && type <= std::ssize(kKinds) ? &kKinds[type - 1] : nullptr;
}

std::string WorkKind::OutputText() const
{
    // The attribute is per second and the text per minute, so 0.5 is shown as 30.
    return outputPerSecond ? Localize(LanguageKey::Homework_Text_1001, HomeScene::Attribute(*outputPerSecond) * 60)
                           : "";
}

void SetWorkPhoto(Ref<Image> photo, const std::string& collection, const std::string& sprite, Vec2 size)
{
    photo->GetRect().SetSizeDelta(size);
    SetSpriteExtensions::SetSpriteByName(photo, collection, sprite);
}

} // namespace Vantor
