#pragma once

#include "Framework/Entity/EntityLogic.h"
#include "HotfixBusiness/Battle/BattleCtrl.h"

#include <set>

namespace Vantor {

// A controller of short-lived entities. It knows each by id from the moment it is asked for, so hiding one that is
// still loading simply means that it never appears.
class EntitySetCtrl : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void Destroy() override;
    void SafeHideEntity(const Ref<EntityLogic>& entity);
    // Those that are loading count too.
    size_t Count() const { return m_EntitySet.size(); }

protected:
    // Asks for a template of the battle's effect folder, and gives the entity's id.
    int Show(EntityLogicType logic, const std::string& name, const std::string& group, UserData data);
    // An id that is not this controller's is ignored.
    void Hide(int entityId);
    void HideAll();

private:
    std::set<int> m_EntitySet;
};

} // namespace Vantor
