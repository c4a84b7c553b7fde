/*
 * Turns a controller as written into a form that can be played without looking up names. Loading
 * copies the base and upper layers into one list, then links each layer: first its states with
 * their clips and parameters, then the transitions between them. On the way it gathers shared
 * lists of parameters, clips and properties, and states and transitions keep places in these. The
 * lists only grow at the end, so a place once given stays right.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/animation/text_pieces.h"

namespace Velmora {
namespace {

// Gives the place of an equal entry, or appends the value. Two clips that drive the same property
// therefore share one place.
template <class T>
int PlaceInList(std::vector<T>& list, const T& value) {
    const size_t index = std::find(list.begin(), list.end(), value) - list.begin();
    if (index == list.size()) list.push_back(value);
    return static_cast<int>(index);
}

int RequireState(const AnimatorLayer& layer, std::string_view name) {
    const int index = layer.IndexOf(name);
    if (index < 0) throw std::runtime_error(fmt::format("there is no state \"{}\" in the layer", name));
    return index;
}

}  // namespace

void AnimatorState::Describe(Fields& fields) {
    fields("clip", clip)("to", to)("speed", speed)("speedParameter", speedParameter);
    fields("blendParameter", blendParameter)("blend", motions);
    // Passing the same fields on lets a state hold its clip's tracks and settings directly, beside
    // its own.
    ownClip->Describe(fields);
}

void AnimatorLayer::Describe(Fields& fields) { fields("states", states)("start", start)("any", any)("fade", fade); }

int AnimatorLayer::IndexOf(std::string_view state) const {
    for (size_t index = 0; index < states.size(); ++index)
        if (states[index].first == state) return static_cast<int>(index);
    return -1;
}

void AnimatorController::Describe(Fields& fields) {
    baseLayer.Describe(fields);
    fields("parameters", parameters)("layers", upperLayers);
}

void AnimatorController::OnLoaded() {
    // The copies are linked and the authored layers stay as they were read. The base layer goes in
    // front, so it has index 0.
    layers = upperLayers;
    layers.insert(layers.begin(), baseLayer);
    for (AnimatorLayer& layer : layers) {
        if (layer.states.empty()) throw std::runtime_error("a layer needs a state");
        // Without a named start, the index stays 0, the first state.
        if (!layer.start.empty()) layer.startIndex = RequireState(layer, layer.start);
        for (auto& [name, state] : layer.states) {
            try {
                LinkState(name, state);
            } catch (const std::runtime_error& mistake) {
                throw std::runtime_error(fmt::format("state \"{}\": {}", name, mistake.what()));
            }
        }
        for (auto& [name, state] : layer.states) state.transitions = ReadTransitions(layer, state.to);
        layer.anyTransitions = ReadTransitions(layer, layer.any);
    }
}

void AnimatorController::LinkState(const std::string& name, AnimatorState& state) {
    if (!state.speedParameter.empty()) {
        // An unlisted speed parameter has to begin at 1; ParameterIndex alone would add it with 0.
        if (!parameters.Find(state.speedParameter)) parameters.emplace_back(state.speedParameter, 1.0f);
        state.speedIndex = ParameterIndex(state.speedParameter);
    }
    if (!state.blendParameter.empty()) state.blendIndex = ParameterIndex(state.blendParameter);
    // Throws when just one of the two is given.
    if (state.motions.empty() != state.blendParameter.empty())
        throw std::runtime_error("blend and blendParameter go together");

    state.ownClip->assetName = name;
    state.ownClip->OnLoaded();
    const AnimationClip& own = *state.ownClip;
    // A state that names or blends clips does not play its own, so anything written there would be
    // lost silently. It is refused instead.
    if ((state.clip || !state.motions.empty()) && (own.loop || !own.events.empty() || !own.Tracks().empty()))
        throw std::runtime_error("tracks, events and loop belong in the clips that the state names");
    // From here on a single clip is a blend of one, so players need no separate case and the list
    // is never empty.
    if (state.motions.empty()) state.motions.push_back({0, state.clip ? state.clip : state.ownClip.get()});
    // Has to come before the loop below, which fills the track places by motion index; sorting
    // later would pair clips with the wrong places.
    std::ranges::sort(state.motions, {}, &AnimatorState::Motion::threshold);
    for (const AnimatorState::Motion& motion : state.motions) {
        if (!motion.clip) throw std::runtime_error("a blend lacks a clip");
        motion.clip->OnLoaded();
        // A clip with neither length nor tracks, such as that of an empty state, is left out of
        // the list but still plays as a motion.
        if (motion.clip->length > 0 || !motion.clip->Tracks().empty()) PlaceInList(clips, motion.clip);
        std::vector<int>& places = state.trackProperties.emplace_back();
        for (const AnimationTrack& track : motion.clip->Tracks())
            places.push_back(PlaceInList(properties, track.property));
    }
}

std::vector<AnimatorTransition> AnimatorController::ReadTransitions(const AnimatorLayer& layer,
                                                                    const Named<std::string>& texts) {
    std::vector<AnimatorTransition> transitions;
    for (const auto& [target, text] : texts) {
        // Alternatives parted by "|" become separate transitions to the same target, in written
        // order, each with its own conditions, exit time and fade.
        for (std::string_view alternative : TextPieces(text, "|")) {
            // The layer's fade goes in first, so that a fade in the text can replace it.
            transitions.push_back({.target = RequireState(layer, target), .fade = layer.fade});
            transitions.back().Read(alternative, [this](std::string_view name) { return ParameterIndex(name); });
        }
    }
    return transitions;
}

// A name not seen before is added with 0. Animator::Playing later sorts its own parameters into
// this same order.
int AnimatorController::ParameterIndex(std::string_view name) {
    const size_t index =
        std::ranges::find(parameters, name, &std::pair<std::string, float>::first) - parameters.begin();
    if (index == parameters.size()) parameters.emplace_back(name, 0.0f);
    return static_cast<int>(index);
}

}  // namespace Velmora
