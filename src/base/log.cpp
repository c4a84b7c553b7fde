#include "base/log.h"

#include <cstdio>

#include "base/fields.h"

namespace Velmora::Log {
namespace {

void Publish(const LogEntry& entry) {
    const std::string line = fmt::format("{}: {}\n{}", EnumName(entry.type), entry.message, entry.stackTrace);
    std::fwrite(line.data(), 1, line.size(), stderr);

    static bool isRaising = false;
    if (std::exchange(isRaising, true)) return;
    Guard([&] { OnEntry()(entry); });
    isRaising = false;
}

}  // namespace

Signal<void(const LogEntry&)>& OnEntry() {
    static Signal<void(const LogEntry&)> onEntry;
    return onEntry;
}

void Write(LogType type, std::string message) {
    LogEntry entry{type, std::move(message), {}};
    if (entry.IsError()) entry.stackTrace = CaptureStackTrace();
    Publish(entry);
}

void Exception(const std::exception& failure) { Exception(failure, ""); }

void Exception(const std::exception& failure, const std::string& context) {
    const auto* traced = dynamic_cast<const TracedError*>(&failure);
    Publish({LogType::Exception, context.empty() ? failure.what() : context + ": " + failure.what(),
             traced ? traced->stackTrace : CaptureStackTrace()});
}

void Exception(std::exception_ptr failure) {
    if (failure) Guard([&] { std::rethrow_exception(failure); });
}

}  // namespace Velmora::Log
