/*
 * Threads draw item numbers from one atomic counter until it reaches `count`, and the helpers'
 * destructors join them before the return.
 */
#include "base/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Velmora {

void SideBySide(size_t count, const std::function<void(size_t item)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeItems = [&] {
        for (size_t item; (item = next++) < count;) work(item);
    };
    const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    // The caller works too: 3 items on 8 cores take 2 helpers, and 0 items take none.
    std::vector<std::jthread> helpers(std::min(count, cores) - std::min<size_t>(count, 1));
    for (std::jthread& helper : helpers) helper = std::jthread(takeItems);
    takeItems();
}

}  // namespace Velmora
