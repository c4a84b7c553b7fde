// Cuts up the short texts in which tracks and transitions are written.
#pragma once

#include <string_view>
#include <vector>

namespace Velmora {

/// The stretches between separators, empty ones included, without the spaces around them.
inline std::vector<std::string_view> TextPieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const size_t end = text.find_first_of(separators);
        std::string_view piece = text.substr(0, end);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace Velmora
