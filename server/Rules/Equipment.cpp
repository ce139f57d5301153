/*
 * Makes equipment pieces from furnace openings and lets the player wear, take off and sell them.
 * Pieces live in the player's map under a growing uid; a piece points to a table row for its type
 * and level but carries its own quality and rolled lines. Its wornIn is 0 while unworn and
 * otherwise the number of the scheme that wears it, and wearing, taking off and selling are
 * allowed or refused by that field.
 */
#include "server/Rules/Equipment.h"

#include <cmath>
#include <numeric>

#include "server/Rules/Items.h"
#include "server/Rules/Tasks.h"

namespace Vantor::Server {
namespace {

// Many times what the client's largest opening makes; it keeps the equipment list within one packet.
constexpr int kMaxPieces = 2000;
// Applies to the steps above quality 1: quality 4 multiplies a roll by 1 + 0.2 * 3 = 1.6.
constexpr double kBonusPerQuality = 0.2;
// Quality 3 and 4 bring one advanced line, quality 5 and above a second.
constexpr std::array kQualitiesForAdvancedLines = {3, 5};

void Describe(::EquipInfo& info, int uid, const Piece& piece)
{
    info.set_uid(uid);
    info.set_cfgid(piece.rowId);
    info.set_quality(piece.quality);
    info.set_schemeid(piece.wornIn);
    for (const auto& [id, value] : piece.lines) {
        auto& line = *info.add_mapattr();
        line.set_type(id);
        line.set_value(value);
    }
}

const cfg::Item_Equip& RowOf(const Turn& turn, const Piece& piece)
{
    return turn.tables.TbItem_Equip().Get(piece.rowId);
}

// The rows of the highest equipment level that the player has reached.
std::vector<const cfg::Item_Equip*> RowsForPlayerLevel(const Turn& turn)
{
    std::map<int64_t, std::vector<const cfg::Item_Equip*>> byLevel;
    for (const auto& row : turn.tables.TbItem_Equip().DataList()) {
        byLevel[row.Lev].push_back(&row);
    }
    Require(!byLevel.empty(), Status::Locked);
    // The entry before the first level above the player's is the highest one reached: with levels
    // 1, 10 and 20, a player at 15 gets the rows of level 10. A player below the lowest level gets
    // the lowest, since there is nothing before the first entry.
    const auto above = byLevel.upper_bound(turn.Number(Key::NIT_Level));
    return (above == byLevel.begin() ? above : std::prev(above))->second;
}

Piece Forge(Dice& dice, const cfg::Item_Equip& row, int quality)
{
    Piece piece{.rowId = row.Id, .quality = quality};
    const auto roll = [&](double min, double max) {
        // Scaled by quality, rounded to a whole number and kept at 1 or more: 12.4 at quality 3
        // becomes 12.4 * 1.4 = 17.36, so 17.
        return std::max(1.0, std::round(dice.Between(min, max) * (1 + kBonusPerQuality * (quality - 1))));
    };
    for (size_t i = 0; i < row.AttributeBaseType.size(); ++i) {
        piece.lines[row.AttributeBaseType[i]] = roll(row.VarBaseMin.at(i), row.VarBaseMax.at(i));
    }
    // Holds the indexes of the advanced lines not yet drawn. A drawn one is erased, so the second
    // draw cannot repeat it, and a row with a single advanced line gives just that one.
    std::vector<size_t> unused(row.AttributeAdvType.size());
    std::iota(unused.begin(), unused.end(), 0);
    for (const int needed : kQualitiesForAdvancedLines) {
        if (quality >= needed && !unused.empty()) {
            const size_t i = unused[dice.Range(0, std::ssize(unused))];
            std::erase(unused, i);
            piece.lines[row.AttributeAdvType[i]] = roll(row.VarAdvMin.at(i), row.VarAdvMax.at(i));
        }
    }
    return piece;
}

const cfg::Equip_Sell& PriceOf(const Turn& turn, const Piece& piece)
{
    const int level = RowOf(turn, piece).Lev;
    for (const auto& row : turn.tables.TbEquip_Sell().DataList()) {
        if (row.Lev == level && row.Quitly == piece.quality) {
            return row;
        }
    }
    // A price missing from the tables raises an error that names the level and quality, and not a
    // Refusal.
    throw std::runtime_error(fmt::format("TbEquip_Sell lacks level {}, quality {}", level, piece.quality));
}

} // namespace

::OpenChestResponse OpenFurnace(Turn& turn, const ::OpenChestRequest& request)
{
    Player& player = turn.player;
    // Compares with the room left: with 1990 pieces held, at most 10 can be opened, and at 2000
    // none.
    Require(request.count() >= 1 && request.count() <= kMaxPieces - std::ssize(player.pieces));
    Pay(turn, {{turn.constants.S1011, request.count()}});

    const auto& furnace = turn.tables.TbFurnace_Lev().Get(turn.SmallNumber(Key::NIT_FurnaceLevel));
    const auto rows = RowsForPlayerLevel(turn);
    Dice& dice = turn.world.dice;
    Goods drops;
    for (int i = 0; i < request.count(); ++i) {
        // Pick returns an index from 0 while quality starts at 1, so the first weight belongs to
        // quality 1.
        const int quality = static_cast<int>(dice.Pick(furnace.QualityChance)) + 1;
        // The last uid is kept on the player and not derived from the map, so selling the newest
        // piece does not free its uid for another.
        player.pieces[++player.lastPieceUid] = Forge(dice, *rows[dice.Range(0, std::ssize(rows))], quality);
        RollDrops(dice, furnace.DropItem, drops);
    }
    Grant(turn, Merged(drops), Reason::FurnaceOpenChest);
    CountBehavior(turn, Behavior::OpenFurnace, request.count());

    // The reply replaces the client's unworn pieces, so it also brings back any that the client has lost track of.
    ::OpenChestResponse reply;
    for (const auto& [uid, piece] : player.pieces) {
        if (piece.wornIn == 0) {
            Describe(*reply.add_mapequip(), uid, piece);
        }
    }
    return reply;
}

::WearEquipResponse WearPiece(Turn& turn, const ::WearEquipRequest& request)
{
    Piece& piece = Owned(turn.player.pieces, request.uid());
    // Schemes count from 1, because 0 in wornIn means unworn; the length of S1038 is their number.
    Require(request.schemeid() >= 1 && request.schemeid() <= std::ssize(turn.constants.S1038));
    Require(piece.wornIn == 0, Status::AlreadyDone);
    // A scheme wears one piece of a type, so the present one gives way. The new piece is still
    // unworn at this point, so the loop cannot touch it.
    for (auto& [uid, other] : turn.player.pieces) {
        if (other.wornIn == request.schemeid() && RowOf(turn, other).Type == RowOf(turn, piece).Type) {
            other.wornIn = 0;
        }
    }
    piece.wornIn = request.schemeid();
    CountBehavior(turn, Behavior::WearPiece);

    ::WearEquipResponse reply;
    Describe(*reply.mutable_equip(), request.uid(), piece);
    return reply;
}

::TakeOffEquipResponse TakeOffPiece(Turn& turn, const ::TakeOffEquipRequest& request)
{
    Piece& piece = Owned(turn.player.pieces, request.uid());
    Require(piece.wornIn != 0, Status::AlreadyDone);
    piece.wornIn = 0;

    ::TakeOffEquipResponse reply;
    Describe(*reply.mutable_equip(), request.uid(), piece);
    return reply;
}

::EquipSellResponse SellPieces(Turn& turn, const ::EquipSellRequest& request)
{
    Require(request.vecid_size() > 0);
    int64_t coins = 0, experience = 0;
    for (const int uid : request.vecid()) {
        const Piece& piece = Owned(turn.player.pieces, uid);
        Require(piece.wornIn == 0);
        const auto& price = PriceOf(turn, piece);
        coins += price.Coin;
        experience += price.Exp;
        // Erased last, as `piece` refers into the map. It happens inside the loop so that a uid
        // sent twice is no longer owned the second time and cannot be paid for again.
        turn.player.pieces.erase(uid);
    }
    Grant(turn, {{kCoins, coins}, {kExperience, experience}}, Reason::Null);
    CountBehavior(turn, Behavior::SellPiece, request.vecid_size());

    ::EquipSellResponse reply;
    // The sums are 64 bits wide and go through Saturated for the reply alone; the grant above
    // takes them in full.
    reply.set_money(Saturated(coins));
    reply.set_exp(Saturated(experience));
    return reply;
}

void PushEquipmentList(Turn& turn)
{
    ::EquipListResponse push;
    for (const auto& [uid, piece] : turn.player.pieces) {
        Describe(*push.add_mapequip(), uid, piece);
    }
    for (int index = 1; index <= std::ssize(turn.constants.S1038); ++index) {
        push.add_mapequipscheme()->set_index(index);
    }
    turn.Push(MID::EquipListRes, push);
}

} // namespace Vantor::Server
