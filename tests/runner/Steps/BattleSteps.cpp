// The main line and the dungeons. "The battle" is the one on the screen, or else the main line.

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectNode.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"
#include "Framework/Entity/EntityComponent.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Flow/BattleFlowState.h"
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/GroupMonster.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fight/UIFightForm.h"
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace Vantor::Scenario {
namespace {

Ref<IBattleMgr> FindBattle()
{
    const Ref<BattleComponent2> battles = Components::Find<BattleComponent2>();
    if (!battles) {
        return nullptr;
    }
    return battles->GetEnterMgr() ? battles->GetEnterMgr() : battles->NormalBattle();
}

// Whether the ship's guns reach the monster.
bool IsInReach(const PlayerShipEntity& ship, const RoleEntity& monster)
{
    const Vec3 apart = monster.GetNode().Position() - ship.GetNode().Position();
    return apart.x * apart.x + apart.z * apart.z <= ship.GetAtkRangeSqr(monster.BeAttackDistance());
}

// Whether the monster's camp has set off at the ship.
bool IsComing(const Ref<RoleEntity>& monster)
{
    const Ref<MonsterEntity> figure = monster.As<MonsterEntity>();
    const Ref<GroupMonster> group = figure ? figure->DataMonster().Group : nullptr;
    return group && group->State() == EGroupMonsterState::Chasing;
}

template <typename T>
T& Ctrl()
{
    return *FindBattle()->GetModule<T>();
}

PlayerShipEntity& Ship()
{
    return *Ctrl<RoleCtrl>().GetPlayerShipEntity();
}

// A number of the battle as a condition, which does not hold while there is no battle or no ship.
Condition Measure(const std::string& name, std::string help, std::function<double()> read)
{
    return {name + " [OP] N", std::move(help), [read = std::move(read)](Run&, Words& words) {
                if (!FindBattle() || !Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
                    words.Rest();
                    return Verdict{false, "no ship"};
                }
                return Verdict::Of(read(), words);
            }};
}

const Step kPreferBattle("prefer battle", "Before the login: the device remembers the battle as the last scene.",
                         [](Run& run, Words&) {
                             run.AdvanceUntil([] { return !!Components::Find<BattleComponent2>(); }, 30s);
                             GameEntry::Event().Subscribe<LoginFinishEventArgs>(&GameEntryBusiness::Battle2(), [] {
                                 GetModule<MainModule>().SetLastScene(ProcedureEnum::ProcedureBattle);
                             });
                         });

const Step kSinkShip("sink ship", "Deals it a deadly blow.",
                     [](Run&, Words&) { Ship().Damage(Ship().BattleAttributeData()->FinalMaxHp()); });

const Step kSlayMonsters("slay monsters", "Deals each a deadly blow.", [](Run&, Words&) {
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        monster->Damage(monster->BattleAttributeData()->FinalMaxHp());
    }
});

const Step kCountdown("countdown TIME", "Leaves the boss fight or dungeon run so much time.",
                      [](Run&, Words& words) { Ctrl<TimeCtrl>().SetBossTime(ToInt(words.Duration().count() * 1000)); });

const Condition kState("battle state NAME", "Its state, such as NFight or DFail.", [](Run&, Words& words) {
    const Ref<IBattleMgr> battle = FindBattle();
    const FsmStateBase* state = battle ? battle->BattleFsm->CurrentState().Get() : nullptr;
    const std::string name = state ? TypeName(typeid(*state)) : "none";
    return Verdict{words.Text() == name, name};
});

// What tells the story over the battle: its dialogue, and the cards of a new hero and of a new cannon or intensifier.
constexpr std::array<std::string_view, 3> kStoryForms = {"UIRoleDialogueForm", "UIPartner_NewTotalForm",
                                                         "UISideCannon_NewGetForm"};

const Condition kBossUnderStory("battle boss under story",
                                "The main line is on the screen, fighting a boss or bringing one in, while a story's "
                                "dialogue or the card of a new hero, cannon or intensifier is open over it.",
                                [](Run&, Words&) {
                                    std::string open;
                                    for (const std::string_view form : kStoryForms) {
                                        if (FindTarget(form)) {
                                            open += (open.empty() ? "" : ", ") + std::string(form);
                                        }
                                    }
                                    const Ref<BattleComponent2> battles = Components::Find<BattleComponent2>();
                                    const Ref<IBattleMgr> battle = battles ? battles->NormalBattle() : nullptr;
                                    if (!battle || !battle->IsEnter || !battle->IsFightBoss()) {
                                        return Verdict{false, "no boss fight on the screen"};
                                    }
                                    const int level = battle->BattleMainCfg->Id;
                                    return Verdict{!open.empty(),
                                                   open.empty()
                                                       ? Format("level {0}'s boss, with no story over it", level)
                                                       : Format("level {0}'s boss under {1}", level, open)};
                                });

// A failure of the main line, as "level 8: sunk by a camp at 6:40" (the client's time since it started).
struct Defeat {
    std::string seen;
    // Sunk outside a boss fight, before the level was full: its progress is lost, and its camps must be cleared anew.
    bool costsProgress = false;
    // Sunk outside a boss fight, the level full or not.
    bool isByCamp = false;
};

// The main line's failures that this process has seen since it first asked.
std::vector<Defeat>& Defeats()
{
    static std::vector<Defeat> defeats;
    static bool isListening = false;
    if (!isListening && Components::Find<BattleComponent2>()) {
        isListening = true;
        GameEntry::Event().Subscribe<BattleMainFailEventArgs>(
            &GameEntryBusiness::Battle2(), [](const BattleMainFailEventArgs& e) {
                const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
                // The main line may have taken the failure first; it keeps whether the failure came in a boss fight.
                const bool isInBossFight =
                    battle && (battle->IsFightBoss() || (battle->BattleState == EBattleState::Fail &&
                                                         battle->BattleFsm->GetData<bool>(BattleData::IsBoss)));
                // A full level keeps its progress, so that the boss can still be called.
                const bool isFull = battle && battle->BattleMainIsMaxProgress();
                const std::string how = !e.IsPlayerDead ? "out of time"
                                        : isInBossFight ? "sunk by the boss"
                                        : isFull        ? "sunk by a camp with the boss to call"
                                                        : "sunk by a camp";
                const auto since = static_cast<int64_t>(Time::UnscaledNow());
                defeats.push_back({Format("level {0}: {1} at {2}:{3:D2}", battle ? battle->BattleMainCfg->Id : 0, how,
                                          since / 60, since % 60),
                                   e.IsPlayerDead && !isInBossFight && !isFull, e.IsPlayerDead && !isInBossFight});
            });
    }
    return defeats;
}

// Counts the failures that `counts` picks, and lists them all.
Verdict CountDefeats(Words& words, const std::function<bool(const Defeat&)>& counts)
{
    const std::vector<Defeat>& defeats = Defeats();
    Verdict verdict = Verdict::Of(static_cast<double>(std::ranges::count_if(defeats, counts)), words);
    verdict.seen = "none";
    for (size_t i = 0; i < defeats.size(); ++i) {
        verdict.seen = i == 0 ? defeats[i].seen : verdict.seen + ", " + defeats[i].seen;
    }
    return verdict;
}

const Condition kDefeats("battle defeats [OP] N",
                         "The main line's, sunk or out of time, since the first time that this was asked.",
                         [](Run&, Words& words) { return CountDefeats(words, [](const Defeat&) { return true; }); });

const Condition kCampDefeats("battle defeats by camps [OP] N",
                             "Those of them that sank the ship among the camps of a level not yet full, whose "
                             "progress it lost; not those in a boss fight, nor after it with the boss to call.",
                             [](Run&, Words& words) {
                                 return CountDefeats(words, [](const Defeat& each) { return each.costsProgress; });
                             });

const Condition kCampDefeatsAtAll("battle defeats outside boss fights [OP] N",
                                  "Those of them that sank the ship among the camps, of a level full or not: with the "
                                  "boss to call after it stopped the ship, too.",
                                  [](Run&, Words& words) {
                                      return CountDefeats(words, [](const Defeat& each) { return each.isByCamp; });
                                  });

// Screen pixels, Y up.
struct Span {
    float bottom = INFINITY;
    float top = -INFINITY;

    bool IsEmpty() const { return bottom > top; }
    void Add(float y)
    {
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

// What a thing covers on the screen, across and up.
struct Area {
    Span x;
    Span y;

    bool IsEmpty() const { return x.IsEmpty() || y.IsEmpty(); }
    bool Overlaps(const Area& other) const
    {
        return !IsEmpty() && !other.IsEmpty() && x.bottom < other.x.top && other.x.bottom < x.top &&
               y.bottom < other.y.top && other.y.bottom < y.top;
    }
};

// A picture as drawn on the screen: the four corners of its rectangle, in turn around it.
using Picture = std::array<Vec2, 4>;

// A box as a picture.
Picture PictureOf(const Area& area)
{
    return {Vec2{area.x.bottom, area.y.bottom}, Vec2{area.x.top, area.y.bottom}, Vec2{area.x.top, area.y.top},
            Vec2{area.x.bottom, area.y.top}};
}

// Where a role is drawn on the screen, picture by picture: those of its model as posed, and its sprites, without its
// shadow and the bars over it.
std::vector<Picture> DrawnPictures(const Node& role)
{
    const Ref<Node> model = role.Find("model");
    const Camera& camera = *GameEntry::Camera().MainCamera;
    const auto onScreen = [&](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };
    std::vector<Picture> pictures;
    for (const Ref<SkeletonRenderer>& skeleton : (model ? *model : role).GetAllInChildren<SkeletonRenderer>()) {
        const std::shared_ptr<const Rig>& rig = skeleton->GetRig();
        if (!rig || !skeleton->IsRunning()) {
            continue;
        }
        for (const Rig::Part& part : rig->parts) {
            const std::string& bone = rig->bones[part.bone].name;
            if (!part.rest || rig->bones[part.bone].isHidden) {
                continue;
            }
            const Rect rect = RigRect(*part.rest);
            const Mat4 toWorld = skeleton->BoneToWorld(bone);
            Picture picture;
            const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
            for (int corner = 0; corner < 4; ++corner) {
                picture[corner] = onScreen(Vec3(toWorld * Vec4(corners[corner], 0, 1)));
            }
            pictures.push_back(picture);
        }
    }
    for (const Ref<SpriteRenderer>& sprite : (model ? *model : role).GetAllInChildren<SpriteRenderer>()) {
        if (const std::optional<Bounds> bounds = sprite->IsRunning() ? sprite->DrawnBounds() : std::nullopt;
            bounds && bounds->min.x <= bounds->max.x) {
            Area area;
            for (int corner = 0; corner < 8; ++corner) {
                const Vec2 point =
                    onScreen({corner & 1 ? bounds->max.x : bounds->min.x, corner & 2 ? bounds->max.y : bounds->min.y,
                              corner & 4 ? bounds->max.z : bounds->min.z});
                area.x.Add(point.x);
                area.y.Add(point.y);
            }
            pictures.push_back(PictureOf(area));
        }
    }
    return pictures;
}

Area Around(std::span<const Picture> pictures)
{
    Area area;
    for (const Picture& picture : pictures) {
        for (const Vec2& corner : picture) {
            area.x.Add(corner.x);
            area.y.Add(corner.y);
        }
    }
    return area;
}

// Where a role is drawn on the screen, as one box around all of its pictures.
Area DrawnArea(const Node& role)
{
    return Around(DrawnPictures(role));
}

Span DrawnSpan(const Node& role)
{
    return DrawnArea(role).y;
}

// Where a monster's body is on the screen: the circle that it can be hit in. A boss's figure has parts that its
// clips show only now and then, which an area of all its pictures would count.
Area BodyArea(const RoleEntity& monster)
{
    const Camera& camera = *GameEntry::Camera().MainCamera;
    const Vec3 middle = monster.GetNode().Position();
    const float radius = monster.BeAttackDistance();
    Area area;
    for (const Vec3& offset : {Vec3{0, 0, radius}, Vec3{0, 0, -radius}, Vec3{0, radius, 0}, Vec3{0, -radius, 0},
                               Vec3{radius, 0, 0}, Vec3{-radius, 0, 0}}) {
        const Vec3 point = camera.WorldToScreenPoint(middle + offset);
        area.x.Add(point.x);
        area.y.Add(point.y);
    }
    return area;
}

Span BodySpan(const RoleEntity& monster)
{
    return BodyArea(monster).y;
}

// What a control covers on the screen; nothing while it is not shown. The battle's guard asks for the same
// few controls after every frame, and a search of the forms costs more than the frame itself, so a control that was
// found is kept until it goes or hides, and one that is not shown is looked for again only every few frames.
Ref<RectNode> ShownControl(std::string_view target)
{
    constexpr int64_t kFramesBetweenLooks = 10;
    struct Found {
        Ref<RectNode> rect;
        int64_t lookedAt = 0;
    };
    static std::map<std::string, Found, std::less<>> found;
    auto place = found.find(target);
    if (place == found.end()) {
        place = found.emplace(std::string(target), Found{FindTarget(target).As<RectNode>(), Time::FrameCount()}).first;
    }
    Found& control = place->second;
    if ((!control.rect || !control.rect->IsActiveInHierarchy()) &&
        Time::FrameCount() - control.lookedAt >= kFramesBetweenLooks) {
        control = Found{FindTarget(target).As<RectNode>(), Time::FrameCount()};
    }
    return control.rect && control.rect->IsActiveInHierarchy() ? control.rect : nullptr;
}

Area RectArea(const RectNode& rect)
{
    Area area;
    const Rect local = rect.LocalRect();
    for (const Vec2& corner : {local.min, local.max}) {
        const Vec2 point = rect.LocalToScreen(corner);
        area.x.Add(point.x);
        area.y.Add(point.y);
    }
    return area;
}

Area ControlArea(std::string_view target)
{
    const Ref<RectNode> control = ShownControl(target);
    return control ? RectArea(*control) : Area{};
}

Span ControlSpan(std::string_view target)
{
    return ControlArea(target).y;
}

// The bars at the top and the controls at the foot, by name.
constexpr const char* kTopControls[] = {"UIMainForm#PlayerInfo_Item",  "UIMainForm#PropItem_Coin",
                                        "UIMainForm#PropItem_Diamond", "UIFightForm#BattleProgress_Item",
                                        "UIFightForm#Rect_BattleBoss", "UIFightForm#BossInfo_Item",
                                        "UIFightForm#FightTime_Item"};
constexpr const char* kFootControls[] = {"UIFightForm#SkillBox_Item", "UIMainForm#MainTaskItem_T",
                                         "UIMainForm#Rect_Right", "UIMainForm#Rect_Bottom"};

// The band of the screen that the controls leave free: below the bars at the top, above the buttons at the foot.
Span FreeBand()
{
    Span band{0, Screen::Size().y};
    for (const char* top : kTopControls) {
        if (const Span control = ControlSpan(top); !control.IsEmpty()) {
            band.top = std::min(band.top, control.bottom);
        }
    }
    for (const char* foot : kFootControls) {
        if (const Span control = ControlSpan(foot); !control.IsEmpty()) {
            band.bottom = std::max(band.bottom, control.top);
        }
    }
    return band;
}

// Follows a span of the screen that slides: whether it has moved since the frame before, if that frame was seen.
class SlideWatch {
public:
    bool HasMoved(const Span& span)
    {
        if (Time::FrameCount() != m_Now.frame) {
            m_Before = std::exchange(m_Now, Seen{Time::FrameCount(), span});
        }
        return m_Before.frame == m_Now.frame - 1 &&
               (m_Before.span.bottom != m_Now.span.bottom || m_Before.span.top != m_Now.span.top);
    }

private:
    struct Seen {
        int64_t frame = -1;
        Span span;
    };
    Seen m_Before;
    Seen m_Now;
};

// The controls at the foot slide out of the way of a page, and back when it closes, in a fifth of a second.
bool HasBandMoved(const Span& band)
{
    static SlideWatch watch;
    return watch.HasMoved(band);
}

// The focus stays where it was left while its battle is out of view, and once the battle is shown again it glides back
// toward a ship that fights a boss no faster than it follows one: whether it is still on that way, having not yet come
// onto the ship, or onto the middle between the ship and its boss, since the battle was last out of view (or unseen).
bool IsFocusReturning(const Ref<IBattleMgr>& battle)
{
    constexpr float kOnTarget = 0.05f;
    struct Seen {
        int64_t frame = -1;
        const IBattleMgr* battle = nullptr;
        bool isReturning = true;
    };
    static Seen seen;
    if (Time::FrameCount() == seen.frame) {
        return seen.isReturning;
    }
    const bool isSeenAlong = seen.frame == Time::FrameCount() - 1 && seen.battle == battle.Get();
    seen = Seen{Time::FrameCount(), battle.Get(), !isSeenAlong || seen.isReturning};
    if (!battle || !battle->IsEnter) {
        seen.isReturning = true;
        return true;
    }
    const Ref<FocusEntity> focus = battle->GetModule<FocusCtrl>()->GetFocusEntity();
    const Ref<PlayerShipEntity> ship = battle->GetModule<RoleCtrl>()->GetPlayerShipEntity();
    if (seen.isReturning && focus && ship) {
        const Vec3 at = focus->GetNode().Position();
        const Vec3 own = ship->GetNode().Position();
        const Ref<RoleEntity> boss = ship->AttackTarget();
        seen.isReturning =
            glm::distance(at, own) > kOnTarget &&
            !(boss && boss->IsBoss() && glm::distance(at, (own + boss->GetNode().Position()) / 2.0f) <= kOnTarget);
    }
    return seen.isReturning;
}

// The buttons that stand at the sides of the screen, beside the band rather than above or below it.
constexpr const char* kSideControls[] = {"UIMainForm#Btn_SevenDays", "UIMainForm#Btn_More", "UIFightForm#SpeedUp_Btn"};

// Why the battle is not to be judged at this frame, if it is not. It is judged only while the player sees it with
// nothing over it, no curtain included, with the camera at rest after a page and back on the ship after the battle was
// out of view, and the controls at rest, and not while it changes level or brings in a boss.
std::optional<Verdict> NotInPlainView(const Span& band)
{
    const bool hasBandMoved = HasBandMoved(band);
    const Ref<IBattleMgr> battle = FindBattle();
    const bool isFocusReturning = IsFocusReturning(battle);
    if (!battle || !battle->IsEnter || !UIHelper::OnlyBattle() || !UIFightForm::Find() ||
        FindTarget("UIFlyForm#LoadingScene") ||
        GameEntry::Camera().BattleVirtualCamera->FollowOffset() != Constant::BattleDefine::CameraOffsetDefault ||
        (battle->BattleState != EBattleState::Fight && battle->BattleState != EBattleState::BossFight)) {
        return Verdict{true, "no battle in view"};
    }
    if (hasBandMoved) {
        return Verdict{true, "the controls move"};
    }
    if (isFocusReturning) {
        return Verdict{true, "the camera returns to the ship"};
    }
    return std::nullopt;
}

// As above, for what lies about the ship, which it also fetches: there is nothing to judge without one.
std::optional<Verdict> NotInPlainView(const Span& band, Ref<PlayerShipEntity>& ship)
{
    if (std::optional<Verdict> unjudged = NotInPlainView(band)) {
        return unjudged;
    }
    ship = Ctrl<RoleCtrl>().GetPlayerShipEntity();
    return ship ? std::nullopt : std::optional<Verdict>(Verdict{true, "no ship"});
}

// Wholly: every monster that comes at the ship or fights it, as well as those in reach, and each of them within the
// screen's sides and clear of the buttons that stand there.
Verdict TestFramed(bool isWhole)
{
    const Span band = FreeBand();
    if (std::optional<Verdict> unjudged = NotInPlainView(band)) {
        return *unjudged;
    }
    const Ref<IBattleMgr> battle = FindBattle();
    std::vector<std::pair<std::string, Ref<RoleEntity>>> roles;
    if (const Ref<PlayerShipEntity> ship = Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
        roles.emplace_back("the ship", ship);
    }
    if (const auto& monsters = Ctrl<RoleCtrl>().EnemyEntityDict();
        monsters.contains(battle->BossEntityId) && !monsters.at(battle->BossEntityId)->IsDead()) {
        roles.emplace_back("the boss", monsters.at(battle->BossEntityId));
    }
    const auto spanOf = [](const RoleEntity& role) {
        return role.BeAttackDistance() > 0 ? BodySpan(role) : DrawnSpan(role.GetNode());
    };
    const auto inBand = [&](const Span& span) {
        return span.IsEmpty() || (span.bottom >= band.bottom && span.top <= band.top);
    };
    std::vector<std::pair<std::string, Area>> sides;
    if (isWhole) {
        for (const char* side : kSideControls) {
            if (const Area area = ControlArea(side); !area.IsEmpty()) {
                sides.emplace_back(side, area);
            }
        }
    }
    // What hides a monster's body, if anything.
    const auto hiding = [&](const RoleEntity& monster) -> std::string {
        if (!isWhole) {
            return inBand(spanOf(monster)) ? "" : "the bars";
        }
        const Area area = BodyArea(monster);
        if (!inBand(area.y)) {
            return "the bars";
        }
        if (area.x.bottom < 0 || area.x.top > Screen::Size().x) {
            return "the side of the screen";
        }
        for (const auto& [name, side] : sides) {
            if (area.Overlaps(side)) {
                return name;
            }
        }
        return "";
    };
    std::string seen;
    bool holds = true;
    for (const auto& [name, role] : roles) {
        const Span span = spanOf(*role);
        const std::string hider = role->RoleType() == ERoleType::Monster ? hiding(*role) : "";
        holds = holds && inBand(span) && hider.empty();
        seen += Format("{0} drawn from {1} to {2}{3}, ", name, RoundToInt(span.bottom), RoundToInt(span.top),
                       hider.empty() ? "" : " under " + hider);
    }
    // Those that the ship fights, which its guns reach, and wholly those that come at it. Other monsters may lie
    // under the bars, as the ship sails toward them or away.
    const Ref<PlayerShipEntity> ship = Ctrl<RoleCtrl>().GetPlayerShipEntity();
    int monsters = 0;
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        if (!ship || id == battle->BossEntityId || monster->IsDead()) {
            continue;
        }
        if (!IsInReach(*ship, *monster) && !(isWhole && IsComing(monster))) {
            continue;
        }
        ++monsters;
        if (const std::string hider = hiding(*monster); !hider.empty()) {
            const Area area = BodyArea(*monster);
            holds = false;
            seen += Format("monster {0} ({1}) at {2},{3} drawn from {4},{5} to {6},{7} under {8}, ", id,
                           monster.As<MonsterEntity>() ? monster.As<MonsterEntity>()->Shape().Id : 0,
                           RoundToInt(monster->GetNode().LocalPosition().x),
                           RoundToInt(monster->GetNode().LocalPosition().z), RoundToInt(area.x.bottom),
                           RoundToInt(area.y.bottom), RoundToInt(area.x.top), RoundToInt(area.y.top), hider);
        }
    }
    seen += Format("{0} monsters in the fight, ", monsters);
    return Verdict{holds,
                   Format("{0}the free band from {1} to {2}", seen, RoundToInt(band.bottom), RoundToInt(band.top))};
}

// Every living monster that is on the screen at all, resting ones too: each lies wholly in the free band, within the
// screen's sides and clear of the buttons there, or wholly off the screen. A monster that the view brings in or
// takes away may pass under a bar for a moment; that is judged only with `isEver`, and otherwise only while the ship
// fights, with a monster within its reach.
Verdict TestInSight(bool isEver)
{
    const Span band = FreeBand();
    Ref<PlayerShipEntity> ship;
    if (std::optional<Verdict> unjudged = NotInPlainView(band, ship)) {
        return *unjudged;
    }
    const Vec2 screen = Screen::Size();
    bool isFighting = false;
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        isFighting = isFighting || (!monster->IsDead() && IsInReach(*ship, *monster));
    }
    const std::string doing = isFighting ? "the ship fights" : "the ship sails";
    if (!isFighting && !isEver) {
        return Verdict{true, doing};
    }
    std::vector<std::pair<std::string, Area>> controls;
    for (const auto& names : {std::span<const char* const>(kTopControls), std::span<const char* const>(kFootControls),
                              std::span<const char* const>(kSideControls)}) {
        for (const char* name : names) {
            if (const Area area = ControlArea(name); !area.IsEmpty()) {
                controls.emplace_back(name, area);
            }
        }
    }
    // What hides some of a monster's body, if anything.
    const auto hiding = [&](const Area& area) -> std::string {
        for (const auto& [name, control] : controls) {
            if (area.Overlaps(control)) {
                return name;
            }
        }
        if (area.y.bottom < band.bottom || area.y.top > band.top) {
            return "the bars";
        }
        if (area.x.bottom < 0 || area.x.top > screen.x) {
            return "the side of the screen";
        }
        return "";
    };
    std::string seen;
    int shown = 0;
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        if (monster->IsDead()) {
            continue;
        }
        const Area area = BodyArea(*monster);
        if (area.IsEmpty() || area.x.top <= 0 || area.x.bottom >= screen.x || area.y.top <= 0 ||
            area.y.bottom >= screen.y) {
            continue;
        }
        ++shown;
        if (const std::string hider = hiding(area); !hider.empty()) {
            const Ref<MonsterEntity> figure = monster.As<MonsterEntity>();
            const Ref<GroupMonster> group = figure ? figure->DataMonster().Group : nullptr;
            seen += Format("monster {0} ({1}, {2}) at {3},{4} drawn from {5},{6} to {7},{8} under {9}, ", id,
                           figure ? figure->Shape().Id : 0,
                           !group                                            ? "alone"
                           : group->State() == EGroupMonsterState::Chasing   ? "coming"
                           : group->State() == EGroupMonsterState::Returning ? "going home"
                                                                             : "resting",
                           RoundToInt(monster->GetNode().LocalPosition().x),
                           RoundToInt(monster->GetNode().LocalPosition().z), RoundToInt(area.x.bottom),
                           RoundToInt(area.y.bottom), RoundToInt(area.x.top), RoundToInt(area.y.top), hider);
        }
    }
    return Verdict{seen.empty(), Format("{0}: {1}{2} monsters on the screen, the ship at {3},{4}, the free band from "
                                        "{5} to {6}",
                                        doing, seen, shown, RoundToInt(ship->GetNode().LocalPosition().x),
                                        RoundToInt(ship->GetNode().LocalPosition().z), RoundToInt(band.bottom),
                                        RoundToInt(band.top))};
}

