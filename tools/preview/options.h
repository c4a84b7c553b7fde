// What the artist asked to see.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"

namespace Velmora::Preview {

struct Options {
    std::vector<std::string> names;
    std::string output = "preview.png";
    std::string contentFolder = VELMORA_CONTENT_FOLDER;
    std::vector<std::string> extraFiles;

    std::string profile;
    std::string ground = "#D9B27C";
    std::vector<float> yaws{0};
    float pitch = 55;
    /// World units across the picture; 0 fits the subject.
    float across = 0;
    /// 0 chooses by the subject.
    Vec2Int size{0};
    int columns = 0;

    std::vector<float> seconds{0};
    std::vector<std::string> states, parameters, switchedOn, switchedOff;
    bool printsStats = false;
};

}  // namespace Velmora::Preview
