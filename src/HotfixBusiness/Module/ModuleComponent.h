#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Base/TypeNumber.h"
#include "HotfixBusiness/Module/BaseModule.h"

namespace Vantor {

// Owns the modules and takes them through their life, always in the order of their creation.
class ModuleComponent final : public FrameworkComponent {
public:
    // Creates and initialises all modules. Only the first call does anything.
    void InitModule();

    // Each calls that step of every module. An error ends the pass and reaches the caller.
    void InitConfigData();
    void LoginFinish();
    void ClearData();
    void QuitGame();

    // A new module, which takes the place of any other of its class.
    template <std::derived_from<BaseModule> T>
    T& AddModule()
    {
        return static_cast<T&>(Add(TypeNumber<T>(), std::make_unique<T>()));
    }

    // Initialises the modules if that has not happened yet. Throws for a class that was never added.
    template <std::derived_from<BaseModule> T>
    T& GetModule()
    {
        return static_cast<T&>(Get(TypeNumber<T>(), typeid(T)));
    }

    template <std::derived_from<BaseModule> T>
    void RemoveModule()
    {
        Remove(TypeNumber<T>());
    }

    bool HasApplicationFocus() const { return m_ApplicationFocus; }

    // Empty until InitModule.
    Ref<class LoginModule> LoginModule;
    Ref<class HomeModule> HomeModule;
    Ref<class ShowModule> ShowModule;
    Ref<class MainModule> MainModule;
    Ref<class RoleDialogModule> RoleDialogModule;
    Ref<class HomeMapMgr> HomeMapMgr;
    Ref<class HomeMapEntityMgr> HomeMapEntityMgr;
    Ref<class UserInfoModule> UserInfoModule;
    Ref<class FurnaceModule> FurnaceModule;
    Ref<class EquipInfoModule> EquipInfoModule;
    Ref<class ItemModule> ItemModule;
    Ref<class SchemeModule> SchemeModule;
    Ref<class SideCannonModule> SideCannonModule;
    Ref<class PartnerModule> PartnerModule;
    Ref<class AttributeModule> AttributeModule;
    Ref<class BattleBoxModule> BattleBoxModule;
    Ref<class BattleModule> BattleModule;
    Ref<class InputModule> InputModule;
    Ref<class BattleDungeonModule> BattleDungeonModule;
    Ref<class UnlockModule> UnlockModule;
    Ref<class MainTaskModule> MainTaskModule;
    Ref<class EventModule> EventModule;
    Ref<class GuideModule> GuideModule;
    Ref<class ActivityModule> ActivityModule;

private:
    struct Entry {
        int type;
        BaseModule* module;
    };

    void OnCreate() override;
    void OnFrame() override;

    void CreateModules();
    BaseModule& Add(int type, std::unique_ptr<BaseModule> module);
    BaseModule& Get(int type, const std::type_info& typeInfo);
    void Remove(int type);
    void ForEach(const std::function<void(BaseModule&)>& step);

    std::vector<std::unique_ptr<BaseModule>> m_Owned; // removed ones too, as somebody may still use them
    std::vector<Entry> m_Modules;
    bool m_ApplicationFocus = true;
    bool m_HasInit = false;
};

} // namespace Vantor
