/*
 * Walks the current call stack with libbacktrace and turns the useful frames into text, one line
 * each. The library calls AddFrame for each frame, and the Trace behind its untyped pointer
 * gathers the lines until that callback returns nonzero.
 */
#include <backtrace.h>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/log.h"

namespace Velmora {
namespace {

constexpr int mostFrames = 14;

struct Trace {
    std::string text;
    int frames = 0;
};

std::string FunctionName(const char* symbol) {
    // The demangler allocates with malloc, hence free as deleter. It gives null for a name that is
    // not mangled, and the raw symbol is then used.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string_view name = readable ? readable.get() : symbol;
    return std::string(name.substr(0, 100));
}

int AddFrame(void* data, uintptr_t, const char* file, int line, const char* function) {
    Trace& trace = *static_cast<Trace*>(data);
    const std::string_view path = file ? file : "";
    // Frames of the standard library and of signal plumbing say nothing about the fault.
    if (!function || path.empty() || path.find("/c++/") != std::string_view::npos || path.ends_with("signal.h"))
        return 0;
    trace.text += fmt::format("  at {} ({}:{})\n", FunctionName(function), path.substr(path.rfind('/') + 1), line);
    // Nonzero ends the walk. Skipped frames do not count towards the limit.
    return ++trace.frames >= mostFrames;
}

void IgnoreFailure(void*, const char*, int) {}

}  // namespace

std::string CaptureStackTrace() {
    static backtrace_state* const state = backtrace_create_state(nullptr, /*threaded=*/1, IgnoreFailure, nullptr);
    Trace trace;
    // Skipping one frame leaves out this function itself.
    if (state) backtrace_full(state, 1, AddFrame, IgnoreFailure, &trace);
    return trace.text;
}

}  // namespace Velmora
