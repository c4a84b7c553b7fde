/*
 * Rotates the slides by a counter that is kept while the banner is disabled, so the sequence
 * continues afterwards.
 */
#include "services/local/local_ad_banner.h"

#include "base/fields.h"
#include "engine/time.h"

namespace Velmora {

void LocalAdBanner::Describe(Fields& fields) { fields("slides", slides)("secondsEach", secondsEach); }

void LocalAdBanner::OnEnabled() { ShowNext(); }

void LocalAdBanner::Update() {
    secondsShown += Time::UnscaledDeltaTime();
    if (secondsShown >= secondsEach) ShowNext();
}

void LocalAdBanner::ShowNext() {
    secondsShown = 0;
    if (slides.empty()) return;
    // With three slides, a count of 4 activates index 1 and turns the others off.
    for (size_t index = 0; index < slides.size(); ++index) slides[index]->SetActive(index == shown % slides.size());
    ++shown;
}

}  // namespace Velmora
