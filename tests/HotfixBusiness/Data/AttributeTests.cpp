/*
 * Checks how attributes pushed by the server are summed, weighed into combat power and turned into
 * text. The module tests send responses source by source and read the totals back from the module,
 * which keeps its state between pushes within a test. The text tests call static functions with
 * given values, so their results do not depend on earlier pushes. Ratios are held in
 * ten-thousandths throughout: 1000 stands for 0.1 or 10%.
 */
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/UI/Attributes/AttriItem.h"
#include "HotfixBusiness/UI/Attributes/EquipmentPreset_Item.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using enum cfg::EAttributeType;

// The weights of the game's tables: 1 for a hit point, 10 for a point of attack or defence, 3000 for a whole chance,
// and 1700 for the ten multipliers that count in full without any bonus.
constexpr double kPowerWithoutAttributes = 200 + 100 + 100 + 100 + 100 + 200 + 100 + 200 + 500 + 100;

class AttributeTest : public GameEntryTest {
protected:
    // Sends one source with its lines in the given order. A type may occur twice, and an empty
    // list clears that source.
    void Push(AttributeSourceType source, std::initializer_list<std::pair<cfg::EAttributeType, double>> lines)
    {
        AttributeListResponse response;
        SourceAttributeData& data = *response.add_mapsourceattributedata();
        data.set_source(source);
        for (const auto& [type, value] : lines) {
            AttributeData& line = *data.add_mapattribute();
            line.set_attributetype(static_cast<int>(type));
            line.set_value(value);
        }
        m_Attributes.OnAttributeListRes(response);
    }

    AttributeModule& m_Attributes = GetModule<AttributeModule>();
};

TEST_F(AttributeTest, SourcesAddUpAndThePowerWeighsEachTerm)
{
    EXPECT_EQ(m_Attributes.GetComputeCombatAttribute(), kPowerWithoutAttributes);

    Push(AST_Init, {{Hp, 1000}, {Atk, 100}, {Def, 50}});
    Push(AST_Equipment, {{Hp, 200}, {HpAdd, 1000}, {Atk, 20}});
    // The repeated NormalCrit counts as 500 in the total and not as 800, although different
    // sources do add up, as 1000 + 200 does for Hp.
    Push(AST_HeroBattle, {{AtkAdd, 2500}, {NormalCrit, 300}, {NormalCrit, 500}});

    EXPECT_EQ(m_Attributes.GetTotalAttributeDict(),
              (AttributeDict{{Hp, 1200}, {Atk, 120}, {Def, 50}, {HpAdd, 1000}, {AtkAdd, 2500}, {NormalCrit, 500}}));
    EXPECT_EQ(m_Attributes.GetEquipAttributeDict(), (AttributeDict{{Hp, 200}, {HpAdd, 1000}, {Atk, 20}}));
    EXPECT_EQ(m_Attributes.GetSourceAttributeList(AST_HeroBattle)->size(), 3) << "the repeated line is kept";
    // A ratio is returned as a fraction, 1000 as 0.1, while a plain value such as Hp comes back
    // unchanged.
    EXPECT_DOUBLE_EQ(m_Attributes.GetTotalAttribute(HpAdd), 0.1);
    EXPECT_EQ(m_Attributes.GetTotalAttribute(Hp), 1200);

    // 1200 x 1.1 + 10 x 120 x 1.25 + 10 x 50 + 3000 x 0.05 = 1320 + 1500 + 500 + 150
    EXPECT_DOUBLE_EQ(m_Attributes.GetComputeCombatAttribute(), 3470 + kPowerWithoutAttributes);

    // A push of one source leaves the others as they were.
    Push(AST_Equipment, {});
    // The 200 points and the 10% bonus of the equipment are both gone, so the hit points now count
    // with a factor of 1.
    EXPECT_EQ(m_Attributes.GetTotalAttribute(Hp), 1000);
    EXPECT_EQ(m_Attributes.GetTotalAttribute(AtkAdd), 0.25);
    EXPECT_TRUE(m_Attributes.GetEquipAttributeDict().empty());
    // 1000 + 10 x 100 x 1.25 + 500 + 150
    EXPECT_DOUBLE_EQ(m_Attributes.GetComputeCombatAttribute(), 2900 + kPowerWithoutAttributes);
}

