#pragma once

#include "HotfixBusiness/UI/RedPoint/RedPointConst.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <map>

namespace Vantor {

class Label;

// One path of the badge tree: its count, and those who show it.
class RedPointNode {
public:
    const std::string& NodeName() const { return m_NodeName; }
    int PointNum() const { return m_PointNum; }

    // Tells the subscribers, also of a count that is the same, and sums up the nodes above anew.
    void SetRedPointNum(int rpNum);

private:
    friend class RedPointSystem;

    void ChangePredPointNum();
    void NotifyPointNumChange();
    void RefreshGameObjActive();

    std::vector<Ref<Node>> m_ListImgRedPoint;
    std::vector<Ref<Label>> m_ListTxtMNum;
    std::string m_NodeName;
    int m_PointNum = 0;
    RedPointNode* m_Parent = nullptr;
    Signal<const RedPointNode&> m_NumChangeFunc;
    std::map<std::string, std::unique_ptr<RedPointNode>, std::less<>> m_ChildsDict;
};

// Counts the player's reasons to look at each part of the game. An inner node holds the sum of its children.
// A path that names no node, as that of the root does not, is ignored.
class RedPointSystem final : public Singleton<RedPointSystem> {
public:
    // A callback, which ends with its owner. Unsubscribing removes all that the owner has on the path.
    struct OnPointNumChange {
        const Object* owner;
        std::function<void(const RedPointNode&)> callback;
    };

    // Builds the tree anew, without counts or subscribers.
    void InitRedPointTreeNode();

    void SetRedPointCount(std::string_view strNode, int rpNum);
    // Null when there is none.
    RedPointNode* GetLastNode(std::string_view strNode) const;

    // Any of the three may be left out. They get the present count at once; the widgets are active while it is above 0.
    void SubscribeNumChangeCallback(std::string_view strNode, OnPointNumChange callback, Ref<Node> imgRed = nullptr,
                                    Ref<Label> txtMNum = nullptr);
    void UnsubscribeNumChangeCallback(std::string_view strNode, const Object* callbackOwner, Ref<Node> imgRed = nullptr,
                                      Ref<Label> txtMNum = nullptr);

private:
    std::unique_ptr<RedPointNode> m_RootNode;
};

} // namespace Vantor
