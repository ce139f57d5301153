// Eight hours of play on a fast clock: the main line fought with the automatic furnace on, and a trip home every half
// hour. The client's memory at the end is compared with its memory after the first hour, and the main thread's work
// for a frame in the last hour with that in the first. Every frame's draw list is made and handed to a device on a
// hidden surface, as the window does, so that pictures are decoded and stored as they are there.

#include "Engine/Core/Application.h"
#include "Engine/Platform/Memory.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "bench/Measure.h"
#include "runner/Vocabulary.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

using namespace Vantor;
using namespace Vantor::Bench;

namespace {

constexpr Seconds kHour = 3600s;
constexpr Seconds kTripEvery = 1800s;
constexpr Seconds kStayHome = 120s;
// The clock runs in long frames, as a slow device's would, so that the hours pass in minutes.
constexpr Seconds kFrame = 100ms;
// How often the player looks at the battle: to call a boss that waits, or to close a defeat.
constexpr Seconds kLookEvery = 10s;
constexpr int kOpenChest = 10606; // the request of an opening of the furnace
constexpr char kBossButton[] = "UIFightForm#Main/Rect_Top/BattleProgress_Item/Rect_BattleBoss/Btn_BattleBoss";

double ResidentMib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What the allocator has handed out and not had back.
double HeapMib()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

class Soak {
public:
    explicit Soak(const std::filesystem::path& folder) : m_Run({.folder = folder})
    {
        m_Run.onClientStart = [this] { m_Window.emplace(); };
        // The main line begins at the stage whose boss holds the ship for all of the hours: with the stages before it
        // the first hour would fight lighter waves than the others.
        for (const char* line : {"server unlock all", "server hero 3001", "server number 20 12", "server main-level 9",
                                 "server item 20002 1000000", "include common/login-to-battle.steps"}) {
            Play(line);
        }
        Play("wait battle state NFight");
        StartFurnace();
        m_Run.frameTime = kFrame;
    }

    void Measure(int hourCount)
    {
        struct Hour {
            double rssMib;
            double heapMib;
            double frameMs;
        };
        std::vector<Hour> hours;
        for (int hour = 1; hour <= hourCount; ++hour) {
            const int64_t opened = Requests(kOpenChest);
            m_Frames.clear();
            for (Seconds spent = 0s; spent < kHour; spent += kTripEvery) {
                Fight(kTripEvery - kStayHome);
                GoHome();
            }
            if (Requests(kOpenChest) == opened) {
                throw Error(fmt::format("the automatic furnace has stood still in hour {}", hour));
            }
            hours.push_back({ResidentMib(), HeapMib(), Median(m_Frames)});
            fmt::print(stderr, "hour {}: {:.1f} MiB resident, {:.1f} MiB of heap in use, {:.3f} ms a frame, stage {}\n",
                       hour, hours.back().rssMib, hours.back().heapMib, hours.back().frameMs, Level());
        }
        const Hour& first = hours.front();
        const Hour& last = hours.back();
        fmt::print("{{\"name\": \"soak\", \"rss_growth\": {:.3f}, \"frame_ms_first_hour\": {:.3f}, "
                   "\"frame_ms_last_hour\": {:.3f}, \"rss_mib_first_hour\": {:.1f}, \"rss_mib_end\": {:.1f}, "
                   "\"heap_mib_first_hour\": {:.1f}, \"heap_mib_end\": {:.1f}, \"hours\": {}, \"level\": {}, "
                   "\"furnace_openings\": {}, \"trips_home\": {}}}\n",
                   last.rssMib / first.rssMib, first.frameMs, last.frameMs, first.rssMib, last.rssMib, first.heapMib,
                   last.heapMib, hours.size(), Level(), Requests(kOpenChest), m_Trips);
    }

private:
    void Play(const std::string& line)
    {
        if (line.starts_with("include ")) {
            for (const Scenario::Line& included :
                 Scenario::ReadScript(VANTOR_SOURCE_DIR "/tests/scenarios/" + line.substr(8))) {
                Play(included.text);
            }
            return;
        }
        Scenario::Perform(m_Run, Scenario::Words(line));
    }

