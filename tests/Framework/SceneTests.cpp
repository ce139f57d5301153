/*
 * Checks that SceneComponent only queues its loads and unloads, whose outcome shows after Step. A
 * name still loading can be neither loaded again nor unloaded, hence the two different errors. A
 * load that fails leaves one event and one logged error without disturbing the scene requested
 * beside it.
 */
#include "Engine/Core/Scene.h"
#include "Framework/Scene/SceneComponent.h"
#include "Support/FrameworkTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SceneTest = FrameworkTest;

TEST_F(SceneTest, LoadsAndUnloadsByEvents)
{
    auto& scenes = Components::Get<SceneComponent>();
    const auto& failed = Collect<LoadSceneFailureEventArgs>();
    const auto& unloaded = Collect<UnloadSceneSuccessEventArgs>();
    const std::string town = WriteTemplate("Town.template");
    scenes.LoadScene(town);
    scenes.LoadScene("Missing");
    EXPECT_THROW(scenes.LoadScene(town), DuplicateKeyError);
    EXPECT_THROW(scenes.UnloadScene(town), MissingKeyError);
    Step();
    EXPECT_THAT(scenes.GetLoadedSceneAssetNames(), ElementsAre(town));
    EXPECT_TRUE(m_App.GetScene().Find("Town"));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));

    scenes.UnloadScene(town);
    // The checks give the unload two steps, where the load had one.
    Step(2);
    EXPECT_EQ(unloaded.size(), 1);
    EXPECT_FALSE(m_App.GetScene().Find("Town"));
    EXPECT_FALSE(scenes.SceneIsLoaded(town));
}

} // namespace
} // namespace Vantor
