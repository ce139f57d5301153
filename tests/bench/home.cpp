// The cost of a frame of the real home, HUD and draw list included, with every building standing, twelve peasants at
// their work and the character walking in circles with the stick held.

#include "Engine/Input/Input.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Render/Screen.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/CarpenterEntity.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/Peasants/PeasantEntity.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "bench/Measure.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

using namespace Vantor;

namespace {

// Four peasants for each of the three kinds of work.
constexpr int kPeasants = 12;
constexpr int kWarmUpFrames = 90;
constexpr int kFrames = 600;
// One circle takes 240 frames, or four seconds at the frame time set below.
constexpr float kCircleFrames = 240;
// The highest level of each building, and every farmland and refuge.
constexpr std::array kBuildings{11103, 29101, 13103, 3101, 3201, 14102, 4101, 21102, 21202, 21302};
// A slot of each kind of work: wood, bread and planks.
constexpr std::array kWorks{23, 26, 29};

void Play(Scenario::Run& run, const std::string& line)
{
    Perform(run, Scenario::Words(line));
}

// Peasants of both sexes, at the three kinds of work in turn.
void PutPeasantsToWork(Scenario::Run& run)
{
    HomeManager& home = HomeManager::Instance();
    // Peasants that the home already has count towards the twelve, and only the rest are created.
    for (int i = home.PeasantCount(); i < kPeasants; ++i) {
        home.CreatePeasantMan(PeasantSex(i % 2));
    }
    // The new peasants join the list over later frames, and work can be given only to those
    // already in it.
    run.AdvanceUntil([&] { return std::ssize(home.peasantList) >= kPeasants; }, 5s);
    for (size_t i = 0; i < home.peasantList.size(); ++i) {
        home.peasantList[i]->GotoWork(GameEntry::Tables().TbHome_Work().Get(kWorks[i % kWorks.size()]));
    }
}

int Working()
{
    // Empty references in the list are passed over, so a peasant that is gone counts as not
    // working.
    return ToInt(std::ranges::count_if(HomeManager::Instance().peasantList, [](const Ref<PeasantEntity>& peasant) {
        return peasant && !peasant->IsIdel();
    }));
}

void Measure(const std::filesystem::path& folder)
{
    Scenario::Run run({.folder = folder});
    // The server gets the buildings before the login, so that the home is entered with them in
    // place.
    for (const int row : kBuildings) {
        Play(run, fmt::format("server building {}", row));
    }
    for (const Scenario::Line& line :
         Scenario::ReadScript(VANTOR_SOURCE_DIR "/tests/scenarios/common/login-skip-tutorial.steps")) {
        Perform(run, Scenario::Words(line.text));
    }
    Play(run, "wait procedure ProcedureHome");
    Play(run, "wait character at -2.93 -10.58");
    run.Advance(3s);
    PutPeasantsToWork(run);
    // The lumberyard has wood for the sawyers.
    HomeManager::Instance().LumberlardEntity->StoreWood(300);
    run.Advance(5s);
    // The waits above ran at the run's own frame time; from here on a frame is a sixtieth of a
    // second.
    run.frameTime = 1s / 60.0;

    const Vec2 thumb = Scenario::AwaitTouchable(run, "UIHomeForm#Rect_JoyStick");
    // The finger circles around the stick's centre at 15 % of the screen's width.
    const float pull = 0.15f * Screen::Size().x;
    // The finger goes down at the centre and stays down through all the frames; the moves below
    // only drag it.
    GetInput().PointerDown(0, thumb);
    ScenePainter painter;
    const Vec3 start = PlayerEntityManager::Instance().playerEntity->GetNode().Position();
    std::vector<double> times;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        // Frame 60 is a quarter of a circle, an angle of pi / 2, which pulls the finger along y
        // alone.
        const float angle = glm::two_pi<float>() * frame / kCircleFrames;
        const auto begin = std::chrono::steady_clock::now();
        GetInput().PointerMove(0, thumb + pull * Vec2{std::cos(angle), std::sin(angle)});
        run.Frame();
        painter.PaintFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    GetInput().PointerUp(0, thumb);
    const HomeManager& home = HomeManager::Instance();
    // The buildings are spread over three lists and the single timber mill, and their sum has to
    // match the ten rows of kBuildings.
    const int buildings = ToInt(home.buildList.size() + home.farmlandList.size() + home.carpenterList.size()) +
                          (home.timberMillEntity ? 1 : 0);
    // Checked after the frames, since a missing building or an idle peasant would make the
    // measured home cheaper than the one described.
    if (Working() != kPeasants || buildings != std::ssize(kBuildings)) {
        throw Error(fmt::format("{} buildings stand and {} peasants work", buildings, Working()));
    }
    // The 690 frames make 2.875 circles, so the walk does not end on a full turn, where the
    // character could be back near its start.
    if (glm::distance(start, PlayerEntityManager::Instance().playerEntity->GetNode().Position()) == 0) {
        throw Error("the character has not walked");
    }
    // Only the frames after the warm-up are sorted, and their median is at 90 + 300.
    std::sort(times.begin() + kWarmUpFrames, times.end());
    fmt::print("{{\"name\": \"home\", \"logic_ms\": {:.3f}, \"buildings\": {}, \"peasants\": {}}}\n",
               times[kWarmUpFrames + kFrames / 2], buildings, Working());
}

} // namespace

int main()
{
    return Bench::InScratchFolder("home", Measure);
}
