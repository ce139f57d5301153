// The player's data as the client's modules hold it, and a random walk over every request that they send.

#include "Engine/Net/Network.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Module/ActivityModule.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/BattleBoxModule.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Messages/game/BattleMainMessage.pb.h"
#include "Messages/game/GuideMessage.pb.h"
#include "runner/Vocabulary.h"

#include <random>
#include <set>

namespace Vantor::Scenario {
namespace {

// Turns what the client's modules hold into text, and puts those modules under random requests, so
// that a scenario can compare the state it remembered with the state it finds later. The walk step
// builds a Walk from a seed, performs its random actions, lets the client settle and writes the
// trace to requests.txt. The remember step waits for quiet and writes the description to a file in
// the run's folder; the condition describes the modules again and reports the lines that differ.
// Remembering therefore has to come before the condition, which reads that file and does not
// itself wait for quiet.
template <typename Values>
std::string Join(const Values& values, std::string_view separator)
{
    std::string text;
    for (const auto& value : values) {
        // The separator is added only once the text holds something, so "a" and "b" with ", " give
        // "a, b". Empty values at the front leave no separator behind.
        text += (text.empty() ? "" : std::string(separator)) + fmt::format("{}", value);
    }
    return text;
}

// Both the step that remembers and the condition that compares use this name within the run's
// folder, which is how one client's description reaches the next.
constexpr const char* kRememberedFile = "modules.txt";

// ---- What the modules hold

// One line per record, so that two descriptions can be told apart line by line.
template <typename Records, typename Describe>
std::string Lines(std::string_view title, const Records& records, Describe describe)
{
    std::vector<std::string> lines;
    for (const auto& record : records) {
        lines.push_back(fmt::format("{} {}", title, describe(record)));
    }
    // Sorting makes the text independent of the container's order, so a hash map or a list filled
    // in another order gives the same lines. The order is that of text, with "item 10" before
    // "item 9", which does no harm as both descriptions are sorted alike.
    std::ranges::sort(lines);
    // The closing newline keeps the next title on a line of its own. Without records nothing is
    // added, not even an empty line.
    return Join(lines, "\n") + (lines.empty() ? "" : "\n");
}

std::string Text(const google::protobuf::Message& message)
{
    // The short form puts the whole message on one line, which the comparison line by line relies
    // on.
    return message.ShortDebugString();
}

std::string Slots(const std::map<int, int>& slots)
{
    // A std::map is walked in the order of its keys, so no sorting is needed. Slots 1 and 2
    // holding 5 and 9 give " 1:5 2:9"; the leading space parts it from the title, and the caller
    // ends the line.
    std::string text;
    for (const auto& [slot, id] : slots) {
        text += fmt::format(" {}:{}", slot, id);
    }
    return text;
}

// What a fresh login of this player gives the modules, whatever came before it. Left out: the server's clock, the
// main line's progress (the client counts kills ahead of the server), the order of lists that the server and the
// client append to differently, and what only a form or the scene reads for a moment.
std::string DescribeModules()
{
    // Each part below appends whole lines that end in a newline and begin with a title. The title
    // keeps records with equal ids apart, such as item 3 and function 3.
    std::string text;

    auto& user = GetModule<UserInfoModule>();
    for (const NumberInfoType key :
         {NumberInfoType::NIT_Level, NumberInfoType::NIT_CombatPower, NumberInfoType::NIT_AirshipLevel,
          NumberInfoType::NIT_FurnaceLevel, NumberInfoType::NIT_FurnaceLevelProgress,
          NumberInfoType::NIT_FurnaceLevelTime, NumberInfoType::NIT_FurnaceAdSpeedCount,
          NumberInfoType::NIT_BattleMainLevel, NumberInfoType::NIT_BattleMainAdSpeedCount,
          NumberInfoType::NIT_BattleMainSpeedTime, NumberInfoType::NIT_BattleMainRewardTime,
          NumberInfoType::NIT_BattleMainAdRewardCount, NumberInfoType::NIT_BattleMainAdRewardTime,
          NumberInfoType::NIT_HeroRecruitRound, NumberInfoType::NIT_FarmerNum}) {
        // Every key listed above gives a line whatever its value, so a number that falls to 0
        // shows up as a changed line and not as a lost one.
        text += fmt::format("number {} = {}\n", static_cast<int>(key), user.GetInfoDataNum(key));
    }
    // An item that is used up may be listed with 0 or not at all.
    std::map<int, int64_t> items = GetModule<ItemModule>().Counts();
    // This erases from the local copy, so the module's own counts stay as they are. Counts of {5:
    // 0, 6: 3} leave only item 6.
    std::erase_if(items, [](const auto& entry) { return entry.second == 0; });
    text += Lines("item", items, [](const auto& entry) { return fmt::format("{} = {}", entry.first, entry.second); });
    text += Lines("function", GetModule<UnlockModule>().UnlockedFunctions(), [](int id) { return ToText(id); });

    const auto& attributes = GetModule<AttributeModule>();
    text += Lines("attribute", attributes.GetTotalAttributeDict(), [](const auto& entry) {
        return fmt::format("{} = {}", static_cast<int>(entry.first), entry.second);
    });
    // Rounding to a whole number hides differences in the last digits of a floating-point sum:
    // 1234.1 and 1234.2 both give 1234.
    text += fmt::format("compared power = {}\n", std::llround(attributes.GetComputeCombatAttribute()));

    const auto& partners = GetModule<PartnerModule>();
    text += Lines("hero", partners.GetHeroInfoList(), [](const HeroInfoPtr& hero) {
        // The list holds pointers to the module's own records. The flag is cleared on a copy, so
        // describing the hero changes nothing that the game goes on using.
        HeroInfo shown = *hero;
        shown.clear_isnew();
        return Text(shown);
    });
    text += "line-up" + Slots(partners.dic_HeroInfo) + "\n";
    text += Lines("hero set", partners.CompendiumDict,
                  [](const auto& entry) { return fmt::format("{} = {}", entry.first, entry.second); });

    const auto& cannons = GetModule<SideCannonModule>();
    text += Lines("cannon", cannons.dic_SideCannon, [](const auto& entry) { return Text(*entry.second); });
    text += "cannon slots" + Slots(cannons.m_sideCannonDict) + "\n";
    text += Lines("cannon set", cannons.CompendiumDict,
                  [](const auto& entry) { return fmt::format("{} = {}", entry.first, entry.second); });

    const auto& boxes = GetModule<BattleBoxModule>();
    text += fmt::format("boxes level {} exp {}\n", boxes.battleBoxLevel, boxes.battleBoxExp);
    text += Lines("box", boxes.Dic_battleBoxs, [](const auto& entry) { return Text(entry.second); });

    auto& dungeons = GetModule<BattleDungeonModule>();
    // The rows of the table decide which dungeons are listed, so the number of lines does not
    // depend on what the player has done in them.
    text += Lines("dungeon", GameEntry::Tables().TbBattle_DungeonRule().DataList(),
                  [&dungeons](const cfg::Battle_DungeonRule& rule) { return Text(dungeons.GetDungeonInfo(rule.Id)); });

    const auto& furnace = GetModule<FurnaceModule>();
    // The full list is that of the last login; since then the waiting and the worn pieces are kept.
    const auto piece = [](const EquipInfoPtr& piece) {
        // A copy again, for the same reason as with the heroes: the pointer leads to the piece
        // that the module keeps.
        EquipInfo shown = *piece;
        shown.clear_isnew();
        return Text(shown);
    };
    text += Lines("waiting", furnace.equipInfoList, piece);
    for (const auto& [scheme, pieces] : furnace.dic_equipSchemeInfo) {
        // The scheme's number is part of the title, so a piece that moves from one scheme to
        // another shows as a difference. A scheme without pieces gives no line, just like a scheme
        // that is not in the map.
        text += Lines(fmt::format("worn in {}:", scheme), pieces, piece);
    }
    text += Lines("scheme", furnace.m_schemeDataDict, [](const auto& entry) {
        // The heroes and cannons of a stored scheme are those of the last list, which only a login or a change of the
        // heroes' or the cannons' lists renews; the line-up itself is above.
        SchemeData shown = entry.second;
        // Only the copy loses its two maps; the stored scheme keeps them.
        shown.clear_maphero();
        shown.clear_mapcannon();
        return Text(shown);
    });
    text += Lines("equipment scheme", furnace.dic_mapEquipScheme,
                  [](const auto& entry) { return fmt::format("{} \"{}\"", entry.first, entry.second); });
    const auto& schemes = GetModule<SchemeModule>();
    // Which scheme and equipment the scheme forms show last is theirs to restore when they open.
    text += fmt::format("scheme in use {} saved {}\n", schemes.tempSava_SchemeIndex, SchemeModule::SavedSchemeIndex());

    text += Lines("task", GetModule<MainTaskModule>().m_MainTaskInfoList,
                  [](const TaskInfoPtr& task) { return fmt::format("{} finished {}", task->id(), task->finish()); });
    if (const auto signIn = GetModule<ActivityModule>().GetActivityInfo(ActivityModule::kSevenDaysId)) {
        // Only the number of claimed rewards is compared, not which they are. Without the
        // activity's record there is no line at all.
        text += fmt::format("sign-in day {} claimed {}\n", signIn->point(), signIn->rewardpoint_size());
    }

    const auto& home = GetModule<HomeModule>();
    text += fmt::format("home level {}, peasants {}\n", home.homeLevel, HomeManager::Instance().PeasantCount());
    text += Lines("building", home.currentBuildSet, [](int id) { return ToText(id); });
    if (const auto info = home.GetEnterHomeInfos()) {
        // The set drops repeated ids before the lines are made. When there is no information about
        // the home, no such line is written, which reads the same as an empty list.
        const std::set<int> unlocked(info->unlockbuild().begin(), info->unlockbuild().end());
        text += Lines("build next", unlocked, [](int id) { return ToText(id); });
    }
    text += Lines("work", home.allWorkInfosDic, [](const auto& entry) {
        const HomeWorkInfo& work = *entry.second;
        // The lock is tested first, so a locked work reads "locked" even if it also counts as
        // taken.
        const std::string_view state = work.Status == HomeWorkStatus::Lock ? "locked"
                                       : work.IsTaken()                    ? "taken"
                                                                           : "free";
        return fmt::format("{} {}", entry.first, state);
    });
    return text;
}

// The lines that only one of them has.
std::string Difference(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> was = Split(expected, '\n');
    const std::vector<std::string> is = Split(actual, '\n');
    std::string text;
    // A line counts as present wherever it stands, so neither order nor repetition makes a
    // difference. A changed value gives two lines: "item 5 = 2" against "item 5 = 3" yields "-
    // item 5 = 2" here and "+ item 5 = 3" from the second loop.
    for (const std::string& line : was) {
        if (!std::ranges::count(is, line)) {
            text += "\n  - " + line;
        }
    }
    for (const std::string& line : is) {
        if (!std::ranges::count(was, line)) {
            text += "\n  + " + line;
        }
    }
    return text;
}

// ---- The walk

// Plays frames until a few of them pass without a message either way. A message that a frame has only handed to the
// connection is counted as sent once it is written, after the frame: until then the frame is not quiet, or a report of
// the battle's kills sent in the last frame would be answered after the modules are described.
void Quieten(Run& run)
{
    // The silent frames have to follow one another, as any message sets the count back to 0. After
    // two silent frames and one with a message, three more silent ones are needed.
    constexpr int kQuietFrames = 3;
    constexpr int kMostFrames = 3000;
    int quiet = 0;
    for (int frame = 0; quiet < kQuietFrames; ++frame) {
        // The limit is checked before a frame is played, so at most 3000 frames run before a
        // client that keeps talking ends the scenario with an error in place of an endless loop.
        if (frame == kMostFrames) {
            throw Error("the client and the server do not come to rest");
        }
        // The counts are copied by value, or the frame would change them and every frame would
        // look silent.
        const Network::MessageCounts before = Network::Traffic().total;
        run.Frame();
        const Network::MessageCounts after = Network::Traffic().total;
        const bool isSilent = after.sent == before.sent && after.received == before.received && !Network::IsBusy();
        quiet = isSilent ? quiet + 1 : 0;
    }
}

// Sends requests of every kind that the modules send, with arguments that are mostly sound and sometimes not, several
// at a time, while the server now and then refuses one or the connection drops.
class Walk {
public:
    // The tables are read here, so they have to be loaded before a Walk is made, and the list of
    // actions is filled before Take draws from it. A seed repeats its walk only while the code
    // makes the same draws in the same order: one more action or one more call of Percent shifts
    // everything after it.
    Walk(Run& run, uint32_t seed) : m_Run(run), m_Chance(seed) { ReadTables(); }

