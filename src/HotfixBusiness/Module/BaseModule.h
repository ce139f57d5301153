#pragma once

#include "Engine/Core/Object.h"

namespace Vantor {

// The data and the requests of one feature. A module is made once and lives for the whole run.
class BaseModule : public Object {
public:
    // Once, when all modules exist: the place to subscribe to events and to start timers.
    virtual void OnInit() {}
    // The server has sent all that belongs to a login. It comes again after a reconnection.
    virtual void LoginFinish() {}
    // Drops the player's data.
    virtual void ClearData() {}
    // Reads the tables, after every module's OnInit.
    virtual void InitConfigData() {}
    virtual void OnUpdate(bool focus) {}
    virtual void QuitGame() {}
};

// Holds a place among the modules, and has nothing to do.
class ShowModule final : public BaseModule {};

} // namespace Vantor
