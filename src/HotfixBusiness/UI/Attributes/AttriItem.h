#pragma once

#include "Bindings/AttriItem.h"
#include "HotfixBusiness/Module/PlayerAttributes.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

namespace Vantor {

// One attribute's name and value. A grid opens it with an AttriItemData.
class AttriItem final : public AttriItemBindings<UISubView> {
public:
    // The value of the line with the key `attriType`, such as "2_NormalCrit"; empty for a key that has no formula.
    static std::string GetValByType(std::string_view attriType, const AttributeDict& values);

    void OnOpen(const UserData& userData) override;

private:
    void OnCreate() override;
    void SetTip();
    void OnView() const;

    AttriItemData m_AttriData;
};

// A grid of the attribute lines of one group.
class AttriGrid {
public:
    enum class Group { Base = 1, Advanced = 2, Final = 3 };
    using Source = std::function<const AttributeDict&()>;
    // Takes the part of a line's key after the group.
    using Filter = std::function<bool(std::string_view typeName)>;

    // Each line reads `source` as it comes into view.
    void Init(Ref<RecyclingGrid> grid, Group group, Source source, const Filter& isShown = {});
    void Open() const { m_Grid->SetCount(static_cast<int>(m_Lines.size())); }
    void Refresh() const { m_Grid->Refresh(); }
    void Close() const { m_Grid->RecycleAll(); }

private:
    Ref<RecyclingGrid> m_Grid;
    std::vector<cfg::RowPtr<cfg::Attribute_UIDesc>> m_Lines;
};

} // namespace Vantor
