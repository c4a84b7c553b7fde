// A floor drawn as text: rows of characters with a space between neighbours. A line that begins with "--" starts
// another sheet over the same cells, and one that begins with "//" is a comment. content/floors/README.md has more.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace Velmora {

class CharacterMap final : public FileAsset {
public:
    struct Mark {
        char symbol;
        Vec2Int cell;
        int line;
    };

    /// Sheet by sheet, in reading order. Throws for a character that stands between two columns.
    std::vector<Mark> Marks() const;
    /// Throws the problem, with this file's name and the mark's place in it.
    [[noreturn]] void Fail(const Mark& mark, std::string_view problem) const;
};

}  // namespace Velmora
