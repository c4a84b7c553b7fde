/*
 * Turns authored tracks into playable ones and can pose an object from them directly. `OnLoaded`
 * has to run before `Sample`, which reads only the built `tracks`.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/animation/animated_property.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

void AnimationClip::Describe(Fields& fields) {
    fields("tracks", authoredTracks)("length", length)("loop", loop)("relative", relative)("events", events);
}

// A controller calls this too, since it may be finished before its clips; a second call changes nothing.
void AnimationClip::OnLoaded() {
    // Rebuilt from the authored data rather than appended to, so a second call gives the same
    // tracks.
    std::vector<AnimationTrack> read;
    for (const auto& [name, keys] : authoredTracks) read.emplace_back(name, keys, relative);
    tracks = std::move(read);
    // The length below relies on this order, taking the last event as the latest.
    std::ranges::sort(events, {}, &AnimationEvent::time);

    if (length <= 0) {
        length = events.empty() ? 0 : events.back().time;
        for (const AnimationTrack& track : tracks) length = std::max(length, track.EndTime());
    }
    for (const AnimationEvent& event : events)
        if (event.time < 0 || event.time > length)
            throw std::runtime_error(fmt::format("the event \"{}\" lies outside its clip", event.name));
    // Needs the final length, since a loop is smoothed across its seam only when the last key lies
    // exactly there; 0 stands for no loop.
    for (AnimationTrack& track : tracks) track.Smooth(loop ? length : 0);
}

void AnimationClip::Sample(Ref<SceneObject> root, float seconds) const {
    if (loop && length > 0) seconds = Repeat(seconds, length);
    for (const AnimationTrack& track : tracks) {
        // Bound anew for each track on every call, so the clip itself keeps no reference to the
        // object.
        const AnimatedProperty property(*root, track.property);
        if (property.Exists() && !track.isRelative)
            property.Write(track.Apply(seconds, property.Read(), {}, property.IsStepped()));
    }
}

}  // namespace Velmora
