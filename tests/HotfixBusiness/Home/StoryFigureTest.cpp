#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Template.h"
#include "HotfixCommon/Config/Tables.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using StoryFigureTest = GameEntryTest;

constexpr int kOpeningDialogue = 1;
// The one who stands beside the captain in the village until the first voyage.
constexpr std::string_view kVillageFigure = "3001";

const Rig* RigOf(const std::string& path)
{
    Node& figure = Instantiate(*Assets::Load<Template>(path));
    if (const Ref<SkeletonRenderer> world = figure.GetInChildren<SkeletonRenderer>()) {
        return world->GetRig().get();
    }
    const Ref<SkeletonGraphic> canvas = figure.GetInChildren<SkeletonGraphic>();
    return canvas ? canvas->GetRig().get() : nullptr;
}

// Whoever speaks to the captain as the game opens is the figure who stands there: not someone the story names later.
TEST_F(StoryFigureTest, TheOpeningsSpeakerIsTheFigureBesideTheCaptain)
{
    const Rig* standing = RigOf(AssetUtility::Entity::GetPlayerEntityAsset(kVillageFigure));
    ASSERT_NE(standing, nullptr);
    const auto& tables = GameEntry::Tables();
    for (const cfg::DialogData& line : tables.TbDialogue()[kOpeningDialogue].DialogueList) {
        if (!line.Self) {
            SCOPED_TRACE(line.Desc);
            EXPECT_EQ(RigOf(tables.TbRole()[line.RoleId].Icon), standing);
        }
    }
}

// A worker sent to a workplace is one of the village's peasants, whom the workers' forms show: none of them may look
// like someone the story names, or the player would take the mayor for a woodcutter.
TEST_F(StoryFigureTest, NoPeasantLooksLikeASpeakerOfTheStory)
{
    const auto& tables = GameEntry::Tables();
    for (const std::string peasant : {"NPC1", "NPC2"}) {
        const Rig* worker = RigOf(AssetUtility::Home::GetHomePeasantPrefabPath(peasant));
        ASSERT_NE(worker, nullptr);
        EXPECT_NE(RigOf(AssetUtility::Entity::GetPlayerEntityAsset(kVillageFigure)), worker) << peasant;
        for (const cfg::Role& role : tables.TbRole().DataList()) {
            EXPECT_NE(RigOf(role.Icon), worker) << peasant << " and " << role.Name;
        }
    }
}

} // namespace
} // namespace Vantor