    void Take(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            // The prompt is answered first, since the client does not try again while it asks.
            // Then the replay is awaited, and only after that is trouble made, so the action of
            // this step may well fall into a connection that has just dropped.
            AgreeToReconnect();
            AwaitReplay();
            Disturb();
            Perform(m_Actions.at(Below(m_Actions.size())));
            // In about six steps of ten no frame is played here, so the next request follows at
            // once and several are under way together. The note is written even when the draw
            // gives 0 frames.
            if (Percent(40)) {
                Note("frames");
                for (int frame = Between(0, 3); frame > 0; --frame) {
                    m_Run.Frame();
                }
            }
            // Dialogs are closed in about one step of twenty and otherwise stay open, so requests
            // are also made and answered while forms are showing.
            CloseDialogs(Percent(5));
        }
    }

    // What was sent, in order, and what happened between.
    const std::vector<std::string>& Trace() const { return m_Trace; }

    // Closes what would wait for a tap, and lets the reveals and the scene catch up.
    void Finish()
    {
        constexpr int kRounds = 6;
        const auto isLoggedIn = [this] {
            // The condition also acts: the prompt may appear at any time during the wait, and
            // without a tap on it the login would never come.
            AgreeToReconnect();
            return GetModule<LoginModule>().IsLoginFinish();
        };
        // The login comes before the rounds below because requests made while the connection was
        // down go out only after it.
        if (!m_Run.AdvanceUntil(isLoggedIn, 30s)) {
            throw Error("the client has not logged in again");
        }
        for (int round = 0; round < kRounds; ++round) {
            // A dialog that opens during one round is closed at the start of the next. Six rounds
            // of two seconds give twelve seconds of play before the final wait for quiet.
            CloseDialogs(true);
            m_Run.Advance(2s);
        }
        Quieten(m_Run);
    }

private:
    using Action = std::function<void()>;

