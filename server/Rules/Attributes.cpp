/*
 * Works out a player's attributes from the player's state and the tables, kept apart by source:
 * level, equipment, line-up, hero and cannon collections, buildings. Update computes all sources
 * anew, compares them with the copy stored in the player, sends those that differ and then derives
 * the combat power from the sum. Total and PushAttributeList read the stored copy, so they reflect
 * the last update: after changing anything that grants attributes, call UpdateAttributes before
 * relying on either.
 */
#include "server/Rules/Attributes.h"

#include <cmath>

#include "Messages/game/AttributeMessage.pb.h"
#include "server/Rules/Schemes.h"

namespace Vantor::Server {
namespace {

using Sources = std::map<int, AttributeValues>;

// A row that a save names may be gone from newer tables; it then grants nothing.
template <class RowPointer, class List>
void Add(AttributeValues& values, RowPointer row, List list)
{
    if (row) {
        // The member pointer lets one template serve rows of different tables. Bonuses of the same
        // type add up.
        for (const cfg::ModifyAttribute& bonus : (*row).*list) {
            values[bonus.AttributeType] += bonus.AttributeVal;
        }
    }
}

AttributeValues FromStartAndBuildings(const Turn& turn)
{
    AttributeValues values;
    for (const auto& row : turn.tables.TbAttribute().DataList()) {
        // Attributes that start at zero are left out, so the source lists only what it grants.
        if (row.InitialValue != 0) {
            values[row.ID] = row.InitialValue;
        }
    }
    for (const auto& [id, paid] : turn.player.home.buildings) {
        Add(values, turn.tables.TbHome_Build().GetOrDefault(id), &cfg::Home_Build::BuildAttri);
    }
    return values;
}

AttributeValues FromLevel(const Turn& turn)
{
    AttributeValues values;
    if (const auto row = turn.tables.TbPlay_Level().GetOrDefault(turn.SmallNumber(Key::NIT_Level))) {
        for (size_t i = 0; i < row->Type.size(); ++i) {
            // Type and Value are parallel lists; at() throws if Value is the shorter one.
            values[row->Type[i]] += row->Value.at(i);
        }
    }
    return values;
}

AttributeValues FromEquipment(const Turn& turn)
{
    AttributeValues values;
    const int equipScheme = SchemeInUse(turn).equipScheme;
    for (const auto& [uid, piece] : turn.player.pieces) {
        // A piece records one scheme in wornIn, so pieces worn in another scheme, or in none, add
        // nothing.
        if (piece.wornIn == equipScheme) {
            for (const auto& [id, value] : piece.lines) {
                values[id] += value;
            }
        }
    }
    return values;
}

AttributeValues FromLineUp(const Turn& turn)
{
    AttributeValues values;
    for (const auto& [position, id] : SchemeInUse(turn).heroes) {
        // Throws if the line-up names a hero that the player does not own.
        const Hero& hero = turn.player.heroes.at(id);
        Add(values, turn.tables.TbHero_Level().Get(id, hero.level), &cfg::Hero_Level::Attri);
        // The reward belongs to the breakthrough that led to the stage: stage 3 reads row 2. A
        // stage without such a row adds nothing.
        Add(values, turn.tables.TbBreakthrough().GetOrDefault(hero.stage - 1), &cfg::Breakthrough::AttrReward);
        // This effect needs the hero in the line-up. AllSources adds the OwnedEffect of the same
        // row for each hero owned, so a deployed hero counts in both sources.
        Add(values, turn.tables.TbHero_Star().Get(id, hero.star), &cfg::Hero_Star::DeploymentEffect);
    }
    return values;
}

AttributeValues FromHeroSets(const Turn& turn)
{
    AttributeValues values;
    for (const auto& [group, level] : turn.player.heroSets) {
        Add(values, turn.tables.TbCompendium().Get(group, level), &cfg::Compendium::Attri);
    }
    // This table alone holds whole percent.
    constexpr int kPercentageType = 1;
    // Scales once, after the groups are summed: 5 percent becomes 5 * 100 = 500 ten-thousandths,
    // the unit that CombatPower divides by. Attributes of other value types stay as they are.
    for (auto& [id, value] : values) {
        if (turn.tables.TbAttribute().Get(id).ValueType == kPercentageType) {
            value *= kTenThousand / 100;
        }
    }
    return values;
}

Sources AllSources(const Turn& turn)
{
    // A source that grants nothing still has an entry. When its last bonus goes, Update sees the
    // empty values differ from the stored ones and sends the source without lines.
    Sources sources = {
        {AST_PlayerLevel, FromLevel(turn)}, {AST_Equipment, FromEquipment(turn)},     {AST_Hero, {}},
        {AST_HeroBattle, FromLineUp(turn)}, {AST_HeroCompendium, FromHeroSets(turn)}, {AST_SideCannon, {}},
        {AST_SideCannonCompendium, {}},     {AST_Init, FromStartAndBuildings(turn)},
    };
    for (const auto& [id, hero] : turn.player.heroes) {
        Add(sources[AST_Hero], turn.tables.TbHero_Star().Get(id, hero.star), &cfg::Hero_Star::OwnedEffect);
    }
    for (const auto& [id, cannon] : turn.player.cannons) {
        Add(sources[AST_SideCannon], turn.tables.TbSide_Cannon_Level().Get(id, cannon.level),
            &cfg::Side_Cannon_Level::Attri);
    }
    for (const auto& [group, level] : turn.player.cannonSets) {
        Add(sources[AST_SideCannonCompendium], turn.tables.TbCompendium_Side_Cannon().Get(group, level),
            &cfg::Compendium_Side_Cannon::Attribute);
    }
    return sources;
}

void PushSources(Turn& turn, const Sources& sources)
{
    ::AttributeListResponse push;
    for (const auto& [source, values] : sources) {
        auto& entry = *push.add_mapsourceattributedata();
        entry.set_source(source);
        for (const auto& [id, value] : values) {
            auto& line = *entry.add_mapattribute();
            line.set_attributetype(id);
            line.set_value(value);
        }
    }
    turn.Push(MID::AttributeListRes, push);
}

} // namespace

int Total(const Turn& turn, Attribute attribute)
{
    double total = 0;
    for (const auto& [source, values] : turn.player.attributes) {
        total += ValueOr(values, static_cast<int>(attribute));
    }
    // Clamped before the cast, because converting a double that is out of range for int is
    // undefined. A negative sum gives 0, and 12.9 gives 12.
    return static_cast<int>(std::clamp<double>(total, 0, std::numeric_limits<int>::max()));
}

// The formula by which the client compares equipment, so that "stronger" and the number shown agree.
int64_t CombatPower(const cfg::Const_Type& weights, const AttributeValues& totals)
{
    using enum Attribute;
    const auto value = [&](Attribute id) { return ValueOr(totals, static_cast<int>(id)); };
    const auto ratio = [&](Attribute id) { return value(id) / kTenThousand; };
    // Multiplies (1 + ratio) over its arguments. With Hp 200, HpAdd 1000 and HpAddOverall 500, the
    // first term is 200 * 1.1 * 1.05 = 231 before its weight. A factor without any bonus is 1, not
    // 0, so a term made of factors alone adds its full weight even then.
    const auto factor = [&](auto... ids) { return ((1 + ratio(ids)) * ...); };
    const std::pair<double, float> terms[] = {
        {value(Hp) * factor(HpAdd, HpAddOverall), weights.CHp},
        {value(Atk) * factor(AtkAdd, AtkAddOverall), weights.CAtk},
        {value(Def) * factor(DefAdd, DefAddOverall), weights.CDef},
        {factor(NormalDmgAdd, NormalDmgAddOverall), weights.CNormalDmg},
        {factor(ComboDmgAdd, ComboDmgAddOverall), weights.CComboDmg},
        {factor(CntDmgAdd, CntDmgAddOverall), weights.CCntDmg},
        {ratio(NormalDmgReduce), weights.CNormalDmgReduce},
        {ratio(ComboDmgReduce), weights.CComboDmgReduce},
        {ratio(CntDmgReduce), weights.CCntDmgReduce},
        {ratio(DmgReduce), weights.CDmgReduce},
        {ratio(Cnt), weights.CCnt},
        {ratio(CntAnti), weights.CCntAnti},
        {ratio(NormalCrit) * factor(NormalCritOverall), weights.CNormalCrit},
        {factor(NormalCritDmgAdd, NormalCritDmgAddOverall), weights.CNormalCritDmg},
        {factor(NormalCritAntiAdd, NormalCritAntiAddOverall), weights.CNormalCritAnti},
        {ratio(Stun), weights.CStun},
        {ratio(StunAnti), weights.CStunAnti},
        {ratio(Dodge), weights.CDodge},
        {ratio(DodgeAnti), weights.CDodgeAnti},
        {ratio(CannonDodgeAnti), weights.CCannonDodgeAnti},
        {factor(SkillDmgAdd, SkillDmgAddOverall), weights.CSkillDmg},
        {ratio(SkillCrit) * factor(SkillCritOverall), weights.CSkillCrit},
        {factor(SkillCritDmgAdd, SkillCritDmgAddOverall), weights.CSkillCritDmg},
        {ratio(SkillDmgReduce), weights.CSkillDmgReduce},
        {factor(CannonDmgAdd, CannonDmgAddOverall), weights.CCannonDmg},
        {factor(CannonCrit, CannonCritOverall), weights.CCannonCrit},
        {factor(CannonCritDmgAdd, CannonCritDmgAddOverall), weights.CCannonCritDmg},
        {ratio(CannonDmgReduce), weights.CCannonDmgReduce},
        {ratio(BossDmgAdd), weights.CBossDmg},
        {ratio(BeBossDmgReduce), weights.CBeBossDmgReduce},
        {ratio(HpStealChance), weights.CHpStealChance},
        {ratio(HpStealPercent), weights.CHpStealPercent},
        {ratio(Combo), weights.CCombo},
        {ratio(ComboAnti), weights.CComboAnti},
        {factor(HpRec, HpRecAdd), weights.CHpRec},
    };
    double power = 0;
    for (const auto& [term, weight] : terms) {
        power += term * weight;
    }
    // Rounded once, after the sum, so the fractions of single terms are not lost.
    return std::llround(power);
}

namespace {

void Update(Turn& turn, std::initializer_list<int> alwaysSent)
{
    Sources changed;
    AttributeValues totals;
    for (const auto& [source, values] : AllSources(turn)) {
        // Every source goes into the totals, changed or not, since the combat power depends on the
        // whole sum.
        for (const auto& [id, value] : values) {
            totals[id] += value;
        }
        // A source not stored before starts out empty here, so it is sent only if it grants
        // something or is in alwaysSent.
        if (AttributeValues& known = turn.player.attributes[source];
            known != values || std::ranges::find(alwaysSent, source) != alwaysSent.end()) {
            // Stores the new values and notes them for the push in one step, so the stored copy
            // matches what is sent.
            changed[source] = known = values;
        }
    }
    if (!changed.empty()) {
        PushSources(turn, changed);
    }
    // Checked apart from the push, so a forced push of unchanged sources does not send the same
    // power again.
    if (const int64_t power = CombatPower(turn.constants, totals); power != turn.Number(Key::NIT_CombatPower)) {
        turn.SetNumbers({{Key::NIT_CombatPower, power}});
    }
}

} // namespace

void UpdateAttributes(Turn& turn)
{
    Update(turn, {});
}

void UpdateAttributesOfSchemeInUse(Turn& turn)
{
    // These are the two sources worked out from SchemeInUse.
    Update(turn, {AST_Equipment, AST_HeroBattle});
}

void PushAttributeList(Turn& turn)
{
    PushSources(turn, turn.player.attributes);
}

} // namespace Vantor::Server
