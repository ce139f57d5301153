/*
 * Lets the player pick an equipment scheme for the current line-up scheme and change the pieces it
 * wears. SchemeModule holds both current numbers, and the form reads them from there when needed.
 * SetEditing switches between the attribute view and the list of pieces, and a change of mode, of
 * mask or of equipment ends in RefreshCandidates, which rebuilds that list.
 * UIEquipSchemeForm::OpenEditor opens this form after storing the equipment number that the close
 * button returns to.
 */
#include "Bindings/UIEquipScheme_TweaksForm.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Storage/KeyValueStore.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/UI/Attributes/AttriItem.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Equipment/EquipViews.h"
#include "HotfixBusiness/UI/Equipment/EquipmentItem.h"
#include "HotfixBusiness/UI/Scheme/SchemeDropDown.h"
#include "HotfixBusiness/UI/Scheme/SchemeNames.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Compares by the type's name: the ids in S1014 are looked up in the attribute table and their
// AttributeType is turned into text.
bool CanEquipmentHave(std::string_view attributeName)
{
    const cfg::Tables& tables = GameEntry::Tables();
    return std::ranges::any_of(tables.TbConst_Type().S1014, [&](int id) {
        return ToString(tables.TbAttribute().Get(id).AttributeType) == attributeName;
    });
}

// The form offers as many equipment schemes as there are line-up schemes, each locked by its own level.
std::vector<int> EquipmentUnlockLevels()
{
    const cfg::TbConst_Type& constants = GameEntry::Tables().TbConst_Type();
    std::vector<int> levels = constants.S1038;
    // Only ever shortens: 8 equipment levels with 5 line-up schemes leave the first 5, while 3
    // levels with 5 schemes stay 3.
    levels.resize(std::min(levels.size(), constants.S1008.size()));
    return levels;
}

std::string Emphasized(std::string_view text)
{
    // Rich text for the label; the space inside the tag separates the name from the words after
    // it.
    return Format("<color=red>{0} </color>", text);
}

} // namespace

// Chooses the equipment scheme of the current line-up scheme, and what that wears.
class UIEquipScheme_TweaksForm final : public UIEquipScheme_TweaksFormBindings<UILocalForm> {
    using Form = UIEquipScheme_TweaksForm;

    // Stands for no mask in EquipType, next to the kinds that the sift event brings.
    static constexpr int kNoFilter = -1;

    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Slots.Init(GetNode());
        m_HGridV_EquipItemsList->Init(0, std::bind_front(&Form::OnGetItem, this));
        m_DropDown.Init({m_Btn_Suit, m_Img_Arrow, m_VListV_Condition, m_Btn_BgClose0},
                        {.unlockLevels = EquipmentUnlockLevels(),
                         .nameOf = SchemeNames::OfEquipment,
                         .selected = [] { return GetModule<SchemeModule>().temp_EquipIndex; },
                         .onPick = std::bind_front(&Form::IsShowViewItem, this)});
        // The return type is written out because a lambda would otherwise deduce a plain value and
        // return a copy of the dictionary.
        const auto sums = []() -> const AttributeDict& { return GetModule<AttributeModule>().GetEquipAttributeDict(); };
        m_Attributes[0].Init(m_HGridV_Base, AttriGrid::Group::Base, sums);
        // Only the advanced grid gets the filter, so it is limited to the attribute types that
        // S1014 lists.
        m_Attributes[1].Init(m_HGridV_Advanced, AttriGrid::Group::Advanced, sums, CanEquipmentHave);

