#pragma once

#include "Framework/Localization/LocalizationComponent.h"
#include "Main.Runtime/Procedure/ProcedureBase.h"

#include <set>

namespace Vantor {

// The game's first procedure: it loads the tables and the dictionary, and goes on to the login when both are in.
class ProcedurePreload final : public ProcedureBase {
public:
    bool IsPreloadFinish() const { return m_LoadConfigFlag.empty(); }

private:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& fsm, bool isShutdown) override;

    void PreloadConfig();
    void LoadDictionary(std::string_view dictionaryName);
    void OnLoadConfigComplete(bool result, const std::string& resultMessage);
    void OnLoadDictionarySuccess(const LoadDictionarySuccessEventArgs& e);
    void OnLoadDictionaryFailure(const LoadDictionaryFailureEventArgs& e);

    std::set<std::string> m_LoadConfigFlag; // the loads that are still outstanding
    UserData m_Request = Ref(this);         // tells its dictionary from those that others read
};

} // namespace Vantor