    bool Holds(const std::string& condition) { return Scenario::Test(m_Run, Scenario::Words(condition)).holds; }

    int Level() { return ToInt(std::stod(m_Run.Server("get /numbers/30"))) + 1; }

    int64_t Requests(int id) { return std::stoll(m_Run.Server(fmt::format("requests {}", id))); }

    // Keeps only the best grade, four chests at a time.
    void StartFurnace()
    {
        for (const char* line :
             {"tap UIMainForm#Btn_SetUp", "wait form UIFurnaceAutoForm", "tap UIFurnaceAutoForm#Btn_SwitchQua",
              "advance 500ms", "tap UIFurnaceAutoForm#SwitchQualityItem[9]/Btn_Attru",
              "tap UIFurnaceAutoForm#Btn_SwitchNum", "advance 500ms",
              "tap UIFurnaceAutoForm#SwitchNumItem[2]/Btn_Select", "tap UIFurnaceAutoForm#Btn_Start",
              "wait no form UIFurnaceAutoForm"}) {
            Play(line);
        }
    }

    void Frame()
    {
        const double start = ThreadMs();
        m_Run.Frame();
        m_Frames.push_back(ThreadMs() - start);
    }

    void Fight(Seconds time)
    {
        const int frames = RoundToInt(time / kFrame);
        const int look = RoundToInt(kLookEvery / kFrame);
        for (int frame = 1; frame <= frames; ++frame) {
            Frame();
            if (frame % look == 0) {
                Look();
            }
        }
    }

    void Look()
    {
        if (!GetModule<FurnaceModule>().EuqipNullZiDong) {
            throw Error("the automatic furnace has stopped");
        }
        if (!Holds("procedure ProcedureBattle")) {
            return;
        }
        Toughen();
        if (Holds("form UIFight_BattleFailForm")) {
            Play("tap UIFight_BattleFailForm#Main/Btn_Close");
            Play("wait no form UIFight_BattleFailForm");
        } else if (Holds("battle state NFight") && Holds("shown " + std::string(kBossButton))) {
            Play(fmt::format("tap {}", kBossButton));
        }
    }

    // The ship does not sink, so that it fights on for hours; its attack is what the furnace makes of it.
    static void Toughen()
    {
        constexpr double kHp = 1e9;
        const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
        const Ref<PlayerShipEntity> ship = battle ? battle->GetModule<RoleCtrl>()->GetPlayerShipEntity() : nullptr;
        if (!ship || ship->BattleAttributeData()->FinalMaxHp() >= kHp) {
            return;
        }
        BattleAttributes& attributes = *ship->BattleAttributeData();
        attributes.ChangeAttribute(cfg::EAttributeType::Hp, kHp);
        attributes.UpdateHp(attributes.FinalMaxHp());
    }

    void GoHome()
    {
        Play("tap UIMainForm#Btn_BattleHome");
        Play("wait procedure ProcedureHome within 1m");
        Fight(kStayHome);
        Play("tap UIMainForm#Btn_BattleHome");
        Play("wait procedure ProcedureBattle within 1m");
        Play("wait battle state NFight within 1m");
        ++m_Trips;
    }

    Scenario::Run m_Run;
    std::optional<HiddenWindow> m_Window;
    std::vector<double> m_Frames;
    int m_Trips = 0;
};

void Measure(const std::filesystem::path& folder, int hours)
{
    Soak(folder).Measure(hours);
}

} // namespace

// A number of hours other than eight may be given, for a shorter look.
int main(int argc, char** argv)
{
    constexpr int kHours = 8;
    const int hours = argc > 1 ? std::max(1, std::atoi(argv[1])) : kHours;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // As the client's own process does.
    Memory::AllocateLargeBlocksApart();
    return InScratchFolder("soak", [&](const std::filesystem::path& folder) { Measure(folder, hours); });
}
