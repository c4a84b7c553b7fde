// Listens to the log during a test, and fails it for every error that the test did not take.
#pragma once

#include <string>
#include <vector>

#include "base/object.h"

namespace Velmora {

class LogWatch : public Object {
public:
    LogWatch();
    ~LogWatch() override;

    /// The errors so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    std::vector<std::string> errors;
};

}  // namespace Velmora
