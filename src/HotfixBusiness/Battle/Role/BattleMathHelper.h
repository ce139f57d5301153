#pragma once

#include "Engine/Core/Node.h"

#include <map>
#include <span>

namespace Vantor {

class RoleEntity;

// The battle's timers count a frame's whole milliseconds and lose the fraction.
inline int WholeMilliseconds(float seconds)
{
    return static_cast<int>(seconds * 1000.0f);
}

// An entry of one of a row's lists of numbers, which may stop short.
inline float EntryOr(const std::vector<float>& list, size_t index, float fallback = 0)
{
    return index < list.size() ? list[index] : fallback;
}

// The geometry of the battle, which is played on the X-Z plane.
namespace BattleMathHelper {

// By entity id.
using RoleDict = std::map<int, Ref<RoleEntity>>;

enum class Side { None, Left, Right };

float GetSqrDis(Vec3 pos1, Vec3 pos2);
float GetSqrDisIgnoreY(Vec3 pos1, Vec3 pos2);
bool GetInAttackRange(Vec3 pos1, Vec3 pos2, float atkRange);
// A unit vector, or zero.
Vec3 GetDirIgnoreY(Vec3 end, Vec3 start);
// A direction code runs clockwise from 1, which is +Z, to 8. Any other gives +Z.
Vec3 GetDir(int dir);
// `dir` turned clockwise, as seen from above.
Vec3 Turned(Vec3 dir, float degrees);
// The side of the line through `origin`; None on it.
Side GetLeftOrRight(Vec3 dir, Vec3 origin, Vec3 pos);

// These see only the living roles within the range.
std::vector<Ref<RoleEntity>> GetCanAttackRoleList(Vec3 pos, const RoleDict& roleDict, float atkRange);
Ref<RoleEntity> GetNearestCanAttackRole(Vec3 pos, const RoleDict& roleDict, float atkRange);
Ref<RoleEntity> GetRandomOneCanAttackRole(Vec3 pos, const RoleDict& roleDict, float atkRange);
// Unless `type` is None, only from that side of the line and from the line itself.
Ref<RoleEntity> GetRandomOneCanAttackRoleWithDir(Vec3 pos, const RoleDict& roleDict, float atkRange, Vec3 dir,
                                                 Vec3 origin, Side type);

// One frame's turn or step, at a speed per second. False when there is nowhere to turn, or the target is in range.
bool RotateTowardsDir(Node& owner, Vec3 dir, float rotateSpeed);
bool RotateTowards(Node& owner, Vec3 end, float rotateSpeed);
bool Translate(Node& owner, Vec3 targetPos, float range, float moveSpeed);
void MoveForward(Node& owner, float distance);

// Whether the step from `lastPos` to `curPos` has reached or passed the target.
bool IsClosePoint(Vec3 lastPos, Vec3 curPos, Vec3 target);
bool IsPointInPolygon(Vec2 p, std::span<const Vec2> vertexs);

// 0 for no points.
float GetMinX(std::span<const Vec2> mPoints);
float GetMaxX(std::span<const Vec2> mPoints);
float GetMinY(std::span<const Vec2> mPoints);
float GetMaxY(std::span<const Vec2> mPoints);
Vec2 GetCenterPoint(std::span<const Vec2> mPoints);

// From ten-thousandths to a fraction.
constexpr double GetPercentFloat(double val)
{
    return val / 10000;
}

} // namespace BattleMathHelper

} // namespace Vantor
