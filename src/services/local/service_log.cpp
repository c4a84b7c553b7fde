#include "services/local/service_log.h"

#include <nlohmann/json.hpp>

#include "engine/platform/background_work.h"
#include "engine/platform/file_system.h"

namespace Velmora {
namespace {

/// Keeps any one line far below the file's limit.
constexpr size_t maxValueBytes = 16'000;

std::string MakeLine(const std::string& service, const std::string& event, const EventValues& values) {
    using Json = nlohmann::ordered_json;
    Json line{{"service", service}, {"event", event}, {"values", Json::object()}};
    for (const auto& [key, value] : values) line["values"][key] = value.substr(0, maxValueBytes);
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

/// Only the file lane touches it.
struct ServiceLog::File {
    FileSystem& files;
    std::string path;
    std::optional<size_t> size;

    void Append(const std::string& line) {
        if (!size) size = files.FileExists(path) ? files.Read(path).size() : 0;
        if (*size + line.size() >= maxBytes) {
            std::string kept = files.FileExists(path) ? files.Read(path) : "";
            const size_t cut = kept.find('\n', kept.size() - std::min(kept.size(), maxBytes / 2));
            kept.erase(0, cut == std::string::npos ? cut : cut + 1);
            files.Write(path, kept);
            size = kept.size();
        }
        files.Append(path, line);
        *size += line.size();
    }
};

void ServiceLog::Record(const std::string& service, const std::string& event, const EventValues& values) {
    ServiceLog& log = *Provider<ServiceLog>();
    const Host& host = Engine::Current().GetHost();
    if (!log.file) log.file = std::make_shared<File>(File{*host.files, host.dataFolder + "/" + fileName, {}});

    // An error would itself be reported to the analytics, and come back here without end.
    const auto failure = std::make_shared<std::string>();
    const auto write = [file = log.file, line = MakeLine(service, event, values), failure] {
        try {
            file->Append(line);
        } catch (const FileError& error) {
            *failure = error.what();
        }
    };
    const auto warnOnce = [&log, failure] {
        if (!failure->empty() && !std::exchange(log.hasWarned, true)) Log::Warning("[ServiceLog] {}", *failure);
    };
    Engine::Get<BackgroundWork>().Run(WorkLane::Files, write, WhileAlive(&log, warnOnce));
}

}  // namespace Velmora