        m_Btn_Close->onClick.Add(this, &Form::OnBtn_Close);
        m_Btn_ModelBg->onClick.Add(this, &Form::OnBtn_Close);
        m_Btn_Info->onClick.Add(this, [this] { SetEditing(!editEquip); });
        m_Btn_SchemeYes->onClick.Add(this, &Form::OnBtn_SchemeYes);
        // The mask button is active only while a mask is set, and a click on it takes the mask
        // off.
        m_Btn_MaskEquip->onClick.Add(this, [this] { SetFilter(kNoFilter); });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        m_TxtM_ConName->SetText(SchemeNames::OfCurrentEquipment());
        m_Slots.SetEquipItem();
        // The form opens in the attribute view; this also empties the list of pieces through
        // RefreshCandidates.
        SetEditing(false);
        std::ranges::for_each(m_Attributes, &AttriGrid::Open);
        m_DropDown.Fold();
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_HGridV_EquipItemsList->RecycleAll();
        std::ranges::for_each(m_Attributes, &AttriGrid::Close);
        m_DropDown.Recycle();
    }

    void OnRegisterEvent() override
    {
        auto& events = GameEntry::Event();
        events.Subscribe<EquipListRefreshSuccessEventArgs, EquipSellSuccessEventArgs, EquipWearListSuccessEventArgs>(
            this, &Form::OnEquipRefreshSuccess);
        events.Subscribe<EquipWearSuccessEventArgs>(this, [this] {
            // Once a piece is worn the choice for that kind is over, so the mask goes before the
            // slots, list and attributes are redrawn.
            SetFilter(kNoFilter);
            OnEquipRefreshSuccess();
        });
        // The event's _id is the kind to keep unmasked.
        events.Subscribe<EquipWearSiftSuccessEventArgs>(
            this, [this](const EquipWearSiftSuccessEventArgs& event) { SetFilter(event._id); });
    }

    void OnEquipRefreshSuccess()
    {
        m_Slots.SetEquipItem();
        RefreshCandidates();
        std::ranges::for_each(m_Attributes, &AttriGrid::Refresh);
    }

    void SetEditing(bool isEditing)
    {
        editEquip = isEditing;
        m_TxtM_EditText->SetText(Localize(isEditing ? LanguageKey::Common_text29 : LanguageKey::Show_Text_10142));
        m_Btn_SchemeYes->SetActive(!isEditing);
        m_Rect_EquipInfo->SetActive(!isEditing);
        m_Rect_EquipSub->SetActive(isEditing);
        // The slots are told of the mode too, so they and the two panels switch together.
        m_Slots.SetEquipBianJi(isEditing);
        RefreshCandidates();
    }

    // Masks the candidates that are of another kind.
    void SetFilter(int type)
    {
        EquipType = type;
        m_Btn_MaskEquip->SetActive(type != kNoFilter);
        RefreshCandidates();
    }

    void RefreshCandidates()
    {
        // A copy of the list of pointers, so the count given to the grid and the indexes OnGetItem
        // gets back fit together even if the module's list changes in between. Outside editing it
        // is empty, which leaves the grid without cells.
        list_WearSifts = editEquip ? GetModule<FurnaceModule>().equipInfoList : std::vector<EquipInfoPtr>{};
        m_Rect_EquipNullTxet->SetActive(list_WearSifts.empty());
        m_HGridV_EquipItemsList->SetCount(static_cast<int>(list_WearSifts.size()));
        m_HGridV_EquipItemsList->Refresh();
    }

    Ref<RecyclingCell> OnGetItem(int index)
    {
        RecyclingCell& cell = m_HGridV_EquipItemsList->NewCell("UIEquipInfo_UIEquipItem");
        const Ref<UIEquipInfo_UIEquipItem> item = cell.Get<UIEquipInfo_UIEquipItem>();
        item->OnInit();
        // A mask doesn't shorten the list: with 12 pieces and a mask there are still 12 cells, and
        // each gets the kind to compare itself with.
        item->InitViewByWare(list_WearSifts.at(index), EquipType != kNoFilter, EquipType);
        return cell;
    }

    void IsShowViewItem(int equipIndex)
    {
        // Kept on the device per account: account 42 uses the key "42EquipFangAn". Changing the
        // suffix would lose the choices already stored.
        Preferences().SetInt(ToText(GetModule<LoginModule>().AccountId) + "EquipFangAn", equipIndex);
        GetModule<SchemeModule>().ChangeEquipScheme(equipIndex);
        m_TxtM_ConName->SetText(SchemeNames::OfEquipment(equipIndex));
        // A pick made while editing returns to the attribute view, so the list of pieces is closed
        // until the player asks for it again.
        SetEditing(false);
        m_DropDown.Fold();
    }

    void OnBtn_SchemeYes() const
    {
        auto& schemes = GetModule<SchemeModule>();
        // OfLineUp would give an unknown scheme a numbered name, so this check is what leaves that
        // part of the message empty.
        const bool isKnown = GetModule<FurnaceModule>().m_schemeDataDict.contains(schemes.temp_SchemeIndex);
        // The equipment scheme's name is taken from the label, so the message says just what the
        // player sees.
        UIHelper::Toast(Localize(LanguageKey::Show_Text_10144, Emphasized(m_TxtM_ConName->Text()),
                                 isKnown ? Emphasized(SchemeNames::OfLineUp(schemes.temp_SchemeIndex)) : ""));
        schemes.ChangeEquipSchemeRequest(schemes.temp_SchemeIndex, schemes.temp_EquipIndex);
    }

    void OnBtn_Close()
    {
        auto& schemes = GetModule<SchemeModule>();
        // Goes back to the equipment number from before the editor was opened. This comes before
        // UIEquipSchemeForm is opened, so that form starts from the restored number.
        schemes.ChangeEquipScheme(schemes.temp_OldEquipIndex);
        UIExtension::OpenUIForm(UIFormId::UIEquipSchemeForm);
        Close();
    }

    EquipmentSlots m_Slots;
    SchemeDropDown m_DropDown;
    // The base attributes come first and the advanced ones second, as OnInit sets them up;
    // opening, refreshing and closing treat both alike.
    std::array<AttriGrid, 2> m_Attributes;
    std::vector<EquipInfoPtr> list_WearSifts; // the pieces that could be worn
    bool editEquip = false;
    int EquipType = kNoFilter;
};

VANTOR_CLASS(UIEquipScheme_TweaksForm);

} // namespace Vantor
