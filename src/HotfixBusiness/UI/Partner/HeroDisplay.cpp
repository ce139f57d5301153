/*
 * Turns config rows into the texts and pictures that the hero forms share. The functions keep no
 * state between calls, so a form may use them in any order.
 */
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"

#include "Engine/UI/Label.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

using SetSpriteExtensions::SetSpriteByName;

const cfg::Hero& HeroDisplay::Row(int heroId)
{
    return GameEntry::Tables().TbHero().Get(heroId);
}

std::string HeroDisplay::AttributeText(int attributeType, double value)
{
    return UIPartner_AttributeItem::ValueText(attributeType, value);
}

std::string HeroDisplay::AttributeName(int attributeType)
{
    return Localize(GameEntry::Tables().TbAttribute().Get(attributeType).Name);
}

std::string HeroDisplay::OwnedEffectTitle(const cfg::Hero_Star& star)
{
    const auto name = [&](size_t index) {
        // A star with fewer than three effects gives empty names for the rest, so the text still
        // gets its three arguments: two effects yield two names and "".
        return index < star.OwnedEffect.size() ? AttributeName(star.OwnedEffect[index].AttributeType) : std::string();
    };
    return Localize(LanguageKey::hero_text_033, name(0), name(1), name(2));
}

void HeroDisplay::ShowFace(const cfg::Hero& hero, Ref<Image> frame, Ref<Image> icon, Ref<Label> name)
{
    // Without a row for this quality in the hero family, the frame keeps the sprite it had.
    if (const auto quality = GameEntry::Tables().TbQuality().Get(hero.Quality, QualityFamily::kHero)) {
        SetSpriteByName(frame, "CommonFrame", quality->Frame);
    }
    SetSpriteByName(icon, "HeroIcon", hero.Head);
    // The name label may be null, for a caller that shows the face alone. The frame and the icon
    // are not checked here.
    if (name) {
        name->SetText(Localize(hero.Name));
    }
}

} // namespace Vantor
