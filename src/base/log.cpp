/*
 * Prints log entries to stderr and then raises them to the handlers of OnEntry. Write and the
 * Exception overloads build an entry and pass it to Publish. Printing can be held back for a
 * while, during which lines gather in memory.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>

#include "base/fields.h"

namespace Velmora::Log {
namespace {

struct Printing {
    std::mutex mutex;
    bool isHeld = false;
    std::string waiting;
};

// Built on first use, so logging works even from the initialisers of other globals.
Printing& ThePrinting() {
    static Printing printing;
    return printing;
}

void Print(const std::string& line) {
    Printing& printing = ThePrinting();
    const std::scoped_lock lock(printing.mutex);
    if (printing.isHeld)
        printing.waiting += line;
    else
        std::fwrite(line.data(), 1, line.size(), stderr);
}

// Prints first, so a handler that fails cannot lose the entry's text.
void Publish(const LogEntry& entry) {
    Print(fmt::format("{}: {}\n{}", EnumName(entry.type), entry.message, entry.stackTrace));

    static bool isRaising = false;
    // A handler may log in turn. Such an entry is printed but not raised, which would otherwise
    // recurse without end.
    if (std::exchange(isRaising, true)) return;
    Guard([&] { OnEntry()(entry); });
    isRaising = false;
}

}  // namespace

void HoldPrinting(bool isHeld) {
    Printing& printing = ThePrinting();
    const std::scoped_lock lock(printing.mutex);
    printing.isHeld = isHeld;
    if (isHeld) return;
    // Written under the same lock, so the held lines come out before any newer one.
    std::fwrite(printing.waiting.data(), 1, printing.waiting.size(), stderr);
    printing.waiting.clear();
}

Signal<void(const LogEntry&)>& OnEntry() {
    static Signal<void(const LogEntry&)> onEntry;
    return onEntry;
}

void Write(LogType type, std::string message) {
    LogEntry entry{type, std::move(message), {}};
    // Only errors pay for a stack trace.
    if (entry.IsError()) entry.stackTrace = CaptureStackTrace();
    Publish(entry);
}

void Exception(const std::exception& failure) { Exception(failure, ""); }

void Exception(const std::exception& failure, const std::string& context) {
    const auto* traced = dynamic_cast<const TracedError*>(&failure);
    // A TracedError brings its own trace; for other exceptions the trace shows where they were
    // logged, not where they were thrown.
    Publish({LogType::Exception, context.empty() ? failure.what() : context + ": " + failure.what(),
             traced ? traced->stackTrace : CaptureStackTrace()});
}

void Exception(std::exception_ptr failure) {
    // An exception_ptr cannot be read directly, so it is rethrown inside Guard. Null is ignored.
    if (failure) Guard([&] { std::rethrow_exception(failure); });
}

}  // namespace Velmora::Log
