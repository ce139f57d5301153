/*
 * Keeps a battle's controllers by type and passes each step of the battle's life to them in the
 * order of the list. The step methods all go through CallAll, which sets an error boundary around
 * each controller.
 */
#include "HotfixBusiness/Battle/BattleCtrl.h"

#include "Engine/Core/Time.h"

#include <algorithm>

namespace Vantor {

BattleCtrl& BattleCtrlMgr::Add(int type, std::unique_ptr<BattleCtrl> ctrl)
{
    const auto found = std::ranges::find(m_Modules, type, &Module::Type);
    // A known type keeps its place and has its controller replaced, which destroys the old one; a
    // new type goes to the end. Call order is thus that of first adding.
    Module& module = found == m_Modules.end() ? m_Modules.emplace_back(type) : *found;
    module.Ctrl = std::move(ctrl);
    return *module.Ctrl;
}

BattleCtrl* BattleCtrlMgr::Find(int type) const
{
    const auto found = std::ranges::find(m_Modules, type, &Module::Type);
    return found == m_Modules.end() ? nullptr : found->Ctrl.get();
}

std::vector<Ref<BattleCtrl>> BattleCtrlMgr::AllModule() const
{
    std::vector<Ref<BattleCtrl>> all;
    for (const Module& module : m_Modules) {
        all.emplace_back(module.Ctrl.get());
    }
    return all;
}

template <typename... Args>
void BattleCtrlMgr::CallAll(void (BattleCtrl::*step)(Args...), Args... args)
{
    for (const Module& module : m_Modules) {
        // Guarded for each controller, so an error in one does not keep the step from the rest.
        // The arguments are passed on without moving, as the next controller needs them too.
        Guarded([&] { std::invoke(step, *module.Ctrl, args...); });
    }
}

void BattleCtrlMgr::Create()
{
    CallAll(&BattleCtrl::Create);
}

void BattleCtrlMgr::Enter()
{
    CallAll(&BattleCtrl::Enter);
}

void BattleCtrlMgr::Leave()
{
    CallAll(&BattleCtrl::Leave);
}

void BattleCtrlMgr::Destroy()
{
    CallAll(&BattleCtrl::Destroy);
}

void BattleCtrlMgr::Update()
{
    CallAll(&BattleCtrl::Update, Time::Delta());
}

void BattleCtrlMgr::LateUpdate()
{
    CallAll(&BattleCtrl::LateUpdate, Time::Delta());
}

} // namespace Vantor
