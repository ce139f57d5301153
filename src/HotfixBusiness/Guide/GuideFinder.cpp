/*
 * Turns a text path into segments and walks them down a form's node tree. A search that finds
 * nothing sets a timer and starts over from the form lookup, so a form that opens or is rebuilt
 * meanwhile is picked up. The running flag and start time belong to the one shared instance, not
 * to a single search.
 */
#include "HotfixBusiness/Guide/GuideFinder.h"

#include "Engine/Core/Time.h"
#include "Engine/Text/Strings.h"
#include "Framework/UI/UIFormLogic.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr std::string_view kSeparators = ",./>#";
constexpr Milliseconds kRetry = 200ms;

} // namespace

// "Panel/Btn>Icon" gives {'>', Panel}, {'/', Btn}, {'>', Icon}: a name that opens the path is
// looked for at any depth. Empty pieces are skipped, so an empty path has no segments and leads to
// the root itself.
std::vector<GuideFinder::Segment> GuideFinder::Parse(std::string_view locator)
{
    std::vector<Segment> segments;
    size_t begin = 0;
    while (begin <= locator.size()) {
        const size_t end = std::min(locator.find_first_of(kSeparators, begin), locator.size());
        const std::string_view piece = locator.substr(begin, end - begin);
        if (!piece.empty()) {
            // The separator in front of the piece's first occurrence anywhere in the path.
            const size_t first = locator.find(piece);
            const char symbol = first == 0 ? '>' : locator[first - 1];
            segments.push_back({symbol, std::string(Trim(piece))});
        }
        begin = end + 1;
    }
    return segments;
}

Ref<Node> GuideFinder::SeekNodeByName(Ref<Node> root, std::string_view name)
{
    if (!root) {
        return nullptr;
    }
    if (root->Name() == name) {
        return root;
    }
    for (const Ref<Node>& child : root->Children()) {
        if (Ref<Node> found = SeekNodeByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

Ref<Node> GuideFinder::Follow(Ref<Node> root, const std::vector<Segment>& segments)
{
    Ref<Node> current = root;
    Ref<Node> candidate;
    for (const Segment& segment : segments) {
        if (segment.Symbol == '.' || segment.Symbol == '/') {
            if (Ref<Node> child = current->Find(segment.Name)) {
                candidate = child;
            }
        } else if (segment.Symbol == '>') {
            // The search starts with the current node itself, so its own name matches before any
            // below it.
            candidate = SeekNodeByName(current, segment.Name);
        }
        if (!candidate) {
            return nullptr;
        }
        current = candidate;
    }
    return current;
}

void GuideFinder::Find(int formId, std::string target, std::function<void(Ref<Node>)> callback, float timeOut,
                       CancellationToken token)
{
    // The pending timer is not stopped by a cancel; the token is read on the next try, up to about
    // 200 ms later.
    if (token.IsCancelled()) {
        m_Finding = false;
        return;
    }
    if (!m_Finding) {
        m_Finding = true;
        m_StartTime = Time::RealSinceStart();
    }
    const Ref<UIFormLogic> form = UIExtension::GetUIForm(formId);
    if (const Ref<Node> found = form && form->Available() ? Follow(form->GetNode(), Parse(target)) : nullptr) {
        // Cleared before the callback, so that a search begun inside it gets a start time of its
        // own.
        m_Finding = false;
        callback(found);
        return;
    }
    // Checked after the lookup, so even a timeout of 0 gets one try.
    if (Time::RealSinceStart() - m_StartTime > timeOut) {
        m_Finding = false;
        callback(nullptr);
        return;
    }
    // Path and callback move from one try into the next, which is why the lambda is mutable.
    GameEntry::Timer().AddOnceTimer(
        this, kRetry,
        [this, formId, target = std::move(target), callback = std::move(callback), timeOut, token]() mutable {
            Find(formId, std::move(target), std::move(callback), timeOut, token);
        });
}

} // namespace Vantor
