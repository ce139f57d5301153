#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Node.h"
#include "Engine/Core/Signal.h"

#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace Vantor {

// An MP3 file. It is decoded when it is first heard, or else, when it loops and the stream is free, bit by bit as it
// plays.
class AudioClip final : public Asset {
public:
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    const std::string& Path() const { return m_Path; }
    Seconds Length() const { return m_Length; }

private:
    friend class AudioVoice;

    std::string m_Path;
    std::string m_Bytes;
    Seconds m_Length{};
    mutable std::shared_ptr<Mix_Chunk> m_Samples;
};

struct VoiceSettings {
    bool loop = false;
    float volume = 1;
    // From 0, heard alike everywhere, to 1, fading with the distance between `source` and the listener.
    float spatialBlend = 0;
    Ref<Node> source;
};

// One playing of a clip, from the voice's construction until the clip ends or the voice is stopped or destroyed.
// Without a sound device it runs its course all the same, in unscaled time.
class AudioVoice final : public Object {
public:
    explicit AudioVoice(std::shared_ptr<const AudioClip> clip, VoiceSettings settings = {});
    ~AudioVoice() override;

    const AudioClip& Clip() const { return *m_Clip; }
    const VoiceSettings& Settings() const { return m_Settings; }
    void SetVolume(float volume);
    // The volume that is left at the listener.
    float AudibleVolume() const;

    // A paused voice has not ended.
    bool HasEnded() const { return m_HasEnded; }
    bool IsPaused() const { return m_IsPaused; }
    void Pause();
    void Resume();
    void Stop();

private:
    void StartOnDevice();
    void Update();
    void ApplyVolume() const;

    std::shared_ptr<const AudioClip> m_Clip;
    VoiceSettings m_Settings;
    Seconds m_Played{};
    std::optional<int> m_Channel;
    std::shared_ptr<_Mix_Music> m_Stream; // instead of a channel
    bool m_IsPaused = false;
    bool m_HasEnded = false;
};

// The way out for all voices. It is silent until a device has been opened.
class AudioOutput final : public Object {
public:
    ~AudioOutput() override;

    // False, after one line in the log, on a machine without a sound device.
    bool OpenDevice();
    bool HasDevice() const { return m_HasDevice; }

    // Where spatial sounds are heard from. Without one they do not fade.
    Ref<Node> listener;
    // Tells of every voice that starts, with or without a device.
    Signal<const AudioVoice&> voiceStarted;

private:
    friend class AudioVoice;

    std::vector<Ref<AudioVoice>> m_Channels;
    Ref<AudioVoice> m_Streaming;
    bool m_HasDevice = false;
};

AudioOutput& Audio();

} // namespace Vantor
