// The choice of a dungeon's step, and the opening of a run.

#include "Bindings/UIDungeon_FightReadyForm.h"
#include "Bindings/UIDungeon_SelectForm.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

namespace Vantor {
namespace {

// With two buttons in the row, DrawLevel puts one at x -134 and the other at 134; a button that
// stands alone goes to 0.
constexpr float kPairX = 134;
// PlayOpening keeps the form up for these 1.5 seconds, whether or not the boss model has arrived
// by then.
constexpr Milliseconds kOpeningShown = 1500ms;

BattleDungeonModule& Dungeons()
{
    return GetModule<BattleDungeonModule>();
}

} // namespace

// Browses the steps of one dungeon, up to the next one to play; starts that one, or sweeps one that was cleared.
// It is opened with the rule's row.
class UIDungeon_SelectForm final : public UIDungeon_SelectFormBindings<UILocalForm> {
public:
    // DrawLevel picks the sweep mode together with the button's label, and OnSweep turns it into
    // the step to send. kSweepNone stands while no sweep button has been drawn.
    static constexpr int kSweepNone = 0;
    static constexpr int kSweepPrevious = 1;
    static constexpr int kSweepShown = 2;

private:
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Left->onClick.Add(this, [this] { Browse(-1); });
        m_Btn_Right->onClick.Add(this, [this] { Browse(1); });
        m_Btn_Battle->onClick.Add(this, &UIDungeon_SelectForm::OnBattle);
        m_Btn_OneKey->onClick.Add(this, &UIDungeon_SelectForm::OnSweep);
        m_Btn_Close->onClick.Add(this, &UIDungeon_SelectForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        m_DungeonRuleCfg = userData.Get<cfg::RowPtr<cfg::Battle_DungeonRule>>();
        m_SelectLevelBattleDungeonCfg = Dungeons().GetDungeonBattleLevelCfg(m_DungeonRuleCfg->Id);
        // Both the step shown and the highest cleared step have to be set before DrawLevel runs,
        // because it compares them to choose the buttons.
        m_Level = Dungeons().GetDungeonInfo(m_DungeonRuleCfg->Id).level();
        m_OneKeyState = kSweepNone;
        const cfg::Battle_DungeonRule& rule = *m_DungeonRuleCfg;
        m_TxtM_Title->SetText(Localize(rule.Name));
        UIHelper::SetItemIcon(m_Img_Icon, rule.TicketKey);
        m_TxtM_Battle->SetTextKey(LanguageKey::UIDungeon_Text08);
        m_TxtM_Need->SetText(Format("{0}/{1}", GetModule<ItemModule>().GetItemCount(rule.TicketKey),
                                    Dungeons().GetDungeonMaxTicketCount(rule.Id)));
        DrawLevel();
    }

    // Redraws everything that depends on the shown step. With m_Level 3, step 3 shows the sweep
    // button alone in the middle, and step 4 shows both buttons, the sweep then meaning step 3.
    // With m_Level 0, step 1 shows the battle button alone.
    void DrawLevel()
    {
        if (!m_SelectLevelBattleDungeonCfg) {
            return;
        }
        const cfg::Battle_Dungeon& level = *m_SelectLevelBattleDungeonCfg;
        m_TxtM_Level->SetText(Localize(LanguageKey::UIDungeon_Text06, level.Step));
        m_Btn_Left->SetActive(level.Step > 1);
        // The way forward ends at the dungeon's last step or at the first uncleared one, whichever
        // comes first: with m_Level 3, step 4 has no right button.
        m_Btn_Right->SetActive(!Dungeons().GetDungeonLevelIsMax(level.DungeonRule, level.Step) &&
                               level.Step != m_Level + 1);
        const bool isCleared = m_Level >= level.Step;
        // An uncleared step past the first still offers a sweep, of the step before it. Only an
        // uncleared step 1 has nothing to sweep.
        m_Btn_OneKey->SetActive(isCleared || level.Step > 1);
        m_Btn_Battle->SetActive(!isCleared);
        if (isCleared) {
            // Only x changes between the layouts; y is read back, so the row keeps the height it
            // was laid out with.
            m_Btn_OneKey->GetRect().SetAnchoredPosition({0, m_Btn_OneKey->GetRect().AnchoredPosition().y});
            m_TxtM_OneKey->SetTextKey(LanguageKey::UIDungeon_Text07);
            m_OneKeyState = kSweepShown;
        } else if (level.Step > 1) {
            m_Btn_OneKey->GetRect().SetAnchoredPosition({-kPairX, m_Btn_OneKey->GetRect().AnchoredPosition().y});
            m_Btn_Battle->GetRect().SetAnchoredPosition({kPairX, m_Btn_Battle->GetRect().AnchoredPosition().y});
            m_TxtM_OneKey->SetTextKey(LanguageKey::UIDungeon_Text12);
            m_OneKeyState = kSweepPrevious;
        } else {
            m_Btn_Battle->GetRect().SetAnchoredPosition({0, m_Btn_Battle->GetRect().AnchoredPosition().y});
        }
    }

