/*
 * Keeps the badge counts in a tree and shows them on the widgets subscribed to each path. A count
 * set on a node is told to that node's subscribers, and then each ancestor up to the root sums its
 * children anew. InitRedPointTreeNode has to run first: without a root, lookups give null and
 * setting or subscribing does nothing. Each parent owns its children, while the way up is a plain
 * pointer.
 */
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"

#include "Engine/Text/Strings.h"
#include "Engine/UI/Label.h"

namespace Vantor {
namespace {

// Drops the first segment without comparing it: "Main.Furnace.Buy" becomes "Furnace", "Buy", and
// "Main" becomes an empty list.
std::vector<std::string> SegmentsBelowRoot(std::string_view path)
{
    std::vector<std::string> segments = Split(path, '.');
    segments.erase(segments.begin());
    return segments;
}

// Takes out one entry per call, so a widget that was subscribed twice has to be unsubscribed
// twice.
template <typename T>
void RemoveFirst(std::vector<Ref<T>>& widgets, Ref<T> widget)
{
    if (const auto found = std::ranges::find(widgets, widget); found != widgets.end()) {
        widgets.erase(found);
    }
}

} // namespace

void RedPointNode::SetRedPointNum(int rpNum)
{
    m_PointNum = rpNum;
    NotifyPointNumChange();
    // Goes from the bottom up, because each sum reads the counts of the children, which must be up
    // to date by then.
    for (RedPointNode* above = m_Parent; above; above = above->m_Parent) {
        above->ChangePredPointNum();
    }
}

void RedPointNode::ChangePredPointNum()
{
    double sum = 0; // counts may come from the server, and must not overflow
    for (const auto& [name, child] : m_ChildsDict) {
        sum += child->m_PointNum;
    }
    // The new count is stored before anyone is told, so subscribers read it from the node. Unlike
    // SetRedPointNum, a sum that stays the same tells nobody.
    if (const int count = ToInt<int>(sum); std::exchange(m_PointNum, count) != count) {
        NotifyPointNumChange();
    }
}

void RedPointNode::NotifyPointNumChange()
{
    m_NumChangeFunc(*this);
    RefreshGameObjActive();
}

void RedPointNode::RefreshGameObjActive()
{
    // Widgets destroyed without unsubscribing are dropped here, before the loops below call them.
    const auto isGone = [](const auto& widget) { return !widget; };
    std::erase_if(m_ListImgRedPoint, isGone);
    std::erase_if(m_ListTxtMNum, isGone);

    // Copies, as a badge that comes or goes may bring subscribers of its own.
    const bool isShown = m_PointNum > 0;
    for (const Ref<Node>& badge : std::vector(m_ListImgRedPoint)) {
        badge->SetActive(isShown);
    }
    for (const Ref<Label>& label : std::vector(m_ListTxtMNum)) {
        if (isShown) {
            label->SetText(std::to_string(m_PointNum));
        }
        label->SetActive(isShown);
    }
}

void RedPointSystem::InitRedPointTreeNode()
{
    // Replacing the root destroys the old nodes, so pointers got from GetLastNode before this no
    // longer hold.
    m_RootNode = std::make_unique<RedPointNode>();
    m_RootNode->m_NodeName = RedPointConst::Main;
    for (const char* path : RedPointConst::kAll) {
        RedPointNode* node = m_RootNode.get();
        for (const std::string& segment : SegmentsBelowRoot(path)) {
            // Paths with a common beginning share nodes: "Main.Furnace.Buy" finds the "Furnace"
            // that an earlier path made and adds only "Buy". The reference stays good, as std::map
            // doesn't move its entries.
            std::unique_ptr<RedPointNode>& child = node->m_ChildsDict[segment];
            if (!child) {
                child = std::make_unique<RedPointNode>();
                child->m_NodeName = segment;
                child->m_Parent = node;
            }
            node = child.get();
        }
    }
}

RedPointNode* RedPointSystem::GetLastNode(std::string_view strNode) const
{
    const std::vector<std::string> segments = SegmentsBelowRoot(strNode);
    if (!m_RootNode || segments.empty()) {
        return nullptr;
    }
    RedPointNode* node = m_RootNode.get();
    for (const std::string& segment : segments) {
        const auto child = node->m_ChildsDict.find(segment);
        if (child == node->m_ChildsDict.end()) {
            return nullptr;
        }
        node = child->second.get();
    }
    return node;
}

void RedPointSystem::SetRedPointCount(std::string_view strNode, int rpNum)
{
    if (RedPointNode* node = GetLastNode(strNode)) {
        node->SetRedPointNum(rpNum);
    }
}

void RedPointSystem::SubscribeNumChangeCallback(std::string_view strNode, OnPointNumChange callback, Ref<Node> imgRed,
                                                Ref<Label> txtMNum)
{
    RedPointNode* node = GetLastNode(strNode);
    if (!node) {
        return;
    }
    if (callback.callback) {
        node->m_NumChangeFunc.Add(callback.owner, std::move(callback.callback));
        // Calls all callbacks of this node, not just the new one, so those already there hear the
        // same count again.
        node->m_NumChangeFunc(*node);
    }
    if (imgRed) {
        node->m_ListImgRedPoint.push_back(imgRed);
    }
    if (txtMNum) {
        node->m_ListTxtMNum.push_back(txtMNum);
    }
    node->RefreshGameObjActive();
}

void RedPointSystem::UnsubscribeNumChangeCallback(std::string_view strNode, const Object* callbackOwner,
                                                  Ref<Node> imgRed, Ref<Label> txtMNum)
{
    RedPointNode* node = GetLastNode(strNode);
    if (!node) {
        return;
    }
    if (callbackOwner) {
        node->m_NumChangeFunc.RemoveAll(callbackOwner);
    }
    // The widgets keep the state they were last given; nothing hides them here.
    RemoveFirst(node->m_ListImgRedPoint, imgRed);
    RemoveFirst(node->m_ListTxtMNum, txtMNum);
}

} // namespace Vantor
