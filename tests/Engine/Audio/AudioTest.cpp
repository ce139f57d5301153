/*
 * Checks clip lengths, the course of voices without a device, and the sound that reaches one.
 * Tones are made with the sox command, and SDL's driver is chosen through environment variables,
 * which must be set before the device is opened.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Files.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public EngineTest {
protected:
    AudioTest() { Assets::SetLocator(Assets::FolderLocator(m_Temp.Path())); }

    std::shared_ptr<const AudioClip> Tone(double seconds, int sampleRate = 44100)
    {
        // The name depends on the rate alone, so a second tone of the same rate in one test would
        // overwrite the first file.
        const std::string name = fmt::format("{}.mp3", sampleRate);
        RunCommand(
            fmt::format("sox -n -r {} {}/{} synth {} sine 440", sampleRate, m_Temp.Path().string(), name, seconds));
        return Assets::Load<AudioClip>(name);
    }
};

TEST_F(AudioTest, KnowsAClipsLengthAndNamesAMalformedFile)
{
    // The tolerance leaves room for the padding that MP3 encoding adds.
    EXPECT_NEAR(Tone(2, 44100)->Length().count(), 2, 0.1);
    EXPECT_NEAR(Tone(2, 22050)->Length().count(), 2, 0.1);
    for (const char* bytes : {"", "not a sound", "ID3\4\1\1\x7F\x7F\x7F\x7F", "\xFF\xFB\x90\x01"}) {
        m_Temp.Write("bad.mp3", bytes);
        EXPECT_THAT([] { Assets::Load<AudioClip>("bad.mp3"); }, ThrowsMessage<Error>(HasSubstr("bad.mp3")));
    }
}

TEST_F(AudioTest, VoicesRunTheirCourseWithoutADevice)
{
    // No SDL driver has this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Audio().OpenDevice());
    int started = 0;
    Audio().voiceStarted.Add(nullptr, [&] { ++started; });

    const auto clip = Tone(1);
    AudioVoice once(clip), paused(clip), looped(clip, {.loop = true});
    paused.Pause();
    // Voices ignore the game's time scale: at double speed the 1 s clip would be over within the
    // next 0.9 s.
    Time::SetScale(2);
    Advance(0.9s);
    EXPECT_FALSE(once.HasEnded());
    Advance(0.3s);
    EXPECT_TRUE(once.HasEnded());
    EXPECT_FALSE(paused.HasEnded());
    // The pause came before any time had passed, so the whole clip still has to run.
    paused.Resume();
    Advance(1.2s);
    EXPECT_TRUE(paused.HasEnded());
    EXPECT_FALSE(looped.HasEnded());
    EXPECT_EQ(started, 3);
}

TEST_F(AudioTest, ReachesTheDevice)
{
    const std::filesystem::path output = m_Temp.Path() / "heard.raw";
    // SDL's disk driver writes the raw output to a file in place of a sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ASSERT_TRUE(Audio().OpenDevice());
    const auto clip = Tone(0.2);
    // Whether anything but silence comes after the next few buffers, once they have been written.
    const auto isHeardNext = [&] {
        constexpr size_t kBuffers = 8192;
        // Skips 8192 bytes that may have been mixed before the last change, and then waits for as
        // many more. With 50000 bytes written, it looks for a non-zero byte from 58192 on once the
        // file has passed 66384.
        const size_t start = Files::Read(output).size() + kBuffers;
        std::string heard;
        EXPECT_TRUE(PumpUntil([&] { return (heard = Files::Read(output)).size() > start + kBuffers; }));
        return heard.find_first_not_of('\0', start) != std::string::npos;
    };

    // The first voice that loops is streamed. Beside it, and after it, others are heard all the same.
    auto streamed = std::make_unique<AudioVoice>(clip, VoiceSettings{.loop = true});
    EXPECT_TRUE(isHeardNext());
    streamed->Pause();
    EXPECT_FALSE(isHeardNext());
    auto beside = std::make_unique<AudioVoice>(clip, VoiceSettings{.loop = true});
    EXPECT_TRUE(isHeardNext());
    beside.reset();
    // With both voices gone the output must fall silent, so what is heard next can come only from
    // the new voice.
    streamed.reset();
    EXPECT_FALSE(isHeardNext());
    const AudioVoice after(clip, {.loop = true});
    EXPECT_TRUE(isHeardNext());
}

} // namespace
} // namespace Vantor
