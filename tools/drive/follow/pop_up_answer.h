// How a newcomer answers a pop-up: he presses its most prominent button, the largest of those that the panel shows,
// but spends nothing that the quest does not ask for and takes up no offer to watch an ad.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widgets.h"

namespace Velmora {

/// Null while no pop-up is up: a panel is known by a way out of it, a close, an OK or a take, and then only its own
/// buttons are weighed. A purchase is a button that shows a coin or token and a bare amount, or a sum of money.
std::optional<VisibleButton> ButtonToPress(const VisibleWidgets& screen, const std::string& quest);

}  // namespace Velmora
