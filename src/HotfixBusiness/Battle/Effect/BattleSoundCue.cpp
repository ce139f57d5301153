/*
 * Plays a sound by id unless the same id was started less than 0.09 seconds ago. The record is
 * shared by all cues, and it uses unscaled time, so the game's speed does not change the gap.
 */
#include "HotfixBusiness/Battle/Effect/BattleSoundCue.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"

#include <map>

namespace Vantor {
namespace {

constexpr double kQuietSeconds = 0.09;

struct RecentSounds final : Object {
    std::map<int, double> quietUntil;
};

} // namespace

VANTOR_CLASS(BattleSoundCue);

void BattleSoundCue::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("id", m_SoundId);
}

void BattleSoundCue::Play() const
{
    // A new id starts at 0, so its first sound is not held back.
    double& quietUntil = App().Service<RecentSounds>().quietUntil[m_SoundId];
    if (Time::UnscaledNow() >= quietUntil) {
        quietUntil = Time::UnscaledNow() + kQuietSeconds;
        SoundComponentExtension::PlayBattleSound(m_SoundId);
    }
}

} // namespace Vantor
