#pragma once

#include "Framework/UI/UIHelpers.h"

namespace Vantor {

// A stack of open forms at one depth. Its lists go from the top form down.
class UIGroup final : public Object {
public:
    UIGroup(std::string name, int depth, UIGroupHelper& helper);

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    UIGroupHelper& Helper() const { return *m_Helper; }

    // The top form; empty when there is none.
    Ref<UIFormLogic> CurrentUIForm() const { return m_Forms.empty() ? nullptr : m_Forms.front(); }
    int UIFormCount() const { return static_cast<int>(m_Forms.size()); }
    std::vector<Ref<UIFormLogic>> GetAllUIForms() const { return m_Forms; }

    bool HasUIForm(int serialId) const { return static_cast<bool>(GetUIForm(serialId)); }
    bool HasUIForm(std::string_view assetName) const { return static_cast<bool>(GetUIForm(assetName)); }
    Ref<UIFormLogic> GetUIForm(int serialId) const;
    Ref<UIFormLogic> GetUIForm(std::string_view assetName) const;
    std::vector<Ref<UIFormLogic>> GetUIForms(std::string_view assetName) const;

private:
    friend class UIComponent;

    void PutOnTop(UIFormLogic& form);
    void Remove(const UIFormLogic& form);
    // Tells every form its depth, and covers, reveals, pauses and resumes them to match the stack.
    void Refresh();

    std::string m_Name;
    int m_Depth = 0;
    Ref<UIGroupHelper> m_Helper;
    std::vector<Ref<UIFormLogic>> m_Forms;
    int m_RefreshCount = 0;
};

} // namespace Vantor
