// Thirteen easing curves. Each maps a time between two instants to a value between two ends, and holds the ends
// outside that span. The names without In or Out ease both ways.
#pragma once

#include <functional>

namespace Velmora::EaseUtility {

// clang-format off
enum class EaseType {
    Linear, Sine, SineIn, SineOut, Quad, QuadIn, QuadOut, Elastic, ElasticIn, ElasticOut, Bounce, BounceIn, BounceOut
};
// clang-format on

struct EaseParameter {
    float timeStart, valueStart, timeEnd, valueEnd, timeNow;
};

/// One curve as a function, of a parameter or of its five numbers.
struct Evaluator {
    EaseType type;

    float operator()(EaseParameter parameter) const;
    float operator()(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow) const {
        return (*this)({timeStart, valueStart, timeEnd, valueEnd, timeNow});
    }
};

inline constexpr Evaluator LinearEvaluate{EaseType::Linear};
inline constexpr Evaluator SineEvaluate{EaseType::Sine}, InOutSineEvaluate = SineEvaluate;
inline constexpr Evaluator SineInEvaluate{EaseType::SineIn}, InSineEvaluate = SineInEvaluate;
inline constexpr Evaluator SineOutEvaluate{EaseType::SineOut}, OutSineEvaluate = SineOutEvaluate;
inline constexpr Evaluator QuadEvaluate{EaseType::Quad}, InOutQuadEvaluate = QuadEvaluate;
inline constexpr Evaluator QuadInEvaluate{EaseType::QuadIn}, InQuadEvaluate = QuadInEvaluate;
inline constexpr Evaluator QuadOutEvaluate{EaseType::QuadOut}, OutQuadEvaluate = QuadOutEvaluate;
inline constexpr Evaluator ElasticEvaluate{EaseType::Elastic}, InOutElasticEvaluate = ElasticEvaluate;
inline constexpr Evaluator ElasticInEvaluate{EaseType::ElasticIn}, InElasticEvaluate = ElasticInEvaluate;
inline constexpr Evaluator ElasticOutEvaluate{EaseType::ElasticOut}, OutElasticEvaluate = ElasticOutEvaluate;
inline constexpr Evaluator BounceEvaluate{EaseType::Bounce}, InOutBounceEvaluate = BounceEvaluate;
inline constexpr Evaluator BounceInEvaluate{EaseType::BounceIn}, InBounceEvaluate = BounceInEvaluate;
inline constexpr Evaluator BounceOutEvaluate{EaseType::BounceOut}, OutBounceEvaluate = BounceOutEvaluate;

/// A curve that remembers its span and its ends.
struct Ease {
    float timeStart, valueStart, timeEnd, valueEnd;
    std::function<float(EaseParameter)> OnEvaluate;

    Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, std::function<float(EaseParameter)> curve);
    Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, EaseType easeType);

    float Evaluate(float time) const { return OnEvaluate({timeStart, valueStart, timeEnd, valueEnd, time}); }

    /// Makes eases of one type: `Ease::OutQuad(0, from, duration, to)`.
    struct Factory {
        EaseType type;
        Ease operator()(float timeStart, float valueStart, float timeEnd, float valueEnd) const;
    };
    static constexpr Factory Linear{EaseType::Linear};
    static constexpr Factory InOutSine{EaseType::Sine}, InSine{EaseType::SineIn}, OutSine{EaseType::SineOut};
    static constexpr Factory InOutQuad{EaseType::Quad}, InQuad{EaseType::QuadIn}, OutQuad{EaseType::QuadOut};
    static constexpr Factory InOutElastic{EaseType::Elastic}, InElastic{EaseType::ElasticIn};
    static constexpr Factory OutElastic{EaseType::ElasticOut};
    static constexpr Factory InOutBounce{EaseType::Bounce}, InBounce{EaseType::BounceIn},
        OutBounce{EaseType::BounceOut};
};

}  // namespace Velmora::EaseUtility
