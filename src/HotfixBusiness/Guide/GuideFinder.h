#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Core/Task.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantor {

// Finds the control that a guide points at, from a form and a path of node names, and waits for it to be there.
class GuideFinder final : public Singleton<GuideFinder> {
public:
    // One name of a path, and the separator before it: "/" or "." a direct child, ">" anywhere below.
    struct Segment {
        char Symbol = '>';
        std::string Name;
    };

    static constexpr float kDefaultTimeOut = 10000; // seconds, for guides that let the player do other things

    // Calls `callback` once: with the node, or with none after `timeOut` seconds of real time, counted from the start
    // of the earliest search that still runs. It tries again every 200 ms, also while the form is not open yet. A
    // cancelled token ends the search without a call.
    void Find(int formId, std::string target, std::function<void(Ref<Node>)> callback, float timeOut = kDefaultTimeOut,
              CancellationToken token = {});

    static std::vector<Segment> Parse(std::string_view locator);
    // Depth first, the root itself first; names match exactly.
    static Ref<Node> SeekNodeByName(Ref<Node> root, std::string_view name);
    // The node that the path leads to from a form's root, or none.
    static Ref<Node> Follow(Ref<Node> root, const std::vector<Segment>& segments);

    bool IsFinding() const { return m_Finding; }

private:
    bool m_Finding = false;
    double m_StartTime = 0;
};

} // namespace Vantor
