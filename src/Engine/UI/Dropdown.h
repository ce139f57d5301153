#pragma once

#include "Engine/UI/Selectable.h"

#include <string>
#include <vector>

namespace Vantor {

class Label;
class RecyclingCell;
class RecyclingList;

// A choice among texts, whose list opens on a click and closes on a click anywhere.
// Template fields: caption (@node with a Label), popup (@node, inactive, with a RecyclingList on or below it whose
// first cell template has a Toggle and a Label), options (texts), value (0).
class Dropdown final : public Selectable, public IClickHandler {
public:
    void Load(const Fields& fields) override;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    // The index of the chosen option. It is clamped, and a real change notifies.
    int Value() const { return m_Value; }
    void SetValue(int value);

    void Open();
    void Close();

    void HandlePointerClick(const PointerEvent& event) override;

    Signal<int> onValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowCaption();
    Ref<RecyclingCell> FillOption(int index);

    Ref<Label> m_Caption;
    Ref<RectNode> m_Popup;
    Ref<RecyclingList> m_List;
    Ref<Node> m_Blocker;
    std::vector<std::string> m_Options;
    int m_Value = 0;
};

} // namespace Vantor
