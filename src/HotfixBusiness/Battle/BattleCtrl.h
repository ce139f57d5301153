#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Base/TypeNumber.h"

namespace Vantor {

class IBattleMgr;

// One concern of a battle, such as its map, its roles or its clock. The battle owns its controllers.
class BattleCtrl : public Object {
public:
    explicit BattleCtrl(IBattleMgr& battleMgr) : m_BattleMgr(battleMgr) {}

    IBattleMgr& BattleMgr() const { return m_BattleMgr; }
    bool CreateComplte() const { return m_CreateComplte; }
    bool IsEnter() const { return m_IsEnter; }

    // A controller that has something to load does not call this, and sets the flag when it is done.
    virtual void Create() { m_CreateComplte = true; }
    virtual void Enter() { m_IsEnter = true; }
    virtual void Leave() { m_IsEnter = false; }

    virtual void Destroy()
    {
        if (m_IsEnter) {
            Leave();
        }
    }

    virtual void Update(float deltaTime) {}
    virtual void LateUpdate(float deltaTime) {}

protected:
    void SetCreateComplte(bool complete) { m_CreateComplte = complete; }

private:
    IBattleMgr& m_BattleMgr;
    bool m_CreateComplte = false;
    bool m_IsEnter = false;
};

// The controllers of one battle, one of each class, called in the order of their adding.
class BattleCtrlMgr {
public:
    explicit BattleCtrlMgr(IBattleMgr& battleMgr) : m_BattleMgr(battleMgr) {}

    template <std::derived_from<BattleCtrl> T>
    T& AddModule()
    {
        return static_cast<T&>(Add(TypeNumber<T>(), std::make_unique<T>(m_BattleMgr)));
    }

    // Empty when the battle has none.
    template <std::derived_from<BattleCtrl> T>
    Ref<T> GetModule() const
    {
        return static_cast<T*>(Find(TypeNumber<T>()));
    }

    std::vector<Ref<BattleCtrl>> AllModule() const;

    void Create();
    void Enter();
    void Leave();
    void Destroy();
    void Update();
    void LateUpdate();

private:
    struct Module {
        int Type;
        std::unique_ptr<BattleCtrl> Ctrl;
    };

    BattleCtrl& Add(int type, std::unique_ptr<BattleCtrl> ctrl);
    BattleCtrl* Find(int type) const;
    template <typename... Args>
    void CallAll(void (BattleCtrl::*step)(Args...), Args... args);

    IBattleMgr& m_BattleMgr;
    std::vector<Module> m_Modules;
};

} // namespace Vantor
