// The keys of one property in a clip. Every value is held as four floats, whatever the property's type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace Velmora {

struct ContentValue;

/// Names a property of an object at or below an animator's.
struct PropertyPath {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    /// Empty for the animator's own object.
    std::string object;
    Kind kind = Kind::Position;
    std::string behaviour;
    std::string field;

    bool operator==(const PropertyPath&) const = default;
};

class AnimationTrack {
public:
    /// Throws for a name or keys that make no sense.
    AnimationTrack(std::string_view name, const ContentValue& authoredKeys, bool isClipRelative);

    PropertyPath property;
    bool isRelative = false;

    float EndTime() const { return keys.back().time; }
    /// Works out the slopes of the smooth keys. `loopLength` is 0 for a clip that does not loop.
    void Smooth(float loopLength);
    /// `value` with the axes that this track drives replaced. A stepped track holds each key until the next.
    /// Written here, as a pose asks it of every track in every frame.
    Vec4 Apply(float seconds, Vec4 value, Vec4 rest, bool isStepped) const {
        Vec4 keyed = Evaluate(seconds, isStepped);
        if (isRelative) keyed = property.kind == PropertyPath::Kind::Scale ? keyed * rest : keyed + rest;
        if (axis < 0) return keyed;
        value[axis] = keyed[axis];
        return value;
    }

private:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Vec4 slope{0};
        /// How the value gets here from the key before; null for a smooth curve.
        float (*ease)(float) = nullptr;
    };

    void ReadName(std::string_view name);
    void ReadKeys(const ContentValue& authored);
    Vec4 Evaluate(float seconds, bool isStepped) const;

    std::vector<Key> keys;
    /// The one axis that is driven, or -1 for all.
    int axis = -1;
};

}  // namespace Velmora
