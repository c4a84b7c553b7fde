// The words after a command's name. Each call takes the next, and throws `DriveError` when it is not what was asked
// for.
#pragma once

#include <string>

#include "base/math.h"

namespace Velmora {

class Arguments {
public:
    explicit Arguments(std::string line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    /// The rest of the line, which must not be empty.
    std::string Rest();
    double Number();
    /// A number that is not negative.
    float Seconds();
    Vec2 Point();
    /// "on" or "off".
    bool Switch();

private:
    std::string rest;
};

}  // namespace Velmora
