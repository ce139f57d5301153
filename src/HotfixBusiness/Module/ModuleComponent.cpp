/*
 * Each step in the modules' life is one pass of ForEach over m_Modules, while m_Owned keeps the
 * objects themselves alive. InitModule creates the modules, calls their OnInit and InitConfigData
 * and then sets up the net handlers, in that order; Get starts it if nobody has yet. The component
 * also passes each frame on, remembers the application's focus and reports pauses to the trace
 * service.
 */
#include "HotfixBusiness/Module/ModuleComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "HotfixBusiness/Net/NetHandler.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {
namespace {

void ReportPause(bool isPaused)
{
    TraceEventMgr& trace = TraceEventMgr::Instance();
    if (trace.IsTimeSuccess) {
        isPaused ? trace.resignActive() : trace.becomeActive();
    }
}

} // namespace

VANTOR_CLASS(ModuleComponent);

void ModuleComponent::OnCreate()
{
    FrameworkComponent::OnCreate();
    App().focusChanged.Add(this, [this](bool hasFocus) { m_ApplicationFocus = hasFocus; });
    App().pauseChanged.Add(this, ReportPause);
}

void ModuleComponent::InitModule()
{
    // Set before the work starts, so that a GetModule from a constructor or an OnInit does not
    // start a second run.
    if (std::exchange(m_HasInit, true)) {
        return;
    }
    Log::Info("InitModule");
    CreateModules();
    ForEach(&BaseModule::OnInit);
    InitConfigData();
    NetHandlerRegister::Init();
}

void ModuleComponent::InitConfigData()
{
    ForEach(&BaseModule::InitConfigData);
}

void ModuleComponent::LoginFinish()
{
    ForEach(&BaseModule::LoginFinish);
}

void ModuleComponent::ClearData()
{
    ForEach(&BaseModule::ClearData);
}

void ModuleComponent::QuitGame()
{
    ForEach(&BaseModule::QuitGame);
}

void ModuleComponent::OnFrame()
{
    ForEach([](BaseModule& module) { module.OnUpdate(true); });
}

BaseModule& ModuleComponent::Add(int type, std::unique_ptr<BaseModule> module)
{
    BaseModule& added = *m_Owned.emplace_back(std::move(module));
    // A second module of a class takes over the entry, and so the place in the order; later passes
    // reach only the new one.
    if (const auto entry = std::ranges::find(m_Modules, type, &Entry::type); entry != m_Modules.end()) {
        entry->module = &added;
    } else {
        m_Modules.push_back({type, &added});
    }
    return added;
}

BaseModule& ModuleComponent::Get(int type, const std::type_info& typeInfo)
{
    if (!m_HasInit) {
        InitModule();
        Log::Info("not init module");
    }
    const auto entry = std::ranges::find(m_Modules, type, &Entry::type);
    if (entry == m_Modules.end()) {
        throw MissingKeyError("There is no module " + TypeName(typeInfo));
    }
    return *entry->module;
}

void ModuleComponent::Remove(int type)
{
    std::erase_if(m_Modules, [type](const Entry& entry) { return entry.type == type; });
}

void ModuleComponent::ForEach(const std::function<void(BaseModule&)>& step)
{
    // By index, as a step may change the list.
    for (size_t i = 0; i < m_Modules.size(); ++i) {
        step(*m_Modules[i].module);
    }
}

} // namespace Vantor