// The camps that the ship fights, one of their monsters within its reach, and those that come at it, from the moment
// they set off: each of their living monsters is drawn wholly inside the screen, its picture and not only the circle
// that it is hit in, for a bat's wings reach beyond that circle.
Verdict TestCampWhole()
{
    const Span band = FreeBand();
    Ref<PlayerShipEntity> ship;
    if (std::optional<Verdict> unjudged = NotInPlainView(band, ship)) {
        return *unjudged;
    }
    const auto groupOf = [](const Ref<RoleEntity>& monster) -> const GroupMonster* {
        const Ref<MonsterEntity> figure = monster.As<MonsterEntity>();
        const GroupMonster* group = figure ? figure->DataMonster().Group.Get() : nullptr;
        return group && !group->IsBoss() ? group : nullptr;
    };
    std::set<const GroupMonster*> fought;
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        const GroupMonster* group = groupOf(monster);
        if (!group || monster->IsDead()) {
            continue;
        }
        if (group->State() == EGroupMonsterState::Chasing || IsInReach(*ship, *monster)) {
            fought.insert(group);
        }
    }
    const Vec2 screen = Screen::Size();
    std::string seen;
    Area drawn;
    int judged = 0;
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        // One whose pictures are not up yet is not drawn at all, and so not cut.
        const Area area =
            monster->IsDead() || !fought.contains(groupOf(monster)) ? Area{} : DrawnArea(monster->GetNode());
        if (area.IsEmpty()) {
            continue;
        }
        ++judged;
        drawn.x.Add(area.x.bottom);
        drawn.x.Add(area.x.top);
        if (area.x.bottom < 0 || area.x.top > screen.x || area.y.bottom < 0 || area.y.top > screen.y) {
            seen += Format("monster {0} ({1}, {2}) at {3},{4} drawn from {5},{6} to {7},{8}, ", id,
                           monster.As<MonsterEntity>()->Shape().Id,
                           groupOf(monster)->State() == EGroupMonsterState::Chasing ? "coming" : "fought",
                           RoundToInt(monster->GetNode().LocalPosition().x),
                           RoundToInt(monster->GetNode().LocalPosition().z), RoundToInt(area.x.bottom),
                           RoundToInt(area.y.bottom), RoundToInt(area.x.top), RoundToInt(area.y.top));
        }
    }
    return Verdict{seen.empty(),
                   Format("{0}{1} monsters of {2} camps fought, drawn across from {3} to {4}, the ship at {5},{6}, the "
                          "screen {7} by {8}",
                          seen.empty() ? "" : "cut by the edge: " + seen, judged, fought.size(),
                          judged ? RoundToInt(drawn.x.bottom) : 0, judged ? RoundToInt(drawn.x.top) : 0,
                          RoundToInt(ship->GetNode().LocalPosition().x), RoundToInt(ship->GetNode().LocalPosition().z),
                          RoundToInt(screen.x), RoundToInt(screen.y))};
}

