#pragma once

#include "HotfixBusiness/Home/Buildings/BuildEntity.h"

namespace Vantor {

enum class FurnaceState { Damage, Repair };

// The airship's furnace; or, shown without a row, the propeller that turns once it is repaired.
class FurnaceEntity final : public BuildEntity {
public:
    FurnaceState GetFurnaceState() const { return m_State; }
    void SetFurnaceState(FurnaceState state) { m_State = state; }
    void SetCurrentInfo(cfg::RowPtr<cfg::Home_Build> info) { curInfos = info; }
    void DesFurnace() { Retire(); }

    cfg::RowPtr<cfg::Home_Build> curInfos;

private:
    void OnShow(const UserData& userData) override;
    static Task<> LoadPropeller();

    FurnaceState m_State = FurnaceState::Damage;
};

} // namespace Vantor
