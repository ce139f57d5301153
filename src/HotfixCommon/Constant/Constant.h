/*
 * Names the fixed values that different parts of the game share, such as setting keys, group
 * names, load priorities, item ids, camera values and layers. Apart from the Vec3 values they are
 * compile-time constants. Some depend on others: a SoundGroup name fills the placeholder in two of
 * the Setting keys, and a layer id is worked out from the name constant above it. Once the text of
 * a key changes, a value stored under the old text is no longer found by it.
 */
#pragma once

#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"

#include <span>

namespace Vantor {

// The values that several parts of the game agree on.
namespace Constant {

// The keys of the procedure data of a scene change.
namespace Scene {
inline constexpr char NextProcedure[] = "NextProcedure";
inline constexpr char BeforeProcedure[] = "BeforeProcedure";
inline constexpr char LoadingType[] = "LoadingType";
} // namespace Scene

namespace UI {

// The name is a pointer and not a copy, so it must point at text that outlives the entry, as a
// string literal does.
struct GroupDepth {
    const char* name;
    int depth;
};

// The depths rise by 1000 in list order, which leaves 999 free values between neighbours, such as
// 3001 to 3999 between Front and Common.
inline constexpr GroupDepth UIGroups[] = {
    {"AlwaysBottom", 1000}, {"Background", 2000}, {"Front", 3000}, {"Common", 4000},    {"PopUI", 5000},
    {"Guide", 6000},        {"Loading", 7000},    {"Tip", 8000},   {"AlwaysTop", 9000},
};

// Decides the folder of a form's template.
enum class UIFormType { MainForm = 1, SubForm, ComSubForm };

} // namespace UI

namespace BattleDefine {
inline constexpr float MaxAtkSpeed = 10;
// The two offsets differ only in the last component, -2 against -8, so a switch between them
// leaves the other two as they are.
inline const Vec3 CameraOffsetDefault{0, 15, -2};
inline const Vec3 CameraOffsetHeight{0, 15, -8}; // while a page covers the lower half of the screen
inline constexpr float CameraFov = 80;
inline const Vec3 CameraAngle{80, 0, 0};
} // namespace BattleDefine

// The keys of the settings. {0} is the name of a sound group.
namespace Setting {
inline constexpr char Language[] = "Setting.Language";
inline constexpr char IsPlaySound[] = "Setting.IsPlaySound";
inline constexpr char IsPlaySoundEffect[] = "Setting.IsPlaySoundEffect";
inline constexpr char IsPlayShake[] = "Setting.IsPlayShake";
inline constexpr char IsPlayDamageEffect[] = "Setting.IsPlayDamageEffect";
inline constexpr char IsPlayEffect[] = "Setting.IsPlayEffect";
inline constexpr char IsPlayJitter[] = "Setting.IsPlayJitter";
inline constexpr char IsPlaySleepMode[] = "Setting.IsPlaySleepMode";
inline constexpr char QualityLevel[] = "Setting.QualityLevel";
// With the group "Music" this gives "Setting.MusicMuted", the same text as MusicMuted below, so
// both lead to one setting. Renaming a group in SoundGroup therefore breaks that match.
// BattleSound and HomeSound have no fixed constant here.
inline constexpr char SoundGroupMuted[] = "Setting.{0}Muted";
inline constexpr char SoundGroupVolume[] = "Setting.{0}Volume";
inline constexpr char MusicMuted[] = "Setting.MusicMuted";
inline constexpr char MusicVolume[] = "Setting.MusicVolume";
inline constexpr char SoundMuted[] = "Setting.SoundMuted";
inline constexpr char SoundVolume[] = "Setting.SoundVolume";
inline constexpr char UISoundMuted[] = "Setting.UISoundMuted";
inline constexpr char UISoundVolume[] = "Setting.UISoundVolume";
inline constexpr char FreeJoystic[] = "Setting.FreeJoystic";
inline constexpr char SceneEffect[] = "Setting.SceneEffect";
inline constexpr char Shadow[] = "Setting.Shadow";
inline constexpr char CameraEffect[] = "Setting.CameraEffect";
inline constexpr char EffectQualityLevel[] = "Setting.EffectQualityLevel";
inline constexpr char OutLine[] = "Setting.OutLine";
inline constexpr char Plant[] = "Setting.Plant";
inline constexpr char RoleCount[] = "Setting.RoleCount";
inline constexpr char AutoUseSkill[] = "Setting.AutoUseSkill";
inline constexpr char LastScene[] = "Setting.LastScene";
// Lacks the "Setting." prefix of the other keys, so picking out the settings by that prefix passes
// it over.
inline constexpr char MainTaskKillMonsterCount[] = "MainTaskKillMonsterCount";
} // namespace Setting

namespace Preferences {
inline constexpr char PlayerRegisterDate[] = "PlayerModule.RegisterDate";
} // namespace Preferences

namespace SoundGroup {
inline constexpr char Music[] = "Music";
inline constexpr char BattleSound[] = "BattleSound";
inline constexpr char Sound[] = "Sound";
inline constexpr char UISound[] = "UISound";
inline constexpr char HomeSound[] = "HomeSound";
} // namespace SoundGroup

namespace EntityGroup {
inline constexpr char Effect[] = "Effect";
inline constexpr char Elf[] = "Elf";
inline constexpr char Npc[] = "Npc";
inline constexpr char Landmark[] = "Landmark";
inline constexpr char Character[] = "Character";
inline constexpr char Ball[] = "Ball";
} // namespace EntityGroup

// Higher loads first.
namespace AssetPriority {
// The lowest value, so scenes come last, while config comes first with 100, then materials with
// 95. Equal values, such as the 50 of forms, textures and effects, set no order among themselves.
inline constexpr int SceneAsset = 0;
inline constexpr int ConfigAsset = 100;
inline constexpr int UIFormAsset = 50;
inline constexpr int RolePlayerAsset = 90;
inline constexpr int TextureAsset = 50;
inline constexpr int SoundAsset = 30;
inline constexpr int BattleSoundAsset = 30;
inline constexpr int UISoundAsset = 30;
inline constexpr int MusicAsset = 20;
inline constexpr int HUDAsset = 35;
inline constexpr int SceneUnit = 80;
inline constexpr int Weapon = 85;
inline constexpr int Material = 95;
inline constexpr int EffectAsset = 50;
} // namespace AssetPriority

namespace ItemId {
inline constexpr int DiamondId = 10001;
inline constexpr int Coin = 10002;
inline constexpr int Exp = 10003;
inline constexpr int SteppingStone = 20008;
inline constexpr int Magicbread = 20009;
inline constexpr int PowerUps = 60001;
} // namespace ItemId

// An id is -1 for a name that the engine has no layer of.
namespace Layer {

inline constexpr char DefaultLayerName[] = "Default";
// A constexpr variable needs its value at compile time, so LayerByName must stay constexpr. A
// changed layer name gives a new id only after a rebuild.
inline constexpr int DefaultLayerId = LayerByName(DefaultLayerName);
inline constexpr char UILayerName[] = "UI";
inline constexpr int UILayerId = LayerByName(UILayerName);
inline constexpr char IgnoreAirWallLayerName[] = "IgnoreAirWall";
inline constexpr int IgnoreAirWallLayerId = LayerByName(IgnoreAirWallLayerName);
inline constexpr char PlayerLayerName[] = "Player";
inline constexpr int PlayerLayerId = LayerByName(PlayerLayerName);
inline constexpr char MonsterLayerName[] = "Monster";
inline constexpr int MonsterLayerId = LayerByName(MonsterLayerName);
inline constexpr char Monster2LayerName[] = "Monster2";
inline constexpr int Monster2LayerId = LayerByName(Monster2LayerName);
inline constexpr char NoShadowMonsterName[] = "NoShadowMonster";
inline constexpr int NoShadowMonsterLayerId = LayerByName(NoShadowMonsterName);
inline constexpr char NpcLayerName[] = "Npc";
inline constexpr int NpcLayerId = LayerByName(NpcLayerName);
inline constexpr char NodeLockAllLayerName[] = "NodeLockAll";
inline constexpr int NodeLockAllLayerId = LayerByName(NodeLockAllLayerName);
inline constexpr char NodeLockPlayerLayerName[] = "NodeLockPlayer";
inline constexpr int NodeLockPlayerLayerId = LayerByName(NodeLockPlayerLayerName);
inline constexpr char NodeLockPlayerLayerName2[] = "NodeLockPlayer2";
inline constexpr int NodeLockPlayerLayerId2 = LayerByName(NodeLockPlayerLayerName2);
inline constexpr char NodeLockMonsterLayerName[] = "NodeLockMonster";
inline constexpr int NodeLockMonsterLayerId = LayerByName(NodeLockMonsterLayerName);
inline constexpr char SceneUnit[] = "SceneUnit";
inline constexpr int SceneUnitId = LayerByName(SceneUnit);
inline constexpr char Trigger[] = "Trigger";
inline constexpr int TriggerId = LayerByName(Trigger);
inline constexpr char Bullet[] = "Bullet";
inline constexpr int BulletId = LayerByName(Bullet);
inline constexpr char Wall[] = "Wall";
inline constexpr int WallId = LayerByName(Wall);
inline constexpr char Ground[] = "Ground";
inline constexpr int GroundId = LayerByName(Ground);
inline constexpr char CameraEffect[] = "CameraEffect";
inline constexpr int CameraEffectId = LayerByName(CameraEffect);

// The mask of those layers. An id wraps around at the number of layers.
constexpr int GetLayerBits(std::span<const int> layer)
{
    // An empty span leaves this at 0. The ids 0 and 2, if below kLayerCount, give 1 | 4 = 5, and a
    // repeated id changes nothing.
    uint32_t bits = 0;
    for (const int id : layer) {
        // The cast comes before the remainder because a negative id would otherwise give a
        // negative shift, which is undefined. An id of -1 is not skipped: it becomes 4294967295
        // and sets the bit of its remainder.
        bits |= 1u << (static_cast<uint32_t>(id) % kLayerCount);
    }
    // With bit 31 set the result is negative, so test a mask with & and not by its size.
    return static_cast<int>(bits);
}

} // namespace Layer

// Two values of one type. The empty braces value-initialize them: ArrayX2<int>{} holds 0 and 0,
// and ArrayX2<int>{3, 7} has Index 3 and Val 7.
template <typename T>
struct ArrayX2 {
    T Index{};
    T Val{};
};

// Adds a third value; a shorter list such as ArrayX3<int>{3, 7} leaves Level at 0.
template <typename T>
struct ArrayX3 {
    T Index{};
    T Val{};
    T Level{};
};

struct Struct {};

} // namespace Constant

// The keys of the key-value store.
namespace PrefsKey {
// This namespace lies beside Constant and not in it, so the full name is
// Vantor::PrefsKey::USER_ACCOUNT.
inline constexpr char USER_ACCOUNT[] = "USER_ACCOUNT";
} // namespace PrefsKey

} // namespace Vantor
