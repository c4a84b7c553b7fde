// How a newcomer answers a pop-up: he presses its most prominent button, the largest of those that the panel shows,
// but spends nothing that the quest does not ask for and takes up no offer to watch an ad. A prompt over the world,
// such as one to mend what stands in his way, he presses so only once the lead has brought him as far as it goes.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widgets.h"

namespace Velmora {

/// Null while no pop-up is up: a panel is known by a way out of it, a close, an OK or a take, and then only its own
/// buttons are weighed. A purchase is a button that shows a coin or token and a bare amount, or a sum of money. What
/// covers most of the screen is the backdrop that a touch beside the panel lands on, not a button that one sees; and
/// the rows of a list are choices among which the panel's own button acts, weighed only when it has none.
std::optional<VisibleButton> ButtonToPress(const VisibleWidgets& screen, const std::string& quest);
/// The largest enabled button over the world that is neither such a purchase nor an ad; null when there is none.
std::optional<VisibleButton> PromptToPress(const VisibleWidgets& screen, const std::string& quest);

}  // namespace Velmora
