/*
 * Edits and describes the player's line-up schemes, which are numbered from 1. The length of S1008
 * sets how many there are, and its entries the player level that each one needs. A scheme gets a
 * record only when it is first edited; until then reads fall back on a default Scheme. Requests
 * change the records through SchemeNamed, while other rules read the active line-up through
 * SchemeInUse.
 */
#include "server/Rules/Schemes.h"

#include "server/Rules/Attributes.h"

namespace Vantor::Server {
namespace {

constexpr int kMaxNameWidth = 8;

// `levels` holds the player level that each scheme needs.
void RequireOpen(const Turn& turn, const std::vector<int>& levels, int index)
{
    // The range check must come first, as it guards the access to levels[index - 1] below.
    Require(index >= 1 && index <= std::ssize(levels));
    Require(turn.Number(Key::NIT_Level) >= levels[index - 1], Status::Locked);
}

// An ASCII character counts one and any other two.
int WidthOf(std::string_view utf8)
{
    constexpr unsigned char kFirstNonAscii = 0x80, kFirstLeadByte = 0xC0;
    int width = 0;
    // A lead byte carries the whole width of its character and continuation bytes (0x80 to 0xBF)
    // add nothing. "Ab" followed by a three-byte character gives 1 + 1 + 2 + 0 + 0 = 4.
    for (const unsigned char byte : utf8) {
        width += byte < kFirstNonAscii ? 1 : byte >= kFirstLeadByte ? 2 : 0;
    }
    return width;
}

void Describe(::SchemeData& data, const Turn& turn, int index)
{
    const Scheme scheme = ValueOr(turn.player.schemes, index);
    data.set_index(index);
    data.set_name(scheme.name);
    data.set_equipscheme(scheme.equipScheme);
    for (const auto& [position, id] : scheme.heroes) {
        auto& hero = *data.add_maphero();
        hero.set_pos(position);
        hero.set_heroid(id);
    }
    // Every slot, an empty one with cannon 0: a client that missed the take-out keeps a cannon in a slot not named.
    for (const auto& slot : turn.tables.TbSide_Cannon_Slot().DataList()) {
        auto& cannon = *data.add_mapcannon();
        cannon.set_slotid(slot.ID);
        cannon.set_cannonid(ValueOr(scheme.cannons, slot.ID));
    }
}

} // namespace

int SlotOf(const Slots& slots, int id)
{
    // A search by value, in slot order; when an id stands in several slots, the lowest one is
    // returned.
    const auto found = std::ranges::find(slots, id, &Slots::value_type::second);
    return found == slots.end() ? 0 : found->first;
}

void TakeOut(Slots& slots, int id)
{
    // For an id that is not placed SlotOf gives 0, so nothing is erased and the request is
    // refused. This relies on no slot being numbered 0.
    Require(slots.erase(SlotOf(slots, id)) > 0, Status::AlreadyDone);
}

Scheme& SchemeNamed(Turn& turn, int index)
{
    Require(index >= 1 && index <= std::ssize(turn.constants.S1008));
    // Creates the scheme with its defaults on first use. The reference stays valid when other
    // schemes are added, since a std::map does not move its entries.
    return turn.player.schemes[index];
}

Scheme SchemeInUse(const Turn& turn)
{
    return ValueOr(turn.player.schemes, turn.player.schemeInUse);
}

::QuerySchemeResponse QueryScheme(Turn& turn, const ::QuerySchemeRequest& request)
{
    RequireOpen(turn, turn.constants.S1008, request.index());
    ::QuerySchemeResponse reply;
    Describe(*reply.mutable_schemedata(), turn, request.index());
    return reply;
}

void UseScheme(Turn& turn, const ::ChangeGameSchemeRequest& request)
{
    // Exactly one entry, of type 0, is accepted.
    Require(request.mapscheme_size() == 1 && request.mapscheme(0).type() == 0);
    RequireOpen(turn, turn.constants.S1008, request.mapscheme(0).schemeindex());
    turn.player.schemeInUse = request.mapscheme(0).schemeindex();
    // The client redraws the attributes on this push, also when the new scheme gives the same sums.
    UpdateAttributesOfSchemeInUse(turn);
}

void AttachEquipScheme(Turn& turn, const ::ChangeEquipSchemeRequest& request)
{
    // The equipment scheme has its own list of levels, S1038, apart from that of the line-up
    // schemes.
    RequireOpen(turn, turn.constants.S1038, request.equipindex());
    SchemeNamed(turn, request.index()).equipScheme = request.equipindex();
}

::ChangeSchemeNameResponse RenameScheme(Turn& turn, const ::ChangeSchemeNameRequest& request)
{
    const std::string& name = request.name();
    Scheme& scheme = SchemeNamed(turn, request.index());
    Require(!name.empty() && WidthOf(name) <= kMaxNameWidth, Status::BadName);
    // A plain byte search: case matters, and a banned word is also found inside a longer one.
    for (const auto& banned : turn.tables.TbBannedWord().DataList()) {
        Require(name.find(banned.Word) == std::string::npos, Status::BadName);
    }
    scheme.name = name;

    ::ChangeSchemeNameResponse reply;
    reply.set_name(name);
    return reply;
}

void PushSchemeList(Turn& turn)
{
    ::SchemeListResponse push;
    // Lists schemes that were never edited too, with default contents.
    for (int index = 1; index <= std::ssize(turn.constants.S1008); ++index) {
        Describe(*push.add_mapschemedata(), turn, index);
    }
    push.add_mapgamescheme()->set_schemeindex(turn.player.schemeInUse);
    turn.Push(MID::SchemeListRes, push);
}

} // namespace Vantor::Server
