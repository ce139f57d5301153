/*
 * Plays looped sounds into a group of two and checks which keep a voice. The voice is looked up by
 * the id from PlaySound after Step, so a pause or stop given in between must reach a sound still
 * loading. A looped sound does not end by itself, so a missing voice means that it was displaced,
 * stopped or ended with its entity.
 */
#include "Framework/Sound/SoundComponent.h"
#include "Support/FrameworkTest.h"

namespace Vantor {
namespace {

struct SoundTest : FrameworkTest {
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
    EXPECT_FALSE(sounds.GetVoice(old));
    EXPECT_FALSE(sounds.GetVoice(low));
    ASSERT_TRUE(sounds.GetVoice(high) && sounds.GetVoice(young));

    sounds.GetSoundGroup("Battle")->SetVolume(0.5f);
    // The sound's 0.5 times the group's 0.5; these are exact in binary, so the floats can be
    // compared for equality.
    EXPECT_EQ(sounds.GetVoice(high)->Settings().volume, 0.25f);
    sounds.GetSoundGroup("Battle")->SetMute(true);
    EXPECT_EQ(sounds.GetVoice(high)->Settings().volume, 0);
}

TEST_F(SoundTest, ASoundObeysWhileLoadingAndEndsWithItsEntity)
{
    m_Entities.AddEntityGroup("Roles");
    m_Entities.ShowEntity<EntityLogic>(1, WriteTemplate("Ship"), "Roles", 0, {}, true);
    // Three sounds of one priority in a group of two: the stopped one must not take a place from
    // the others.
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
