/*
 * Loads clips from JSON and evaluates their tracks at a share of the clip's length. Loading throws
 * on data that the evaluation could not handle, so At can rely on keys that exist and are in
 * order.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Core/Fields.h"

namespace Vantor {

void ClipTrack::Key::Load(const Fields& fields)
{
    fields.Read("time", time);
    fields.Read("value", value);
    fields.Read("ease", ease);
}

void ClipTrack::Wave::Load(const Fields& fields)
{
    fields.Read("amplitude", amplitude);
    fields.Read("cycles", cycles);
    fields.Read("delay", delay);
    fields.Read("hops", hops);
}

void ClipTrack::Load(const Fields& fields)
{
    fields.Read("target", target);
    fields.Read("channel", channel);
    fields.Read("keys", keys);
    fields.Read("wave", wave);
    fields.Read("pictures", pictures);
    if (channel < ClipChannel::X || channel > ClipChannel::Picture) {
        throw FormatError("There is no channel " + EnumName(channel));
    }
    // At dereferences a key without checking for an empty list, and its binary search needs sorted
    // times.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
        throw FormatError("A track needs keys, in the order of their times");
    }
}

float ClipTrack::At(float share) const
{
    // Finds the first key later than `share`. Before the first key its value holds, and after the
    // last key that one's. Of two keys with the same time the second counts, which makes a jump,
    // and the division below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, share, {}, &Key::time);
    const Key& last = next == keys.begin() ? *next : next[-1];
    float value = last.value;
    if (next != keys.begin() && next != keys.end()) {
        // With linear keys of 0 at time 0 and 10 at time 0.5, a share of 0.25 gives 0 + 10 * (0.25
        // / 0.5) = 5.
        value += (next->value - last.value) * Eased(next->ease, (share - last.time) / (next->time - last.time));
    }
    if (wave) {
        const float turns = share * wave->cycles - wave->delay;
        // A cycle is a full sine, up and down, or with `hops` a single arch that stays on one
        // side. With 2 cycles and no delay, share 0.125 is a quarter turn, where the sine reaches
        // the full amplitude.
        value += wave->amplitude * (wave->hops ? std::abs(std::sin(kPi * turns)) : std::sin(2 * kPi * turns));
    }
    return value;
}

const std::string* ClipTrack::PictureOf(float value) const
{
    const int index = RoundToInt(value);
    // Both -1 and an index past the end give null, the authored picture.
    return index >= 0 && index < std::ssize(pictures) ? &pictures[index] : nullptr;
}

void Clip::Event::Load(const Fields& fields)
{
    fields.Read("time", time);
    fields.Read("name", name);
}

void Clip::Load(const Fields& fields)
{
    constexpr float kShortest = 0.001f; // a loop without length would never finish a frame
    fields.Read("name", name);
    fields.Read("length", length);
    fields.Read("loop", loops);
    fields.Read("tracks", tracks);
    fields.Read("events", events);
    if (length < kShortest) {
        throw FormatError("The clip \"" + name + "\" has no length");
    }
    // ClipPlayer walks the events in order of time. The stable sort keeps those with equal times
    // as they were authored.
    std::ranges::stable_sort(events, {}, &Event::time);
}

std::shared_ptr<const ClipSet> ClipSet::Load(const std::string& path)
{
    std::vector<Clip> clips;
    ReadJsonAsset(path, clips);
    auto set = std::make_shared<ClipSet>();
    for (Clip& clip : clips) {
        set->clips.push_back(std::make_shared<Clip>(std::move(clip)));
    }
    return set;
}

ClipPtr ClipSet::Find(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : *found;
}

} // namespace Vantor
