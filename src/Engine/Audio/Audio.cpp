#include "Engine/Audio/Audio.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Vantor {
namespace {

constexpr int kSampleRate = 44100;
// Every clip is made with one channel, and no sound is placed between the speakers: the device plays one, so that a
// decoded clip holds half the samples that two would need and sounds the same.
constexpr int kMono = 1;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 64;
// A spatial sound has its full volume up to this distance, and half of it at twice the distance.
constexpr float kFullVolumeDistance = 20;

} // namespace

AudioOutput& Audio()
{
    return App().Service<AudioOutput>();
}

bool AudioOutput::OpenDevice()
{
    if (m_HasDevice) {
        return true;
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    m_HasDevice = hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMono, kBufferSamples) == 0;
    if (m_HasDevice) {
        m_Channels.resize(Mix_AllocateChannels(kChannelCount));
        return true;
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

AudioOutput::~AudioOutput()
{
    if (!m_HasDevice) {
        return;
    }
    for (const Ref<AudioVoice>& voice : m_Channels) {
        if (voice) {
            voice->Stop();
        }
    }
    if (m_Streaming) {
        m_Streaming->Stop();
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, VoiceSettings settings)
    : m_Clip(std::move(clip)), m_Settings(std::move(settings))
{
    if (!m_Clip) {
        throw InvalidArgumentError("There is no clip to play");
    }
    if (Audio().HasDevice()) {
        StartOnDevice();
    }
    App().On(FramePhase::Input).Add(this, &AudioVoice::Update);
    Audio().voiceStarted.CallGuarded(*this);
}

AudioVoice::~AudioVoice()
{
    Stop();
}

void AudioVoice::StartOnDevice()
{
    AudioOutput& output = Audio();
    // A voice that loops, such as the music, plays for long: the one stream decodes it as it is heard, so that its
    // samples are never all held.
    if (m_Settings.loop && (!output.m_Streaming || output.m_Streaming->HasEnded())) {
        SDL_RWops* bytes = SDL_RWFromConstMem(m_Clip->m_Bytes.data(), static_cast<int>(m_Clip->m_Bytes.size()));
        m_Stream.reset(Mix_LoadMUS_RW(bytes, SDL_TRUE), Mix_FreeMusic);
        if (m_Stream && Mix_PlayMusic(m_Stream.get(), -1) == 0) {
            output.m_Streaming = this;
            ApplyVolume();
            return;
        }
        m_Stream.reset();
    }
    if (!m_Clip->m_Samples) {
        SDL_RWops* bytes = SDL_RWFromConstMem(m_Clip->m_Bytes.data(), static_cast<int>(m_Clip->m_Bytes.size()));
        m_Clip->m_Samples.reset(Mix_LoadWAV_RW(bytes, SDL_TRUE), Mix_FreeChunk);
    }
    if (!m_Clip->m_Samples) {
        Log::Error("{} cannot be decoded: {}", m_Clip->Path(), SDL_GetError());
        return;
    }
    auto& channels = output.m_Channels;
    const auto free = std::ranges::find_if(channels, [](const auto& voice) { return !voice || voice->HasEnded(); });
    if (free == channels.end()) {
        return; // one more among so many would not be heard
    }
    *free = this;
    m_Channel = static_cast<int>(free - channels.begin());
    ApplyVolume();
    Mix_PlayChannel(*m_Channel, m_Clip->m_Samples.get(), m_Settings.loop ? -1 : 0);
}

void AudioVoice::Update()
{
    if (m_HasEnded || m_IsPaused) {
        return;
    }
    m_Played += Seconds(Time::UnscaledDelta());
    // After a long frame the device lags behind the clock, and may play the sound out.
    const bool isHeard = (m_Channel && Mix_Playing(*m_Channel)) || (m_Stream && Mix_PlayingMusic());
    if (!m_Settings.loop && m_Played >= m_Clip->Length() && !isHeard) {
        Stop();
    }
    ApplyVolume();
}

void AudioVoice::SetVolume(float volume)
{
    m_Settings.volume = volume;
    ApplyVolume();
}

float AudioVoice::AudibleVolume() const
{
    const Ref<Node> listener = Audio().listener;
    const bool isPlaced = listener && m_Settings.source;
    const float distance = isPlaced ? glm::distance(listener->Position(), m_Settings.source->Position()) : 0;
    const float fading = kFullVolumeDistance / std::max(kFullVolumeDistance, distance);
    return Clamp01(m_Settings.volume) * Lerp(1.0f, fading, m_Settings.spatialBlend);
}

void AudioVoice::ApplyVolume() const
{
    const int volume = RoundToInt(AudibleVolume() * MIX_MAX_VOLUME);
    if (m_Channel) {
        Mix_Volume(*m_Channel, volume);
    } else if (m_Stream) {
        Mix_VolumeMusic(volume);
    }
}

void AudioVoice::Pause()
{
    m_IsPaused = !m_HasEnded;
    if (m_Channel) {
        Mix_Pause(*m_Channel);
    } else if (m_Stream) {
        Mix_PauseMusic();
    }
}

void AudioVoice::Resume()
{
    m_IsPaused = false;
    if (m_Channel) {
        Mix_Resume(*m_Channel);
    } else if (m_Stream) {
        Mix_ResumeMusic();
    }
}

void AudioVoice::Stop()
{
    m_HasEnded = true;
    m_IsPaused = false;
    if (m_Channel) {
        Mix_HaltChannel(*m_Channel);
        m_Channel.reset();
    }
    m_Stream.reset(); // which halts it
}

} // namespace Vantor