// The battle map's scenery that draws the eye: every piece but the ground and the clouds, which lie under everything.
std::vector<Ref<EntityLogic>> Scenery()
{
    std::vector<Ref<EntityLogic>> scenery;
    for (const Ref<EntityLogic>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
        const std::string& asset = entity->EntityAssetName();
        if (entity->Visible() && Contains(asset, "/Map/") && !Contains(asset, "/ground") &&
            !Contains(asset, "/cloud_")) {
            scenery.push_back(entity);
        }
    }
    return scenery;
}

std::string SceneryName(const EntityLogic& piece)
{
    return std::filesystem::path(piece.EntityAssetName()).stem().string();
}

// What a piece of scenery covers on the screen; nothing if any of it lies behind the camera, as the other battle's
// does.
Area DrawnArea(const EntityLogic& piece)
{
    const Camera& camera = *GameEntry::Camera().MainCamera;
    Area area;
    for (const Ref<SpriteRenderer>& sprite : piece.GetNode().GetAllInChildren<SpriteRenderer>()) {
        const std::optional<Bounds> bounds = sprite->IsRunning() ? sprite->DrawnBounds() : std::nullopt;
        if (!bounds || bounds->min.x > bounds->max.x) {
            continue;
        }
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = camera.WorldToScreenPoint({corner & 1 ? bounds->max.x : bounds->min.x,
                                                          corner & 2 ? bounds->max.y : bounds->min.y,
                                                          corner & 4 ? bounds->max.z : bounds->min.z});
            if (point.z <= 0) {
                return {};
            }
            area.x.Add(point.x);
            area.y.Add(point.y);
        }
    }
    return area;
}

