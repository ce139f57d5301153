/*
 * Supplies the battle's geometry, its choice of targets and its per-frame movement. Range tests
 * compare squared distances with the height left out. The role pickers all start from
 * GetCanAttackRoleList and then take the nearest, a random one, or a random one by side.
 * RotateTowardsDir and Translate scale a speed by the frame time and return whether they acted,
 * and the minimum, maximum and centre functions share one bounding box.
 */
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "HotfixBusiness/Battle/Role/RoleEntity.h"

namespace Vantor {
namespace {

Ref<RoleEntity> AnyOf(const std::vector<Ref<RoleEntity>>& roles)
{
    // Relies on Range leaving out its upper bound, as the size itself is no valid index.
    return roles.empty() ? nullptr : roles[Random::Range(0, static_cast<int>(roles.size()))];
}

Rect BoundsOf(std::span<const Vec2> points)
{
    // Starting at the first point keeps the origin out of the box: (2, 3) and (5, 4) give a
    // minimum x of 2, not 0.
    Rect bounds = points.empty() ? Rect{} : Rect{points.front(), points.front()};
    for (const Vec2& point : points) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

} // namespace

namespace BattleMathHelper {

float GetSqrDis(Vec3 pos1, Vec3 pos2)
{
    return glm::dot(pos2 - pos1, pos2 - pos1);
}

float GetSqrDisIgnoreY(Vec3 pos1, Vec3 pos2)
{
    // The second point borrows the first one's height, so the difference in y is 0.
    return GetSqrDis(pos1, {pos2.x, pos1.y, pos2.z});
}

bool GetInAttackRange(Vec3 pos1, Vec3 pos2, float atkRange)
{
    return GetSqrDisIgnoreY(pos1, pos2) <= atkRange * atkRange;
}

Vec3 GetDirIgnoreY(Vec3 end, Vec3 start)
{
    return Normalized(Vec3(end.x - start.x, 0, end.z - start.z));
}

Vec3 GetDir(int dir)
{
    constexpr float kDiagonal = 0.70710677f;
    static const std::array<Vec3, 8> kCompass{{{0, 0, 1},
                                               {kDiagonal, 0, kDiagonal},
                                               {1, 0, 0},
                                               {kDiagonal, 0, -kDiagonal},
                                               {0, 0, -1},
                                               {-kDiagonal, 0, -kDiagonal},
                                               {-1, 0, 0},
                                               {-kDiagonal, 0, kDiagonal}}};
    // Codes start at 1 and the table at 0, so code 3 reads entry 2, which is +X.
    return dir >= 1 && dir <= std::ssize(kCompass) ? kCompass[dir - 1] : kForward;
}

Vec3 Turned(Vec3 dir, float degrees)
{
    return AngleAxis(degrees, kUp) * dir;
}

Side GetLeftOrRight(Vec3 dir, Vec3 origin, Vec3 pos)
{
    // The sign of a cross product on the X-Z plane. With `dir` (0, 0, 1) and the origin at zero, a
    // position at x = 2 gives 1 * 2 - 0 * z = 2, which is Right.
    const float side = dir.z * (pos.x - origin.x) - dir.x * (pos.z - origin.z);
    return side < 0 ? Side::Left : side > 0 ? Side::Right : Side::None;
}

std::vector<Ref<RoleEntity>> GetCanAttackRoleList(Vec3 pos, const RoleDict& roleDict, float atkRange)
{
    std::vector<Ref<RoleEntity>> roles;
    for (const auto& [id, role] : roleDict) {
        if (role && !role->IsDead() && GetInAttackRange(pos, role->Position(), atkRange)) {
            roles.push_back(role);
        }
    }
    return roles;
}

Ref<RoleEntity> GetNearestCanAttackRole(Vec3 pos, const RoleDict& roleDict, float atkRange)
{
    const std::vector<Ref<RoleEntity>> roles = GetCanAttackRoleList(pos, roleDict, atkRange);
    const auto distance = [pos](const Ref<RoleEntity>& role) { return GetSqrDisIgnoreY(pos, role->Position()); };
    // The list keeps the dictionary's order, so of two equally near roles the one with the lower
    // id wins.
    return roles.empty() ? nullptr : std::ranges::min(roles, {}, distance);
}

Ref<RoleEntity> GetRandomOneCanAttackRole(Vec3 pos, const RoleDict& roleDict, float atkRange)
{
    return AnyOf(GetCanAttackRoleList(pos, roleDict, atkRange));
}

Ref<RoleEntity> GetRandomOneCanAttackRoleWithDir(Vec3 pos, const RoleDict& roleDict, float atkRange, Vec3 dir,
                                                 Vec3 origin, Side type)
{
    std::vector<Ref<RoleEntity>> roles = GetCanAttackRoleList(pos, roleDict, atkRange);
    std::erase_if(roles, [&](const Ref<RoleEntity>& role) {
        const Side side = GetLeftOrRight(dir, origin, role->Position());
        return type != Side::None && side != Side::None && side != type;
    });
    return AnyOf(roles);
}

bool RotateTowardsDir(Node& owner, Vec3 dir, float rotateSpeed)
{
    if (Approximately(dir, Vec3(0))) {
        return false;
    }
    // The qualifier is needed because the RotateTowards of this namespace hides the outer one,
    // which turns one rotation toward another.
    owner.SetRotation(Vantor::RotateTowards(owner.Rotation(), LookRotation(dir), rotateSpeed * Time::Delta()));
    return true;
}

bool RotateTowards(Node& owner, Vec3 end, float rotateSpeed)
{
    return RotateTowardsDir(owner, GetDirIgnoreY(end, owner.Position()), rotateSpeed);
}

bool Translate(Node& owner, Vec3 targetPos, float range, float moveSpeed)
{
    if (GetInAttackRange(owner.Position(), targetPos, range)) {
        return false;
    }
    // The step follows the node's facing, not the target, and is not shortened near it. The caller
    // has to keep the node turned the right way.
    MoveForward(owner, moveSpeed * Time::Delta());
    return true;
}

void MoveForward(Node& owner, float distance)
{
    owner.SetPosition(owner.Position() + owner.Forward() * distance);
}

bool IsClosePoint(Vec3 lastPos, Vec3 curPos, Vec3 target)
{
    constexpr float kCloseSqrDis = 0.01f;
    const Vec3 middle = (lastPos + curPos) / 2.0f;
    // Besides closeness within 0.1, the target counts as passed when it lies in the sphere whose
    // diameter is the step. For a step from x = 0 to 4 the middle is 2: a target at 1.5 gives 4 >=
    // 0.25, passed, while one at 5 gives 4 >= 9, not yet.
    return GetSqrDis(curPos, target) < kCloseSqrDis || GetSqrDis(middle, curPos) >= GetSqrDis(middle, target);
}

bool IsPointInPolygon(Vec2 p, std::span<const Vec2> vertexs)
{
    bool isInside = false;
    for (size_t i = 0; i < vertexs.size(); ++i) {
        const Vec2 from = vertexs[i];
        const Vec2 to = vertexs[(i + 1) % vertexs.size()];
        // Each edge crossed by a ray toward +X flips the result, so an odd count means inside.
        // Using >= for both ends counts a shared vertex once and skips level edges, which would
        // divide by zero. In a square from (0, 0) to (2, 2), point (1, 1) crosses only the edge at
        // x = 2.
        if ((p.y >= from.y) != (p.y >= to.y) && p.x < from.x + (p.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

float GetMinX(std::span<const Vec2> mPoints)
{
    return BoundsOf(mPoints).min.x;
}

float GetMaxX(std::span<const Vec2> mPoints)
{
    return BoundsOf(mPoints).max.x;
}

float GetMinY(std::span<const Vec2> mPoints)
{
    return BoundsOf(mPoints).min.y;
}

float GetMaxY(std::span<const Vec2> mPoints)
{
    return BoundsOf(mPoints).max.y;
}

Vec2 GetCenterPoint(std::span<const Vec2> mPoints)
{
    // The middle of the bounding box, not the average of the points: (0, 0), (1, 0) and (4, 2)
    // give (2, 1).
    return BoundsOf(mPoints).Center();
}

} // namespace BattleMathHelper

} // namespace Vantor
