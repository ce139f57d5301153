/*
 * Loads the dialogue rows and ties the story's first steps to events. The begin event of the first
 * or second dialogue selects it and opens its form; the end of the first one fires the event that
 * shows the way to the wreck.
 */
#include "HotfixBusiness/Module/RoleDialogModule.h"

#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/UI/Dialogue/DialogueFormData.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Where the path on the ground leads after the first dialogue: the wreck of the ship.
constexpr Vec3 kWreck{4, -6.5f, 0};
constexpr int kToTheWreck = 1;

} // namespace

void RoleDialogModule::OnInit()
{
    // Emptied first, so that another OnInit does not list the rows twice.
    dialogList.clear();
    for (const cfg::Dialogue& row : GameEntry::Tables().TbDialogue().DataList()) {
        dialogList.push_back(GameEntry::Tables().TbDialogue().GetOrDefault(row.ID));
    }
    currentDialogId = kFirstDialogue;
    dialogueIndex = 0;
    EventComponent& events = GameEntry::Event();
    events.Subscribe(this, &RoleDialogModule::OnRoleDialogueBegin);
    events.Subscribe(this, &RoleDialogModule::OnRoleDialogueEnd);
}

void RoleDialogModule::ClearData()
{
    // Drops only the subscriptions; the rows and the current dialogue stay until OnInit or a new
    // selection replaces them.
    GameEntry::Event().UnsubscribeAll(this);
}

void RoleDialogModule::SetSecondDialogue()
{
    currentDialogId = kSecondDialogue;
    dialogueIndex = 0;
}

void RoleDialogModule::SetSecondDialogue(int id)
{
    currentDialogId = id;
    dialogueIndex = 0;
    CurrentDialog = GameEntry::Tables().TbDialogue().GetOrDefault(id);
}

void RoleDialogModule::OnRoleDialogueBegin(const RoleDialogueBeginEventArgs& e)
{
    if (e.dialogId != kFirstDialogue && e.dialogId != kSecondDialogue) {
        return;
    }
    // Selected before the form opens, so the module already points at this dialogue by then.
    SetSecondDialogue(e.dialogId);
    UIExtension::OpenUIForm(UIFormId::UIRoleDialogueForm, DialogueFormData::Get(e.dialogId, false, false));
}

void RoleDialogModule::OnRoleDialogueEnd(const RoleDialogueEndEventArgs& e)
{
    // The end of any other dialogue starts nothing here.
    if (e.dialogId == kFirstDialogue) {
        GameEntry::Event().Fire(OpenFindPathEventArgs::Create(kWreck, kToTheWreck));
    }
}

} // namespace Vantor
