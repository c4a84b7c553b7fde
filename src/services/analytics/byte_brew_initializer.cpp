/*
 * Starts the event analytics from one behaviour, and from another runs a timed trial: a count, the
 * start, a second count, then sample numbers and a progression pair.
 */
#include "services/analytics/byte_brew_initializer.h"

#include <fmt/core.h>

#include "base/fields.h"
#include "engine/time.h"
#include "engine/widgets/text.h"
#include "services/analytics/event_analytics.h"

namespace Velmora {

// The tracking answer leads here as well, so Start can be called twice, which the service's
// interface allows.
void ByteBrewInitializer::OnStart() { Provider<AEventAnalytics>()->Start(); }

void ByteBrewTester::Describe(Fields& fields) { fields("isInitializedText", isInitializedText); }

Routine ByteBrewTester::TestIE() {
    const Ref<AEventAnalytics> analytics = Provider<AEventAnalytics>();
    co_await CountUpIE("Init in:  ");
    analytics->Start();
    // IsStarted is read once, while the caption is built, so the text keeps that answer for the
    // whole count.
    co_await CountUpIE(fmt::format("{}\nSend event in:  ", analytics->IsStarted()));

    for (int value : {0, 1, 2, 0, 1, 2}) analytics->SendNumber("MyEvent", value);
    analytics->SendProgression(ProgressionStep::Started, "MyTestEnvironment", "MyStage", Time::Elapsed());
    co_await WaitSeconds(3);
    analytics->SendProgression(ProgressionStep::Completed, "MyTestEnvironment", "MyStage", Time::Elapsed());
}

Routine ByteBrewTester::CountUpIE(std::string caption) {
    for (float seconds = 0; seconds < 5; seconds += Time::DeltaTime()) {
        isInitializedText->SetText(fmt::format("{}{:.1f}", caption, seconds));
        co_await NextFrame();
    }
}

}  // namespace Velmora
