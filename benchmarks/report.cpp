/*
 * Prints each figure beside its target as soon as it is known, and counts the missed ones for the
 * caller to read.
 */
#include "report.h"

#include <fmt/format.h>

#include <cstdio>

namespace Velmora {

Report::Report() { fmt::print("{:<58}{:>9}     {}\n", "What", "Measured", "Target"); }

void Report::AtMost(std::string_view what, double figure, double limit, std::string_view unit) {
    Row(what, figure, unit, fmt::format("at most {:g} {}", limit, unit), figure <= limit);
}

void Report::AtLeast(std::string_view what, double figure, double limit, std::string_view unit) {
    Row(what, figure, unit, fmt::format("at least {:g} {}", limit, unit), figure >= limit);
}

void Report::Remark(const std::string& text) const {
    fmt::print("    {}\n", text);
    std::fflush(stdout);
}

// The test uses the unrounded figure: 1.304 against at most 1.3 prints as 1.30 and is missed. A
// figure that is not a number also counts as missed.
void Report::Row(std::string_view what, double figure, std::string_view unit, const std::string& target, bool isMet) {
    missedCount += !isMet;
    fmt::print("{:<58}{:>9.2f} {:<4}{:<18}{}\n", what, figure, unit, target, isMet ? "met" : "MISSED");
    std::fflush(stdout);
}

}  // namespace Velmora