    void Browse(int steps)
    {
        // A neighbouring step without a row in the table leaves the shown step and the buttons as
        // they are.
        if (const auto level = GameEntry::Tables().TbBattle_Dungeon().Get(
                m_DungeonRuleCfg->Id, m_SelectLevelBattleDungeonCfg->Step + steps)) {
            m_SelectLevelBattleDungeonCfg = level;
            DrawLevel();
        }
    }

    void OnBattle()
    {
        Dungeons().BattleDungeonBeginRequest(m_DungeonRuleCfg->Id, m_SelectLevelBattleDungeonCfg->Step);
        Close();
    }

    void OnSweep()
    {
        const int step = m_SelectLevelBattleDungeonCfg->Step;
        // On uncleared step 4 this sends 3, on cleared step 3 it sends 3 as well. The subtraction
        // can't go below 1, since kSweepPrevious is set only for steps above 1.
        Dungeons().BattleDungeonSweepRequest(m_DungeonRuleCfg->Id, m_OneKeyState == kSweepPrevious ? step - 1 : step);
        Close();
    }

    cfg::RowPtr<cfg::Battle_DungeonRule> m_DungeonRuleCfg;
    // The step on show. Browse replaces it, and both requests take their step number from it.
    cfg::RowPtr<cfg::Battle_Dungeon> m_SelectLevelBattleDungeonCfg;
    int m_Level = 0; // the highest step cleared
    int m_OneKeyState = kSweepNone;
};

VANTOR_CLASS(UIDungeon_SelectForm);

// The opening of a dungeon run, with the boss that waits at its end. It closes itself and lets the fight begin.
class UIDungeon_FightReadyForm final : public UIDungeon_FightReadyFormBindings<UILocalForm> {
private:
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Animator = Get<Animator>();
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // The id is zeroed before ShowBoss starts, because ShowBoss may set a new one at once.
        m_MonsterId = 0;
        // Neither task is awaited here, so a slow or failed model load doesn't hold up the
        // opening.
        ShowBoss();
        PlayOpening();
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        if (m_MonsterId > 0) {
            // Zeroing the id does more than prevent a second hide: a ShowBoss that is still
            // loading compares its own id with this field and discards its model when they differ.
            EntityExtension::SafeHideEntity(std::exchange(m_MonsterId, 0));
        }
    }

    Task<> ShowBoss()
    {
        const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().DungeonBattle();
        // Without a dungeon battle, its row or a shape for the boss, the opening simply plays with
        // no model.
        if (!battle || !battle->BattleDungeonCfg) {
            co_return;
        }
        const auto shape = GameEntry::Tables().TbMonster_Shape().GetOrDefault(battle->BattleDungeonCfg->BOSSShape);
        if (!shape) {
            co_return;
        }
        // The local id names this one request, the field the request that is still wanted. The
        // field is set before the wait, so that closing during the load can cancel the claim.
        const int id = m_MonsterId = EntityComponentExtension::GenEntityId();
        const Task<Ref<UICommonEntity>> showing = AwaitableExtensions::ShowEntityAsync<UICommonEntity>(
            id, AssetUtility::Entity::GetMonsterUIEntityAsset(shape->AssetName), kUIEntityGroup);
        if (co_await Settled(showing) != TaskStatus::Succeeded) {
            co_return;
        }
        const Ref<UICommonEntity> model = showing.Result();
        // The form may have closed, or opened again with a newer id, during the load. The late
        // model is then hidden instead of being attached.
        if (!model || m_MonsterId != id) {
            EntityExtension::SafeHideEntity(model);
            co_return;
        }
        model->GetNode().SetParent(m_Rect_Monster, false);
        // The reset after the change of parent drops any offset the model carried, so
        // m_Rect_Monster decides where it stands.
        TransformExtension::ResetLocalTransform(model->GetNode());
        if (const Ref<SkeletonGraphic> skeleton = model->GetNode().GetInChildren<SkeletonGraphic>()) {
            skeleton->SetAnimation("idle", true);
        }
    }

    Task<> PlayOpening()
    {
        // The animator is optional; the timing comes from the delay below and not from the length
        // of the animation.
        if (m_Animator) {
            m_Animator->Play("anim_fightreadyform");
        }
        co_await DelayUnscaled(kOpeningShown, WhileOpen());
        // The model goes before the form does, and with the id at 0 OnClose has nothing left to
        // hide. A load still under way finds the id changed and cleans up after itself.
        if (m_MonsterId > 0) {
            EntityExtension::SafeHideEntity(m_MonsterId);
            m_MonsterId = 0;
        }
        Close();
        // The event follows Close, so its listeners run after this form has been told to go.
        GameEntry::Event().Fire(DungeonFightReadyCompleteEventArgs::Create());
    }

    Ref<Animator> m_Animator;
    int m_MonsterId = 0;
};

VANTOR_CLASS(UIDungeon_FightReadyForm);

} // namespace Vantor
