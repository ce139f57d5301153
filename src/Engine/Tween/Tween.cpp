/*
 * Runs tweens and defines the handle that controls them. Custom and Join make a TweenState and
 * pass it to the one TweenRunner, which shares ownership with the handles and advances each state
 * once a frame. A state reads its start at the first write, lands, waits out its interval and then
 * completes, unless it is killed or loses an owner first. Ending only sets flags; the runner drops
 * callbacks and index entries after its loop, because a callback may be the very code that ended
 * the tween.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

namespace Vantor {

// One tween, or one sequence of them.
struct Detail::TweenState {
    Ref<const Object> target;
    Ref<const Node> node;             // the target, or the node that it is on
    const Node* filedUnder = nullptr; // that node, as the runner's index knows it also when it is gone
    uint64_t serial = 0;              // rises with each tween started
    // The target and the owners of the callbacks. Null is never added, so a null entry means that
    // an owner has been lost.
    std::vector<Ref<const Object>> owners;
    std::function<Tweens::Writer()> begin;
    Tweens::Writer write;
    std::vector<std::shared_ptr<TweenState>> parts;
    std::function<void()> onStep;
    std::function<void()> onComplete;
    TaskSource<> completion;
    Ease ease = Ease::OutQuad;
    std::optional<LoopKind> loop;
    double duration = 0;
    double interval = 0;
    double elapsed = 0;
    bool isUnscaled = false;
    bool isJoined = false;
    bool hasLanded = false;
    bool isCompleted = false;
    bool isKilled = false;

    bool HasEnded() const { return isCompleted || isKilled; }

    bool IsAbandoned() const
    {
        const auto isLost = [](const auto& part) {
            // A part that completed no longer counts, even if its owners go away before the
            // longest part is done.
            return part->isKilled || (!part->isCompleted && part->IsAbandoned());
        };
        return std::ranges::count(owners, nullptr) > 0 || std::ranges::any_of(parts, isLost);
    }

    bool IsPlaying() const { return !HasEnded() && !IsAbandoned(); }

    void Kill()
    {
        if (HasEnded()) {
            return;
        }
        // Set before anything else, so that a kill from code that the cancelled task resumes
        // returns at once. The callbacks stay, since one of them may be running now.
        isKilled = true;
        for (const auto& part : parts) {
            part->Kill();
        }
        completion.Cancel();
    }

    // Every callback may kill the tween or end one of its owners, so each is followed by a new look.
    void Advance(double seconds)
    {
        // Frame times do not add up exactly; without this a tween would often last one frame too long.
        constexpr double kTolerance = 1e-6;
        elapsed += seconds;
        // A looping tween never passes any time, so it neither lands nor completes and goes on
        // until it is killed.
        const auto hasPassed = [this](double time) { return !loop && elapsed + kTolerance >= time; };

        // The flag is updated before Write, which then sees the landing and writes a share of
        // exactly 1. The old flag decides whether to write: with 0.3 s and frames of 0.2 s, the
        // first two updates write and later ones only wait.
        if (IsPlaying() && !std::exchange(hasLanded, hasPassed(duration))) {
            Write();
        }
        for (const auto& part : parts) {
            if (IsPlaying()) {
                // Parts run on the sequence's time, whatever their own Unscaled setting. For a
                // part that has already ended this does nothing more than add to its time.
                part->Advance(seconds);
            }
        }
        if (!IsPlaying()) {
            Kill();
        } else if (hasPassed(duration + interval)) {
            // Set before the callback, so a kill from inside it has no effect and the task still
            // succeeds.
            isCompleted = true;
            if (onComplete) {
                Guarded(onComplete);
            }
            completion.SetResult();
        }
    }

    void Write()
    {
        if (begin) {
            // Emptied before the call, so the start value is read only once. A sequence has
            // neither begin nor write.
            write = std::exchange(begin, nullptr)();
        }
        if (write) {
            write(Eased(ease, ShareOfTime()));
        }
        if (onStep && IsPlaying()) {
            onStep();
        }
    }

    float ShareOfTime() const
    {
        if (hasLanded || duration <= 0) {
            return 1;
        }
        const double turns = elapsed / duration;
        // With ThereAndBack, 0.25 turns give 0.25, 1.5 give 0.5 and 1.75 give 0.25 again. Restart
        // keeps just the fraction, so 1.25 gives 0.25.
        return static_cast<float>(loop == LoopKind::ThereAndBack ? 1 - std::abs(std::fmod(turns, 2) - 1)
                                                                 : std::fmod(turns, 1));
    }

    // A callback often holds a handle to its own tween, which would keep both for ever.
    void DropCallbacks()
    {
        begin = nullptr;
        write = nullptr;
        onStep = nullptr;
        onComplete = nullptr;
    }
};

namespace {

using Detail::TweenState;

// Advances all tweens, oldest first. Those on a node are also filed by it, for kills that name nodes.
class TweenRunner final : public Object {
public:
    TweenRunner() { App().On(FramePhase::Tweens).Add(this, &TweenRunner::Update); }

    ~TweenRunner() override
    {
        // Tweens still held here never reach the clean-up in Update.
        for (const auto& tween : m_Tweens) {
            tween->DropCallbacks();
        }
    }

    Tween Start(std::shared_ptr<TweenState> tween)
    {
        tween->serial = m_NextSerial++;
        if (const Node* node = tween->node.Get()) {
            tween->filedUnder = node;
            // A plain pointer is enough, because Update unfiles a tween just before it lets go of
            // it. Sequences, and tweens on other objects, are not filed.
            m_ByNode[node].push_back(tween.get());
        }
        return Tween(m_Tweens.emplace_back(std::move(tween)));
    }

    // Kills the tweens on these nodes that match, oldest first.
    void KillOn(std::span<const Node* const> nodes, const std::function<bool(const TweenState&)>& matches)
    {
        // A copy: the end of a waiting task may start another tween. Those found stay held until the next update.
        std::vector<TweenState*> found;
        for (const Node* node : nodes) {
            if (const auto filed = m_ByNode.find(node); filed != m_ByNode.end()) {
                for (TweenState* tween : filed->second) {
                    // A new node may get the address of one that is gone, whose tweens are still
                    // filed there; their own reference tells them apart.
                    if (tween->node.Get() == node && matches(*tween)) {
                        found.push_back(tween);
                    }
                }
            }
        }
        // The nodes come in tree order, so the order of starting has to be restored.
        std::ranges::sort(found, {}, &TweenState::serial);
        for (TweenState* tween : found) {
            tween->Kill();
        }
    }

    void KillIf(const std::function<bool(const TweenState&)>& matches)
    {
        // By index: the end of a waiting task may start another tween.
        for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
            if (TweenState& tween = *m_Tweens[i]; matches(tween)) {
                tween.Kill();
            }
        }
    }

    bool HasAnyOnNodes() const { return !m_ByNode.empty(); }

private:
    void Update()
    {
        // The count is taken first, so a tween started by a callback waits for the next update.
        for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
            TweenState& tween = *m_Tweens[i];
            const float seconds = tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
            // A joined tween is advanced by its sequence, and would run at double speed if it were
            // advanced here too. One that fails is killed.
            if (!tween.isJoined && !Guarded([&] { tween.Advance(seconds); })) {
                tween.Kill();
            }
        }
        std::erase_if(m_Tweens, [this](const auto& tween) {
            if (tween->HasEnded()) {
                tween->DropCallbacks();
                Unfile(*tween);
            }
            return tween->HasEnded();
        });
    }

    void Unfile(TweenState& tween)
    {
        if (!tween.filedUnder) {
            return;
        }
        const auto filed = m_ByNode.find(std::exchange(tween.filedUnder, nullptr));
        std::erase(filed->second, &tween);
        // Empty lists must go, or HasAnyOnNodes would stay true and KillBelow would walk the tree
        // for nothing.
        if (filed->second.empty()) {
            m_ByNode.erase(filed);
        }
    }

    std::vector<std::shared_ptr<TweenState>> m_Tweens; // oldest first
    std::unordered_map<const Node*, std::vector<TweenState*>> m_ByNode;
    uint64_t m_NextSerial = 0;
};

TweenRunner& Runner()
{
    return App().Service<TweenRunner>();
}

// Negative times and NaN count as 0.
double Length(Seconds time)
{
    // The order matters: max gives its first argument when the comparison with NaN is false.
    return std::max(0.0, time.count());
}

template <typename Change>
Tween Changed(const Tween& tween, Change change)
{
    // An ended tween is left alone. Its callbacks have been or will be dropped, and one stored
    // after that would never be cleared.
    if (tween.IsPlaying()) {
        change(*tween.State());
    }
    return tween;
}

void AddOwner(TweenState& tween, const Object* owner)
{
    // A null entry would look like a lost owner and get the tween killed at its next update.
    if (owner) {
        tween.owners.emplace_back(owner);
    }
}

} // namespace

Tween Tween::SetEase(Ease ease) const
{
    return Changed(*this, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Unscaled() const
{
    return Changed(*this, [](TweenState& tween) { tween.isUnscaled = true; });
}

Tween Tween::Loop(LoopKind kind) const
{
    return Changed(*this, [&](TweenState& tween) { tween.loop = kind; });
}

Tween Tween::ThenWait(Seconds interval) const
{
    return Changed(*this, [&](TweenState& tween) { tween.interval += Length(interval); });
}

Tween Tween::OnStep(const Object* owner, std::function<void()> callback) const
{
    return Changed(*this, [&](TweenState& tween) {
        AddOwner(tween, owner);
        tween.onStep = std::move(callback);
    });
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const
{
    return Changed(*this, [&](TweenState& tween) {
        AddOwner(tween, owner);
        tween.onComplete = std::move(callback);
    });
}

bool Tween::IsPlaying() const
{
    return m_State && m_State->IsPlaying();
}

void Tween::Kill() const
{
    // Holds its own reference, as code resumed by the cancellation may destroy this handle.
    if (const auto state = m_State) {
        state->Kill();
    }
}

Task<> Tween::Completion() const
{
    return m_State ? m_State->completion.GetTask() : Task<>();
}

Tween Tweens::Custom(Ref<const Object> target, Seconds duration, std::function<Writer()> begin)
{
    const Object* object = &*target;
    const auto* behaviour = dynamic_cast<const Behaviour*>(object);
    auto tween = std::make_shared<TweenState>();
    tween->target = object;
    // A behaviour's tween is filed by the node it sits on, so KillBelow finds it too. Other
    // objects give null.
    tween->node = behaviour ? &behaviour->GetNode() : dynamic_cast<const Node*>(object);
    tween->duration = Length(duration);
    tween->begin = std::move(begin);
    AddOwner(*tween, object);
    return Runner().Start(std::move(tween));
}

Tween Tweens::Join(std::vector<Tween> parts)
{
    auto sequence = std::make_shared<TweenState>();
    for (const Tween& part : parts) {
        if (const auto& state = part.State()) {
            state->isJoined = true;
            // The waits count too: parts of 0.4 s and of 0.3 s with a wait of 0.2 s make 0.5 s.
            sequence->duration = std::max(sequence->duration, state->duration + state->interval);
            sequence->parts.push_back(state);
        }
    }
    return Runner().Start(std::move(sequence));
}

void Tweens::Kill(Ref<const Object> target)
{
    if (!target) {
        return;
    }
    const auto matches = [&](const TweenState& tween) { return tween.target == target; };
    const Object* object = &*target;
    const auto* behaviour = dynamic_cast<const Behaviour*>(object);
    if (const Node* node = behaviour ? &behaviour->GetNode() : dynamic_cast<const Node*>(object)) {
        Runner().KillOn(std::span(&node, 1), matches);
    } else {
        // Without a node there is no index to ask, so all tweens are looked through.
        Runner().KillIf(matches);
    }
}

void Tweens::KillBelow(const Node& root)
{
    TweenRunner& runner = Runner();
    if (!runner.HasAnyOnNodes()) {
        return;
    }
    std::vector<const Node*> nodes{&root};
    // The list grows while it is walked, level by level, hence the index. It is complete before
    // the first kill, whose resumed tasks might change the tree.
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const auto& child : nodes[i]->ChildList()) {
            nodes.push_back(child.get());
        }
    }
    runner.KillOn(nodes, [](const TweenState&) { return true; });
}

} // namespace Vantor
