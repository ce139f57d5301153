/*
 * Lists the places of one type of work and lets the player fill or free them. The form takes the
 * type from the row it is opened with, gathers the table's rows of that type and hands one to each
 * cell of its list. A tap on a cell sends a request to HomeModule or shows a toast, and changes no
 * picture itself. The pictures follow the HomeWorkEventArgs event, which the form also hears to
 * lengthen its list.
 */
#include "Bindings/UIHome_AppointForm.h"

#include "Bindings/AppointItem.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixBusiness/UI/Home/WorkKind.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {

// One place of work, opened with its row. A tap fills it, frees it, or tells what unlocks it.
class AppointItem final : public AppointItemBindings<UISubView> {
    void OnInit(const UserData& userData) override
    {
        UISubView::OnInit(userData);
        m_Btn_Photo->onClick.Add(this, &AppointItem::OnAppointWork);
    }

    void OnOpen(const UserData& userData) override
    {
        UISubView::OnOpen(userData);
        // The record must be there before the subscription, as OnWorkChanged compares its id with
        // that of each event.
        m_Work = GetModule<HomeModule>().GetHomeWork(userData.Get<cfg::RowPtr<cfg::Home_Work>>()->Id);
        GameEntry::Event().Subscribe(this, &AppointItem::OnWorkChanged);
        UpdateHomeWork(m_Work->Status);
    }

    void OnWorkChanged(const HomeWorkEventArgs& event)
    {
        if (event.WorkId == m_Work->HomeWorkId()) {
            UpdateHomeWork(event.NewStatus);
        }
    }

    void UpdateHomeWork(HomeWorkStatus status)
    {
        if (status == HomeWorkStatus::Lock) {
            SetWorkPhoto(m_Img_Photo, "Common", "suo_2", {60, 68});
        } else if (status == HomeWorkStatus::Idle) {
            SetWorkPhoto(m_Img_Photo, "Home", "wt_btn_bg_3", {55, 55});
        } else {
            // Every status but locked and idle ends here, so a place that is still deploying
            // already shows its worker, with the text below over it.
            SetWorkPhoto(m_Img_Photo, "Home", m_Work->Sex == PeasantSex::Man ? "wt_btn_1" : "wt_btn_3", {98, 92});
        }
        const bool isDeploying = status == HomeWorkStatus::Deploing;
        m_TxtM_IsGovern->SetText(isDeploying ? Localize(LanguageKey::Home_Deploying) : "");
        m_TxtM_IsGovern->SetActive(isDeploying);
    }

    void OnAppointWork()
    {
        // A taken place is freed whatever its exact status. What is neither taken nor idle falls
        // through to the toast with its unlock condition.
        if (m_Work->IsTaken()) {
            GetModule<HomeModule>().HomeOffWorkReq(m_Work->HomeWorkId());
        } else if (m_Work->Status == HomeWorkStatus::Idle) {
            GetModule<HomeModule>().HomeOnWorkReq(m_Work->HomeWorkId(), 0);
        } else {
            UIHelper::Toast(Localize(m_Work->Cfg->UnlockDesc));
        }
    }

    std::shared_ptr<const HomeWorkInfo> m_Work;
};

// The places of one type of work: those that are unlocked, and the next. It is opened with a row of that type.
class UIHome_AppointForm final : public UIHome_AppointFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Back->onClick.Add(this, &UIHome_AppointForm::Close);
        m_HGridV_ScrollView->Init(0, [this](int index) {
            return &m_HGridV_ScrollView->NewCell("AppointItem", m_AllHomeWorkCfgList.at(index));
        });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // The order counts from here on: the rows are gathered by this type, and the list's length
        // is capped by the number of rows gathered.
        m_HomeWorkType = userData.Get<cfg::RowPtr<cfg::Home_Work>>()->Type;
        SetInfo();
        ReadAllHomeWorkCfg();
        SetListItemCount();
        GameEntry::Event().Subscribe(this, &UIHome_AppointForm::OnWorkChanged);
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_HGridV_ScrollView->SetCount(0);
    }

    void SetInfo()
    {
        // For a type that WorkKind does not know, the texts and the icon stay as they were.
        if (const WorkKind* kind = WorkKind::Find(m_HomeWorkType)) {
            m_TxtM_Tittle->SetText(Localize(kind->titleKey));
            m_TxtM_TittleManager->SetText(Localize(kind->managerKey));
            m_TxtM_OutPutNum->SetText(kind->OutputText());
            SetSpriteExtensions::SetSpriteByName(m_Img_ShowIcon, "UIGoods", kind->outputIcon);
        }
    }

    void ReadAllHomeWorkCfg()
    {
        m_AllHomeWorkCfgList.clear();
        for (const cfg::Home_Work& row : GameEntry::Tables().TbHome_Work().DataList()) {
            if (row.Type == m_HomeWorkType) {
                // The loop runs by reference, so this is the address of the table's own row and
                // not of a copy that ends with the loop.
                m_AllHomeWorkCfgList.emplace_back(&row);
            }
        }
    }

    void SetListItemCount()
    {
        const int unlocked = GetModule<HomeModule>().GetHomeWorkUnlockNum(m_HomeWorkType);
        // One cell more than is unlocked, to show what comes next: with 2 of 5 unlocked there are
        // 3 cells, with 5 of 5 still 5. The cells take the rows in table order, so the extra one
        // is the next place only if places unlock in that order.
        m_HGridV_ScrollView->SetCount(std::min(unlocked + 1, static_cast<int>(m_AllHomeWorkCfgList.size())));
    }

    void OnWorkChanged(const HomeWorkEventArgs& event)
    {
        const int type = GameEntry::Tables().TbHome_Work().Get(event.WorkId).Type;
        // Only a place that leaves the locked state changes the number of cells. Its cell redraws
        // itself for the other changes.
        if (type == m_HomeWorkType && event.OldStatus == HomeWorkStatus::Lock) {
            SetListItemCount();
        }
    }

    int m_HomeWorkType = 0;
    std::vector<cfg::RowPtr<cfg::Home_Work>> m_AllHomeWorkCfgList;
};

VANTOR_CLASS(AppointItem);
VANTOR_CLASS(UIHome_AppointForm);

} // namespace Vantor
