/*
 * Moves a fill amount or a counted text towards a target, one step per frame. Each routine reads
 * its starting value from the widget itself, and writes the exact target after the loop.
 */
#include "model/utility/lerp_utility.h"

#include <charconv>

#include "base/utility/string_utility.h"
#include "engine/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora::LerpUtility {

Routine LerpFillBar(Ref<Image> fillImage, float targetAmount, float duration) {
    const float initial = fillImage->fillAmount;
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // target.
    for (float time = 0; time < duration;) {
        fillImage->fillAmount = Lerp(initial, targetAmount, time / duration);
        time += Time::DeltaTime();
        co_await NextFrame();
    }
    fillImage->fillAmount = targetAmount;
}

Routine LerpIntText(Ref<Text> text, int targetAmount, int maxAmount, std::string separator, std::string suffix,
                    float duration) {
    // An empty separator would be found at position 0 and leave no number, so the whole text is
    // taken instead.
    const size_t numberEnd = separator.empty() ? std::string::npos : text->text.find(separator);
    const std::string shown = StringUtility::Trim(text->text.substr(0, numberEnd));
    int initial = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), initial);
    // The whole piece must parse: "3 coins" with an empty separator ends the routine here.
    if (error != std::errc{} || end != shown.data() + shown.size()) co_return;

    const std::string outOf = StringUtility::Trim(separator).empty() ? "" : separator + std::to_string(maxAmount);
    for (float time = 0; time < duration;) {
        const float value = Lerp(static_cast<float>(initial), static_cast<float>(targetAmount), time / duration);
        // Halfway from 3 to 10 is 6.5, which shows as 6.
        text->SetText(std::to_string(TruncateToInt(value)) + outOf);
        time += Time::DeltaTime();
        co_await NextFrame();
    }
    text->SetText(std::to_string(targetAmount) + outOf + suffix);
}

}  // namespace Velmora::LerpUtility
