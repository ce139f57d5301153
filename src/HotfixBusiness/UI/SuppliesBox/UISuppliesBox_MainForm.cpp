/*
 * Lists the kinds of box as cells, keeps one of them chosen and hands it to the opener. The choice
 * is a position in the table of kinds, and the cells, the arrows and the opener all go by it. A
 * cell or an arrow changes it through SetBattleBoxIndex, which redraws all three together. The
 * shared level and experience are drawn apart from that, as they do not depend on the chosen kind.
 */
#include "HotfixBusiness/UI/SuppliesBox/UISuppliesBox_MainForm.h"

#include "Bindings/UISuppliesBox_BoxCell.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Module/BattleBoxModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/SuppliesBox/UISuppliesBox_OpenBox.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// The guide of the first box, which is the one that it points at.
constexpr int kBoxGuide = 1007;

const auto& BoxLists()
{
    return GameEntry::Tables().TbBattlebox_Type().DataList();
}

bool IsUnlocked(const cfg::Battlebox_Type& kind)
{
    return GetModule<UnlockModule>().GetFuncIsUnlock(kind.Unlock);
}

void ToastLock(int functionId)
{
    UIHelper::Toast(GetModule<UnlockModule>().GetFuncLockStr(functionId));
}

} // namespace

// One kind of box, with the number held.
class UISuppliesBox_BoxCell final : public UISuppliesBox_BoxCellBindings<Behaviour> {
public:
    // Runs again at every refresh of the page, not once. It therefore only sets what is shown; the
    // click handlers are added in OnCreate and read the two fields when pressed.
    void OnInit(const cfg::Battlebox_Type& type, int index)
    {
        BoxIndex = index;
        UnLockId = type.Unlock;
        m_Btn_Unlock->SetActive(!IsUnlocked(type));
        m_Btn_Use->SetInteractable(IsUnlocked(type));

        const int64_t count = GetModule<ItemModule>().GetItemCount(type.ItemId);
        UIHelper::SetItemIcon(m_Btn_Use->Get<Image>(), type.ItemId);
        // Gray is for a kind with none held. Whether the button reacts depends on the lock alone,
        // so an empty kind can still be chosen and looked at.
        UIGray::SetGray(m_Btn_Use->Get<Image>(), count <= 0);
        m_TxtM_Count->SetText(Format("X{0}", count));
    }

    void OnSelectedHighlight(bool isSelected) { m_Img_Light->SetActive(isSelected); }

private:
    void OnCreate() override
    {
        GetBindComponents(GetNode());
        m_Btn_Use->onClick.Add(
            this, [this] { GetNode().GetInParents<UISuppliesBox_MainForm>()->SetBattleBoxIndex(BoxIndex); });
        m_Btn_Unlock->onClick.Add(this, [this] { ToastLock(UnLockId); });
    }

    int BoxIndex = 0;
    int UnLockId = 0;
};

VANTOR_CLASS(UISuppliesBox_BoxCell);
VANTOR_CLASS(UISuppliesBox_MainForm);

void UISuppliesBox_MainForm::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_Cells = GetNode().GetAllInChildren<UISuppliesBox_BoxCell>();
    m_Opener = GetNode().GetInChildren<UISuppliesBox_OpenBox>();
    m_Btn_Left->onClick.Add(this, [this] { Step(-1); });
    m_Btn_Right->onClick.Add(this, [this] { Step(1); });
    m_Btn_LevelInfo->onClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::UISuppliesBox_SetUpLevel, kOddsKind); });
    m_Btn_Info->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UICommon_TipForm,
                                Pooled(InfoTipData{m_Btn_Info->GetRect(), LanguageKey::battle_box_text_003}));
    });
}

void UISuppliesBox_MainForm::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // The first unlocked kind in table order. If there is none, the index stays as it was, which
    // is 0 on a first opening.
    if (const auto first = std::ranges::find_if(BoxLists(), IsUnlocked); first != BoxLists().end()) {
        BoxIndex = static_cast<int>(first - BoxLists().begin());
    }
    // Comes after the search so that the guide wins: it points at the first cell, which must then
    // be the chosen one.
    if (GuideModule::IsInGuiding(kBoxGuide)) {
        BoxIndex = 0;
    }
    RefreshShowData();
    RefreshShowLevelExp();
}

void UISuppliesBox_MainForm::OnRegisterEvent()
{
    EventComponent& events = GameEntry::Event();
    // An unlock changes only cells and opener, but an opened box also changes the level and
    // experience, hence the second subscription to the same event.
    events.Subscribe<UnlockFunctionEventArgs, OpenBattleBoxResEventArgs>(this,
                                                                         &UISuppliesBox_MainForm::RefreshShowData);
    events.Subscribe<OpenBattleBoxResEventArgs>(this, &UISuppliesBox_MainForm::RefreshShowLevelExp);
}

void UISuppliesBox_MainForm::SetBattleBoxIndex(int index)
{
    BoxIndex = index;
    RefreshShowData();
}

void UISuppliesBox_MainForm::Step(int by)
{
    // There is no range check here, because RefreshShowData hides the arrow that would lead past
    // either end of the list.
    const cfg::Battlebox_Type& kind = BoxLists().at(BoxIndex + by);
    // A locked neighbour is not skipped: the toast tells why and the choice stays. With kinds 0
    // and 2 open and 1 locked, the right arrow stops at 0, and kind 2 is reached by its cell.
    IsUnlocked(kind) ? SetBattleBoxIndex(BoxIndex + by) : ToastLock(kind.Unlock);
}

void UISuppliesBox_MainForm::RefreshShowData()
{
    m_Btn_Left->SetActive(BoxIndex > 0);
    m_Btn_Right->SetActive(BoxIndex < std::ssize(BoxLists()) - 1);
    // Cells and table rows are matched by position, so the table needs at least as many rows as
    // the page has cells.
    for (int i = 0; i < std::ssize(m_Cells); ++i) {
        m_Cells[i]->OnSelectedHighlight(i == BoxIndex);
        m_Cells[i]->OnInit(BoxLists().at(i), i);
    }
    m_Opener->OnInit(BoxLists().at(BoxIndex));
}

void UISuppliesBox_MainForm::RefreshShowLevelExp()
{
    m_TxtM_Level->SetText(ToText(GetModule<BattleBoxModule>().battleBoxLevel));
    ShowExperience(*m_Img_Exp, *m_TxtM_Exp);
}

void UISuppliesBox_MainForm::ShowExperience(Image& bar, Label& text)
{
    const auto& boxes = GetModule<BattleBoxModule>();
    // The row of the present level holds the experience that leads out of it.
    const auto needed = GameEntry::Tables().TbBattlebox_Level().Get(boxes.battleBoxLevel).UpExp;
    text.SetText(Localize(LanguageKey::Common_text24, boxes.battleBoxExp, needed));
    // Both sides are cast so that the division keeps its fraction: 30 of 120 fills 0.25 of the
    // bar.
    bar.SetFillAmount(static_cast<float>(boxes.battleBoxExp) / static_cast<float>(needed));
}

} // namespace Vantor