    // The name is what the trace shows for the action, so it should be distinct enough to find the
    // action again.
    struct NamedAction {
        std::string name;
        Action perform;
    };

    // The elements of an initializer list are constant, so the actions are copied into the list.
    // They are drawn evenly from it, which makes every named action equally likely.
    void Add(std::initializer_list<NamedAction> actions) { m_Actions.insert(m_Actions.end(), actions); }

    // Now and then the server refuses the first request of the action, whatever it is.
    void Perform(const NamedAction& action)
    {
        const auto& schemes = GetModule<SchemeModule>();
        // The module changes these indices on its own when answers arrive, so they are noted only
        // when the pair differs from the one seen before the last action. The remembered pair
        // starts as 0 and 0.
        if (const auto scheme = std::pair(schemes.temp_SchemeIndex, schemes.tempSava_SchemeIndex);
            scheme != m_SchemesSeen) {
            Note(fmt::format("scheme {} shown, {} in use", scheme.first, scheme.second));
            m_SchemesSeen = scheme;
        }
        const bool isRefused = Percent(4);
        if (isRefused) {
            // The server is told before the action runs, or the request could be answered before
            // the refusal is in force.
            m_Run.Server("refuse");
        }
        // The name goes into the trace before the action runs, so the notes that the action makes,
        // indented by two spaces, stand below it.
        m_Trace.push_back(action.name + (isRefused ? ", refused" : ""));
        action.perform();
    }