// The pieces of the battle's scenery that lie under a shown button of the form, which would seem to be part of it.
Verdict TestSceneryOffButtons(const std::string& form)
{
    const Ref<Node> under = FindTarget(form);
    if (!under) {
        return Verdict{false, form + " is not shown"};
    }
    std::vector<std::pair<std::string, Area>> buttons;
    for (const Ref<Button>& button : under->GetAllInChildren<Button>()) {
        const RectNode& rect = button->GetRect();
        const Rect local = rect.LocalRect();
        Area area;
        for (const Vec2& corner : {local.min, local.max}) {
            const Vec2 point = rect.LocalToScreen(corner);
            area.x.Add(point.x);
            area.y.Add(point.y);
        }
        buttons.emplace_back(rect.Name(), area);
    }
    std::string seen;
    for (const Ref<EntityLogic>& piece : Scenery()) {
        const Area area = DrawnArea(*piece);
        for (const auto& [name, button] : buttons) {
            if (area.Overlaps(button)) {
                const Vec3 at = piece->GetNode().LocalPosition();
                seen +=
                    Format("{0} at {1},{2} under {3}, ", SceneryName(*piece), RoundToInt(at.x), RoundToInt(at.z), name);
            }
        }
    }
    return Verdict{seen.empty(), seen.empty() ? "none under a button" : seen};
}

// Where the pieces of scenery of that name are drawn, from the lowest to the highest; empty with none in view.
Span DrawnScenery(const std::string& name)
{
    Span drawn;
    for (const Ref<EntityLogic>& piece : Scenery()) {
        if (const Span span = DrawnArea(*piece).y; SceneryName(*piece) == name && !span.IsEmpty()) {
            drawn.Add(span.bottom);
            drawn.Add(span.top);
        }
    }
    return drawn;
}

std::string DrawnInBand(const Span& drawn, const Span& band)
{
    return Format("drawn from {0} to {1}, the free band from {2} to {3}", RoundToInt(drawn.bottom),
                  RoundToInt(drawn.top), RoundToInt(band.bottom), RoundToInt(band.top));
}

// Where the middle of the pieces of scenery of that name lies in the free band, from 0 at its foot to 1 at its top.
Verdict TestSceneryMiddle(Words& words)
{
    const std::string name = words.Text();
    const Span band = FreeBand();
    const Span drawn = DrawnScenery(name);
    if (drawn.IsEmpty()) {
        words.Rest();
        return Verdict{false, "no " + name + " in view"};
    }
    Verdict verdict = Verdict::Of(((drawn.bottom + drawn.top) / 2 - band.bottom) / (band.top - band.bottom), words);
    verdict.seen += ": " + DrawnInBand(drawn, band);
    return verdict;
}

// Whether the pieces of scenery of that name lie wholly in the free band, and where they are drawn.
Verdict TestSceneryInBand(const std::string& name)
{
    const Span band = FreeBand();
    const Span drawn = DrawnScenery(name);
    if (drawn.IsEmpty()) {
        return Verdict{false, "no " + name + " in view"};
    }
    return Verdict{drawn.bottom >= band.bottom && drawn.top <= band.top, DrawnInBand(drawn, band)};
}

const Condition kFramed("battle framed",
                        "The ship as drawn, and the bodies of the living boss and of the monsters within the ship's "
                        "reach, lie wholly between the bars at the top and the controls at the foot.",
                        [](Run&, Words&) { return TestFramed(false); });

const Condition kFramedWholly("battle framed wholly",
                              "As battle framed, for every monster that comes at the ship or fights it as well, and "
                              "each of those within the screen's sides and clear of the buttons there.",
                              [](Run&, Words&) { return TestFramed(true); });

const Condition kInSight("battle framed in sight [ever]",
                         "While the ship fights, with a monster within its reach, every living monster on the screen, "
                         "resting ones too, lies wholly between the bars, within the screen's sides and clear of the "
                         "buttons there, or wholly off the screen; ever: while the ship sails as well.",
                         [](Run&, Words& words) { return TestInSight(words.Take("ever")); });

const Condition kCampWhole("battle camp whole",
                           "Every living monster of a camp that comes at the ship, or that the ship fights with one "
                           "of them within its reach, is drawn wholly inside the screen.",
                           [](Run&, Words&) { return TestCampWhole(); });

const Condition kSceneryMiddle("scenery middle NAME [OP] N",
                               "Where the middle of the battle's scenery of that name, such as ring, lies between the "
                               "bars at the top and the controls at the foot, from 0 at the foot to 1 at the top.",
                               [](Run&, Words& words) { return TestSceneryMiddle(words); });

const Condition kSceneryInBand("scenery in band NAME",
                               "The battle's scenery of that name, such as ring, lies wholly between the bars at the "
                               "top and the controls at the foot.",
                               [](Run&, Words& words) { return TestSceneryInBand(words.Text()); });

const Condition kSceneryOffButtons("scenery off buttons FORM",
                                   "No piece of the battle's scenery but the ground and the clouds is drawn under a "
                                   "shown button of the form.",
                                   [](Run&, Words& words) { return TestSceneryOffButtons(words.Text()); });

std::string Corners(const Area& area)
{
    return Format("{0},{1} to {2},{3}", RoundToInt(area.x.bottom), RoundToInt(area.y.bottom), RoundToInt(area.x.top),
                  RoundToInt(area.y.top));
}

