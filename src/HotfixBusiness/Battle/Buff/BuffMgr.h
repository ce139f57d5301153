#pragma once

#include "HotfixBusiness/Battle/Buff/BaseBuff.h"

#include <vector>

namespace Vantor {

// The buffs that run on one role.
class BuffMgr {
public:
    explicit BuffMgr(RoleEntity& owner) : m_Owner(owner) {}

    // An id without a row adds nothing.
    void AddBuff(int buffId, const BuffSource& source, float keepTimeMultiple);
    void Update(float elapseSeconds);
    // Ends every buff.
    void End();

private:
    RoleEntity& m_Owner;
    std::vector<BaseBuff> m_BuffList;
};

} // namespace Vantor
