/*
 * Sends draw requests and lists the items that a draw brought. Draw only asks; the result comes in
 * through OnHeroChangeItem, which replaces the list and redraws the grid. Each cell gets the whole
 * list besides its own item, because whether a card counts as shards depends on the entries before
 * it.
 */
#include "HotfixBusiness/UI/Partner/UIPartner_RecruitForm.h"

#include "Bindings/UIPartner_RecruitItem.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {

// One item that a draw brought: a new hero by name, or shards with their count.
class UIPartner_RecruitItem final : public UIPartner_RecruitItemBindings<Behaviour> {
public:
    void Hero_RecruitList(const ItemData& item, const std::vector<ItemData>& list, int index)
    {
        const cfg::Item& row = GameEntry::Tables().TbItem().Get(item.id());
        const bool isShard = row.Type == cfg::ItemType::CompanionFragment;
        const bool isCard = row.Type == cfg::ItemType::CompanionFullCard;
        // Cells are recycled, so the parts that depend on the item's type are set each time,
        // whatever the last item left.
        m_Rect_Shard->SetActive(false);
        m_TxtM_Name->SetActive(isShard || isCard);
        m_Img_Quality->SetActive(isShard || isCard);
        if (!isShard && !isCard) {
            return;
        }
        // Ends the search just before this item, clamped to the list's length. With ids 7, 9, 7
        // and no hero owned, the card at index 0 stays a card, while the one at index 2 finds the
        // first 7 and shows as shards.
        const auto earlier = list.begin() + std::min<std::ptrdiff_t>(index, std::ssize(list));
        // A card of a hero that was owned, or gained earlier in this draw, has become shards.
        const bool asShards =
            isShard || GetModule<PartnerModule>().IsGetHeroInfo(row.Param) ||
            std::any_of(list.begin(), earlier, [&](const ItemData& other) { return other.id() == item.id(); });
        m_Rect_Shard->SetActive(asShards);
        m_TxtM_Count->SetText(ToText(item.num()));
        m_TxtM_Name->SetText(Localize(row.Name));
        // Param holds the hero's id for shards and cards alike, so both take their quality from
        // the hero's row.
        SetSpriteExtensions::SetSpriteByName(m_Img_Quality, "Partner",
                                             ToText(GameEntry::Tables().TbHero().Get(row.Param).Quality));
        SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UIGoods", row.Icon);
    }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

VANTOR_CLASS(UIPartner_RecruitItem);
VANTOR_CLASS(UIPartner_RecruitForm);

void UIPartner_RecruitForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_VGridV_Items->Init(0, [this](int index) -> Ref<RecyclingCell> {
        if (index < 0 || index >= std::ssize(list)) {
            return nullptr;
        }
        RecyclingCell& cell = m_VGridV_Items->NewCell("UIPartner_RecruitItem");
        cell.Get<UIPartner_RecruitItem>()->Hero_RecruitList(list[index], list, index);
        return cell;
    });
    m_Btn_Multi->onClick.Add(this, [this] { Draw(true); });
    m_Btn_Single->onClick.Add(this, [this] { Draw(false); });
    m_Btn_Close->onClick.Add(this, &UIPartner_RecruitForm::Close);
}

void UIPartner_RecruitForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    // Gives back the cells only; the items stay in the list until the next draw's result replaces
    // them.
    m_VGridV_Items->RecycleAll();
}

// Takes the items by value and moves them in, so the form owns what its cells read. An empty
// result leaves no rows.
void UIPartner_RecruitForm::OnHeroChangeItem(std::vector<ItemData> items)
{
    list = std::move(items);
    m_VGridV_Items->SetCount(static_cast<int>(list.size()));
    m_VGridV_Items->Refresh();
}

void UIPartner_RecruitForm::Draw(bool isMulti) const
{
    // Read at each tap, so a request goes out for the round the player is in at that moment.
    const int round =
        static_cast<int>(GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_HeroRecruitRound));
    const cfg::Companion_Event& row = GameEntry::Tables().TbCompanion_Event().Get(round);
    // The request names the first hero of the round's row. Nothing on the form changes until the
    // result arrives.
    GetModule<PartnerModule>().HeroRecruitRequest(round, row.HeroId.at(0), false, isMulti);
}

} // namespace Vantor
