#pragma once

#include "Engine/Core/Node.h"

#include <string>
#include <vector>

namespace Vantor {

// Derives from a node's name which of its components a view binds.
class IAutoBindRuleHelper {
public:
    virtual ~IAutoBindRuleHelper() = default;

    // Appends a field name and a class name for each binding. False if the node binds nothing or is misnamed.
    virtual bool IsValidBind(const Node& target, std::vector<std::string>& filedNames,
                             std::vector<std::string>& componentTypeNames) const = 0;
};

// The prefix rule: a node "Btn_Img_Close" binds a button as Btn_Close and an image as Img_Close.
class DefaultAutoBindRuleHelper final : public IAutoBindRuleHelper {
public:
    DefaultAutoBindRuleHelper();

    bool IsValidBind(const Node& target, std::vector<std::string>& filedNames,
                     std::vector<std::string>& componentTypeNames) const override;

private:
    std::map<std::string, std::string, std::less<>> m_PrefixesDict;
};

} // namespace Vantor
