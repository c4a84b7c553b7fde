// Plays a controller's states on its object and those below it, after the frame's updates and before the late ones.
// Parameters and states go by name; a name that the controller does not know does nothing. Parameters can be set at
// any time and outlast deactivation. Activating the object restarts the default states.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class AnimatorController;
struct AnimationEvent;

struct AnimatorStateInfo {
    std::string_view name;
    /// Passes of the clip so far: it grows past 1, whether or not the clip loops.
    float normalizedTime = 0;
    /// Seconds of one pass at speed 1.
    float length = 0;
};

class Animator : public Behaviour {
public:
    static constexpr int anyLayer = -1;

    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };

    /// Call `Rebind` after changing it on an active object.
    Ref<AnimatorController> controller;
    float speed = 1;
    bool useUnscaledTime = false;
    /// Off, nothing is posed while the main camera cannot see the object: the clips go on and send their events, and
    /// the pose is back as it should be once the camera sees it. For what moves only for the eye.
    bool posesOutOfSight = true;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Goes to a state at once, in the first layer that has it. A state that is running goes on unless a time is given.
    /// Does nothing on an inactive object.
    void Play(std::string_view state, int layer = anyLayer, std::optional<float> normalizedTime = {});
    /// As `Play`, but blends from the present pose over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = anyLayer);
    bool HasState(std::string_view state) const;
    /// During a cross-fade, the state that is being entered.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// Seconds of one pass of a state's clip; 0 when there is no such state.
    float StateLength(std::string_view state) const;
    /// Puts the rest pose back and looks for the tracks' targets again, for when objects below were replaced.
    void Rebind();

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimationModule;
    struct Playback;

    Playback* Playing();
    Parameter& ParameterNamed(std::string_view name);
    void Enter(std::string_view state, int layer, std::optional<float> normalizedTime, float fadeSeconds);
    void Wake();
    double SecondsAsleep() const;
    void Advance();
    void Pose();
    void Send(const AnimationEvent& event);

    std::vector<Parameter> parameters;
    std::shared_ptr<Playback> playback;
    /// An animator sleeps, at no cost, while nothing would change until it is told something.
    bool isAwake = false;
    bool isListed = false;
    bool isPosed = false;
    /// Left out of sight: the pose on the objects is not the clips' yet.
    bool isPoseHeld = false;
    std::optional<double> asleepSince;
};

}  // namespace Velmora
