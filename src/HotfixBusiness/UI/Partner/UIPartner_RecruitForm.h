#pragma once

#include "Bindings/UIPartner_RecruitForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "Messages/game/HallItemMessage.pb.h"

namespace Vantor {

// Draws heroes, one or several at a time, and shows what the last draw brought. The server decides every draw.
class UIPartner_RecruitForm final : public UIPartner_RecruitFormBindings<UILocalForm> {
public:
    // What a draw brought, as the grant lists it.
    void OnHeroChangeItem(std::vector<ItemData> items);

private:
    void OnInit(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void Draw(bool isMulti) const;

    std::vector<ItemData> list;
};

} // namespace Vantor
