/*
 * Starts buffs on one role, counts their time and ends them. Starting or ending a buff can call
 * back into this list, so each method works on a copy or an emptied list while it calls out.
 */
#include "HotfixBusiness/Battle/Buff/BuffMgr.h"

#include "HotfixBusiness/Battle/Role/RoleEntity.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <utility>

namespace Vantor {

void BuffMgr::AddBuff(int buffId, const BuffSource& source, float keepTimeMultiple)
{
    const auto row = GameEntry::Tables().TbBuff_Type().GetOrDefault(buffId);
    if (!row) {
        return;
    }
    // A Cover buff that is already running gets its time back without a second Start, so its
    // changes do not stack. Independence buffs do stack.
    if (row->OverlayType == cfg::OverlayType::Cover) {
        if (const auto running = std::ranges::find(m_BuffList, buffId, &BaseBuff::Id); running != m_BuffList.end()) {
            return running->Restart();
        }
    } else if (row->OverlayType != cfg::OverlayType::Independence) {
        return;
    }

    // The start may add further buffs, and a listener to its hit may hide the owner.
    const Ref<RoleEntity> showing = m_Owner;
    // Kept outside the list until Start returns, since a nested AddBuff may reallocate the vector.
    const BaseBuff buff(*row, keepTimeMultiple);
    buff.Start(m_Owner, source);
    if (showing) {
        m_BuffList.push_back(buff);
    }
}

void BuffMgr::Update(float elapseSeconds)
{
    // Runs backwards, so an erased entry shifts none that are still to be visited. The min keeps
    // the index valid if an ended buff shrinks the list further.
    for (size_t i = m_BuffList.size(); i > 0; i = std::min(i - 1, m_BuffList.size())) {
        const auto buff = m_BuffList.begin() + static_cast<ptrdiff_t>(i - 1);
        buff->Update(elapseSeconds);
        if (buff->IsEnd()) {
            const BaseBuff ended = *buff;
            m_BuffList.erase(buff);
            ended.End(m_Owner);
        }
    }
}

void BuffMgr::End()
{
    for (const BaseBuff& buff : std::exchange(m_BuffList, {})) {
        buff.End(m_Owner);
    }
}

} // namespace Vantor
