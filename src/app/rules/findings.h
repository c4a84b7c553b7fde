// Collects the broken rules of one subject, such as a floor, under that subject's name.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Velmora {

struct Findings {
    std::vector<std::string>& problems;
    std::string subject;

    Findings About(const std::string& other) const { return {problems, other}; }

    /// Gives `holds` back, so that the rules which build on this one can be skipped.
    template <class... Values>
    bool Require(bool holds, fmt::format_string<Values...> rule, Values&&... values) const {
        if (!holds) problems.push_back(subject + ": " + fmt::format(rule, std::forward<Values>(values)...));
        return holds;
    }
};

}  // namespace Velmora