    void Note(std::string_view what) { m_Trace.emplace_back(what); }

    // Below(100) gives 0 to 99, so Percent(4) holds for 0, 1, 2 and 3: four draws in a hundred.
    // Percent(0) never holds.
    bool Percent(int chance) { return Below(100) < static_cast<size_t>(chance); }
    // The count has to be at least 1. With 0 the subtraction would wrap around to the largest
    // size_t, and the result would lie outside any list.
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_Chance); }
    // Both ends are included: Between(0, 3) gives 0, 1, 2 or 3. The low end must not be above the
    // high one.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Chance); }

    // Mostly one of the sound ones, otherwise one that nothing has.
    int Some(const std::vector<int>& sound)
    {
        // Each of these can be negated within an int, which callers that put a minus before Count
        // rely on. INT32_MIN would overflow there.
        static constexpr std::array kUnsound = {0, -1, 7, 999'999, INT32_MAX};
        // Emptiness is tested first because Below needs at least one value. A player who owns
        // nothing of a kind thus still sends a request, with one of the values above, and Some({})
        // asks for such a value on purpose.
        if (sound.empty() || Percent(10)) {
            return kUnsound.at(Below(kUnsound.size()));
        }
        return sound.at(Below(sound.size()));
    }

    // Eight times in a hundred the count is one of the unsound values; otherwise it lies between 1
    // and the given number, both included.
    int Count(int most) { return Percent(8) ? Some({}) : Between(1, most); }

    template <typename Map>
    static std::vector<int> Keys(const Map& map)
    {
        std::vector<int> keys;
        for (const auto& entry : map) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // An index below 1 is raised to 1, so 0 gives scheme 1, while 3 stays 3.
    static int SchemeInUse() { return std::max(GetModule<SchemeModule>().tempSava_SchemeIndex, 1); }

    void Disturb()
    {
        if (Percent(1)) {
            Note("the connection drops");
            m_Run.Server("drop");
            // The pause is 0 to 1900 ms in steps of 100, so the walk goes on at different moments
            // of the reconnecting.
            m_Run.Advance(Milliseconds(100 * Below(20)));
        }
        if (Percent(1)) {
            // What the server had done and not yet sent is lost with the connection.
            Note("the server holds its answers");
            m_Run.Server("hold");
            for (int i = 0; i < 3; ++i) {
                // These go through Perform like any other action, so they are traced and may be
                // refused as well.
                Perform(m_Actions.at(Below(m_Actions.size())));
            }
            // Some play is needed between the actions and the drop, so that the requests can go
            // out and the answers lost are those to requests the server has had.
            m_Run.Advance(100ms);
            if (Percent(50)) {
                Note("the connection drops, and the answers with it");
                m_Run.Server("drop");
            }
            // This runs whether or not the connection dropped, or the server would hold its
            // answers for the rest of the walk.
            m_Run.Server("release");
        }
    }

    // Requests made while the connection is down wait for the next login. Those made after it and before they have all
    // gone out would overtake them, so the player waits for that.
    void AwaitReplay()
    {
        const bool isDown = SoketClient::Instance().IsDisConnected();
        // While the connection is down the exchange is not reached, so the flag stays set.
        // Readings of down, down and up give one wait, at the third, and clear the flag with it.
        if (!isDown && std::exchange(m_WasDown, false)) {
            Note("the player waits for the login");
            Quieten(m_Run);
        }
        // This uses the reading from before the wait. A drop that happens during the wait is
        // noticed at the next step.
        m_WasDown = m_WasDown || isDown;
    }

    // After a few drops the client asks before it tries again.
    void AgreeToReconnect()
    {
        if (UIExtension::HasUIForm(UIFormId::UICommon_PromptForm)) {
            Note("the player agrees to reconnect");
            // The qualified name is needed, as a plain Perform would find the member of this
            // class, which takes a NamedAction.
            Scenario::Perform(m_Run, Words("tap UICommon_PromptForm#Btn_Sure"));
        }
    }

    static void CloseDialogs(bool isDue)
    {
        if (isDue) {
            for (const char* group : {"PopUI", "Common", "Guide"}) {
                UIExtension::CloseAllUIWithUIGroup(group);
            }
        }
    }

    void ReadTables()
    {
        const cfg::Tables& tables = GameEntry::Tables();
        for (const cfg::Hero& row : tables.TbHero().DataList()) {
            m_Heroes.push_back(row.ID);
        }
        for (const cfg::Compendium& row : tables.TbCompendium().DataList()) {
            // Groups are added row by row with their repeats, so a group that fills three rows is
            // drawn three times as often as one with a single row.
            m_HeroSets.push_back(row.Group);
        }
        for (const cfg::Side_Cannon& row : tables.TbSide_Cannon().DataList()) {
            m_Cannons.push_back(row.ID);
        }
        for (const cfg::Side_Cannon_Slot& row : tables.TbSide_Cannon_Slot().DataList()) {
            m_CannonSlots.push_back(row.ID);
        }
        for (const cfg::Compendium_Side_Cannon& row : tables.TbCompendium_Side_Cannon().DataList()) {
            m_CannonSets.push_back(row.Group);
        }
        for (const cfg::Battlebox_Type& row : tables.TbBattlebox_Type().DataList()) {
            m_Boxes.push_back(row.Id);
        }
        for (const cfg::Battle_DungeonRule& row : tables.TbBattle_DungeonRule().DataList()) {
            m_Dungeons.push_back(row.Id);
        }
        for (const cfg::Home_Work& row : tables.TbHome_Work().DataList()) {
            m_Works.push_back(row.Id);
        }
        for (const cfg::Player_Behavior& row : tables.TbPlayer_Behavior().DataList()) {
            m_Behaviours.push_back(row.BehaviorType);
        }
        for (const cfg::Main_Task& row : tables.TbMain_Task().DataList()) {
            m_Tasks.push_back(row.ID);
        }
        // Schemes are counted from 1: a list of three entries gives 1, 2 and 3. std::ssize is
        // signed, so the comparison with an int mixes no signed and unsigned values.
        for (int index = 1; index <= std::ssize(tables.TbConst_Type().S1008); ++index) {
            m_Schemes.push_back(index);
        }
        for (int index = 1; index <= std::ssize(tables.TbConst_Type().S1038); ++index) {
            m_EquipmentSchemes.push_back(index);
        }
        for (const cfg::Item& row : tables.TbItem().DataList()) {
            m_Items.push_back(row.Id);
        }
        // The actions keep the pointer to this object and read its lists when they are performed.
        // A Walk must therefore stay where it was built: the actions of a copy would still use the
        // lists and the random source of the first.
        AddHeroActions();
        AddCannonActions();
        AddBattleActions();
        AddFurnaceActions();
        AddHomeActions();
        AddOtherActions();
    }

    void AddHeroActions()
    {
        auto& heroes = GetModule<PartnerModule>();
        // The ids are gathered afresh at each call, since the walk itself adds heroes. The actions
        // hold this lambda by copy because it is a local that is gone when they run, whereas a
        // captured module reference leads to the module itself and stays valid after this method
        // returns.
        const auto owned = [&heroes] {
            std::vector<int> ids;
            for (const HeroInfoPtr& hero : heroes.GetHeroInfoList()) {
                ids.push_back(hero->id());
            }
            return ids;
        };
        Add({
            {"hero level", [=, this, &heroes] { heroes.HeroUpLevelRequest(Some(owned()), Count(4), {}); }},
            {"hero breakthrough", [=, this, &heroes] { heroes.HeroBreakthroughRequest(Some(owned())); }},
            {"hero star", [=, this, &heroes] { heroes.HeroUpStarRequest(Some(owned())); }},
            {"hero merge", [this, &heroes] { heroes.HeroFragmentMergeRequest(Some(m_Heroes)); }},
            {"recruit",
             [this, &heroes] {
                 // The round is read when the action runs, as earlier recruits may have moved it
                 // on. One time in ten an unsound round is sent instead.
                 const int round =
                     static_cast<int>(GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_HeroRecruitRound));
                 heroes.HeroRecruitRequest(Percent(90) ? round : Some({}), Some(m_Heroes), false, Percent(30));
             }},
            {"place hero",
             [=, this, &heroes] {
                 const int pos = Percent(90) ? Between(1, SchemeModule::kLineUpSlots) : Some({});
                 const int hero = Some(owned());
                 // The flag is considered only for a slot that holds a hero, and then set half the
                 // time.
                 const bool isLossless = heroes.DicGetHeroInfo(pos) != 0 && Percent(50);
                 Note(fmt::format("  {} at {}{}", hero, pos, isLossless ? " lossless" : ""));
                 heroes.HeroBattleRequest(pos, hero, isLossless);
             }},
            {"take out hero",
             [=, this, &heroes] {
                 std::vector<int> fielded;
                 for (const auto& [slot, hero] : heroes.dic_HeroInfo) {
                     fielded.push_back(hero);
                 }
                 const int hero = Some(fielded);
                 const bool isRebirth = Percent(20);
                 // Scheme 0 is sent only together with a rebirth and in half of those, so in about
                 // one request of ten; the others name the scheme in use.
                 const int scheme = isRebirth && Percent(50) ? 0 : SchemeInUse();
                 Note(fmt::format("  {} from {}{}, scheme {}", hero, heroes.GetUnBattleIndex(hero),
                                  isRebirth ? " reborn" : "", scheme));
                 heroes.HeroUnBattleRequest(heroes.GetUnBattleIndex(hero), hero, isRebirth, scheme);
             }},
            {"hero set", [this, &heroes] { heroes.HeroCompendiumUpLevelRequest(Some(m_HeroSets)); }},
        });
    }

    void AddCannonActions()
    {
        auto& cannons = GetModule<SideCannonModule>();
        Add({
            {"cannon level",
             [this, &cannons] {
                 cannons.SideCannonUpLevelRequest(Percent(30) ? 0 : Some(Keys(cannons.dic_SideCannon)));
             }},
            {"cannon merge",
             [this, &cannons] {
                 // One time in ten the number is 0, -1 or -2; otherwise it is mostly 1 to 3.
                 cannons.SideCannonMergeRequest(Some(m_Cannons), Percent(10) ? -Between(0, 2) : Count(3));
             }},
            {"place cannon",
             [this, &cannons] {
                 if (Percent(20)) {
                     cannons.SideCannonBattleRequest(SchemeInUse(), std::nullopt);
                 } else {
                     cannons.SideCannonBattleRequest(SchemeInUse(), Some(Keys(cannons.dic_SideCannon)),
                                                     Some(m_CannonSlots));
                 }
             }},
            {"replace cannon",
             [this, &cannons] {
                 // A replacement, as the overview sends it.
                 const int slot = Some(m_CannonSlots);
                 // The drawn slot may be unsound or empty, so the map is asked before the slot's
                 // cannon is fetched. Where none is held, the request names some cannon from the
                 // tables.
                 const int held = cannons.m_sideCannonDict.contains(slot) ? cannons.GetSlotCannon(slot) : 0;
                 cannons.SideCannonUnBattleRequest(held != 0 ? held : Some(m_Cannons), SchemeInUse(), slot);
                 if (Percent(50)) {
                     // The same slot is used for both requests, so the second fills the place that
                     // the first clears. In the other half of the cases the cannon is only taken
                     // out.
                     cannons.SideCannonBattleRequest(SchemeInUse(), Some(Keys(cannons.dic_SideCannon)), slot);
                 }
             }},
            {"cannon set", [this, &cannons] { cannons.SideCannonCompendiumUpLevelRequest(Some(m_CannonSets)); }},
            {"open box",
             [this] {
                 auto& boxes = GetModule<BattleBoxModule>();
                 boxes.skelAni = "animation" + ToText(Between(1, 3)); // as the panel chooses it
                 if (Percent(20)) {
                     const auto reward =
                         GameEntry::Tables().TbBattlebox_Reward().Get(Some(m_Boxes), boxes.battleBoxLevel);
                     // When the table has no row for the drawn type and the current level, the
                     // number falls back to 1.
                     boxes.OpenBattleBoxRequest(Some(m_Boxes), reward ? reward->AdNumber : 1, true);
                 } else {
                     boxes.OpenBattleBoxRequest(Some(m_Boxes), Percent(10) ? -1 : Count(12), false);
                 }
             }},
        });
    }

    void AddBattleActions()
    {
        auto& battle = GetModule<BattleModule>();
        auto& dungeons = GetModule<BattleDungeonModule>();
        Add({
            {"main begin", [&battle] { battle.BattleMainBeginRequest(); }},
            {"kills",
             [this, &battle] {
                 const auto progress =
                     GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_BattleMainProgress);
                 const int kills = Between(0, 12);
                 // The second argument is the progress that the client holds plus the new kills:
                 // progress 40 and 5 kills send 5 and 45. One time in ten it is 0, which does not
                 // fit the kills.
                 battle.BattleMainKillMonsterRequest(kills, Percent(10) ? 0 : static_cast<int>(progress) + kills);
             }},
            {"boss", [this, &battle] { battle.BattleMainKillBossRequest(Percent(80)); }},
            {"speed-up", [&battle] { battle.BattleMainSpeedRequest(); }},
            {"offline list",
             [] {
                 // Sent straight through the connection, without a call of the battle module.
                 GameEntryBusiness::WebSocket().Request(MID::BattleMainRewardListReq,
                                                        talvenor::BattleMainRewardListRequest());
             }},
            {"offline claim", [this, &battle] { battle.BattleMainRewardRequest(Percent(40)); }},
            {"dungeon begin",
             [this, &dungeons] {
                 const int id = Some(m_Dungeons);
                 // The level asked for is mostly the one after the recorded one: a record of 4
                 // asks for 5.
                 const int next = dungeons.GetDungeonInfo(id).level() + 1;
                 dungeons.BattleDungeonBeginRequest(id, Percent(85) ? next : Some({}));
             }},
            {"dungeon finish", [&dungeons] { dungeons.BattleDungeonFinishRequest(); }},
            {"sweep",
             [this, &dungeons] {
                 const int id = Some(m_Dungeons);
                 // A dungeon still at level 0 is asked for as level 1, so that this branch always
                 // sends a positive level.
                 dungeons.BattleDungeonSweepRequest(id, Percent(85) ? std::max(dungeons.GetDungeonInfo(id).level(), 1)
                                                                    : Some({}));
             }},
            {"ticket advert", [this, &dungeons] { dungeons.BattleDungeonAdRequest(Some(m_Dungeons), 0); }},
        });
    }

    void AddFurnaceActions()
    {
        auto& furnace = GetModule<FurnaceModule>();
        const auto waiting = [&furnace] {
            std::vector<int> uids;
            for (const EquipInfoPtr& piece : furnace.equipInfoList) {
                uids.push_back(piece->uid());
            }
            return uids;
        };
        const auto worn = [&furnace] {
            std::vector<int> uids;
            for (const auto& [type, piece] : furnace.currentEquipInfo) {
                uids.push_back(piece->uid());
            }
            return uids;
        };
        Add({
            {"open chest", [this, &furnace] { furnace.OpenChestRequest(Percent(10) ? Some({}) : Count(3)); }},
            {"wear",
             [=, this, &furnace] {
                 furnace.WearEquipRequest(Some(waiting()),
                                          Percent(85) ? furnace.GetCurrentSchemeDataId() : Some(m_EquipmentSchemes));
             }},
            {"take off", [=, this, &furnace] { furnace.TakeOffEquipRequest(Some(worn())); }},
            {"sell",
             [=, this, &furnace] {
                 if (Percent(30)) {
                     // As the list of waiting pieces sells them all.
                     furnace.SellFlag = true;
                     // All waiting pieces go in one request, and an empty list is sent as it is.
                     // The flag is set before the request, so it already holds when the answer
                     // arrives.
                     furnace.EquipSellRequest(waiting());
                 } else {
                     furnace.EquipSellRequest(Some(waiting()));
                 }
             }},
            {"furnace upgrade", [&furnace] { furnace.OpenFurnaceUpRequest(); }},
            {"furnace speed-up",
             [this, &furnace] {
                 // The draws are nested: 2 comes up in 10 cases of 100, and the remaining 90 are
                 // shared evenly between 1 and 3.
                 furnace.FurnaceTimerSpeedRequest(Percent(10) ? 2 : Percent(50) ? 1 : 3, Count(3));
             }},
            {"scheme form",
             [this] {
                 // As the scheme forms do: look at one, perhaps change it, and go back to the one in use.
                 auto& schemes = GetModule<SchemeModule>();
                 // One index serves the whole visit, so the renaming, the change of equipment and
                 // the switch all concern the scheme that was looked at.
                 const int index = Some(m_Schemes);
                 Note(fmt::format("  scheme {}", index));
                 schemes.QuerySchemeRequest(index);
                 if (Percent(30)) {
                     static constexpr std::array kNames = {"Fleet", "", "艦隊一", "toolongname", "admin"};
                     schemes.ChangeSchemeNameRequest(index, kNames.at(Below(kNames.size())));
                 }
                 if (Percent(40)) {
                     const int equipment = Some(m_EquipmentSchemes);
                     Note(fmt::format("  with equipment scheme {}", equipment));
                     schemes.ChangeEquipSchemeRequest(index, equipment);
                 }
                 if (Percent(40)) {
                     Note("  into use");
                     schemes.ChangeGameSchemeRequest(0, index);
                 } else {
                     // Each visit ends in one of these two ways. Without the return, the module
                     // would be left on the scheme that was only looked at.
                     schemes.ReturnToSchemeInUse();
                 }
             }},
        });
    }

    void AddHomeActions()
    {
        auto& home = GetModule<HomeModule>();
        Add({
            {"home enter", [&home] { home.HomeEnterReq(); }},
            {"home leave", [&home] { home.HomeLeaveRequest(); }},
            {"home stocks", [this, &home] { home.HomeSyncReq(Some({11, 13, 14}), Count(20), 0); }},
            {"work", [this, &home] { home.HomeOnWorkReq(Some(m_Works), 0); }},
            {"release work", [this, &home] { home.HomeOffWorkReq(Percent(20) ? 0 : Some(m_Works)); }},
            {"wood", [this, &home] { home.HomeWoodPutStorageReq(Between(0, 5), Between(0, 30)); }},
            {"move", [this, &home] { home.HomePlayerMoveReq({Between(-5, 5) * 1.0f, Between(-5, 5) * 1.0f}); }},
            {"collect", [this, &home] { home.HomeBuildRewardReq(Some({13, 14}), Between(0, 3)); }},
            {"pay for building",
             [this, &home] {
                 const auto info = home.GetEnterHomeInfos();
                 // The ids are copied out of the message. Without information about the home the
                 // list is empty, and an unsound building is paid for.
                 const std::vector<int> unlocked =
                     info ? std::vector<int>(info->unlockbuild().begin(), info->unlockbuild().end())
                          : std::vector<int>();
                 home.AddItem(Some(unlocked), ItemIds::kWood, Count(40));
             }},
        });
    }

    void AddOtherActions()
    {
        Add({
            {"claim task",
             [this] {
                 auto& tasks = GetModule<MainTaskModule>();
                 const TaskInfoPtr first = tasks.FirstTask();
                 // The first task may be missing, so it is tested before its id is read; then a
                 // task from the table is claimed, whether or not it is the player's.
                 tasks.MainTaskRewardRequest(first && Percent(85) ? first->id() : Some(m_Tasks));
             }},
            {"behaviour",
             [this] { GetModule<MainTaskModule>().TriggerBehaviorRequest(Some(m_Behaviours), Between(0, 3)); }},
            {"sign in",
             [this] { GetModule<ActivityModule>().ActivitySignRequest(ActivityModule::kSevenDaysId, Between(0, 8)); }},
            {"guide",
             [this] {
                 GuideFinishRequest request;
                 request.set_id(Between(1001, 1012));
                 GameEntryBusiness::WebSocket().Request(MID::GuideFinishReq, request);
             }},
            {"game master item",
             [this] {
                 GetModule<ItemModule>().GMCommandReqAdd(talvenor::AddThing, Some(m_Items),
                                                         Percent(20) ? -Count(50) : Count(500));
             }},
        });
    }

    // The run is only referred to and has to outlive the walk.
    Run& m_Run;
    std::mt19937 m_Chance;
    std::vector<NamedAction> m_Actions;
    std::vector<std::string> m_Trace;
    // The shown scheme and the one in use, as they were at the last action.
    std::pair<int, int> m_SchemesSeen;
    // Set while a drop has been seen whose replay has not yet been awaited.
    bool m_WasDown = false;
    std::vector<int> m_Heroes, m_HeroSets, m_Cannons, m_CannonSlots, m_CannonSets, m_Boxes, m_Dungeons, m_Works,
        m_Behaviours, m_Tasks, m_Schemes, m_EquipmentSchemes, m_Items;
};

