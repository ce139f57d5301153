/*
 * Opens forms from templates into named groups and closes them again, reusing closed instances
 * through a pool. An open waits in the loading map under its serial id until its template arrives;
 * then an instance is taken, initialized if it is new, and put on top of its group. Whoever takes
 * the id out of that map decides how the open ends: as a form, a failure or a cancel. The steps of
 * a form may themselves open or close forms, so loops over forms use copied lists, and state is
 * checked again after such steps.
 */
#include "Framework/UI/UIComponent.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Localization/LocalizationComponent.h"
#include "Framework/Resource/ResourceComponent.h"
#include "Framework/UI/UIEvents.h"

#include <algorithm>
#include <utility>

namespace Vantor {

bool UIComponent::AddUIGroup(const std::string& name, int depth, Ref<UIGroupHelper> helper)
{
    if (HasUIGroup(name)) {
        return false;
    }
    if (!helper) {
        RectNode& rect = Node::Create<RectNode>("UI Group - " + name, InstanceRoot());
        rect.Stretch();
        helper = rect.Add<UIGroupHelper>();
    }
    m_Groups.push_back(std::make_unique<UIGroup>(name, depth, *helper));
    return true;
}

Ref<UIGroup> UIComponent::GetUIGroup(std::string_view name) const
{
    const auto found = std::ranges::find(m_Groups, name, &UIGroup::Name);
    return found == m_Groups.end() ? nullptr : found->get();
}

int UIComponent::OpenUIForm(std::string assetName, std::string groupName, int priority, bool pauseCoveredUIForm,
                            UserData userData, bool sync)
{
    const int serialId = ++m_LastSerialId;
    // Stored before the load starts, because with sync the template can arrive inside LoadAsset,
    // and Arrive ignores an id that it does not find. The asset name is copied here and moved only
    // below.
    m_Loading[serialId] = {assetName, std::move(groupName), pauseCoveredUIForm, std::move(userData)};
    Components::Get<ResourceComponent>().LoadAsset<Template>(
        this, std::move(assetName),
        {[this, serialId](auto&, const auto& asset, auto&&...) { Arrive(serialId, asset); },
         [this, serialId](auto&, auto, const std::string& message, auto&) { Fail(serialId, message); }},
        priority, {}, sync);
    return serialId;
}

void UIComponent::CloseUIForm(int serialId, const UserData& userData)
{
    // Taking the request out is the whole cancel, as the load's callbacks then find nothing to do.
    // The id is gone before the signal, so a listener already sees the open as ended.
    if (m_Loading.extract(serialId)) {
        return openCancelled(serialId);
    }
    UIFormLogic* form = GetUIForm(serialId).Get();
    if (!form) {
        return;
    }
    // The form leaves its group before OnClose, so that a nested close of the same id finds no
    // form and returns.
    form->Group().Remove(*form);
    Guarded([&] { form->OnClose(App().IsShuttingDown(), userData); });
    form->SetVisible(false);
    Recycle(*form);
    form->Group().Refresh();
    Components::Get<EventComponent>().Fire(CloseUIFormCompleteEventArgs::Create(serialId, form->m_AssetName, userData));
}

void UIComponent::CloseUIForm(Ref<UIFormLogic> form, const UserData& userData)
{
    if (form) {
        CloseUIForm(form->SerialId(), userData);
    }
}

void UIComponent::CloseAllLoadedUIForms()
{
    // The list is a copy, so closing does not disturb the loop while the groups change.
    for (const Ref<UIFormLogic>& form : GetAllLoadedUIForms()) {
        CloseUIForm(form);
    }
}

void UIComponent::CloseAllLoadingUIForms()
{
    // The map is emptied first, so an open that a listener starts during the loop is kept and not
    // cancelled with the rest.
    for (const auto& [serialId, request] : std::exchange(m_Loading, {})) {
        openCancelled(serialId);
    }
}

void UIComponent::RefocusUIForm(UIFormLogic& form, const UserData& userData)
{
    // A form that is in no group any more is left alone. For the others the new order is settled
    // before OnRefocus runs.
    if (HasUIForm(form.SerialId())) {
        form.Group().PutOnTop(form);
        form.Group().Refresh();
        Guarded([&] { form.OnRefocus(userData); });
    }
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const
{
    return std::ranges::any_of(m_Loading, [&](const auto& loading) { return loading.second.assetName == assetName; });
}

std::vector<int> UIComponent::GetLoadingSerialIds(std::string_view assetName) const
{
    std::vector<int> serialIds;
    for (const auto& [serialId, request] : m_Loading) {
        if (request.assetName == assetName) {
            serialIds.push_back(serialId);
        }
    }
    return serialIds;
}

Ref<UIFormLogic> UIComponent::GetUIForm(int serialId) const
{
    for (const auto& group : m_Groups) {
        if (const Ref<UIFormLogic> form = group->GetUIForm(serialId)) {
            return form;
        }
    }
    return nullptr;
}

Ref<UIFormLogic> UIComponent::GetUIForm(std::string_view assetName) const
{
    const std::vector<Ref<UIFormLogic>> forms = GetUIForms(assetName);
    // If the form is open in several groups, the group that was added first wins.
    return forms.empty() ? nullptr : forms.front();
}

std::vector<Ref<UIFormLogic>> UIComponent::GetUIForms(std::string_view assetName) const
{
    std::vector<Ref<UIFormLogic>> forms;
    for (const auto& group : m_Groups) {
        std::ranges::copy(group->GetUIForms(assetName), std::back_inserter(forms));
    }
    return forms;
}

std::vector<Ref<UIFormLogic>> UIComponent::GetAllLoadedUIForms() const
{
    std::vector<Ref<UIFormLogic>> forms;
    for (const auto& group : m_Groups) {
        std::ranges::copy(group->m_Forms, std::back_inserter(forms));
    }
    return forms;
}

void UIComponent::OnCreate()
{
    FrameworkComponent::OnCreate();
    m_InstanceRoot = ScreenCanvas::Create(kInstanceRootName, GetNode());
    // The helper and the pool are used without a check when a template arrives, so both are made
    // here.
    m_FormHelper = Node::Create(kFormHelperName, GetNode()).Add<UIFormHelper>();
    m_Instances = std::make_unique<InstancePool>("Forms", PoolSettings());
    Components::Get<EventComponent>().Subscribe<LoadDictionarySuccessEventArgs>(this, &UIComponent::OnDictionaryLoaded);
}

void UIComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    for (const Ref<UIFormLogic>& form : GetAllLoadedUIForms()) {
        // Checked right before each update, since the step of an earlier form may have closed or
        // paused this one.
        if (form->Available() && !form->m_IsPaused) {
            Guarded([&] { form->OnUpdate(elapseSeconds, realElapseSeconds); });
        }
    }
}

void UIComponent::OnShutdown()
{
    CloseAllLoadedUIForms();
    // Dropped after the closes, so that a load started from an OnClose goes too. Unlike
    // CloseAllLoadingUIForms, this does not raise openCancelled.
    m_Loading.clear();
}

void UIComponent::Arrive(int serialId, const std::shared_ptr<const Template>& asset)
{
    if (!IsLoadingUIForm(serialId)) {
        return;
    }
    // A copy, because a close from OnInit can remove the entry while the request is still in use.
    const Request request = m_Loading.at(serialId);
    UIFormLogic* form = nullptr;
    try {
        form = &TakeInstance(request, asset);
    } catch (const std::exception& error) {
        Log::Error("The form \"{}\" cannot be opened: {}", request.assetName, error.what());
        return Fail(serialId, error.what());
    }
    form->m_SerialId = serialId;
    // An instance from the pool has the flag set already, so OnInit runs once per instance. The
    // flag is set before the call, so a failing OnInit is not repeated either.
    if (!std::exchange(form->m_IsInitialized, true)) {
        Guarded([&] { form->OnInit(request.userData); });
    }
    // It counts as loading up to here, so a close from OnInit never brings an OnClose without an OnOpen.
    if (m_Loading.erase(serialId)) {
        Open(*form, request.userData);
    } else {
        // The open was cancelled during OnInit, so the instance goes to the pool without being
        // opened.
        Recycle(*form);
    }
}

void UIComponent::Fail(int serialId, const std::string& message)
{
    // A cancelled open has no entry left, so a late failure fires no event.
    if (const auto failed = m_Loading.extract(serialId)) {
        const Request& request = failed.mapped();
        Components::Get<EventComponent>().Fire(
            OpenUIFormFailureEventArgs::Create(serialId, request.assetName, message, request.userData));
    }
}

UIFormLogic& UIComponent::TakeInstance(const Request& request, const std::shared_ptr<const Template>& asset)
{
    // Looked up only now and not in OpenUIForm, so a group that was added during the load will do.
    const Ref<UIGroup> group = GetUIGroup(request.groupName);
    if (!group) {
        throw MissingKeyError("There is no UI group \"" + request.groupName + "\"");
    }
    const Ref<Behaviour> idle = m_Instances->Take(request.assetName);
    const Ref<Node> instance = idle ? idle->GetNode() : m_FormHelper->InstantiateUIForm(asset);
    const Ref<UIFormLogic> form = m_FormHelper->CreateUIForm(instance, *group, request.userData);
    if (!form) {
        m_FormHelper->ReleaseUIForm(asset, *instance);
        throw InvalidArgumentError("The root of the template carries no form");
    }
    // Only a new instance is added, as an idle one came from the pool. The callback holds a share
    // of the template, which therefore lives at least as long as the callback.
    if (!idle) {
        m_Instances->Add(
            request.assetName, *form, [this, asset](Node& node) { m_FormHelper->ReleaseUIForm(asset, node); },
            form->m_PoolHandle);
    }
    form->m_AssetName = request.assetName;
    form->m_Group = group;
    form->m_PauseCoveredUIForm = request.pauseCoveredUIForm;
    return *form;
}

void UIComponent::Open(UIFormLogic& form, const UserData& userData)
{
    // A reused form may still carry these flags from its last use, so they are reset before it
    // joins the group.
    form.m_IsCovered = form.m_IsPaused = false;
    form.m_Available = true;
    form.Group().PutOnTop(form);
    form.SetVisible(true);
    // If PutOnTop or SetVisible leads to a close of this form, Recycle has cleared the flag, and
    // OnOpen is skipped.
    if (form.Available()) {
        Guarded([&] { form.OnOpen(userData); });
    }
    form.Group().Refresh();
    Components::Get<EventComponent>().Fire(OpenUIFormSuccessEventArgs::Create(form.SerialId(), form, userData));
}

void UIComponent::Recycle(UIFormLogic& form)
{
    // A form closed in the middle of an update is still in the list that OnUpdate walks through,
    // and this flag makes the loop pass over it.
    form.m_Available = false;
    form.SetActive(false);
    m_Instances->GiveBack(form.m_PoolHandle, [&form] { form.OnRecycle(); });
}

void UIComponent::OnDictionaryLoaded()
{
    // Reaches only the forms that are in a group. An idle one in the pool is not told, and OnInit
    // does not run again for it, so its next OnOpen is the place to catch up.
    for (const Ref<UIFormLogic>& form : GetAllLoadedUIForms()) {
        Guarded([&] { form->OnLanguageChanged(); });
    }
}

} // namespace Vantor
