// The table of figures, printed a row at a time as they are measured.
#pragma once

#include <string>
#include <string_view>

namespace Velmora {

class Report {
public:
    Report();

    void AtMost(std::string_view what, double figure, double limit, std::string_view unit);
    void AtLeast(std::string_view what, double figure, double limit, std::string_view unit);
    /// More about the row above.
    void Remark(const std::string& text) const;

    int missedCount = 0;

private:
    void Row(std::string_view what, double figure, std::string_view unit, const std::string& target, bool isMet);
};

}  // namespace Velmora
