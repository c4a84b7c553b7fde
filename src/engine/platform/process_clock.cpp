#include "engine/platform/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace Velmora {
namespace {

// When /proc cannot say, the clock starts with the program's static set-up, which is the nearest thing to it.
const auto staticStart = std::chrono::steady_clock::now();

/// The process's start in seconds after boot, from field 22 of /proc/self/stat, or a negative number.
double StartAfterBoot() {
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line)) return -1;
    // The program's name, field 2, is in parentheses and may hold spaces, so fields are counted after its end.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; number++)
        if (number == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return -1;
}

}  // namespace

double MillisecondsSinceProcessStart() {
    timespec now{};
    const double start = StartAfterBoot();
    if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start) * 1000;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - staticStart).count();
}

}  // namespace Velmora
