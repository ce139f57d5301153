// The forms that break into a battle: its failure, its rewards, the boss's arrival and the offer of a speed-up.

#include "Bindings/AccessItem.h"
#include "Bindings/UIFight_BattleFailForm.h"
#include "Bindings/UIFight_BattleSuccessForm.h"
#include "Bindings/UIFight_BossComingForm.h"
#include "Bindings/UIFight_SpeedUpForm.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Fight/UIFightForm.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"
#include "HotfixBusiness/Utils/AdIapMgr.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr Milliseconds kMainLineRewardShown = 1000ms;
constexpr Milliseconds kBossWarningShown = 1000ms;
constexpr int kMillisecondsInMinute = 60000;

} // namespace

// A row of the ways to grow stronger: a picture of the place, and what to do there. Its button leads nowhere yet.
class AccessItem final : public AccessItemBindings<UIBehaviour> {
public:
    void Init()
    {
        // The grid's callback calls Init for each cell it hands out, so a repeated call has to do
        // nothing. The exchange returns the old flag, and binding happens on the first call alone.
        if (!std::exchange(hasInit, true)) {
            GetBindComponents(GetNode());
        }
    }

    void SetData(int entry)
    {
        struct Way {
            std::string_view icon;
            std::string_view key;
        };
        static constexpr Way kWays[] = {{"tab_ship", "UIFight_Access1"}, {"tab_heroes", "UIFight_Access2"},
                                        {"furnace", "UIFight_Access3"},  {"tab_dungeon", "UIFight_Access4"},
                                        {"offline", "UIFight_Access5"},  {"cycle", "UIFight_Access6"}};
        // Entries count from 1 and wrap around the table: 1 gives index 0, 6 gives index 5, and 7
        // starts again at 0. Adding the size before the remainder keeps entry 0 in range, where it
        // gives the last row.
        const Way& way = kWays[(entry - 1 + std::size(kWays)) % std::size(kWays)];
        SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UIMain", way.icon);
        m_TxtM_Info->SetTextKey(std::string(way.key));
        m_Btn_Go->SetActive(false);
    }

private:
    bool hasInit = false;
};

VANTOR_CLASS(AccessItem);

// Offers a retry after a lost boss fight or dungeon run. Closing it otherwise ends a dungeon run.
class UIFight_BattleFailForm final : public UIFight_BattleFailFormBindings<UILocalForm> {
public:
    void Close() override
    {
        // Checked before the base class closes the form, because OnClose resets m_FailSource and
        // the kind of battle would be lost. A retry also ends in Close, and m_IsRetry keeps it
        // from sending the exit event after the retry event.
        if (m_FailSource.Type == FailSource::kDungeon && !m_IsRetry) {
            GameEntry::Event().Fire(BattleDungeonExitEventArgs::Create());
        }
        UILocalForm::Close();
    }

private:
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_VGridV_Access->Init(0, [this](int index) -> Ref<RecyclingCell> {
            // An index outside the list gets no cell instead of reading past the end of
            // m_AccessList.
            if (index < 0 || index >= std::ssize(m_AccessList)) {
                return nullptr;
            }
            RecyclingCell& cell = m_VGridV_Access->NewCell("AccessItem");
            const Ref<AccessItem> row = cell.Get<AccessItem>();
            row->Init();
            row->SetData(m_AccessList[index]);
            return cell;
        });
        m_Btn_Retry->onClick.Add(this, &UIFight_BattleFailForm::OnRetry);
        m_Btn_Close->onClick.Add(this, &UIFight_BattleFailForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        m_FailSource = userData.Get<FailSource>();
        // The form object can be opened again, so a retry chosen last time must not silence the
        // exit event this time.
        m_IsRetry = false;
        // Seven rows from six ways: the first way appears again at the end. The list must be
        // filled before SetCount, as the cell callback reads it by index.
        m_AccessList = {1, 2, 3, 4, 5, 6, 1};
        m_VGridV_Access->SetCount(static_cast<int>(m_AccessList.size()));
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_VGridV_Access->SetCount(0);
        m_FailSource = {};
    }

    void OnRetry()
    {
        // Set before any event goes out and before Close, which reads it to tell a retry from
        // giving up.
        m_IsRetry = true;
        switch (m_FailSource.Type) {
        case FailSource::kDungeon: GameEntry::Event().Fire(BattleDungeonRetryEventArgs::Create()); break;
        case FailSource::kMainLine:
            // Without an open fight form no boss is called, yet this form still closes below.
            if (const Ref<UIFightForm> fight = UIFightForm::Find()) {
                fight->OnBattleBoss();
            }
            break;
        // A source of neither kind has nothing to retry, so the form stays open and waits for the
        // close button.
        default: return;
        }
        Close();
    }

    std::vector<int> m_AccessList;
    FailSource m_FailSource;
    bool m_IsRetry = false;
};

VANTOR_CLASS(UIFight_BattleFailForm);