// Where a role's health bar stands, while it has one.
Area BarArea(const RoleEntity& role)
{
    Area area;
    for (const Ref<UIHPBar>& bar : App().GetScene().FindAll<UIHPBar>()) {
        if (bar->IsRunning() && bar->BindTarget.Get() == &role) {
            const RectNode& rect = bar->GetRect();
            const Rect local = rect.LocalRect();
            for (const Vec2& corner : {local.min, local.max}) {
                const Vec2 point = rect.LocalToScreen(corner);
                area.x.Add(point.x);
                area.y.Add(point.y);
            }
        }
    }
    return area;
}

// A control that rides over the battle, such as the task bar over a page, must leave the ship to be seen.
const Condition kShipClear("battle ship clear of TARGET",
                           "The control is shown, and the ship as drawn, and its health bar, lie clear of it.",
                           [](Run&, Words& words) {
                               const std::string target = words.Text();
                               const Ref<RectNode> control = FindTarget(target).As<RectNode>();
                               if (!FindBattle() || !Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
                                   return Verdict{false, "no ship"};
                               }
                               if (!control) {
                                   return Verdict{false, target + " is not shown"};
                               }
                               Area place;
                               const Rect local = control->LocalRect();
                               for (const Vec2& corner : {local.min, local.max}) {
                                   const Vec2 point = control->LocalToScreen(corner);
                                   place.x.Add(point.x);
                                   place.y.Add(point.y);
                               }
                               const Area drawn = DrawnArea(Ship().GetNode());
                               const Area bar = BarArea(Ship());
                               const std::string over = drawn.Overlaps(place) ? "over the ship"
                                                        : bar.Overlaps(place) ? "over its bar"
                                                                              : "clear";
                               return Verdict{over == "clear",
                                              Format("{0}: the ship from {1}, its bar from {2}, the control from {3}",
                                                     over, Corners(drawn), Corners(bar), Corners(place))};
                           });

// A combat text as the player reads it, while it is at least half opaque: a text that has faded below that is on its
// way out. The box of its letters is its line, as wide as the text.
struct ShownText {
    const RoleEntity* owner;
    std::string text;
    Area area;
};

std::vector<ShownText> ShownTexts()
{
    std::vector<ShownText> shown;
    for (const Ref<DamageText>& text : App().GetScene().FindAll<DamageText>()) {
        const Ref<Node> node = text->IsRunning() ? text->GetNode().Find("Rect_Box/Label") : nullptr;
        const Ref<Label> label = node ? node->Get<Label>() : nullptr;
        const auto* rect = node ? dynamic_cast<const RectNode*>(node.Get()) : nullptr;
        if (!label || !rect || !node->IsActiveInHierarchy() || label->Alpha() < 0.5f) {
            continue;
        }
        const Vec2 middle = rect->LocalRect().Center();
        const Vec2 half = label->Block().PreferredSize() / 2.0f;
        Area area;
        for (const Vec2& corner : {middle - half, middle + half}) {
            const Vec2 point = rect->LocalToScreen(corner);
            area.x.Add(point.x);
            area.y.Add(point.y);
        }
        shown.push_back({text->m_Owner.Get(), label->Text(), area});
    }
    return shown;
}

// Hits that land together on one role read as so many numbers. Texts on two roles are not judged: each rises from
// where its own role was hit, and monsters that crowd together may share the spot.
const Condition kTextsApart("battle texts apart",
                            "No two combat texts over the same role, while they are at least half opaque, lie over "
                            "each other's letters.",
                            [](Run&, Words&) {
                                const std::vector<ShownText> shown = ShownTexts();
                                for (size_t i = 0; i < shown.size(); ++i) {
                                    for (size_t j = 0; j < i; ++j) {
                                        if (shown[i].owner == shown[j].owner && shown[i].area.Overlaps(shown[j].area)) {
                                            return Verdict{
                                                false, Format("\"{0}\" over \"{1}\"", shown[i].text, shown[j].text)};
                                        }
                                    }
                                }
                                return Verdict{true, Format("{0} texts apart", shown.size())};
                            });

bool IsInside(const Picture& picture, Vec2 point)
{
    int turns = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 along = picture[(corner + 1) % 4] - picture[corner];
        const Vec2 toPoint = point - picture[corner];
        const float side = along.x * toPoint.y - along.y * toPoint.x;
        turns += side > 0 ? 1 : side < 0 ? -1 : 0;
    }
    return std::abs(turns) == 4;
}

// How much of what the pictures show lies under the cover, from 0 to 1: the share of points on an even grid over the
// pictures that lie in one of them and in one of the cover's. Boxes around turned pictures would count their empty
// corners too.
float CoveredShare(std::span<const Picture> pictures, std::span<const Picture> cover)
{
    constexpr int kPointsAcross = 24;
    const Area area = Around(pictures);
    if (area.IsEmpty() || !area.Overlaps(Around(cover))) {
        return 0;
    }
    int shown = 0;
    int covered = 0;
    for (int i = 0; i < kPointsAcross; ++i) {
        for (int j = 0; j < kPointsAcross; ++j) {
            const Vec2 point{area.x.bottom + (i + 0.5f) * (area.x.top - area.x.bottom) / kPointsAcross,
                             area.y.bottom + (j + 0.5f) * (area.y.top - area.y.bottom) / kPointsAcross};
            const auto holds = [&](const Picture& picture) { return IsInside(picture, point); };
            if (std::ranges::any_of(pictures, holds)) {
                ++shown;
                covered += std::ranges::any_of(cover, holds) ? 1 : 0;
            }
        }
    }
    return shown == 0 ? 0 : static_cast<float>(covered) / static_cast<float>(shown);
}

// The rectangles of pictures and lines are larger than the rounded shapes in them, so a twentieth of one over what it
// should keep off is let be.
constexpr float kSmallShare = 0.05f;

// A judgement of the ship as drawn, which fails while there is no ship and holds while its battle is not in view.
template <typename Judge>
auto OnShipInView(Judge judge)
{
    return [judge](Run&, Words&) {
        if (!FindBattle() || !Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
            return Verdict{false, "no ship"};
        }
        if (!FindBattle()->IsEnter) {
            return Verdict{true, "the battle is not in view"};
        }
        return judge();
    };
}

// Hands the judge what the player sees of each living monster, by name: its pictures, its health bar, and the
// numbers of hits on monsters.
template <typename Judge>
void JudgeMonstersDrawn(const Judge& judge)
{
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        if (monster->IsDead()) {
            continue;
        }
        const Ref<MonsterEntity> shown = monster.As<MonsterEntity>();
        const std::string name =
            Format("{0} {1} ({2})", monster->IsBoss() ? "the boss" : "monster", id, shown ? shown->Shape().Id : 0);
        judge(name, DrawnPictures(monster->GetNode()));
        if (const Area bar = BarArea(*monster); !bar.IsEmpty()) {
            judge(name + "'s bar", std::array<Picture, 1>{PictureOf(bar)});
        }
    }
    for (const ShownText& text : ShownTexts()) {
        if (text.owner && text.owner->RoleType() == ERoleType::Monster) {
            judge(Format("\"{0}\"", text.text), std::array<Picture, 1>{PictureOf(text.area)});
        }
    }
}

// The player sees the ship and what it fights as separate things: a monster beside the ship, its health bar and the
// number of a hit on it lie off the ship's pictures.
Verdict TestShipApart()
{
    const std::vector<Picture> ship = DrawnPictures(Ship().GetNode());
    std::string seen;
    const auto judge = [&](const std::string& what, std::span<const Picture> pictures) {
        if (const float share = CoveredShare(pictures, ship); share > kSmallShare) {
            seen += Format("{0} from {1} {2}% over it, ", what, Corners(Around(pictures)), RoundToInt(100 * share));
        }
    };
    JudgeMonstersDrawn(judge);
    return Verdict{seen.empty(), Format("{0}the ship from {1}", seen, Corners(Around(ship)))};
}

const Condition kShipApart(
    "battle ship apart",
    "No living monster, the boss among them, is drawn with more than a small share of its pictures over the ship's, "
    "and no more than that of a monster's health bar or combat text lies over them.",
    OnShipInView(TestShipApart));

// How much of the ship as drawn is hidden from the player, from 0 to 1: the share of its pictures that lies under what
// is drawn over it. Among the roles the one lower in the view is drawn in front, so a monster higher up passes behind
// the ship and hides nothing of it; the bars and the numbers of hits are drawn over them all.
float HiddenShare()
{
    const std::vector<Picture> ship = DrawnPictures(Ship().GetNode());
    const Vec3 up = GameEntry::Camera().MainCamera->GetNode().Up();
    const float shipHeight = glm::dot(Ship().GetNode().Position(), up);
    std::vector<Picture> over;
    const auto add = [&](std::span<const Picture> pictures) {
        over.insert(over.end(), pictures.begin(), pictures.end());
    };
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        if (monster->IsDead()) {
            continue;
        }
        if (glm::dot(monster->GetNode().Position(), up) < shipHeight) {
            add(DrawnPictures(monster->GetNode()));
        }
        if (const Area bar = BarArea(*monster); !bar.IsEmpty()) {
            add(std::array<Picture, 1>{PictureOf(bar)});
        }
    }
    for (const ShownText& text : ShownTexts()) {
        if (text.owner && text.owner->RoleType() == ERoleType::Monster) {
            add(std::array<Picture, 1>{PictureOf(text.area)});
        }
    }
    return CoveredShare(ship, over);
}

