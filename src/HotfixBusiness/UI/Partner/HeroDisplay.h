#pragma once

#include "HotfixCommon/Config/Tables.h"

#include <string>

// What the hero forms show alike.
namespace Vantor {

class Image;
class Label;

namespace HeroDisplay {

inline constexpr int kMaxStar = 25;

const cfg::Hero& Row(int heroId);
// A value as the attribute shows it: plain, or a ratio of ten-thousandths as "12.50%".
std::string AttributeText(int attributeType, double value);
std::string AttributeName(int attributeType);
// The names of the first three attributes of a star's owned effect, in "hero_text_033".
std::string OwnedEffectTitle(const cfg::Hero_Star& star);
// The quality frame, the face and the name of a hero.
void ShowFace(const cfg::Hero& hero, Ref<Image> frame, Ref<Image> icon, Ref<Label> name);

} // namespace HeroDisplay
} // namespace Vantor
