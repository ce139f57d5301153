/*
 * Tests three services through the shared fixture: texts read from dictionaries, scenes, and
 * sounds in a group of limited size. Requests are made first, and Step then lets the pending loads
 * finish, so checks before and after it see different states. Results are read from collected
 * events, from the service itself and from TakeErrors, which must list just the errors expected.
 */
#include "Engine/Core/Scene.h"
#include "Engine/UI/Label.h"
#include "Framework/Localization/LocalizationComponent.h"
#include "Framework/Scene/SceneComponent.h"
#include "Framework/Sound/SoundComponent.h"
#include "Support/FrameworkTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LocalizationTest = FrameworkTest;

TEST_F(LocalizationTest, ADictionaryFillsTextsAndLabelsAndABrokenOneChangesNothing)
{
    auto& texts = Components::Get<LocalizationComponent>();
    const auto& loaded = Collect<LoadDictionarySuccessEventArgs>();
    const auto& failed = Collect<LoadDictionaryFailureEventArgs>();
    Label& label = Node::Create<RectNode>("Label").Add<Label>();
    // The key is set before any text exists, so "Harbour" below shows that a load also refreshes
    // labels already there.
    label.SetTextKey("Title");

    texts.ReadData(WriteAsset("good.json", R"({"Title": "Harbour", "Owned": "{1} of {0}"})"));
    // Its "Title" is a proper text, but the array under "Z" spoils the whole file, so the label
    // must not read "Wreck".
    texts.ReadData(WriteAsset("bad.json", R"({"Title": "Wreck", "Z": [5]})"));
    Step();
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(label.Text(), "Harbour");
    // The numbers pick arguments from zero, whatever their place in the text: {0} is "wood" and
    // {1} is 3. An unknown key comes back as itself without an error, while a missing argument
    // leaves the text unfilled and logs one.
    EXPECT_EQ(texts.GetString("Owned", "wood", 3), "3 of wood");
    EXPECT_EQ(texts.GetString("Unknown", 3), "Unknown");
    EXPECT_EQ(texts.GetString("Owned", 3), "{1} of {0}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.json"), HasSubstr("Owned")));
}

using SceneTest = FrameworkTest;

TEST_F(SceneTest, LoadsAndUnloadsByEvents)
{
    auto& scenes = Components::Get<SceneComponent>();
    const auto& failed = Collect<LoadSceneFailureEventArgs>();
    const auto& unloaded = Collect<UnloadSceneSuccessEventArgs>();
    const std::string town = WriteTemplate("Town.template");
    scenes.LoadScene(town);
    scenes.LoadScene("Missing");
    // The first request is still pending: taken for another load, not yet there for an unload.
    EXPECT_THROW(scenes.LoadScene(town), DuplicateKeyError);
    EXPECT_THROW(scenes.UnloadScene(town), MissingKeyError);
    Step();
    EXPECT_THAT(scenes.GetLoadedSceneAssetNames(), ElementsAre(town));
    EXPECT_TRUE(m_App.GetScene().Find("Town"));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));

    scenes.UnloadScene(town);
    Step(2);
    EXPECT_EQ(unloaded.size(), 1);
    EXPECT_FALSE(m_App.GetScene().Find("Town"));
    EXPECT_FALSE(scenes.SceneIsLoaded(town));
}

struct SoundTest : FrameworkTest {
    // The member sounds is declared further down but is initialised before this body runs.
    SoundTest() { sounds.AddSoundGroup("Battle", 2); }

    int Play(int priority, Ref<EntityLogic> entity = nullptr)
    {
        return sounds.PlaySound("Assets/Vantor/AssetsHotfix/Sound/UISound/ui_click_button.mp3", "Battle", 0,
                                {.Priority = priority, .Loop = true, .VolumeInSoundGroup = 0.5f}, entity);
    }

    SoundComponent& sounds = Components::Get<SoundComponent>();
};

TEST_F(SoundTest, AFullGroupGivesWayByPriorityThenAge)
{
    const int high = Play(5), old = Play(1), young = Play(1), low = Play(0);
    Step();
    // Of 5, 1, 1 and 0, two fit: the older 1 yields to its equal, and 0 outranks nobody.
    EXPECT_FALSE(sounds.GetVoice(old));
    EXPECT_FALSE(sounds.GetVoice(low));
    ASSERT_TRUE(sounds.GetVoice(high) && sounds.GetVoice(young));

    sounds.GetSoundGroup("Battle")->SetVolume(0.5f);
    EXPECT_EQ(sounds.GetVoice(high)->Settings().volume, 0.25f);
    sounds.GetSoundGroup("Battle")->SetMute(true);
    EXPECT_EQ(sounds.GetVoice(high)->Settings().volume, 0);
}

TEST_F(SoundTest, ASoundObeysWhileLoadingAndEndsWithItsEntity)
{
    m_Entities.AddEntityGroup("Roles");
    m_Entities.ShowEntity<EntityLogic>(1, WriteTemplate("Ship"), "Roles", 0, {}, true);
    const int bound = Play(0, m_Entities.GetEntity(1)), paused = Play(0), stopped = Play(0);
    sounds.PauseSound(paused);
    sounds.StopSound(stopped);
    Step();
    EXPECT_TRUE(sounds.GetVoice(bound));
    EXPECT_TRUE(sounds.GetVoice(paused)->IsPaused());
    EXPECT_FALSE(sounds.GetVoice(stopped));

    m_Entities.HideEntity(1);
    Step();
    EXPECT_FALSE(sounds.GetVoice(bound));
}

} // namespace
} // namespace Vantor
