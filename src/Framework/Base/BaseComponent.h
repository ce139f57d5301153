#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Localization/Language.h"

namespace Vantor {

// The switches that concern the whole game. It stands on the framework's root node.
class BaseComponent final : public FrameworkComponent {
public:
    // Whether assets come straight from the built content folder.
    bool EditorResourceMode() const;

    // The language that a developer forces in editor resource mode; Unspecified for none.
    Language EditorLanguage() const { return m_EditorLanguage; }
    void SetEditorLanguage(Language language) { m_EditorLanguage = language; }

    int FrameRate() const;
    void SetFrameRate(int rate);

    // The engine's time scale.
    float GameSpeed() const;
    void SetGameSpeed(float speed);
    void ResetNormalGameSpeed() { SetGameSpeed(1); }

private:
    Language m_EditorLanguage = Language::Unspecified;
};

} // namespace Vantor
