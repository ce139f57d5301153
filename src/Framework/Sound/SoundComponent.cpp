/*
 * Turns play requests into voices and limits how many of them a group holds at once. A request
 * waits under its serial id until its clip arrives, and then moves from the loading map into the
 * list of its group. A failure takes it out of the map and fires an event, while a stop just drops
 * it, so that a clip arriving later finds no request and is ignored. Ended voices are cleared at
 * each update and before a new sound looks for room.
 */
#include "Framework/Sound/SoundComponent.h"

#include "Engine/Core/Log.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Resource/ResourceComponent.h"

#include <algorithm>

namespace Vantor {

void SoundGroup::SetMute(bool mute)
{
    // The volume is kept apart from the mute switch, so unmuting brings back the earlier level.
    m_Mute = mute;
    ApplyVolume();
}

void SoundGroup::SetVolume(float volume)
{
    m_Volume = Clamp01(volume);
    ApplyVolume();
}

bool SoundGroup::MakeRoom(int priority)
{
    DropEnded();
    if (std::ssize(m_Playing) < m_AgentCount) {
        return true;
    }
    // Of equal priorities this finds the first, which is the oldest because new sounds are
    // appended. With two agents playing priorities 3 and 1, a new sound of 1 replaces the second,
    // and one of 0 is refused.
    const auto lowest = std::ranges::min_element(m_Playing, {}, [](const Playing& it) { return it.params.Priority; });
    // The list can be empty here when the group has no agents, and then there is nothing to
    // replace.
    if (lowest == m_Playing.end() || lowest->params.Priority > priority) {
        return false;
    }
    m_Playing.erase(lowest);
    return true;
}

void SoundGroup::DropEnded()
{
    // An entity that was given but is gone ends the sound. A sound that was never bound has no
    // value here at all and plays on.
    std::erase_if(m_Playing, [](const Playing& it) { return it.voice->HasEnded() || (it.entity && !*it.entity); });
}

float SoundGroup::VolumeOf(const PlaySoundParams& params) const
{
    // A group at 0.5 and a sound at 0.8 give 0.4.
    return m_Mute ? 0 : m_Volume * params.VolumeInSoundGroup;
}

void SoundGroup::ApplyVolume() const
{
    for (const Playing& playing : m_Playing) {
        playing.voice->SetVolume(VolumeOf(playing.params));
    }
}

bool SoundComponent::AddSoundGroup(const std::string& name, int agentCount)
{
    return m_Groups.try_emplace(name, std::make_unique<SoundGroup>(agentCount)).second;
}

Ref<SoundGroup> SoundComponent::GetSoundGroup(std::string_view name) const
{
    const auto found = m_Groups.find(name);
    return found == m_Groups.end() ? nullptr : found->second.get();
}

int SoundComponent::PlaySound(const std::string& assetName, std::string_view groupName, int loadPriority,
                              PlaySoundParams params, Ref<EntityLogic> bindingEntity, UserData userData)
{
    const int serialId = ++m_LastSerialId;
    const Ref<SoundGroup> group = GetSoundGroup(groupName);
    // The request is stored before the load and even without a group, since Arrive and Fail look
    // it up by its id. The optional keeps "never bound" distinct from "bound to an entity that is
    // gone".
    m_Loading[serialId] = {assetName, group, params, bindingEntity ? std::optional(bindingEntity) : std::nullopt,
                           std::move(userData)};
    if (!group) {
        const std::string message = fmt::format("There is no sound group \"{}\"", groupName);
        Log::Error("The sound \"{}\" cannot be played: {}", assetName, message);
        Fail(serialId, message);
        return serialId;
    }
    Components::Get<ResourceComponent>().LoadAsset<AudioClip>(
        this, assetName,
        {[this, serialId](auto&, const auto& clip, auto&&...) { Arrive(serialId, clip); },
         [this, serialId](auto&, auto, const std::string& message, auto&) { Fail(serialId, message); }},
        loadPriority);
    return serialId;
}

bool SoundComponent::StopSound(int serialId)
{
    if (const Ref<AudioVoice> voice = GetVoice(serialId)) {
        voice->Stop();
        return true;
    }
    // Without a voice it may still be loading. Dropping the request is enough, because Arrive and
    // Fail do nothing for an id they cannot find.
    return m_Loading.erase(serialId) > 0;
}

void SoundComponent::StopAllLoadedSounds()
{
    for (const auto& [name, group] : m_Groups) {
        group->m_Playing.clear();
    }
}

Ref<AudioVoice> SoundComponent::GetVoice(int serialId) const
{
    for (const auto& [name, group] : m_Groups) {
        for (const SoundGroup::Playing& playing : group->m_Playing) {
            if (playing.serialId == serialId && !playing.voice->HasEnded()) {
                return playing.voice.get();
            }
        }
    }
    return nullptr;
}

void SoundComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    for (const auto& [name, group] : m_Groups) {
        group->DropEnded();
    }
}

void SoundComponent::Arrive(int serialId, std::shared_ptr<const AudioClip> clip)
{
    if (!IsLoadingSound(serialId)) {
        return;
    }
    // A copy, because the entry is erased below while its values are still needed.
    const Request request = m_Loading.at(serialId);
    // Checked before MakeRoom, so that no playing sound is thrown out for one that cannot start.
    if (request.entity && !*request.entity) {
        return Fail(serialId, "Its entity has been hidden");
    }
    SoundGroup& group = *request.group;
    if (!group.MakeRoom(request.params.Priority)) {
        return Fail(serialId, "Every agent of its group plays a sound of a higher priority");
    }
    m_Loading.erase(serialId);

    const VoiceSettings settings{.loop = request.params.Loop,
                                 .volume = group.VolumeOf(request.params),
                                 .spatialBlend = request.params.SpatialBlend,
                                 .source = request.entity ? &(*request.entity)->GetNode() : nullptr};
    auto voice = std::make_unique<AudioVoice>(std::move(clip), settings);
    // A pause during the loading was only noted in the request, and takes effect here.
    if (request.isPaused) {
        voice->Pause();
    }
    group.m_Playing.push_back({serialId, request.params, request.entity, std::move(voice)});
    Components::Get<EventComponent>().Fire(
        PlaySoundSuccessEventArgs::Create(serialId, request.assetName, request.userData));
}

void SoundComponent::Fail(int serialId, const std::string& message)
{
    // Extracting ends the request and keeps its data alive for the event. A sound stopped while
    // loading has no entry, so no failure is reported for it.
    if (const auto failed = m_Loading.extract(serialId)) {
        const Request& request = failed.mapped();
        Components::Get<EventComponent>().Fire(
            PlaySoundFailureEventArgs::Create(serialId, request.assetName, message, request.userData));
    }
}

bool SoundComponent::SetPaused(int serialId, bool paused)
{
    if (const Ref<AudioVoice> voice = GetVoice(serialId)) {
        paused ? voice->Pause() : voice->Resume();
        return true;
    }
    if (IsLoadingSound(serialId)) {
        m_Loading.at(serialId).isPaused = paused;
        return true;
    }
    return false;
}

} // namespace Vantor
