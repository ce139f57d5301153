/*
 * Keeps an index into a list of texts, shows the chosen text in a caption and fills popup rows as
 * the list asks for them. Open puts an invisible full-size button under the raised popup, so that
 * a click beside the list closes it; m_Blocker also marks the list as open. A row's toggle leads
 * back through Close to SetValue.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "Engine/UI/Toggle.h"

#include <utility>

namespace Vantor {
namespace {

// Above every form.
constexpr int kBlockerOrder = 30000;

void Raise(Node& node, int order)
{
    Canvas& canvas = node.GetOrAdd<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

} // namespace

VANTOR_CLASS(Dropdown);

void Dropdown::Load(const Fields& fields)
{
    Selectable::Load(fields);
    fields.Read("caption", m_Caption);
    fields.Read("popup", m_Popup);
    fields.Read("options", m_Options);
    fields.Read("value", m_Value);
}

void Dropdown::OnCreate()
{
    m_List = Ref<RecyclingList>::Lasting(m_Popup->GetInChildren<RecyclingList>().Get());
    m_List->Init(0, [this](int index) { return FillOption(index); });
    SetOptions(m_Options);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    Close();
    m_Options = std::move(options);
    // The old index is clamped to the new texts: 4 with three options becomes 2 and notifies,
    // while 1 stays and only the caption is rewritten.
    SetValue(m_Value);
}

void Dropdown::SetValue(int value)
{
    // The max comes last for an empty list, where the min gives -1 and the index must still be 0.
    value = std::max(std::min(value, static_cast<int>(m_Options.size()) - 1), 0);
    const bool hasChanged = std::exchange(m_Value, value) != value;
    ShowCaption();
    if (hasChanged) {
        onValueChanged.CallGuarded(value);
    }
}

void Dropdown::ShowCaption()
{
    if (m_Caption) {
        m_Caption->SetText(m_Options.empty() ? std::string() : m_Options[m_Value]);
    }
}

void Dropdown::Open()
{
    if (m_Blocker) {
        return;
    }
    RectNode& blocker = Node::Create<RectNode>("Blocker", GetNode().GetInParents<Canvas>()->Root().GetNode());
    blocker.Stretch();
    blocker.Add<Image>().SetAlpha(0);
    blocker.Add<Button>().onClick.Add(this, &Dropdown::Close);
    m_Blocker = blocker;
    Raise(blocker, kBlockerOrder);
    Raise(*m_Popup, kBlockerOrder + 1);

    m_Popup->SetActive(true);
    m_List->SetCount(static_cast<int>(m_Options.size()));
    m_List->MoveToIndex(m_Value);
}

void Dropdown::Close()
{
    if (const Ref<Node> blocker = std::exchange(m_Blocker, nullptr)) {
        blocker->Destroy();
        m_List->SetCount(0);
    }
    if (m_Popup) {
        m_Popup->SetActive(false);
    }
}

void Dropdown::HandlePointerClick(const PointerEvent& event)
{
    if (Accepts(event)) {
        m_Blocker ? Close() : Open();
    }
}

Ref<RecyclingCell> Dropdown::FillOption(int index)
{
    RecyclingCell& cell = m_List->NewCell(m_List->FirstTemplateName());
    const Ref<Toggle> toggle = cell.GetNode().GetInChildren<Toggle>();
    // Cells are reused for other rows, so the handler is added once and asks the cell for its
    // index at the time of the click.
    if (cell.IsFirstUse()) {
        toggle->onValueChanged.Add(this, [this, &cell] {
            // Read before Close, which sets the list's count to 0.
            const int chosen = cell.Index();
            Close();
            SetValue(chosen);
        });
    }
    // A notification here would run the handler above and close the list while it is being filled.
    toggle->SetOnWithoutNotify(index == m_Value);
    cell.GetNode().GetInChildren<Label>()->SetText(m_Options.at(index));
    return cell;
}

} // namespace Vantor
