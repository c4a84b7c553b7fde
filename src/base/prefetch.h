// Asking the processor for memory before it is read. Objects that a walk visits one after another often lie apart in
// memory, and a walk that waits for each in turn spends most of its time waiting: one that asks for what it reads a few
// steps on waits for all of them at once.
#pragma once

#include <cstddef>

namespace Velmora {

/// The bytes from `begin` up to `end`, a line of the cache at a time.
inline void PrefetchRange(const void* begin, const void* end) {
    constexpr ptrdiff_t cacheLine = 64;
    const char* from = static_cast<const char*>(begin);
    const char* to = static_cast<const char*>(end);
    for (const char* line = from; line < to; line += cacheLine) __builtin_prefetch(line);
    // The last line, which a step of a whole line can pass over.
    if (from < to) __builtin_prefetch(to - 1);
}

inline void PrefetchBytes(const void* begin, size_t size) {
    PrefetchRange(begin, static_cast<const char*>(begin) + size);
}

}  // namespace Velmora
