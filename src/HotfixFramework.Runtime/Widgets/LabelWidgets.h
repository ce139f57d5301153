#pragma once

#include "Engine/UI/Label.h"

namespace Vantor {

// Shows the text of a key on its node's label whenever it is enabled, and anew when the language changes.
// Template fields: key.
class LocalizationText final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    void Init() { m_Label = Get<Label>(); }
    void RefreshText();

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged() { RefreshText(); }

    std::string m_Key;
    Ref<Label> m_Label;
};

// Gives its node's label an outline. Template fields: outlineWidth (0), outlineColor (white).
class TextOutline final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    void SetOutline();
    // The same, after looking for the label anew.
    void OnSetOuLine();

    float outlineWidth = 0;
    Color outlineColor;

private:
    void OnCreate() override { OnSetOuLine(); }

    Ref<Label> m_Label;
};

} // namespace Vantor
