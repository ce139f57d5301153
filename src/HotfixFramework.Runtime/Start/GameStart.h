#pragma once

#include <memory>
#include <vector>

namespace Vantor {

class CodeModule;

// The steps of GameEntry::Entrance, in their order. Each throws when the game cannot start.
namespace GameStart {

void InitCustomDebuggers();
// False, and no change, if the custom components are there already.
bool LoadCustomComponent();
void ResetProcedure(const std::vector<std::shared_ptr<CodeModule>>& hotfixAssemblys);
// Installs the game's form helper and adds the UI groups.
void ResetUIFormHelper();

} // namespace GameStart
} // namespace Vantor
