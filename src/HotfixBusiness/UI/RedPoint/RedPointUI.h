#pragma once

#include "Engine/UI/Label.h"

namespace Vantor {

// Shows a path of the badge tree on its children "ImgRed" and "ImgRed/TxtMCount", while it is enabled.
// Template fields: redPointKey, showCount (false).
class RedPointUI final : public Behaviour {
public:
    void Load(const Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<Label> CountLabel() const { return m_ShowCount ? m_Text : nullptr; }

    std::string m_RedPointKey;
    bool m_ShowCount = false;
    Ref<Node> m_Image;
    Ref<Label> m_Text;
};

} // namespace Vantor
