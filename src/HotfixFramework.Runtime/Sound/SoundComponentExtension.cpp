/*
 * Starts sounds from rows of the sound table and controls the music and the sound groups. The
 * public Play functions each hand a SoundKind to the shared Play, which finds the row, adds the
 * group where the kind asks for it and passes the request to the sound component. PlayMusic also
 * keeps the serial id of the track, which StopMusic, PauseMusic and ResumeMusic act on. Mute and
 * SetVolume write settings under keys formed from the group name, and ApplyStoredSettings reads
 * the same keys.
 */
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"

#include "Engine/Core/Application.h"
#include "Framework/Sound/SoundComponent.h"
#include "HotfixCommon/Config/Tables.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Utility/StringUtils.h"

#include <utility>

namespace Vantor {
namespace {

namespace Groups = Constant::SoundGroup;
namespace Paths = AssetUtility::Sound;
namespace Priorities = Constant::AssetPriority;

// Where one kind of sound lies and plays.
struct SoundKind {
    const char* group;
    int agentsIfMissing; // 0 for a group that must exist
    AssetUtility::PathPattern path;
    // For loading the asset; the row's own SoundPriority goes into the play parameters.
    int loadPriority;
};

// Only the groups with a 1 or 5 are added on demand. Common and home sounds need theirs to be
// there before the first play.
constexpr SoundKind kMusic{Groups::Music, 1, Paths::GetMusicAsset, Priorities::MusicAsset};
constexpr SoundKind kBattleSound{Groups::BattleSound, 5, Paths::GetBattleSoundAsset, Priorities::BattleSoundAsset};
constexpr SoundKind kCommonSound{Groups::Sound, 0, Paths::GetCommonSoundAsset, Priorities::SoundAsset};
constexpr SoundKind kHomeSound{Groups::HomeSound, 0, Paths::GetHomeSoundAsset, Priorities::SoundAsset};
constexpr SoundKind kUISound{Groups::UISound, 5, Paths::GetUISoundAsset, Priorities::UISoundAsset};

// 0, which names no sound, while there is no music.
int& MusicSerialId()
{
    struct Music final : Object {
        int serialId = 0;
    };
    // Held as an application service, and returned by reference so that callers can replace it.
    return App().Service<Music>().serialId;
}

std::optional<int> Play(const SoundKind& kind, int soundId, Ref<EntityLogic> bindingEntity, UserData userData)
{
    const auto row = GameEntry::Tables().TbSounds_Config().GetOrDefault(soundId);
    if (!row) {
        return std::nullopt;
    }
    if (kind.agentsIfMissing > 0) {
        GameEntry::Sound().AddSoundGroup(kind.group, kind.agentsIfMissing);
    }
    // SoundPriority is converted to a number first. A Loop of 1 repeats the sound, and any other
    // value plays it once.
    const PlaySoundParams params{.Priority = StringUtils::ToInt(row->SoundPriority),
                                 .Loop = row->Loop == 1,
                                 .VolumeInSoundGroup = row->SoundVolume,
                                 .SpatialBlend = static_cast<float>(row->SpatialBlend)};
    return GameEntry::Sound().PlaySound(kind.path(row->SoundName), kind.group, kind.loadPriority, params, bindingEntity,
                                        std::move(userData));
}

} // namespace

std::optional<int> SoundComponentExtension::PlayMusic(int musicId, UserData userData)
{
    // The new track is only loading yet, so the old one still stops first.
    const std::optional<int> serialId = Play(kMusic, musicId, nullptr, std::move(userData));
    // Without a row the old music plays on. With track 7 playing and 8 new, StopMusic stops 7 and
    // sets the id to 0, then 8 is stored; storing 8 first would stop the new track instead.
    if (serialId) {
        StopMusic();
        MusicSerialId() = *serialId;
    }
    return serialId;
}

std::optional<int> SoundComponentExtension::PlayBattleSound(int soundId, Ref<EntityLogic> bindingEntity,
                                                            UserData userData)
{
    // 0 stands for no sound here and ends before the table is read.
    return soundId == 0 ? std::nullopt : Play(kBattleSound, soundId, bindingEntity, std::move(userData));
}

std::optional<int> SoundComponentExtension::PlayCommonSound(int soundId, Ref<EntityLogic> bindingEntity,
                                                            UserData userData)
{
    return Play(kCommonSound, soundId, bindingEntity, std::move(userData));
}

std::optional<int> SoundComponentExtension::PlayHomeSound(int soundId, Ref<EntityLogic> bindingEntity,
                                                          UserData userData)
{
    return Play(kHomeSound, soundId, bindingEntity, std::move(userData));
}

std::optional<int> SoundComponentExtension::PlayUISound(int uiSoundId, UserData userData)
{
    return Play(kUISound, uiSoundId, nullptr, std::move(userData));
}

void SoundComponentExtension::StopMusic()
{
    // The id is cleared as it is read, so a later stop, pause or resume passes 0 until new music
    // starts.
    GameEntry::Sound().StopSound(std::exchange(MusicSerialId(), 0));
}

void SoundComponentExtension::PauseMusic()
{
    GameEntry::Sound().PauseSound(MusicSerialId());
}

void SoundComponentExtension::ResumeMusic()
{
    GameEntry::Sound().ResumeSound(MusicSerialId());
}

bool SoundComponentExtension::IsMuted(std::string_view soundGroupName)
{
    const Ref<SoundGroup> group = GameEntry::Sound().GetSoundGroup(soundGroupName);
    return !group || group->Mute();
}

float SoundComponentExtension::GetVolume(std::string_view soundGroupName)
{
    const Ref<SoundGroup> group = GameEntry::Sound().GetSoundGroup(soundGroupName);
    return group ? group->Volume() : 0;
}

void SoundComponentExtension::Mute(std::string_view soundGroupName, bool mute)
{
    if (const Ref<SoundGroup> group = GameEntry::Sound().GetSoundGroup(soundGroupName)) {
        group->SetMute(mute);
        GameEntry::Setting().SetBool(Format(Constant::Setting::SoundGroupMuted, soundGroupName), mute);
        GameEntry::Setting().Save();
    }
}

void SoundComponentExtension::SetVolume(std::string_view soundGroupName, float volume)
{
    if (const Ref<SoundGroup> group = GameEntry::Sound().GetSoundGroup(soundGroupName)) {
        group->SetVolume(volume);
        // Stores what the group reports after the change, not the argument, so a value that the
        // group adjusted is saved as adjusted.
        GameEntry::Setting().SetFloat(Format(Constant::Setting::SoundGroupVolume, soundGroupName), group->Volume());
        GameEntry::Setting().Save();
    }
}

void SoundComponentExtension::ApplyStoredSettings(std::string_view soundGroupName)
{
    // The group must exist already; StartupGroups adds it just before this call.
    SoundGroup& group = *GameEntry::Sound().GetSoundGroup(soundGroupName);
    const SettingComponent& settings = GameEntry::Setting();
    // The group's present values are the defaults, so a group with nothing stored keeps them. They
    // are set on the group directly, as Mute and SetVolume would write the settings back.
    group.SetMute(settings.GetBool(Format(Constant::Setting::SoundGroupMuted, soundGroupName), group.Mute()));
    group.SetVolume(settings.GetFloat(Format(Constant::Setting::SoundGroupVolume, soundGroupName), group.Volume()));
}

} // namespace Vantor
