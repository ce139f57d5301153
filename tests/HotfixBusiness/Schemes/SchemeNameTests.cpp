#include "HotfixBusiness/LanguageKey.h"
#include "HotfixBusiness/UI/Scheme/SchemeNames.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using SchemeNameTest = GameEntryTest;

// A name takes at most 8 bytes as the Chinese encoding counts them: a Latin letter one, a Chinese character two.
TEST_F(SchemeNameTest, ANameIsRefusedWhenEmptyTooLongOrBanned)
{
    const std::string tooLong = Localize(LanguageKey::Show_Text_10052);
    const std::string banned = Localize(LanguageKey::Show_Text_10055) + "，" + Localize(LanguageKey::Show_Text_10056);
    const struct {
        std::string_view name;
        std::string objection;
    } cases[] = {
        {"", Localize(LanguageKey::Show_Text_10051)},
        {"abcdefgh", ""},
        {"abcdefghi", tooLong},
        {"舰队一号", ""},
        {"舰队一号二", tooLong},
        {"ab舰队一", ""},
        {"ab舰队一号", tooLong},
        {"myadmins", banned},
        {"管理员", banned},
        {"aDMIN", ""},
        {"admi", ""},
    };
    for (const auto& [name, objection] : cases) {
        EXPECT_EQ(SchemeNames::Objection(name), objection) << name;
    }
}

} // namespace
} // namespace Vantor
