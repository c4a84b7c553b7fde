// A curve through Hermite keys, clamped outside their range. Content writes it as a list of keys, each
// [time, value], which is flat there, or [time, value, inTangent, outTangent].
#pragma once

#include <vector>

namespace Velmora {

class Fields;

struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        void Describe(Fields& fields);
    };

    /// In order of time.
    std::vector<Key> keys;

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    void Describe(Fields& fields);
};

}  // namespace Velmora