// The bars are thin, and the rectangles of the pictures are larger than what they show: a ship with less than a third
// of it under them is seen, if muddled. Beyond that the player loses it among what it fights.
constexpr float kHiddenShare = 1.0f / 3;

// The frames in which the ship fought a level of the main line in view, with a monster within its reach, and those of
// them in which more than a third of the ship lay hidden under monsters, their bars and the numbers of hits on them,
// by level.
struct CoverCount {
    int fought = 0;
    int covered = 0;
};

std::map<int, CoverCount>& CoverCounts()
{
    static std::map<int, CoverCount> counts;
    return counts;
}

const Step kWatchCover("watch ship covered",
                       "From here on, counts the frames in which the ship fights a level of the main line in view, "
                       "with a monster within its reach, and those of them in which more than a third of the ship is "
                       "hidden under the monsters drawn in front of it, their bars and the numbers of hits on them.",
                       [](Run& run, Words&) {
                           run.Guard("watch ship covered", [] {
                               // A share is what is wanted, and judging the ship as drawn is slow: every third
                               // frame is judged.
                               constexpr int kJudgedFrame = 3;
                               static int frame = 0;
                               if (++frame % kJudgedFrame != 0) {
                                   return;
                               }
                               const Ref<IBattleMgr> battle = FindBattle();
                               if (!battle || !battle->IsEnter || battle->BattleMode != EBattleMode::Normal ||
                                   battle->BattleState != EBattleState::Fight ||
                                   !Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
                                   return;
                               }
                               const PlayerShipEntity& ship = Ship();
                               bool isFighting = false;
                               for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
                                   isFighting = isFighting || (!monster->IsDead() && IsInReach(ship, *monster));
                               }
                               if (!isFighting) {
                                   return;
                               }
                               CoverCount& count = CoverCounts()[battle->BattleMainCfg->Id];
                               ++count.fought;
                               count.covered += HiddenShare() > kHiddenShare ? 1 : 0;
                           });
                       });

// The share of the frames counted at the levels from first to last that had the ship covered.
Verdict CoveredFrames(int first, int last, Words& words)
{
    CoverCount all;
    std::string seen;
    for (const auto& [level, count] : CoverCounts()) {
        if (level >= first && level <= last) {
            all.fought += count.fought;
            all.covered += count.covered;
            seen += Format("level {0}: {1} of {2}, ", level, count.covered, count.fought);
        }
    }
    if (all.fought == 0) {
        words.Rest();
        return Verdict{false, "no frame fought at those levels"};
    }
    const double share = 100.0 * all.covered / all.fought;
    Verdict verdict = Verdict::Of(share, words);
    verdict.seen = Format("{0}{1}% covered", seen, RoundToInt(share));
    return verdict;
}

const Condition kCoveredShare(
    "battle ship covered at levels A to B [OP] N",
    "The percent, since watch ship covered began, of the frames in which the ship fought one of those levels with a "
    "monster within its reach that had the ship hidden.",
    [](Run&, Words& words) {
        const int first = words.Int();
        words.Take("to");
        const int last = words.Int();
        return CoveredFrames(first, last, words);
    });

const Condition kCoveredShareInView(
    "battle ship covered [OP] N",
    "The same percent over every level that the ship fought in view since watch ship covered began, whichever they "
    "were.",
    [](Run&, Words& words) {
        return CoveredFrames(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), words);
    });

// The battle goes on in a strip above the ship's and the heroes' page, between the top bar with the buttons under it
// and the task bar and the buttons that ride on the page. These are the controls about it.
constexpr const char* kStripControls[] = {
    "UIMainForm#PlayerInfo_Item",  "UIMainForm#PropItem_Coin",  "UIMainForm#PropItem_Diamond",
    "UIMainForm#Btn_SevenDays",    "UIMainForm#Btn_More",       "UIFightForm#BattleProgress_Item",
    "UIFightForm#Rect_BattleBoss", "UIFightForm#BossInfo_Item", "UIFightForm#FightTime_Item",
    "UIFightForm#SpeedUp_Btn",     "UIMainForm#MainTaskItem_T", "UIMainForm#OfflineBtn_Item",
    "UIMainForm#Btn_SetUp"};

void Include(Area& area, const Area& more)
{
    if (!more.IsEmpty()) {
        area.x.Add(more.x.bottom);
        area.x.Add(more.x.top);
        area.y.Add(more.y.bottom);
        area.y.Add(more.y.top);
    }
}

// What a control shows: its rectangle and those of the pictures and words in it, such as the name that hangs below a
// button at the screen's edge, or the tag that stands on the task bar. Each is kept apart, as a box around them all
// would cover the battle beside the tag as well.
std::vector<std::pair<std::string, Area>> ShownAreas(const RectNode& control)
{
    std::vector<std::pair<std::string, Area>> areas{{control.Name(), RectArea(control)}};
    for (const Ref<Graphic>& graphic : control.GetAllInChildren<Graphic>()) {
        if (graphic->IsRunning() && graphic->Alpha() > 0 && &graphic->GetRect() != &control) {
            areas.emplace_back(control.Name() + "/" + graphic->GetNode().Name(), RectArea(graphic->GetRect()));
        }
    }
    return areas;
}

// Where the open page is drawn: around its pictures, those in a list only as far as the list shows them.
Area PageArea(const Node& page)
{
    Area area;
    for (const Ref<Graphic>& graphic : page.GetAllInChildren<Graphic>()) {
        if (!graphic->IsRunning() || graphic->Alpha() <= 0) {
            continue;
        }
        const Ref<ScrollView> list = graphic->GetNode().GetInParents<ScrollView>();
        Include(area, RectArea(list ? list->GetRect() : graphic->GetRect()));
    }
    return area;
}

// Whether the page or the task bar has moved since the frame before, if that frame was seen: both slide into place as
// a page opens.
bool HasStripMoved(const Span& floors)
{
    static SlideWatch watch;
    return watch.HasMoved(floors);
}

// With the ship's or the heroes' page open, the player watches the fight in the strip above it: the ship, the boss and
// the monsters that fight it or come at it, and their bars, lie there whole, clear of every control about it. Numbers
// of hits over the ship are judged there as on the bare screen, by `battle ship apart`. With texts, the words and
// numbers that rise from the roles are judged in their place: one that stands on the stage's name or a button reads as
// neither.
Verdict TestStrip(bool isTexts)
{
    const Ref<IBattleMgr> battle = FindBattle();
    const Ref<UIMainForm> main = UIMainForm::Find();
    const Ref<UISubView> page = main ? main->SubForm() : nullptr;
    const bool isFocusReturning = IsFocusReturning(battle);
    if (!battle || !battle->IsEnter || !page || !UIExtension::HasUIForm(UIFormId::UIFightForm) ||
        !UIHelper::OnlyMainForm() || FindTarget("UIFlyForm#LoadingScene") ||
        (battle->BattleState != EBattleState::Fight && battle->BattleState != EBattleState::BossFight)) {
        return Verdict{true, "no battle above a page"};
    }
    const Area pageArea = PageArea(page->GetNode());
    const Area task = ControlArea("UIMainForm#MainTaskItem_T");
    if (HasStripMoved(Span{pageArea.y.top, task.y.bottom}) ||
        GameEntry::Camera().BattleVirtualCamera->FollowOffset() != Constant::BattleDefine::CameraOffsetHeight) {
        return Verdict{true, "the page opens"};
    }
    if (isFocusReturning) {
        return Verdict{true, "the camera returns to the ship"};
    }
    const Ref<PlayerShipEntity> ship = Ctrl<RoleCtrl>().GetPlayerShipEntity();
    if (!ship) {
        return Verdict{true, "no ship"};
    }
    std::vector<std::pair<std::string, Area>> controls;
    for (const char* name : kStripControls) {
        if (const Ref<RectNode> control = ShownControl(name)) {
            std::ranges::move(ShownAreas(*control), std::back_inserter(controls));
        }
    }
    const Vec2 screen = Screen::Size();
    const float floor = pageArea.IsEmpty() ? 0 : pageArea.y.top;
    // What hides some of the area, if anything.
    const auto hiding = [&](const Area& area) -> std::string {
        if (area.y.bottom < floor) {
            return "the page";
        }
        if (area.x.bottom < 0 || area.x.top > screen.x || area.y.top > screen.y) {
            return "the edge of the screen";
        }
        for (const auto& [name, control] : controls) {
            if (area.Overlaps(control)) {
                return Format("{0} from {1}", name, Corners(control));
            }
        }
        return "";
    };
    std::string seen;
    const auto judge = [&](const std::string& what, const Area& area) {
        if (const std::string hider = area.IsEmpty() ? "" : hiding(area); !hider.empty()) {
            seen += Format("{0} from {1} under {2}, ", what, Corners(area), hider);
        }
    };
    const auto judgeRole = [&](const std::string& what, const RoleEntity& role) {
        judge(what, DrawnArea(role.GetNode()));
        judge(what + "'s bar", BarArea(role));
    };
    if (isTexts) {
        const std::vector<ShownText> shown = ShownTexts();
        for (const ShownText& text : shown) {
            if (text.owner) {
                judge(Format("{0} \"{1}\"", text.owner == ship.Get() ? "the ship's" : "a monster's", text.text),
                      text.area);
            }
        }
        return Verdict{seen.empty(), Format("{0}{1} texts, the strip from {2}, the ship at {3},{4}", seen, shown.size(),
                                            RoundToInt(floor), RoundToInt(ship->GetNode().LocalPosition().x),
                                            RoundToInt(ship->GetNode().LocalPosition().z))};
    }
    judgeRole("the ship", *ship);
    int monsters = 0;
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        if (monster->IsDead()) {
            continue;
        }
        const Ref<MonsterEntity> figure = monster.As<MonsterEntity>();
        if (id == battle->BossEntityId || IsInReach(*ship, *monster) || IsComing(monster)) {
            ++monsters;
            judgeRole(Format("{0} {1} ({2}) at {3},{4}", id == battle->BossEntityId ? "the boss" : "monster", id,
                             figure ? figure->Shape().Id : 0, RoundToInt(monster->GetNode().LocalPosition().x),
                             RoundToInt(monster->GetNode().LocalPosition().z)),
                      *monster);
        }
    }
    return Verdict{seen.empty(),
                   Format("{0}: {1}{2} monsters in the fight, the strip from {3}, the ship at {4},{5}",
                          battle->BattleState == EBattleState::BossFight ? "at the boss" : "at the camps", seen,
                          monsters, RoundToInt(floor), RoundToInt(ship->GetNode().LocalPosition().x),
                          RoundToInt(ship->GetNode().LocalPosition().z))};
}

