/*
 * Declares enumerations and event numbers without any logic; the enums are scoped, so a value
 * becomes its number only through a cast.
 */
#pragma once

#include <cstdint>

namespace Vantor {

// Enumerations and numbers that are kept for features to come.

enum class JumpSceneType {
    LoginToMain,
    MainToMain,
    MainToDungeon,
    DungeonToMain,
    DungeonToDungeon,
    MainToBigWorld,
    BigWorldToMain,
    LoginToHome
};
enum class SoundId { None, MenuBGM = 10001, GameBGM = 10101, BtnClick = 60000001 };
enum class MoveMode { Null, Forward, ForwardRun, Back, BackRun, Jump, JumpRun };
enum class MoveType { Null, MoveToPos, MoveToTarget, MoveToDir, TransToPos };
// Has no neutral value: a zero-initialized direction is Right, whereas zero is Null in MoveMode
// and MoveType.
enum class MoveDirection { Right, Left, Up, Down, Back, Forward };
enum class SceneCharacterFace { Free, LeftAndRight, Left, Right };
enum class EntityEnum { CharacterPlayer, CharacterMonster, CharacterNpc, CharacterPet };
enum class LogEnum {
    // By their names, the values do not run in one order: 0 lets nothing through and 1 everything,
    // while from 2 to 6 the threshold rises. Comparing with < therefore makes sense only from 2
    // on.
    DisableAllLogs,
    EnableAllLogs,
    EnableDebugAndAboveLogs,
    EnableInfoAndAboveLogs,
    EnableWarningAndAboveLogs,
    EnableErrorAndAboveLogs,
    EnableFatalAndAboveLogs
};
enum class GraphQualityType { GQT_Lowest = 1, GQT_Low = 2, GQT_Middle = 3, GQT_High = 4, GQT_Highest = 5 };
// Repeats names of GraphQualityType with other numbers: GQT_Low is 1 here and 2 there, so a cast
// between the two picks a different level.
enum class ShadowType { GQT_Low = 1, GQT_Middle = 2, GQT_High = 3 };
// The numbers are uneven, so a level cannot be stepped by adding 1: DNCT_Low + 1 is 6, which has
// no name.
enum class DisplayNubCountType { DNCT_Lowest = 3, DNCT_Low = 5, DNCT_Middle = 8, DNCT_High = 10, DNCT_Highest = 12 };
enum class SoundTypeEnum { None, BtnDefaultClick = 1002 };
enum class CharacterStateEnum {};
struct CharacterEnum {};
struct ProtoEventName {};

// The numbers of messenger events, in blocks of 65536.
namespace EventName {
// Block n starts at n * 65536, so EVENT_CS_GAME_ENTITY_COLLISION is 2 * 65536 + 5 = 131077. A new
// number must be unique and stay below the start of the next block.
inline constexpr uint32_t EVENT_CS_NET_START = 0;
inline constexpr uint32_t EVENT_CS_NET_CONNECTED = 1;
inline constexpr uint32_t EVENT_CS_NET_CLOSE = 2;
inline constexpr uint32_t EVENT_CS_NET_RECEIVE = 3;
inline constexpr uint32_t EVENT_CS_PRELOAD_SUCCESS = 4;
inline constexpr uint32_t EVENT_CS_UI_START = 65536;
inline constexpr uint32_t EVENT_CS_UI_SHOW_UI = 65537;
inline constexpr uint32_t EVENT_CS_UI_REFRESH_LOADING_UI = 65538;
inline constexpr uint32_t EVENT_CS_UI_OPEN_TIPS_UI = 65539;
inline constexpr uint32_t EVENT_CS_UI_OPEN_INITFORM_UI = 65540;
inline constexpr uint32_t EVENT_CS_UI_TIPS_CALLBACK = 65541;
inline constexpr uint32_t EVENT_CS_GAME_START = 131072;
inline constexpr uint32_t EVENT_CS_GAME_MOVE_DIRECTION = 131073;
inline constexpr uint32_t EVENT_CS_GAME_MOVE_END = 131074;
inline constexpr uint32_t EVENT_CS_GAME_ENTITY_SHOW = 131075;
inline constexpr uint32_t EVENT_CS_GAME_ENTITY_HIDE = 131076;
inline constexpr uint32_t EVENT_CS_GAME_ENTITY_COLLISION = 131077;
inline constexpr uint32_t EVENT_CS_GAME_ENTITY_TRIGGER = 131078;
inline constexpr uint32_t EVENT_CS_GAME_START_JUMP = 131079;
inline constexpr uint32_t EVENT_CS_AR_START = 196608;
inline constexpr uint32_t EVENT_CS_AR_PUT_SUCCESS = 196609;
} // namespace EventName

} // namespace Vantor
