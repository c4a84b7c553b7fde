/*
 * Mixes the values of all layers in slots and writes them to the objects in one go. Between two
 * commits, Add and FadeFrom mark the slots they drive; Commit writes those and gives back the rest
 * value of slots that have just been let go. Hold must run before new values are added, as it
 * reads what the last commit left.
 */
#include "engine/animation/animator_pose.h"

#include <utility>

namespace Velmora {

AnimatorPose::AnimatorPose(SceneObject& root, const AnimatorController& controller) {
    // Slots follow the order of the controller's properties, so a place in that list is also a
    // slot number.
    for (const PropertyPath& path : controller.Properties()) slots.push_back({AnimatedProperty(root, path)});
}

AnimatorPose::Slot* AnimatorPose::Drive(int property) {
    Slot& slot = slots[property];
    if (!slot.property.Exists()) return nullptr;
    if (!slot.isDriven) {
        // Rest is read only when the last commit did not drive the slot; otherwise the object
        // holds an animated value.
        if (!slot.wasDriven) slot.rest = slot.property.Read();
        slot.value = slot.other = slot.rest;
        slot.isDriven = true;
    }
    return &slot;
}

void AnimatorPose::ApplyMotion(const AnimatorState& state, int motion, double time, Vec4 Slot::* into) {
    const AnimationClip& clip = *state.motions[motion].clip;
    // At time 2.25, a looping clip of 2 seconds is read at 0.5 seconds; one that does not loop
    // stays at its end, 2.
    const float seconds = static_cast<float>(clip.loop ? time - std::floor(time) : std::min(time, 1.0)) * clip.length;
    for (size_t index = 0; index < clip.Tracks().size(); ++index)
        if (Slot* slot = Drive(state.trackProperties[motion][index]))
            slot->*into = clip.Tracks()[index].Apply(seconds, slot->*into, slot->rest, slot->property.IsStepped());
}

void AnimatorPose::Add(const AnimatorState& state, int motion, float nextWeight, double time) {
    if (nextWeight <= 0) return ApplyMotion(state, motion, time, &Slot::value);

    // Both motions must start from what the lower layers gave, so this is copied before the first
    // motion changes it.
    for (Slot& slot : slots) slot.other = slot.value;
    ApplyMotion(state, motion, time, &Slot::value);
    ApplyMotion(state, motion + 1, time, &Slot::other);
    for (Slot& slot : slots)
        if (slot.isDriven) slot.value = LerpUnclamped(slot.value, slot.other, nextWeight);
}

void AnimatorPose::FadeFrom(const std::vector<Held>& held, float progress) {
    // A held property that the new state does not drive is driven here too, so it fades out
    // instead of jumping.
    for (const Held& start : held)
        if (Slot* slot = Drive(start.property))
            slot->value = slot->property.Blend(start.value.value_or(slot->rest), slot->value, progress);
}

void AnimatorPose::Commit() {
    for (Slot& slot : slots) {
        // A slot let go since the last commit is written once more, with its rest value, and then
        // left alone.
        const bool isWritten = slot.isDriven || slot.wasDriven;
        slot.wasDriven = std::exchange(slot.isDriven, false);
        if (isWritten && slot.property.Exists()) slot.property.Write(slot.wasDriven ? slot.value : slot.rest);
    }
}

void AnimatorPose::Hold(const AnimatorState& state, std::vector<Held>& held) const {
    for (const std::vector<int>& properties : state.trackProperties)
        for (int property : properties)
            if (std::ranges::find(held, property, &Held::property) == held.end()) held.push_back({property});
    // Entries from an unfinished fade are refreshed as well, so a new fade starts from what is
    // showing.
    for (Held& start : held) {
        const Slot& slot = slots[start.property];
        start.value = slot.wasDriven ? std::optional(slot.value) : std::nullopt;
    }
}

}  // namespace Velmora
