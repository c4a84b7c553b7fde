// The game's log: lines go to standard error and to whoever listens. Errors carry a stack trace. Main thread only.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "base/signal.h"

namespace Velmora {

enum class LogType { Error, Assert, Warning, Log, Exception };
constexpr const char* NamesOf(LogType) { return "Error Assert Warning Log Exception"; }

struct LogEntry {
    LogType type;
    std::string message;
    std::string stackTrace;

    bool IsError() const { return type != LogType::Warning && type != LogType::Log; }
};

/// The calling thread's stack, one frame a line. Safe on any thread.
std::string CaptureStackTrace();

/// A failure that remembers where it was made.
struct TracedError : std::runtime_error {
    explicit TracedError(const std::string& message) : std::runtime_error(message), stackTrace(CaptureStackTrace()) {}
    std::string stackTrace;
};

namespace Log {

void Write(LogType type, std::string message);
void Exception(const std::exception& failure);
/// The failure's text after what was going on, e.g. "A handler of onGameStart: ...".
void Exception(const std::exception& failure, const std::string& context);
void Exception(std::exception_ptr failure);

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(LogType::Log, fmt::format(format, std::forward<Values>(values)...));
}
template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(LogType::Warning, fmt::format(format, std::forward<Values>(values)...));
}
template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(LogType::Error, fmt::format(format, std::forward<Values>(values)...));
}

/// Raised for every entry. What a listener itself logs is printed but not raised again.
Signal<void(const LogEntry&)>& OnEntry();

/// While held, lines wait to be printed, for a moment in which standard error is closed off to keep a noisy library
/// quiet. Any thread may hold and release it.
void HoldPrinting(bool isHeld);

/// Runs a callback and logs what it throws, so that the caller goes on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Exception(failure);
    }
}

}  // namespace Log
}  // namespace Velmora
