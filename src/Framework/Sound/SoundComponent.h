#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Entity/EntityLogic.h"
#include "Framework/Event/GameEvent.h"

#include <map>

namespace Vantor {

struct PlaySoundParams {
    // When all agents of its group are busy, a sound takes that of the lowest and oldest one that is not above it.
    int Priority = 0;
    bool Loop = false;
    float VolumeInSoundGroup = 1;
    float SpatialBlend = 0;
};

struct PlaySoundSuccessEventArgs : ClearedGameEvent<PlaySoundSuccessEventArgs> {
    int SerialId = 0;
    std::string SoundAssetName;
    Vantor::UserData UserData;
};

struct PlaySoundFailureEventArgs : ClearedGameEvent<PlaySoundFailureEventArgs> {
    int SerialId = 0;
    std::string SoundAssetName;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

// Sounds that share a volume, a mute switch and a number of agents, each of which plays one at a time.
class SoundGroup final : public Object {
public:
    explicit SoundGroup(int agentCount) : m_AgentCount(agentCount) {}

    int AgentCount() const { return m_AgentCount; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    // From 0 to 1.
    void SetVolume(float volume);

private:
    friend class SoundComponent;

    struct Playing {
        int serialId;
        PlaySoundParams params;
        std::optional<Ref<EntityLogic>> entity;
        std::unique_ptr<AudioVoice> voice;
    };

    bool MakeRoom(int priority);
    void DropEnded();
    float VolumeOf(const PlaySoundParams& params) const;
    void ApplyVolume() const;

    int m_AgentCount;
    bool m_Mute = false;
    float m_Volume = 1;
    std::vector<Playing> m_Playing; // oldest first
};

// Plays sounds in named groups.
class SoundComponent final : public FrameworkComponent {
public:
    // False, and no change, if there is one of that name.
    bool AddSoundGroup(const std::string& name, int agentCount);
    bool HasSoundGroup(std::string_view name) const { return m_Groups.contains(name); }
    Ref<SoundGroup> GetSoundGroup(std::string_view name) const;

    // Gives the serial id at once, plays when the sound has loaded, and queues one of the events. A missing group or
    // file is logged too. A sound that is bound to an entity comes from there, and stops when the entity is hidden.
    int PlaySound(const std::string& assetName, std::string_view groupName, int loadPriority = 0,
                  PlaySoundParams params = {}, Ref<EntityLogic> bindingEntity = nullptr, UserData userData = {});

    // These also serve a sound that is still loading, and give false for one that has ended.
    bool StopSound(int serialId);
    bool PauseSound(int serialId) { return SetPaused(serialId, true); }
    bool ResumeSound(int serialId) { return SetPaused(serialId, false); }

    void StopAllLoadingSounds() { m_Loading.clear(); }
    void StopAllLoadedSounds();

    bool IsLoadingSound(int serialId) const { return m_Loading.contains(serialId); }
    // Empty unless the sound is playing or paused.
    Ref<AudioVoice> GetVoice(int serialId) const;

private:
    struct Request {
        std::string assetName;
        Ref<SoundGroup> group;
        PlaySoundParams params;
        std::optional<Ref<EntityLogic>> entity;
        UserData userData;
        bool isPaused = false;
    };

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Arrive(int serialId, std::shared_ptr<const AudioClip> clip);
    void Fail(int serialId, const std::string& message);
    bool SetPaused(int serialId, bool paused);

    std::map<std::string, std::unique_ptr<SoundGroup>, std::less<>> m_Groups;
    std::map<int, Request> m_Loading;
    int m_LastSerialId = 0;
};

} // namespace Vantor
