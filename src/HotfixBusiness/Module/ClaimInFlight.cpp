#include "HotfixBusiness/Module/ClaimInFlight.h"

#include "Engine/Core/Time.h"
#include "HotfixBusiness/Module/ModuleTools.h"

namespace Vantor {
namespace {

// Far longer than any reply takes on a line that is up.
constexpr double kReplyWaitSeconds = 15;

} // namespace

bool ClaimInFlight::Send(MID id, const NetMessage& request)
{
    // A drop cancels a claim that has gone out; the server may have granted it all the same.
    const bool isUnanswered = m_Reply.IsPending() || m_Reply.Status() == TaskStatus::Cancelled;
    if (isUnanswered && Time::UnscaledNow() < m_GiveUpAt) {
        return false;
    }
    m_Reply = ModuleTools::Send(id, request);
    m_GiveUpAt = Time::UnscaledNow() + kReplyWaitSeconds;
    return true;
}

} // namespace Vantor
