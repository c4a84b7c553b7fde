// Runs one piece of work for each of `count` items on as many of the machine's cores as help, the calling thread
// among them, and returns once every item is done. Items are taken in order, so the costliest should come first.
// The work must not throw: each item keeps its own failure.
#pragma once

#include <cstddef>
#include <functional>

namespace Velmora {

void SideBySide(size_t count, const std::function<void(size_t item)>& work);

}  // namespace Velmora