const Step kWalk("random requests STEPS SEED",
                 "Sends requests of every kind at random, with refusals and drops, and settles.",
                 [](Run& run, Words& words) {
                     // The steps are read in a statement of their own because words are taken in
                     // order, and the seed is the word after them.
                     const int steps = words.Int();
                     Walk walk(run, static_cast<uint32_t>(words.Int()));
                     walk.Take(steps);
                     walk.Finish();
                     // The trace is written last. If the walk or its settling throws, this line is
                     // not reached and the run gets no new trace.
                     Files::Write(run.Options().folder / "requests.txt", Join(walk.Trace(), "\n"));
                 });

const Step kRemember("remember modules", "Keeps what the modules hold, also for a client after a restart.",
                     [](Run& run, Words&) {
                         // An answer still on its way would change the modules after they were
                         // described, and the comparison would then blame whatever came next.
                         Quieten(run);
                         Files::Write(run.Options().folder / kRememberedFile, DescribeModules());
                     });

const Condition kModules("modules as remembered", "The modules hold what they held when remembered.",
                         [](Run& run, Words&) {
                             // The file has to come from an earlier remember step with the same
                             // folder. The modules are described as they stand at this moment, so
                             // a scenario should let the client settle first, as the random walk
                             // does at its end.
                             const std::string expected = Files::Read(run.Options().folder / kRememberedFile);
                             const std::string difference = Difference(expected, DescribeModules());
                             return Verdict{difference.empty(), difference.empty() ? "the same" : difference};
                         });

} // namespace
} // namespace Vantor::Scenario
