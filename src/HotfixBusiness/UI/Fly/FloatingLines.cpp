/*
 * Plays short lines one after another on a fixed set of child nodes. Add queues a filler, and
 * StartNext pairs the oldest filler with the line at the front of the free queue and starts
 * PlayEffect on it. That coroutine lets the next line start when its own is at the middle of the
 * course, and gives its line back at the end, calling StartNext both times so that the queue keeps
 * moving.
 */
#include "HotfixBusiness/UI/Fly/FloatingLines.h"

#include "HotfixBusiness/UI/Base/UIHelper.h"

namespace Vantor {
namespace {

// The icon's width and the gap after it.
constexpr float kIconRoom = 55 + 10;

template <typename T>
T TakeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// Centres the text together with the room for an icon before it, and gives the left edge of that room.
float SetCentredText(const Node& line, std::string_view labelName, std::string text)
{
    const Ref<Label> label = line.Find(labelName)->Get<Label>();
    label->SetText(std::move(text));
    // For a text 135 wide, left is -(135 + 65) / 2 = -100 and the label goes to -35.
    const float left = -(label->PreferredWidth() + kIconRoom) / 2;
    label->GetRect().SetAnchoredPosition({left + kIconRoom, 0});
    return left;
}

void SetItemUI(const GoodsData& goods, const Node& line)
{
    const auto item = GameEntry::Tables().TbItem().GetOrDefault(goods.ItemId);
    if (!item) {
        return;
    }
    const std::string amount = Localize(item->Name) + " x" + UIHelper::ToUnitString(goods.Count);
    const std::string text =
        Localize(LanguageKey::Show_Text_10108, UIHelper::FormatQualityColor(amount, item->Quality));
    const Ref<Image> icon = line.Find("ImgIcon")->Get<Image>();
    UIHelper::SetItemIcon(icon, item->Id);
    icon->GetRect().SetAnchoredPosition({SetCentredText(line, "txt", text), 0});
}

} // namespace

VANTOR_CLASS(ItemLines);
VANTOR_CLASS(HeroGainLines);

void FloatingLines::OnEnable()
{
    // With each child back in the free queue and nothing pending, IsIdle holds, as it compares the
    // free lines with the children.
    m_Free.clear();
    m_Pending.clear();
    m_CanFly = true;
    for (const Ref<Node>& line : GetNode().Children()) {
        line->SetActive(false);
        m_Free.push_back(line.As<RectNode>());
    }
}

void FloatingLines::Add(Filler fill)
{
    m_Pending.push_back(std::move(fill));
    StartNext();
}

void FloatingLines::StartNext()
{
    if (!m_CanFly || m_Pending.empty() || m_Free.empty()) {
        return;
    }
    // The filler writes to the front line while that is still hidden, and the same line is then
    // taken for the effect.
    TakeFirst(m_Pending)(*m_Free.front());
    m_CanFly = false;
    PlayEffect(TakeFirst(m_Free));
}

Routine FloatingLines::PlayEffect(Ref<RectNode> line)
{
    // Copied, because SetLift or a new Show may change the members while this line is still
    // rising.
    Course course = m_Course;
    for (Vec2* point : {&course.start, &course.middle, &course.end}) {
        point->y += m_Lift;
    }
    line->SetAnchoredPosition(course.start);
    line->SetActive(true);
    co_await Tweens::AnchorMove(line, course.middle, course.firstStep).SetEase(Ease::Linear).Unscaled();
    m_CanFly = true;
    StartNext();
    co_await Tweens::AnchorMove(line, course.end, course.secondStep).SetEase(Ease::Linear).Unscaled();
    line->SetActive(false);
    m_Free.push_back(line);
    // After a long frame the next line may have found none free.
    StartNext();
}

ItemLines::ItemLines()
{
    m_Course = {.start{0, 248}, .middle{0, 308}, .end{0, 356}, .firstStep = 500ms, .secondStep = 400ms};
}

void ItemLines::Show(const std::vector<GoodsData>& items)
{
    for (const GoodsData& goods : items) {
        // The filler holds its own copy of the goods, since it may run long after the caller's
        // list is gone.
        Add(std::bind_front(SetItemUI, goods));
    }
}

void HeroGainLines::Show(const HeroFlyRewardData& gains)
{
    const Vec2 start = gains.UpPos + Vec2(-30, 10);
    const Vec2 step(0, 50);
    // The course is read when a line starts, so gains still pending from an earlier call take this
    // one too.
    m_Course = {start, start + step, start + step + step, 200ms, 200ms};
    for (const std::string& gain : {gains.Hp, gains.Atk, gains.Def}) {
        Add([gain](const Node& line) { SetCentredText(line, "txtAttribute", gain); });
    }
}

} // namespace Vantor
