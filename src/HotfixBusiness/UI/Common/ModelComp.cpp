/*
 * Closes the form around it from its background, by a tap or when a one-shot timer runs out, and
 * both ways end in CloseForm. The form is looked up among the parents at each use and not kept, so
 * a close outside a form does nothing. OnCreate acts on what Load has read, so the fields must be
 * loaded before it; the timer lives from OnEnable to OnDisable.
 */
#include "HotfixBusiness/UI/Common/ModelComp.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

VANTOR_CLASS(ModelComp);

Ref<ModelComp> ModelComp::Of(const Behaviour& form)
{
    return TransformExtension::FindChildComponent<ModelComp>(form.GetNode(), "ModelBg");
}

void ModelComp::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("modelClose", m_ModelClose);
    fields.Read("autoClose", m_AutoClose);
    fields.Read("autoCloseTime", m_AutoCloseTime);
}

void ModelComp::OnCreate()
{
    m_BtnModel = Get<UIButtonSuper>();
    // Whoever listens to the background's taps, this form or another: a form may bind it as its own close button.
    m_BtnModel->SetShowGrace(kOpeningGrace);
    m_CloseTxt = GetNode().GetInChildren<Label>(Search::IncludeInactive);
    if (m_ModelClose) {
        SetClickClose(true);
    }
}

void ModelComp::OnEnable()
{
    if (m_AutoClose) {
        m_Timer = GameEntry::Timer().AddOnceTimer(this, Milliseconds(m_AutoCloseTime), [this] { CloseForm(); });
    }
}

void ModelComp::OnDisable()
{
    // The timers may be gone already as the application ends.
    if (const auto timers = m_Timer ? Components::Find<TimerComponent>() : nullptr) {
        timers->CancelTimerCheckExist(*m_Timer);
    }
    // Forgotten even when no timers were found, so that a later OnDisable does not cancel by an
    // old id.
    m_Timer.reset();
}

void ModelComp::SetClickClose(bool need)
{
    if (!need) {
        m_BtnModel->onClick.Clear();
        ShowCloseText(false);
    } else if (Form()) {
        // Cleared first, so that switching it on twice leaves one CloseForm handler and not two.
        m_BtnModel->onClick.Clear();
        m_BtnModel->onClick.Add(this, &ModelComp::CloseForm);
    }
}

void ModelComp::ShowCloseText(bool val)
{
    if (m_CloseTxt) {
        m_CloseTxt->SetActive(val);
    }
}

Ref<UILocalForm> ModelComp::Form() const
{
    return GetNode().GetInParents<UILocalForm>(Search::IncludeInactive);
}

void ModelComp::CloseForm()
{
    if (const Ref<UILocalForm> form = Form()) {
        form->Close();
    }
}

} // namespace Vantor