// The rewards of a first clear of a level, shown for a moment, or of a dungeon run, whose closing ends the run.
class UIFight_BattleSuccessForm final : public UIFight_BattleSuccessFormBindings<UILocalForm> {
public:
    void Close() override
    {
        // Read before the base class closes the form, since OnClose empties the data. A main line
        // result sends no event, whether the timer or something else closes it.
        if (m_BattleSuccessData.Type == BattleSuccessData::kDungeon) {
            GameEntry::Event().Fire(BattleDungeonExitEventArgs::Create());
        }
        UILocalForm::Close();
    }

private:
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_HGridV_Reward->Init(0, [this](int index) -> Ref<RecyclingCell> {
            RecyclingCell& cell = m_HGridV_Reward->NewCell("GoodsItem");
            const Ref<GoodsItem> item = cell.Get<GoodsItem>();
            item->Init();
            // The access is checked and throws on an index beyond the rewards, so the grid's count
            // must never exceed the size of the list.
            item->SetItemData(m_BattleSuccessData.RewardList.at(index));
            return cell;
        });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // Has to come before SetCount, because the grid's cells take their rewards from this
        // member. Close also reads its type later to decide whether a dungeon run ends.
        m_BattleSuccessData = userData.Get<BattleSuccessData>();
        const auto count = static_cast<int>(m_BattleSuccessData.RewardList.size());
        m_HGridV_Reward->SetCount(count);
        // Fits the grid's width to the number of rewards, so it needs the same count that the grid
        // was given.
        UIHelper::CalcGridListWidth(*m_HGridV_Reward, count);
        switch (m_BattleSuccessData.Type) {
        case BattleSuccessData::kDungeon:
            m_TxtM_Title->SetTextKey(LanguageKey::Show_Text_10111);
            m_TxtM_Level->SetTextKey(LanguageKey::Show_Text_10112);
            break;
        case BattleSuccessData::kMainLine:
            // Only the main line result closes by itself; a dungeon result starts no timer and
            // stays until something closes it.
            m_Timer = GameEntry::Timer().AddOnceTimer(this, kMainLineRewardShown, [this] {
                // The timer has fired, so its number is dropped before Close leads to OnClose,
                // which would otherwise cancel a spent timer. The value -1 stands for no timer.
                m_Timer = -1;
                Close();
            });
            m_TxtM_Title->SetTextKey(LanguageKey::Show_Text_10068);
            // The level row is optional; without it the title is still set and the level text is
            // left alone.
            if (const auto& level = m_BattleSuccessData.BattleMainCfg) {
                m_TxtM_Level->SetText(Format("{0}-{1}", level->Id, Localize(level->Name)));
            }
            break;
        default: break;
        }
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_BattleSuccessData = {};
        // When the form is closed before its time is up, the timer must go with it, or it could
        // close a later opening of the same form too early.
        GameEntry::Timer().CancelTimer(std::exchange(m_Timer, -1));
    }

    BattleSuccessData m_BattleSuccessData;
    int m_Timer = -1;
};

VANTOR_CLASS(UIFight_BattleSuccessForm);

// Warns of the boss for a moment, whatever the speed of the battle.
class UIFight_BossComingForm final : public UIFight_BossComingFormBindings<UILocalForm> {
private:
    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        Warn();
    }

    // Plays the animation, waits, then closes, all in one coroutine that OnOpen starts and does
    // not wait for. The delay is unscaled, so a battle running at double speed still shows the
    // warning for the full kBossWarningShown. WhileOpen ties the wait to this opening of the form.
    Task<> Warn()
    {
        m_NewAnim_Coming->Play("anim_bosscoming");
        co_await DelayUnscaled(kBossWarningShown, WhileOpen());
        Close();
    }
};

VANTOR_CLASS(UIFight_BossComingForm);

// Trades a rewarded video for a speed-up of the main line.
class UIFight_SpeedUpForm final : public UIFight_SpeedUpFormBindings<UILocalForm> {
private:
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Speed->onClick.Add(this, &UIFight_SpeedUpForm::OnSpeed);
        m_Btn_Close->onClick.Add(this, &UIFight_SpeedUpForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // The table holds milliseconds, and the whole-number division drops a started minute:
        // 150000 shows as 2, and anything under 60000 as 0. Both texts below use the same rounded
        // number.
        const int minutes = GameEntry::Tables().TbConst_Type().S2005 / kMillisecondsInMinute;
        m_TxtM_Time->SetText(Format("{0}m", minutes));
        m_TxtM_Desc->SetText(Localize(LanguageKey::Show_Text_10067, minutes));
        const int allowance = GetModule<AttributeModule>().GetMainBattleSpeedUpCount();
        const int64_t used = GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_BattleMainAdSpeedCount);
        // Shows what is left, then the total: with an allowance of 5 and 2 used it reads (3/5).
        // The numbers are read once per opening and do not change while the form is up.
        m_TxtM_AdTime->SetText(Format("({0}/{1})", allowance - used, allowance));
    }

    void OnSpeed()
    {
        // The outcome arrives through a callback, by which time the form may be gone; WhileAlive
        // ties the callback to this object, which it uses through the captured pointer.
        AdIapMgr::Instance().ShowRewardVideo(EAdSourceType::BattleMainSpeedUp,
                                             WhileAlive(this, [this](bool success, EAdSourceType) {
                                                 // A video that did not succeed changes nothing: no
                                                 // request is sent, and the form stays open for
                                                 // another try. After a success the form closes
                                                 // without waiting for an answer to the request.
                                                 if (success) {
                                                     GetModule<BattleModule>().BattleMainSpeedRequest();
                                                     Close();
                                                 }
                                             }));
    }
};

VANTOR_CLASS(UIFight_SpeedUpForm);

} // namespace Vantor