const Condition kStrip("battle strip",
                       "With the ship's or the heroes' page open, the ship, the boss and the monsters that the ship "
                       "fights or that come at it, as drawn, and their health bars, lie wholly above the page, inside "
                       "the screen and under no control about the strip.",
                       [](Run&, Words&) { return TestStrip(false); });

const Condition kTextsInStrip("battle texts in strip",
                              "With the ship's or the heroes' page open, every combat text of the ship or a monster, "
                              "while it is at least half opaque, lies wholly above the page, inside the screen and "
                              "under no control about the strip.",
                              [](Run&, Words&) { return TestStrip(true); });

// On the bare battle screen the words and numbers that rise from the roles stand in the band between the bars at the
// top and the controls at the foot: one half under the clock reads as neither.
const Condition kTextsInBand(
    "battle texts in band",
    "Every combat text of the ship or a monster, while it is at least half opaque, lies wholly inside the screen and "
    "under none of the bars at the top or the controls at the foot.",
    [](Run&, Words&) {
        if (!FindBattle() || !FindBattle()->IsEnter) {
            return Verdict{true, "the battle is not in view"};
        }
        std::vector<std::pair<std::string, Area>> controls;
        for (const auto& names :
             {std::span<const char* const>(kTopControls), std::span<const char* const>(kFootControls)}) {
            for (const char* name : names) {
                if (const Area area = ControlArea(name); !area.IsEmpty()) {
                    controls.emplace_back(name, area);
                }
            }
        }
        const Vec2 screen = Screen::Size();
        const std::vector<ShownText> shown = ShownTexts();
        std::string seen;
        for (const ShownText& text : shown) {
            if (!text.owner) {
                continue;
            }
            const Area& area = text.area;
            std::string hider;
            if (area.x.bottom < 0 || area.y.bottom < 0 || area.x.top > screen.x || area.y.top > screen.y) {
                hider = "the edge of the screen";
            }
            for (const auto& [name, control] : controls) {
                if (hider.empty() && area.Overlaps(control)) {
                    hider = Format("{0} from {1}", name, Corners(control));
                }
            }
            if (!hider.empty()) {
                seen += Format("{0} \"{1}\" from {2} under {3}, ",
                               text.owner->RoleType() == ERoleType::Monster ? "a monster's" : "the ship's", text.text,
                               Corners(area), hider);
            }
        }
        return Verdict{seen.empty(), Format("{0}{1} texts", seen, shown.size())};
    });

// The health bars shown, each as drawn: the ship's turns with it.
std::vector<std::pair<const RoleEntity*, Picture>> BarPictures()
{
    std::vector<std::pair<const RoleEntity*, Picture>> bars;
    for (const Ref<UIHPBar>& bar : App().GetScene().FindAll<UIHPBar>()) {
        if (!bar->IsRunning() || !bar->BindTarget) {
            continue;
        }
        const RectNode& rect = bar->GetRect();
        const Rect local = rect.LocalRect();
        const Vec2 corners[] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
        Picture picture;
        for (int corner = 0; corner < 4; ++corner) {
            picture[corner] = rect.LocalToScreen(corners[corner]);
        }
        bars.emplace_back(bar->BindTarget.Get(), picture);
    }
    return bars;
}

// A number read over a health bar hides the health that the bar shows, and the bar cuts through its letters: the
// ship's numbers, which rise beside it where the monsters strike, as much as the monsters'.
const Condition kTextsOffBars(
    "battle texts off bars",
    "No combat text, while it is at least half opaque, lies with more than a small share of its line over a health "
    "bar: its own role's, a monster's or the ship's.",
    [](Run&, Words&) {
        if (!FindBattle() || !FindBattle()->IsEnter) {
            return Verdict{true, "the battle is not in view"};
        }
        const auto whose = [](const RoleEntity& role) {
            return role.RoleType() == ERoleType::Monster ? "a monster's" : "the ship's";
        };
        const std::vector<std::pair<const RoleEntity*, Picture>> bars = BarPictures();
        std::string seen;
        for (const ShownText& text : ShownTexts()) {
            if (!text.owner) {
                continue;
            }
            const std::array<Picture, 1> line{PictureOf(text.area)};
            for (const auto& [role, bar] : bars) {
                if (const float share = CoveredShare(line, std::array<Picture, 1>{bar}); share > kSmallShare) {
                    seen += Format("{0} \"{1}\" from {2} {3}% over {4} bar from {5}, ", whose(*text.owner), text.text,
                                   Corners(text.area), RoundToInt(100 * share),
                                   role == text.owner ? std::string("its own") : whose(*role),
                                   Corners(Around(std::array<Picture, 1>{bar})));
                }
            }
        }
        return Verdict{seen.empty(), seen.empty() ? "every text off the bars" : seen};
    });

// The health bar shown over the ship, if any.
Ref<UIHPBar> ShipBar()
{
    Ref<UIHPBar> shipBar;
    for (const Ref<UIHPBar>& bar : App().GetScene().FindAll<UIHPBar>()) {
        if (bar->IsRunning() && bar->BindTarget.Get() == &Ship()) {
            shipBar = bar;
        }
    }
    return shipBar;
}

// A judgement of the ship's bar, as OnShipInView judges the ship, which holds where the ship has no bar: nothing then
// lies over it, and nothing of it turns.
template <typename Judge>
auto OnShipBar(Judge judge)
{
    return OnShipInView([judge] {
        const Ref<UIHPBar> shipBar = ShipBar();
        return shipBar ? judge(*shipBar) : Verdict{true, "the ship has no bar"};
    });
}

// The ship's bar turns with the ship. A long bar that turns reads as a stick through the ship, slanted a little more
// at every turn; a bar that keeps its outline as it turns reads as the ship's own. Its outline is the box around its
// pictures, the bar's own and those of its fill and track, each of them the oval inside its rectangle, for the bars'
// pictures are round: the box as drawn is judged against the box of the bar unturned, about the same middle.
const Condition kShipBarSteady(
    "battle ship bar steady",
    "The ship's health bar, as drawn while it turns with the ship, covers the same box on the screen, within a small "
    "share across and up, as it would unturned.",
    OnShipBar([](const UIHPBar& shipBar) {
        const RectNode& rect = shipBar.GetRect();
        const Vec2 origin = rect.LocalToScreen({0, 0});
        const Vec2 across = rect.LocalToScreen({1, 0}) - origin;
        const float turn = std::atan2(across.y, across.x);
        const auto unturn = [&](Vec2 offset) {
            return Vec2{offset.x * std::cos(turn) + offset.y * std::sin(turn),
                        offset.y * std::cos(turn) - offset.x * std::sin(turn)};
        };
        Area drawn;
        Area unturned;
        const auto add = [](Area& area, Vec2 middle, Vec2 halfAcross, Vec2 halfUp) {
            const Vec2 reach{std::hypot(halfAcross.x, halfUp.x), std::hypot(halfAcross.y, halfUp.y)};
            area.x.Add(middle.x - reach.x);
            area.x.Add(middle.x + reach.x);
            area.y.Add(middle.y - reach.y);
            area.y.Add(middle.y + reach.y);
        };
        for (const Ref<Graphic>& graphic : rect.GetAllInChildren<Graphic>()) {
            if (!graphic->IsRunning() || graphic->Alpha() <= 0) {
                continue;
            }
            const RectNode& picture = graphic->GetRect();
            const Rect local = picture.LocalRect();
            const Vec2 middle = picture.LocalToScreen(local.Center());
            const Vec2 halfAcross = picture.LocalToScreen({local.max.x, local.Center().y}) - middle;
            const Vec2 halfUp = picture.LocalToScreen({local.Center().x, local.max.y}) - middle;
            add(drawn, middle, halfAcross, halfUp);
            add(unturned, origin + unturn(middle - origin), unturn(halfAcross), unturn(halfUp));
        }
        if (drawn.IsEmpty()) {
            return Verdict{true, "the ship's bar shows nothing"};
        }
        const auto share = [](const Span& seen, const Span& own) {
            return std::abs((seen.top - seen.bottom) - (own.top - own.bottom)) / std::max(own.top - own.bottom, 1.0f);
        };
        const float change = std::max(share(drawn.x, unturned.x), share(drawn.y, unturned.y));
        return Verdict{change <= kSmallShare,
                       Format("turned by {0} degrees, drawn from {1}, {2}% off its box unturned, from {3}",
                              RoundToInt(glm::degrees(turn)), Corners(drawn), RoundToInt(100 * change),
                              Corners(unturned))};
    }));

