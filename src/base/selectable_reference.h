// Fields that hold one instance of an implementation that content chooses, written as {"type": "Name", ...}.
// The holder is the item: follow it with `->`, and test it for "none".
#pragma once

#include "base/object.h"

namespace Velmora {

/// For gameplay attributes: rewards, mission counters, quest responses.
template <class T>
using Union = Owned<T>;

/// For settings objects: ad units, notification wrappers, grant types.
template <class T>
using SelectableReference = Owned<T>;

}  // namespace Velmora
