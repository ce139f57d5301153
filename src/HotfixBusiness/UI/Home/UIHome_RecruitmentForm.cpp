/*
 * Shows a card for each type of work that has rows in the table, with its output and how many of
 * its places are busy. The form picks the first row of each type once, in OnInit, and its list
 * opens a card with each. A card counts its places through HomeModule and counts again when an
 * event tells of a place of its type. A tap on its photo leads to the form that lists the places,
 * or to a toast if the building is missing.
 */
#include "Bindings/UIHome_RecruitmentForm.h"

#include "Bindings/UIHome_WorkTypeItemForm.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixBusiness/UI/Home/WorkKind.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Tells whether the building for a type of work stands. Types other than these three have none
// here, so the answer for them is false.
bool HasWorkplace(int type)
{
    const HomeManager& home = HomeManager::Instance();
    return (type == HPWT_Wood && home.LumberlardEntity) || (type == HPWT_Bread && home.millEntity) ||
           (type == HPWT_Plank && home.timberMillEntity);
}

} // namespace

// The card of one type of work, with its output and its busy places. It is opened with a row of that type.
class UIHome_WorkTypeItemForm final : public UIHome_WorkTypeItemFormBindings<UISubView> {
    void OnInit(const UserData& userData) override
    {
        UISubView::OnInit(userData);
        m_Btn_PhotoBg->onClick.Add(this, &UIHome_WorkTypeItemForm::OnAddAppoint);
        // Each handler holds its own copy of the index, 0, 1 or 2, since the loop's variable is
        // gone by the time of a click.
        for (int lock = 0; const auto& button : {m_Btn_LockBgOne, m_Btn_LockBgTwo, m_Btn_LockBgThree}) {
            button->onClick.Add(this, [this, lock = lock++] { OnLockClick(lock); });
        }
    }

    void OnOpen(const UserData& userData) override
    {
        UISubView::OnOpen(userData);
        // The row is set before the subscription because OnWorkChanged reads its type.
        SetData(userData.Get<cfg::RowPtr<cfg::Home_Work>>());
        GameEntry::Event().Subscribe(this, &UIHome_WorkTypeItemForm::OnWorkChanged);
    }

    void SetData(cfg::RowPtr<cfg::Home_Work> row)
    {
        m_HomeWorkCfg = row;
        const WorkKind* kind = WorkKind::Find(row->Type);
        m_TxtM_WorkType->SetText(kind ? Localize(kind->titleKey) : "");
        if (kind) {
            m_TxtM_WorkDes->SetText(Localize(kind->managerKey));
            m_TxtM_OotPutNum->SetText(kind->OutputText());
            SetSpriteExtensions::SetSpriteByName(m_Img_Bg, "Home", kind->background);
            SetSpriteExtensions::SetSpriteByName(m_Img_Output, "UIGoods", kind->outputIcon);
        }
        UpdateHomeWorkStatus();
    }

    void OnWorkChanged(const HomeWorkEventArgs& event)
    {
        // The event names only the place, so its type is looked up. A change at any place of the
        // type may alter the counts.
        if (GameEntry::Tables().TbHome_Work().Get(event.WorkId).Type == m_HomeWorkCfg->Type) {
            UpdateHomeWorkStatus();
        }
    }

    void UpdateHomeWorkStatus()
    {
        const HomeModule& home = GetModule<HomeModule>();
        const int unlocked = home.GetHomeWorkUnlockNum(m_HomeWorkCfg->Type);
        const int idle = home.GetHomeWorkNum(m_HomeWorkCfg->Type, HomeWorkStatus::Idle);
        // Busy is whatever is unlocked and not idle, so deploying places count too. With 3
        // unlocked and 1 idle the card shows "2/3", the tip for the free place and the output.
        const int busy = unlocked - idle;
        // With nothing unlocked busy is 0 as well, so the lock must be tested before the free
        // place.
        if (unlocked <= 0) {
            SetWorkPhoto(m_Img_NpcPhoto, "Common", "suo_2", {32.5858f, 39.2391f});
        } else if (busy <= 0) {
            SetWorkPhoto(m_Img_NpcPhoto, "Home", "wt_btn_bg_3", {55, 55});
        } else {
            SetWorkPhoto(m_Img_NpcPhoto, "Home", "wt_btn_1", {100, 88.247f});
        }
        m_Img_Tips->SetActive(idle > 0);
        m_Img_Output->SetActive(busy > 0);
        m_TxtM_Num->SetActive(unlocked > 0);
        m_TxtM_Num->SetText(fmt::format("{}/{}", busy, unlocked));
    }

    void OnAddAppoint()
    {
        if (HasWorkplace(m_HomeWorkCfg->Type)) {
            // The row is handed over first, as closing the recruitment form empties the list that
            // this card is in.
            UIExtension::OpenUIForm(UIFormId::UIHome_AppointForm, m_HomeWorkCfg);
            UIExtension::CloseUIForm(UIFormId::UIHome_RecruitmentForm);
        } else {
            UIHelper::Toast(Localize(m_HomeWorkCfg->UnlockDesc));
        }
    }

    void OnLockClick(int lock)
    {
        if (const WorkKind* kind = WorkKind::Find(m_HomeWorkCfg->Type)) {
            // The three locks stand for three rows in sequence: type 2 starts at row 26, so its
            // third lock tells the condition of row 28.
            UIHelper::Toast(Localize(GameEntry::Tables().TbHome_Work().Get(kind->firstLockRow + lock).UnlockDesc));
        }
    }

    cfg::RowPtr<cfg::Home_Work> m_HomeWorkCfg;
};

// The types of work that peasants can be given.
class UIHome_RecruitmentForm final : public UIHome_RecruitmentFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Back->onClick.Add(this, &UIHome_RecruitmentForm::Close);
        const auto& rows = GameEntry::Tables().TbHome_Work().DataList();
        for (int type = HPWT_Wood; type <= HPWT_Ore; ++type) {
            // A type without rows gets no card.
            if (const auto first = std::ranges::find(rows, type, &cfg::Home_Work::Type); first != rows.end()) {
                m_HomeWorkList.emplace_back(&*first);
            }
        }
        m_VGridV_ScrollView->Init(0, [this](int index) {
            return &m_VGridV_ScrollView->NewCell("UIHome_WorkTypeItemForm", m_HomeWorkList.at(index));
        });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // The rows stay the same between openings. Only the number of cells goes to 0 on closing
        // and back here.
        m_VGridV_ScrollView->SetCount(static_cast<int>(m_HomeWorkList.size()));
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_VGridV_ScrollView->SetCount(0);
    }

    std::vector<cfg::RowPtr<cfg::Home_Work>> m_HomeWorkList; // the first row of each type
};

VANTOR_CLASS(UIHome_WorkTypeItemForm);
VANTOR_CLASS(UIHome_RecruitmentForm);

} // namespace Vantor
