// A packaged product of the shop. Sales and timed items are saved under its id.
#pragma once

#include <string>

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct ProductDefinition : Asset {
    std::string uniqueID;

    void Describe(Fields& fields) override { fields("uniqueID", uniqueID); }
    void Validate(std::vector<std::string>& problems) override {
        if (uniqueID.empty()) problems.push_back("A product needs a uniqueID.");
    }
};

}  // namespace Velmora
