// The offline providers' record of their calls: services.log in the data folder, one line of JSON for each.
#pragma once

#include <memory>

#include "services/providers.h"

namespace Velmora {

class ServiceLog final : public Behaviour {
public:
    static constexpr const char* fileName = "services.log";
    /// The older half is dropped before the file reaches this size.
    static constexpr size_t maxBytes = 1'000'000;

    /// Returns before the line is written.
    static void Record(const std::string& service, const std::string& event, const EventValues& values = {});

private:
    struct File;

    std::shared_ptr<File> file;
    bool hasWarned = false;
};

}  // namespace Velmora
