/*
 * Shows a number on a label and switches the badge that holds it. A change can appear at once,
 * through SetAddData or SetReduceData, or be counted down by a timer.
 */
#include "HotfixBusiness/Home/Character/Canvas_ShowItem.h"

#include "Engine/Text/WorldLabel.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/HomeModule.h"

namespace Vantor {

VANTOR_CLASS(Canvas_ShowItem);

void Canvas_ShowItem::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("image", m_Image);
    fields.Read("numTxt", m_NumTxt);
    fields.Read("showImg", m_ShowImg);
}

void Canvas_ShowItem::OnShowUI(bool show)
{
    // m_IsShow remembers only what was asked for here; SetReduceData switches the badge without
    // it.
    if (std::exchange(m_IsShow, show) != show) {
        SetActive(show);
    }
}

void Canvas_ShowItem::SetReduceData(int count)
{
    SetActive(count > 0);
    SetAddData(count);
}

void Canvas_ShowItem::SetAddData(int count)
{
    num = count;
    ShowNumber(num);
}

void Canvas_ShowItem::TxtReducePlay()
{
    // From 5 down to 2.5 the text shows 4, 3 and 2.5, as the maximum catches the last step.
    numCurrenttReduce = std::max(numCurrenttReduce - 1, num);
    ShowNumber(numCurrenttReduce);
    if (numCurrenttReduce > num) {
        // A new call takes over the countdown; two timers would run it at double speed.
        GameEntry::Timer().CancelTimer(m_TimerId);
        m_TimerId = GameEntry::Timer().AddOnceTimer(this, 100ms, [this] { TxtReducePlay(); });
    }
}

void Canvas_ShowItem::OnStart()
{
    m_Image->SetEnabled(m_ShowImg);
    // The template can be looked at without the game around it.
    if (const Ref<ModuleComponent> modules = Components::Find<ModuleComponent>()) {
        num = modules->GetModule<HomeModule>().playerCarryWoodLimit;
    }
}

void Canvas_ShowItem::ShowNumber(double number)
{
    m_NumTxt->SetText(ToText(number));
}

} // namespace Vantor
