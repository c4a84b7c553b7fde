// One way out of an animator state, read from a short text such as "!boo_show, exit, fade 0.1".
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora {

struct AnimatorTransition {
    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        int parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;

        bool Holds(float value) const;
    };

    int target = 0;
    std::vector<Condition> conditions;
    /// The normalised time that the state must have reached.
    std::optional<float> exitTime;
    float fade = 0;

    /// Adds the terms of `text`. Throws for one that makes no sense.
    void Read(std::string_view text, const std::function<int(std::string_view)>& parameterIndex);
};

}  // namespace Velmora