// In a boss fight the ship's gauge must read as its health at a glance, or a ship sunk with time on the clock seems
// lost for nothing: large enough to be seen for what it is, with the heart in its middle, inside the screen, under none
// of the controls about the battle, and off the boss, whose figure would hide it. The gauge turns with the ship, so it
// is judged as drawn, by its four corners.
constexpr float kShipBarAcross = 48;
const Condition kShipBarInSight(
    "battle ship bar in sight",
    "The ship's health bar is shown, at least 48 pixels across, with its heart, inside the screen, under none of the "
    "controls about the battle, and at most a small share of it lies over the boss as drawn.",
    OnShipInView([] {
        const Ref<UIHPBar> shipBar = ShipBar();
        if (!shipBar) {
            return Verdict{false, "the ship has no bar"};
        }
        const RectNode& rect = shipBar->GetRect();
        const Rect local = rect.LocalRect();
        const Picture drawn{rect.LocalToScreen(local.min), rect.LocalToScreen({local.max.x, local.min.y}),
                            rect.LocalToScreen(local.max), rect.LocalToScreen({local.min.x, local.max.y})};
        const Area area = Around(std::array<Picture, 1>{drawn});
        const float across = glm::distance(drawn[0], drawn[1]);
        const std::string where = Format("the ship's bar from {0}", Corners(area));
        if (across < kShipBarAcross) {
            return Verdict{false, Format("{0} is {1} pixels across", where, RoundToInt(across))};
        }
        const Ref<Node> heart = rect.Find("Heart");
        const Ref<Graphic> heartPicture = heart ? heart->Get<Graphic>() : nullptr;
        if (!heartPicture || !heartPicture->IsRunning() || heartPicture->Alpha() < 0.5f) {
            return Verdict{false, where + " shows no heart"};
        }
        const Vec2 screen = Screen::Size();
        if (area.x.bottom < 0 || area.y.bottom < 0 || area.x.top > screen.x || area.y.top > screen.y) {
            return Verdict{false, where + " leaves the screen"};
        }
        for (const char* target : kStripControls) {
            if (const Area control = ControlArea(target); !control.IsEmpty() && control.Overlaps(area)) {
                return Verdict{false, Format("{0} under {1} from {2}", where, target, Corners(control))};
            }
        }
        for (const char* target : kFootControls) {
            if (const Area control = ControlArea(target); !control.IsEmpty() && control.Overlaps(area)) {
                return Verdict{false, Format("{0} under {1} from {2}", where, target, Corners(control))};
            }
        }
        const Ref<IBattleMgr> battle = FindBattle();
        const auto& monsters = Ctrl<RoleCtrl>().EnemyEntityDict();
        if (!monsters.contains(battle->BossEntityId) || monsters.at(battle->BossEntityId)->IsDead()) {
            return Verdict{true, where + ", no boss"};
        }
        const std::vector<Picture> boss = DrawnPictures(monsters.at(battle->BossEntityId)->GetNode());
        const float share = CoveredShare(std::array<Picture, 1>{drawn}, boss);
        return Verdict{share <= kSmallShare,
                       Format("{0}% over the boss from {1}, {2}, {3} pixels across", RoundToInt(100 * share),
                              Corners(Around(boss)), where, RoundToInt(across))};
    }));

// The gauge is read at a glance only where nothing of the fight lies over it: no monster as drawn, and no monster's
// bar or the number of a hit on one. It turns with the ship, so it is judged as drawn.
const Condition kShipBarClear(
    "battle ship bar clear",
    "At most a small share of the ship's health bar, as drawn, lies under a living monster's pictures, its health bar "
    "or a combat text of a monster.",
    OnShipBar([](const UIHPBar&) {
        std::array<Picture, 1> gauge{};
        for (const auto& [role, bar] : BarPictures()) {
            if (role == &Ship()) {
                gauge[0] = bar;
            }
        }
        std::string seen;
        const auto judge = [&](const std::string& what, std::span<const Picture> pictures) {
            if (const float share = CoveredShare(gauge, pictures); share > kSmallShare) {
                seen +=
                    Format("{0} from {1} over {2}% of it, ", what, Corners(Around(pictures)), RoundToInt(100 * share));
            }
        };
        JudgeMonstersDrawn(judge);
        return Verdict{seen.empty(), Format("{0}the ship's bar from {1}", seen, Corners(Around(gauge)))};
    }));

// The room, in pixels, between two boxes on the screen: none where they meet.
float RoomBetween(const Area& one, const Area& other)
{
    const float across = std::max(one.x.bottom - other.x.top, other.x.bottom - one.x.top);
    const float up = std::max(one.y.bottom - other.y.top, other.y.bottom - one.y.top);
    return std::max({across, up, 0.0f});
}

// How close the monsters that the ship fights stand to it as drawn: those that crowd it read as one heap with it.
double ShipRoom()
{
    const Area ship = DrawnArea(Ship().GetNode());
    double least = Screen::Size().x;
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        if (!monster->IsDead() && IsInReach(Ship(), *monster)) {
            least = std::min(least, static_cast<double>(RoomBetween(ship, DrawnArea(monster->GetNode()))));
        }
    }
    return least;
}

const Condition kMeasures[] = {
    Measure("battle ship room",
            "The least room, in pixels, between the ship as drawn and a living monster within its reach as drawn, each "
            "the box about its pictures; 0 where they meet, the screen's width with none in reach.",
            ShipRoom),
    Measure("battle level", "The main line's level in play.",
            [] { return GameEntryBusiness::Battle2().NormalBattle()->BattleMainCfg->Id; }),
    Measure("battle map", "Its Map_Type id.", [] { return FindBattle()->MapTypeCfg->Id; }),
    Measure("battle wave", "A dungeon's wave, from 1.", [] { return Ctrl<SpawnCtrl>().CurWave(); }),
    Measure("battle monsters", "Those on the field.", [] { return Ctrl<RoleCtrl>().EnemyEntityDict().size(); }),
    Measure("battle countdown", "In seconds.", [] { return Ctrl<TimeCtrl>().BattleRemainingTime() / 1000.0; }),
    Measure("unreported coins", "Shown, but not yet granted.", [] { return Ctrl<DropCtrl>().AddCoin(); }),
    Measure("ship x", "On its map.", [] { return Ship().GetNode().LocalPosition().x; }),
    Measure("ship y", "Its height.", [] { return Ship().GetNode().LocalPosition().y; }),
    Measure("ship z", "On its map.", [] { return Ship().GetNode().LocalPosition().z; }),
    Measure("ship health", "In percent.",
            [] { return 100 * Ship().BattleAttributeData()->Hp() / Ship().BattleAttributeData()->FinalMaxHp(); }),
    Measure("camera view", "The battle camera's field of view.",
            [] { return GameEntry::Camera().BattleVirtualCamera->FieldOfView(); }),
    Measure("game speed", "2 during a speed-up.", [] { return Time::Scale(); }),
};

// The main line's title and the coin counter, as the player reads them, against the server's record.
const Condition
    kAgrees("server agrees",
            "The title names the level after those that the server has passed; the coins shown are the server's and "
            "those not yet "
            "reported.",
            [](Run& run, Words&) {
                const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
                const Ref<UIFightForm> fight = UIFightForm::Find();
                const Ref<UIMainForm> main = UIMainForm::Find();
                if (!battle || !fight || !main) {
                    return Verdict{false, "no main line on the screen"};
                }
                const auto text = [](const Node& root, std::string_view path) {
                    const Ref<Node> node = root.Find(path);
                    return node && node->Get<Label>() ? node->Get<Label>()->Text() : std::string("none");
                };
                const auto passed = TryParse<int64_t>(run.Server("get /numbers/30")).value_or(0);
                const auto coins = TryParse<int64_t>(run.Server("get /items/10002")).value_or(0);
                const int64_t unreported = battle->GetModule<DropCtrl>()->AddCoin();
                const std::string title = text(fight->GetNode(), "Main/Rect_Top/BattleProgress_Item/TxtM_Level");
                const std::string counter = text(main->GetNode(), "Rect_Top/PropItem_Coin/Label");
                const bool holds = title.starts_with(Format("{0}-", passed + 1)) &&
                                   counter == UIHelper::ToUnitString(coins + unreported);
                return Verdict{holds,
                               Format("title {0} after {1} passed, {2} coins shown of {3} saved and {4} unreported",
                                      title, passed, counter, coins, unreported)};
            });

} // namespace
} // namespace Vantor::Scenario
