#pragma once

#include "Bindings/UISchemeTotalItems.h"
#include "HotfixBusiness/UI/Base/TabPages.h"

namespace Vantor {

// One part of a scheme, with the button that leads to where it is edited.
class UISchemeTotalItems final : public UISchemeTotalItemsBindings<UIBehaviour>, public IRecyclingItem {
public:
    enum Kind { kEquipment, kHeroes, kSideCannons, kKinds };

    void SetPageDatas(int schemeId, int kind);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override {}
    void OnClose(bool isShutdown, const UserData& userData) override { m_Content.Close(); }

    template <typename View>
    void Show(const std::string& title, float height, float headerY);
    void OnBtnQieHuanEvnt() const;

    PageSlot m_Content;
    int index = kEquipment;
};

} // namespace Vantor
