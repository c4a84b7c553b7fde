/*
 * Runs the state machine of one layer. TakeTransition looks for a way out of the current state and
 * goes through Enter, which resets the clock and starts a fade; Advance moves the clock and
 * gathers the events it passed; AddTo writes the result into a pose. All of them get clip, length
 * and rate from MixOf, which keeps its last answer. The span from previousTime to time is that of
 * the last Advance, and both events and the exits of loops are judged by it.
 */
#include "engine/animation/layer_playback.h"

namespace Velmora {
namespace {

/// What a clip of no length is taken to last, so that its state is over after a frame.
constexpr float shortestPass = 0.01f;

}  // namespace

// The result refers to the kept mix, so a later call with other inputs changes it in place. The
// kept inputs start with state -1, which no real state equals, so the first call works the mix
// out.
const LayerPlayback::Mix& LayerPlayback::MixOf(const Parameters& parameters) const {
    const AnimatorState& state = State();
    const MixInputs inputs{.state = stateIndex,
                           .blend = state.blendIndex >= 0 ? parameters[state.blendIndex].value : 0,
                           .speed = state.speedIndex >= 0 ? parameters[state.speedIndex].value : 1};
    if (inputs != mixInputs) {
        mix = WorkOutMix(inputs);
        mixInputs = inputs;
    }
    return mix;
}

LayerPlayback::Mix LayerPlayback::WorkOutMix(const MixInputs& inputs) const {
    const AnimatorState& state = State();
    const std::vector<AnimatorState::Motion>& motions = state.motions;
    Mix worked;
    size_t next = 0;
    if (state.blendIndex >= 0) {
        // Thresholds must ascend, and a state needs at least one motion. With thresholds 0, 1 and
        // 3 and a blend of 2 this stops at motion 1, and the next is motion 2. Below the first
        // threshold it stays at motion 0.
        while (worked.motion + 1 < std::ssize(motions) && motions[worked.motion + 1].threshold <= inputs.blend)
            ++worked.motion;
        next = std::min<size_t>(worked.motion + 1, motions.size() - 1);
        worked.nextWeight = InverseLerp(motions[worked.motion].threshold, motions[next].threshold, inputs.blend);
    }
    worked.leading = motions[worked.nextWeight > 0.5f ? next : worked.motion].clip.Get();
    worked.length = Lerp(motions[worked.motion].clip->length, motions[next].clip->length, worked.nextWeight);
    const float speed = state.speed * inputs.speed;
    // A clip of 2 seconds at speed 1 runs 0.5 passes a second. One of no length runs 100, while
    // the length that is reported stays 0.
    worked.rate = static_cast<double>(speed) / std::max(worked.length, shortestPass);
    return worked;
}

// Carries the time on at the present rate, past 1 if need be, and foresees no transition.
AnimatorStateInfo LayerPlayback::Info(const Parameters& parameters, double laterSeconds) const {
    const Mix& mixed = MixOf(parameters);
    return {layer->states[stateIndex].first, static_cast<float>(time + laterSeconds * mixed.rate), mixed.length};
}

void LayerPlayback::Enter(int state, float normalizedTime, float fade, const AnimatorPose& pose) {
    if (fade > 0) {
        // Both states are held before stateIndex changes, since State() must still give the one
        // that is being left.
        pose.Hold(State(), fadeStart);
        pose.Hold(layer->states[state].second, fadeStart);
    } else {
        fadeStart.clear();
    }
    fadeSeconds = fade;
    fadeElapsed = 0;
    stateIndex = state;
    // With both times equal the first Advance starts its span right here, and isJustEntered lets
    // it count an event that lies exactly on the start.
    time = previousTime = normalizedTime;
    isJustEntered = true;
}

// Conditions must all hold; a transition with neither conditions nor an exit time is due at once.
bool LayerPlayback::IsDue(const AnimatorTransition& transition, const Parameters& parameters) const {
    for (const AnimatorTransition::Condition& condition : transition.conditions)
        if (!condition.Holds(parameters[condition.parameter].value)) return false;
    if (!transition.exitTime) return true;

    const double exit = *transition.exitTime;
    if (time < exit) return false;
    // A loop offers its exit once in each pass.
    const AnimationClip& clip = *MixOf(parameters).leading;
    // An exit above 1 counts whole passes and stays due once reached. For a loop with exit 0.75,
    // going from 1.7 to 1.8 lifts the floor from 0 to 1 and is due; going on to 1.9 is not, and
    // the next chance comes at 2.75.
    return exit > 1 || !clip.loop || clip.length <= 0 || std::floor(time - exit) > std::floor(previousTime - exit);
}

void LayerPlayback::TakeTransition(const Parameters& parameters, const AnimatorPose& pose,
                                   std::vector<int>& usedTriggers) {
    // Transitions from any state go first, so they win over the state's own.
    for (const std::vector<AnimatorTransition>* transitions : {&layer->anyTransitions, &State().transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            if (!IsDue(transition, parameters)) continue;
            const size_t usedBefore = usedTriggers.size();
            for (const AnimatorTransition::Condition& condition : transition.conditions)
                if (parameters[condition.parameter].isTrigger) usedTriggers.push_back(condition.parameter);

            // A lasting condition would otherwise restart its state in every frame.
            const bool isAlreadyThere = transitions == &layer->anyTransitions && transition.target == stateIndex;
            // A trigger may restart the current state, because it is used up by doing so. A
            // skipped transition has added no triggers, so the list needs no undoing.
            if (isAlreadyThere && usedTriggers.size() == usedBefore) continue;
            return Enter(transition.target, 0, transition.fade, pose);
        }
    }
}

bool LayerPlayback::IsSettled(const Parameters& parameters) const {
    // A state just entered may still have events on its first instant, and a negative rate would
    // bring the time back below 1.
    if (isJustEntered || time < 1 || !fadeStart.empty() || MixOf(parameters).rate < 0) return false;
    // An empty optional compares as less than any number, so a transition without an exit time
    // never counts as ahead. Such a one waits for a parameter, not for time.
    const auto isAhead = [this](const AnimatorTransition& transition) { return transition.exitTime > time; };
    const auto loops = [](const AnimatorState::Motion& motion) { return motion.clip->loop && motion.clip->length > 0; };
    return std::ranges::none_of(State().motions, loops) && std::ranges::none_of(State().transitions, isAhead) &&
           std::ranges::none_of(layer->anyTransitions, isAhead);
}

void LayerPlayback::Advance(double seconds, const Parameters& parameters,
                            std::vector<const AnimationEvent*>& passedEvents) {
    const Mix& mixed = MixOf(parameters);
    previousTime = time;
    time += seconds * mixed.rate;
    // Must come before isJustEntered is cleared, or an event at the very start of a state would be
    // lost.
    CollectEvents(*mixed.leading, passedEvents);
    isJustEntered = false;

    // The fade goes forward even when the time runs backward.
    fadeElapsed += static_cast<float>(std::abs(seconds));
    if (fadeElapsed >= fadeSeconds) fadeStart.clear();
}

void LayerPlayback::CollectEvents(const AnimationClip& clip, std::vector<const AnimationEvent*>& passedEvents) const {
    if (clip.events.empty()) return;
    const bool loops = clip.loop && clip.length > 0;
    // A long step can cross several passes. From 0.9 to 2.3 in a loop, an event at 0.25 is found
    // at 1.25 and 2.25, so it is added twice.
    for (double pass = loops ? std::floor(previousTime) : 0; pass <= (loops ? time : 0); ++pass) {
        for (const AnimationEvent& event : clip.events) {
            const double at = pass + (clip.length > 0 ? event.time / clip.length : 0);
            // The span leaves out its start and takes in its end, so an event on the border of two
            // steps counts once.
            if (at <= time && (at > previousTime || (isJustEntered && at == previousTime)))
                passedEvents.push_back(&event);
        }
    }
}

void LayerPlayback::AddTo(AnimatorPose& pose, const Parameters& parameters) const {
    const Mix& mixed = MixOf(parameters);
    pose.Add(State(), mixed.motion, mixed.nextWeight, time);
    // Held values exist only when Enter was given a fade above 0, so this never divides by zero.
    if (!fadeStart.empty()) pose.FadeFrom(fadeStart, fadeElapsed / fadeSeconds);
}

}  // namespace Velmora
