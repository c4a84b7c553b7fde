/*
 * Advances a controller's layers and poses the object's hierarchy, sleeping while every layer is
 * settled. The playing state is made on first need and refers to the controller; setters and state
 * changes call Wake first, which catches up on the time slept before anything changes. Advance
 * then takes transitions, moves the layers on, clears used triggers, poses the objects and sends
 * events, in that order. Parameters live outside the playing state, so they survive Rebind and
 * deactivation.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "base/log.h"
#include "engine/animation/animation_module.h"
#include "engine/animation/layer_playback.h"
#include "engine/render/camera.h"
#include "engine/time.h"

namespace Velmora {

struct Animator::Playback {
    Playback(SceneObject& root, const AnimatorController& controller) : controller(controller), pose(root, controller) {
        Restart();
    }
    void Restart() { layers = std::vector<LayerPlayback>(controller.Layers().begin(), controller.Layers().end()); }

    const AnimatorController& controller;
    AnimatorPose pose;
    std::vector<LayerPlayback> layers;
};

void Animator::Describe(Fields& fields) {
    fields("controller", controller)("speed", speed)("useUnscaledTime", useUnscaledTime);
    fields("posesOutOfSight", posesOutOfSight);
}

// Makes the parameter on first use, with the controller's starting value or 0. The reference lasts
// only until another parameter is added, as the vector may then move.
Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found != parameters.end()) return *found;
    const float starting = GetFloat(name);
    return parameters.emplace_back(Parameter{std::string(name), starting});
}

void Animator::SetFloat(std::string_view name, float value) {
    Parameter& parameter = ParameterNamed(name);
    // An unchanged value returns before Wake, so setting the same value in every frame does not
    // keep a settled animator awake. Infinities and NaN are ignored.
    if (parameter.value == value || !std::isfinite(value)) return;
    // Waking comes before the change, so the time slept is played with the old value.
    Wake();
    parameter.value = value;
}

void Animator::SetTrigger(std::string_view name) {
    ParameterNamed(name).isTrigger = true;
    SetFloat(name, 1);
}

// Looks without adding, unlike ParameterNamed: the value set here, else the controller's starting
// value, else 0.
float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found != parameters.end()) return found->value;
    const float* starting = controller ? controller->parameters.Find(name) : nullptr;
    return starting ? *starting : 0;
}

Animator::Playback* Animator::Playing() {
    if (!playback && controller) {
        playback = std::make_shared<Playback>(Self(), *controller);
        // Transitions know parameters by their place in the controller's list.
        for (size_t index = 0; index < controller->parameters.size(); ++index) {
            Parameter& parameter = ParameterNamed(controller->parameters[index].first);
            // Values set before there was a playback lie in order of first use. With [b] here and
            // [a, b] in the controller, a is appended, giving [b, a], and the swap makes [a, b].
            // Names that the controller lacks end up behind its own, so the indices stored in
            // transitions fit this list.
            std::swap(parameter, parameters[index]);
        }
    }
    return playback.get();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Enter(state, layer, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) { Enter(state, layer, {}, seconds); }

// Only the first matching layer is touched, even when the state already runs there and nothing has
// to be done. A layer number outside the range matches none.
void Animator::Enter(std::string_view state, int layer, std::optional<float> normalizedTime, float fadeSeconds) {
    if (!Self().IsActiveInHierarchy() || !Playing()) return;
    for (int index = 0; index < std::ssize(playback->layers); ++index) {
        LayerPlayback& playing = playback->layers[index];
        const int found = layer == anyLayer || layer == index ? playing.Layer().IndexOf(state) : -1;
        if (found < 0) continue;
        if (normalizedTime || found != playing.StateIndex()) {
            // The old state first plays the time it slept through; only then may the new one
            // replace it.
            Wake();
            playing.Enter(found, normalizedTime.value_or(0), fadeSeconds, playback->pose);
            isPosed = false;
        }
        return;
    }
}

bool Animator::HasState(std::string_view state) const {
    const auto holds = [state](const AnimatorLayer& layer) { return layer.IndexOf(state) >= 0; };
    return controller && std::ranges::any_of(controller->Layers(), holds);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!playback || layer < 0 || layer >= std::ssize(playback->layers)) return {};
    // A sleeping layer's own time stands still, so the time slept is handed over for the answer.
    return playback->layers[layer].Info(parameters, SecondsAsleep());
}

float Animator::StateLength(std::string_view state) const {
    if (!controller) return 0;
    for (const AnimatorLayer& layer : controller->Layers())
        if (const AnimatorState* found = layer.states.Find(state)) return found->motions.front().clip->length;
    return 0;
}

void Animator::Rebind() {
    // Nothing has been added to the pose since its last commit, so this commit puts the rest
    // values back. It must happen before a new playback is made, which would otherwise take
    // animated values for rest values. The member is emptied first, so hooks run by the commit do
    // not find the old playback.
    if (const std::shared_ptr<Playback> ended = std::exchange(playback, nullptr)) ended->pose.Commit();
    asleepSince.reset();
    if (IsActiveAndEnabled()) OnEnabled();
}

void Animator::OnEnabled() {
    // Must precede Wake, which does nothing without a playback.
    Playing();
    isPosed = false;
    Wake();
}

// Restarting here rather than when enabled keeps what an earlier behaviour of the same activation asks to be played.
void Animator::OnDisabled() {
    // Disabling only this behaviour, on an object that stays active, keeps the layers where they
    // are.
    if (playback && !Self().IsActiveInHierarchy()) playback->Restart();
    isAwake = false;
    asleepSince.reset();
}

// Measured on the chosen clock and scaled by speed; 0 while no sleep is noted.
double Animator::SecondsAsleep() const {
    return asleepSince ? ((useUnscaledTime ? Time::UnscaledElapsed() : Time::Elapsed()) - *asleepSince) * speed : 0;
}

void Animator::Wake() {
    if (isAwake || !playback || !IsActiveAndEnabled()) return;
    if (asleepSince) {
        // This frame's share is added when the frame is played.
        const double missed =
            SecondsAsleep() - (useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed;
        std::vector<const AnimationEvent*> none;
        // Waking in the same frame as falling asleep gives a negative time, hence the floor of 0.
        // Events met while catching up are collected in a list that is never sent.
        for (LayerPlayback& layer : playback->layers) layer.Advance(std::max(missed, 0.0), parameters, none);
        asleepSince.reset();
    }
    isAwake = true;
    // The flag keeps an animator that sleeps and wakes again from being added twice.
    if (!std::exchange(isListed, true)) Engine::Get<AnimationModule>().Add(this);
}

void Animator::Advance() {
    if (!playback) {
        isAwake = false;
        return;
    }
    const double seconds = (useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed;
    std::vector<int> usedTriggers;
    std::vector<const AnimationEvent*> events;
    // Played backwards, an animator is never put to sleep.
    bool isSettled = speed >= 0;
    for (LayerPlayback& layer : playback->layers) {
        layer.TakeTransition(parameters, playback->pose, usedTriggers);
        isSettled = isSettled && layer.IsSettled(parameters);
        layer.Advance(seconds, parameters, events);
    }
    // Cleared only after all layers had their turn, so one trigger can start transitions in
    // several layers. Writing the value directly avoids a needless Wake.
    for (int trigger : usedTriggers) parameters[trigger].value = 0;
    if (isSettled) {
        isAwake = false;
        // This frame's time is already played, so the sleep counts from now.
        asleepSince = useUnscaledTime ? Time::UnscaledElapsed() : Time::Elapsed();
    }

    Pose();
    // One that settles out of sight stays awake until it has been posed.
    if (isPoseHeld && !isAwake) {
        isAwake = true;
        asleepSince.reset();
    }
    // Sent after posing, so receivers find the objects as this frame shows them, unless the pose
    // is held.
    for (const AnimationEvent* event : events) Send(*event);
}

void Animator::Pose() {
    // Showing or hiding an object runs its hooks, which may do anything to this animator.
    const std::shared_ptr<Playback> playing = playback;
    if (!playing) return;
    isPosed = true;
    // A pose is worked out whole from the clips' times, so one left out costs nothing later.
    isPoseHeld = !posesOutOfSight && !Camera::MainSees(Self().Position(), outOfSightMargin);
    if (isPoseHeld) return;
    // Base layer first: each later layer is laid over the result of those before it.
    for (const LayerPlayback& layer : playing->layers) layer.AddTo(playing->pose, parameters);
    // The local pointer keeps the layers and the pose alive here, even when a hook calls Rebind
    // and empties the member.
    playing->pose.Commit();
}

void Animator::Send(const AnimationEvent& event) {
    // A receiver may disable this animator or change the list of behaviours, so both are checked
    // again before each step.
    for (size_t index = 0; IsActiveAndEnabled() && index < Self().Behaviours().size(); ++index)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(Self().Behaviours()[index].get()))
            Log::Guard([&] { receiver->OnAnimationEvent(event.name, event.text); });
}

}  // namespace Velmora
