/*
 * Parses one authored track into a property path and time-ordered keys, then evaluates the curve
 * through them. The constructor reads the name and the keys, `Smooth` computes the slopes once the
 * clip's length is known, and `Evaluate` uses those slopes between keys that have no ease.
 * Mistakes in the text are thrown as exceptions that name the track.
 */
#include "engine/animation/animation_track.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/animation/eases.h"
#include "engine/animation/text_pieces.h"
#include "engine/assets/content_value.h"

namespace Velmora {
namespace {

using Kind = PropertyPath::Kind;
using Shape = ContentValue::Kind;

Kind KindNamed(std::string_view name) {
    if (name == "position") return Kind::Position;
    if (name == "rotation") return Kind::Rotation;
    if (name == "scale") return Kind::Scale;
    // An unknown word is no error here: it is taken for a field, and a wrong one only shows up
    // when the property is bound or the pieces are counted.
    return name == "active" ? Kind::Active : Kind::Field;
}

Vec4 ReadValue(const ContentValue& authored) {
    // A single number fills all four components, so a scale of 2 is uniform.
    if (authored.kind == Shape::Number) return Vec4{authored.number};
    if (authored.color) return {authored.color->r, authored.color->g, authored.color->b, authored.color->a};
    if (authored.kind == Shape::Text) throw std::runtime_error(fmt::format("\"{}\" is no colour", authored.text));
    if (authored.items.size() < 2 || authored.items.size() > 4) throw std::runtime_error("a vector has 2 to 4 numbers");

    // Components that are not written stay 1: [3, 5] becomes (3, 5, 1, 1).
    Vec4 value{1};
    int axis = 0;
    for (const ContentValue& item : authored.items) {
        if (item.kind != Shape::Number) throw std::runtime_error("a vector holds only numbers");
        value[axis++] = item.number;
    }
    return value;
}

/// The slope at a key between two stretches. It is flat at a turning point and never makes the curve overshoot.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope{0};
    for (int axis = 0; axis < 4; ++axis)
        if (const float product = before[axis] * after[axis]; product > 0)
            slope[axis] = 2 * product / (before[axis] + after[axis]);
    return slope;
}

}  // namespace

AnimationTrack::AnimationTrack(std::string_view name, const ContentValue& authoredKeys, bool isClipRelative) {
    try {
        ReadName(name);
        ReadKeys(authoredKeys);
    } catch (const std::runtime_error& mistake) {
        throw std::runtime_error(fmt::format("track \"{}\": {}", name, mistake.what()));
    }
    // Fields and the active flag do not follow the clip's setting; a `+` in the track's own name
    // has already been read.
    if (isClipRelative && property.kind != Kind::Field && property.kind != Kind::Active) isRelative = true;
}

void AnimationTrack::ReadName(std::string_view name) {
    isRelative = name.starts_with('+');
    std::vector<std::string_view> pieces = TextPieces(name.substr(isRelative ? 1 : 0), ".");

    const size_t letter = std::string_view("xyzwrgba").find(pieces.back());
    // A lone piece is never taken for an axis. In "+arm.position.x" the x is removed and leaves
    // "arm" and "position"; in "Light.color.a" the letter has index 7, and 7 % 4 gives axis 3.
    if (pieces.size() > 1 && pieces.back().size() == 1 && letter != std::string_view::npos) {
        axis = static_cast<int>(letter % 4);
        pieces.pop_back();
    }

    // Three pieces can only be object, behaviour and field, so "arm.Mover.position" names a field
    // even though its last word is a transform property.
    property.kind = pieces.size() > 2 ? Kind::Field : KindNamed(pieces.back());
    const size_t propertyPieces = property.kind == Kind::Field ? 2 : 1;
    if (pieces.size() < propertyPieces || pieces.size() > propertyPieces + 1)
        throw std::runtime_error("expected position, rotation, scale, active or Behaviour.field after the object");
    if (pieces.size() > propertyPieces) property.object = pieces.front();
    if (property.kind == Kind::Field) {
        property.behaviour = pieces[pieces.size() - 2];
        property.field = pieces.back();
    }
}

void AnimationTrack::ReadKeys(const ContentValue& authored) {
    // The last item decides, because a list of keys may open with the name of an ease. Anything
    // else is one constant value, kept as a single key that `Evaluate` returns at any time.
    if (authored.items.empty() || authored.items.back().kind != Shape::List) {
        keys.push_back({.value = ReadValue(authored)});
        return;
    }

    EaseFunction usualEase = nullptr;
    for (const ContentValue& item : authored.items) {
        if (item.kind == Shape::Text) {
            // Holds for the keys that follow, until the next bare name; a key's own third part
            // takes precedence. The ease shapes the stretch that arrives at its key, not the one
            // that leaves it.
            usualEase = EaseNamed(item.text);
            continue;
        }
        const std::vector<ContentValue>& parts = item.items;
        if (parts.size() < 2 || parts.size() > 3 || parts[0].kind != Shape::Number)
            throw std::runtime_error("a key is [time, value] or [time, value, ease]");
        // Equal times are allowed and make a jump.
        if (!keys.empty() && parts[0].number < keys.back().time) throw std::runtime_error("keys must be in time order");
        keys.push_back({.time = parts[0].number,
                        .value = ReadValue(parts[1]),
                        .ease = parts.size() == 3 ? EaseNamed(parts[2].text) : usualEase});
    }
}

void AnimationTrack::Smooth(float loopLength) {
    const auto slopeInto = [this](size_t index) {
        const float seconds = keys[index].time - keys[index - 1].time;
        // Change per second over the stretch that ends at this key. Two keys at the same time
        // count as flat, which avoids a division by zero.
        return seconds > 0 ? (keys[index].value - keys[index - 1].value) / seconds : Vec4{0};
    };
    for (size_t index = 1; index + 1 < keys.size(); ++index)
        keys[index].slope = SlopeBetween(slopeInto(index), slopeInto(index + 1));
    // When the keys span the whole loop, the first and last share one slope, made from the last
    // stretch and the first, so the motion runs on smoothly over the seam.
    if (keys.size() > 1 && keys.front().time == 0 && keys.back().time == loopLength)
        keys.front().slope = keys.back().slope = SlopeBetween(slopeInto(keys.size() - 1), slopeInto(1));
}

Vec4 AnimationTrack::Evaluate(float seconds, bool isStepped) const {
    // Finds the first key later than `seconds`, so of several keys at one time the last one
    // counts. Before the first key and after the last, the nearest value holds. `ReadKeys` leaves
    // at least one key, which the next line depends on.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end() || isStepped) return from.value;

    // Above 0, since `next` is later than `seconds` and `from` is not.
    const float span = next->time - from.time;
    const float t = (seconds - from.time) / span;
    if (next->ease) return LerpUnclamped(from.value, next->value, next->ease(t));
    // A cubic Hermite curve: a smoothstep between the values plus a term for the slopes that
    // vanishes at both keys. From 0 to 4 in 2 seconds with both slopes 2, t = 0.25 gives 0.625 +
    // 0.375 = 1, which is the straight line.
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

}  // namespace Velmora
