// The base of canvases that systems bind to. A canvas holds no game rules: it shows what it is given and reports
// clicks.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class AGameCanvas : public Behaviour {};

}  // namespace Velmora