TEST_F(AttributeTest, AllowancesCountInWholeUnits)
{
    Push(AST_Init, {{OffLineTime, 3'600'999}, {QuickFightNum, 2.9}});
    const cfg::Const_Type& constants = GameEntry::Tables().TbConst_Type();
    // The constant is added before the division by 1000, so the sum is cut only once. Below, 2.9
    // loses its fraction before its constant is added.
    EXPECT_EQ(m_Attributes.GetOfflineMaxTime(), (3'600'999 + constants.S1010) / 1000);
    EXPECT_EQ(m_Attributes.GetMainBattleSpeedUpCount(), 2 + constants.S2001);
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

// The attribute panel's lines: the value of each key, with the bonuses that multiply it, in the form of its group.
TEST(AttributeLineTest, EachKeyShowsItsFormulaInItsForm)
{
    using enum cfg::EAttributeType;
    // The number before the underscore picks the form, and a bonus without values shows its base,
    // 100% or 200% for critical damage. Bonuses multiply: 1000 and 500 give 1.1 x 1.05 = 115.5%,
    // and 1000 hit points become 1155. Speed 1.5 with 2000 gives 1.5 x 1.2 = 1.8. Fractions of a
    // plain value are cut, so 1234.9 shows 1234. A key that is not known in exactly this form and
    // spelling, such as 2_Hp or 1_hp, gives an empty text.
    const struct {
        std::string_view key;
        AttributeDict values;
        std::string_view text;
    } cases[] = {
        {"1_Hp", {}, "0"},
        {"1_AtkSpeed", {}, "0"},
        {"2_HpAdd", {}, "100%"},
        {"2_NormalCritDmg", {}, "200%"},
        {"2_NormalCrit", {}, "0%"},
        {"2_Dodge", {}, "0%"},
        {"1_Hp", {{Hp, 2500000}}, "2500.0K"},
        {"1_Hp", {{Hp, 1234.9}}, "1234"},
        {"2_Dodge", {{Dodge, 1550}}, "15.5%"},
        {"2_Dodge", {{Dodge, 1500}}, "15%"},
        {"3_AtkSpeed", {{AtkSpeed, 1.5}, {AtkSpeedAdd, 2000}}, "1.8"},
        {"2_AtkSpeedAdd", {{AtkSpeed, 1.5}, {AtkSpeedAdd, 2000}}, "120%"},
        {"2_HpAdd", {{HpAdd, 1000}, {HpAddOverall, 500}}, "115.5%"},
        {"3_Hp", {{Hp, 1000}, {HpAdd, 1000}, {HpAddOverall, 500}}, "1155"},
        {"2_NormalCrit", {{NormalCrit, 500}, {NormalCritOverall, 1000}}, "5.5%"},
        {"2_NormalCritDmg", {{NormalCritDmgAdd, 5000}}, "300%"},
        {"2_BossDmg", {{BossDmgAdd, 250}}, "2.5%"},
        {"2_Hp", {{Hp, 100}}, ""},
        {"1_hp", {{Hp, 100}}, ""},
    };
    for (const auto& [key, values, text] : cases) {
        EXPECT_EQ(AttriItem::GetValByType(key, values), text) << key;
    }
}

// The level list always shows two decimals of a ratio, the battle list only the digits needed.
TEST_F(AttributeTest, AttributeLinesShowRatiosRoundedHalfToEven)
{
    const int ratio = static_cast<int>(cfg::EAttributeType::HpAdd);
    const int plain = static_cast<int>(cfg::EAttributeType::Hp);
    // Two values lie exactly between two hundredths of a percent: 2500.5 is 25.005% and goes down
    // to the even 25.00, while 2501.5 is 25.015% and goes up to the even 25.02. Plain values get
    // neither a percent sign nor added zeros.
    const struct {
        int type;
        double value;
        std::string_view level, battle;
    } cases[] = {
        {ratio, 1550, "15.50%", "15.5%"}, {ratio, 2500.5, "25.00%", "25%"}, {ratio, 2501.5, "25.02%", "25.02%"},
        {plain, 120, "120", "120"},       {plain, 120.5, "120.5", "120.5"},
    };
    for (const auto& [type, value, level, battle] : cases) {
        EXPECT_EQ(EquipmentPreset_Item::LevelValueText(type, value), level) << value;
        EXPECT_EQ(EquipmentPreset_Item::BattleValueText(type, value), battle) << value;
    }
}

} // namespace
} // namespace Vantor
