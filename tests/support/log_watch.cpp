/*
 * Sorts log entries into lists by their kind as they arrive, and fails the running test on
 * destruction if errors are still held.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace Velmora {

LogWatch::LogWatch() {
    Log::OnEntry().Add(this, [this](const LogEntry& entry) {
        if (entry.IsError()) errors.push_back(entry.message);
        if (entry.type == LogType::Warning) warnings.push_back(entry.message);
        if (entry.type == LogType::Log) infos.push_back(entry.message);
    });
}

LogWatch::~LogWatch() {
    if (!errors.empty()) ADD_FAILURE() << errors.size() << " errors were logged, the first: " << errors.front();
}

// The exchange leaves the list empty, which keeps the destructor quiet.
std::vector<std::string> LogWatch::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace Velmora
