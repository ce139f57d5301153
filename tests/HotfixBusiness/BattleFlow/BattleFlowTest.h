#pragma once

#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"

namespace Vantor {

// The game's own battles without a server: the test sets the player's numbers, and requests go nowhere.
class BattleFlowTest : public FormTest {
protected:
    BattleFlowTest()
    {
        GameEntryBusiness::WebSocket().IsKickOut = true;
        for (const int slot : ShipEntity::kSideSlots) {
            GetModule<SideCannonModule>().m_sideCannonDict[slot] = 0;
        }
        AttributeListResponse push;
        SourceAttributeData& source = *push.add_mapsourceattributedata();
        source.set_source(AST_Init);
        // As the server does, which names only the values that it gives, so that the battle's defaults hold.
        for (const cfg::Attribute& row : GameEntry::Tables().TbAttribute().DataList()) {
            if (row.InitialValue == 0) {
                continue;
            }
            AttributeData& line = *source.add_mapattribute();
            line.set_attributetype(row.ID);
            line.set_value(row.InitialValue);
        }
        GetModule<AttributeModule>().OnAttributeListRes(push);
        SetProgress(0);
    }

    static void SetPassedLevel(int level)
    {
        GetModule<UserInfoModule>().UpdateUserNumInfo(NumberInfoType::NIT_BattleMainLevel, level);
    }

    static void SetProgress(int progress)
    {
        GetModule<UserInfoModule>().UpdateUserNumInfo(NumberInfoType::NIT_BattleMainProgress, progress);
    }

    // Creates the main line and plays until it fights.
    void StartMainLine(int level)
    {
        SetPassedLevel(level - 1);
        Create(EBattleMode::Normal);
        ASSERT_TRUE(Reaches(EBattleState::Fight));
    }

    void Create(EBattleMode mode)
    {
        m_Battles.CreateBattle(mode);
        m_Battle = m_Battles.GetBattle(mode);
    }

    // As the scene change and the procedure do.
    void Show()
    {
        Ctrl<MapCtrl>().LoadAll();
        ASSERT_TRUE(StepUntil([this] { return Ctrl<MapCtrl>().MapNoRemoveGridLoaded(); }));
        m_Battles.EnterBattle(m_Battle->BattleMode);
    }

    [[nodiscard]] bool Reaches(EBattleState state)
    {
        return StepUntil([this, state] { return m_Battle->BattleState == state; });
    }

    template <typename T>
    T& Ctrl() const
    {
        return *m_Battle->GetModule<T>();
    }

    PlayerShipEntity& Ship() const { return *Ctrl<RoleCtrl>().GetPlayerShipEntity(); }
    static void Slay(RoleEntity& role) { role.Damage(role.BattleAttributeData()->FinalMaxHp()); }

    // The shown entities whose asset has the text in its path.
    size_t CountShown(std::string_view text) const
    {
        return std::ranges::count_if(m_Entities.GetAllLoadedEntities(), [text](const Ref<EntityLogic>& entity) {
            return entity->EntityAssetName().find(text) != std::string::npos;
        });
    }

    // Makes the asset at that path below EntityPrefabs unreadable.
    void Break(const std::string& path) const
    {
        WriteAsset(std::string(AssetUtility::kHotfix) + "EntityPrefabs/" + path, "{");
    }

    BattleComponent2& m_Battles = GameEntryBusiness::Battle2();
    Ref<IBattleMgr> m_Battle;
};

} // namespace Vantor
