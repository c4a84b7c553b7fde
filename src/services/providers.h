// The way to everything outside the game: ad mediation, analytics, the device's notifications and vibrator, the store.
// Each is an abstract behaviour, and the template "ServiceProviders" chooses the one that this build uses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

/// Texts by name, in order.
using EventValues = std::vector<std::pair<std::string, std::string>>;

/// Carries the providers. It is made at first use and survives scene loads.
Ref<SceneObject> ServiceProviders();

template <class T>
Ref<T> Provider() {
    return ServiceProviders()->Get<T>();
}

/// Tells this installation from others, and says nothing about the player. Made at first use.
std::string DeviceIdentifier();

}  // namespace Velmora
