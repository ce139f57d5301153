#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixCommon/Config/Tables.h"

#include <map>
#include <vector>

namespace Vantor {

struct RoleDialogueBeginEventArgs;
struct RoleDialogueEndEventArgs;

// The story's dialogues, and what their beginning and end set going.
class RoleDialogModule final : public BaseModule {
public:
    void OnInit() override;
    void ClearData() override;

    // Only for an id that has a row.
    const cfg::Dialogue& GetDialogue(int id) const { return GameEntry::Tables().TbDialogue().Get(id); }
    void SetSecondDialogue();
    void SetSecondDialogue(int id);

    std::vector<cfg::RowPtr<cfg::Dialogue>> dialogList;
    cfg::RowPtr<cfg::Dialogue> CurrentDialog{};
    std::map<int, std::vector<cfg::RowPtr<cfg::Dialogue>>> dialogDataMap;
    int currentDialogId = 0;
    int dialogueIndex = 0;

private:
    static constexpr int kFirstDialogue = 1;
    static constexpr int kSecondDialogue = 2;

    void OnRoleDialogueBegin(const RoleDialogueBeginEventArgs& e);
    void OnRoleDialogueEnd(const RoleDialogueEndEventArgs& e);
};

} // namespace Vantor
