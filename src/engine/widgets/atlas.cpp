/*
 * Packs glyphs, pictures and rounded corners into one square image, and remembers the region of
 * each so that it is drawn once. Insert finds room on horizontal shelves and queues the pixels in
 * uploads. While gathering is on, Picture only notes what is missing and returns an empty region;
 * MakeGathered later draws all of that side by side and inserts it in one go. Drawing may run in
 * parallel, but shelves, regions and uploads are changed only after it, in the order of asking.
 */
#include "engine/widgets/atlas.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "base/log.h"
#include "base/side_by_side.h"
#include "engine/widgets/font.h"

namespace Velmora {
namespace {

/// Pictures this large or larger are drawn in bands of about so many rows.
constexpr int bandedFrom = 384;
constexpr int rowsPerBand = 96;

// Rounds to the nearest quarter pixel, so close sizes share one entry: 12.3 gives 49, which stands
// for 12.25. Meant for values of 0 or more.
int Quarters(float pixels) { return static_cast<int>(pixels * 4 + 0.5f); }

// Draws the top left corner of a rounded box, with padding outside it for the blur. Depth is the
// distance inside the edge, negative outside.
Bitmap CornerBitmap(float radius, float blur, float thickness) {
    const float padding = Atlas::CornerPadding(blur);
    const int side = static_cast<int>(padding + Atlas::CornerReach(radius, blur, thickness)) + 1;
    Bitmap bitmap{Vec2Int{side}, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's middle to the centre of the arc, and positive towards the
            // outer corner. With radius 10, (6, 8) has length 10 and depth 0, right on the edge;
            // (-3, -5) lies inside both straight edges and has depth 13.
            const Vec2 fromCentre = padding + radius - Vec2(x, y) - 0.5f;
            const float depth =
                radius - Length(glm::max(fromCentre, 0.0f)) - std::min(std::max(fromCentre.x, fromCentre.y), 0.0f);
            // A blur spreads the fade over its own width, half on each side of the edge. Otherwise
            // the edge fades over one pixel, so depth 0 gives half coverage.
            float coverage = blur > 1 ? glm::smoothstep(-blur / 2, blur / 2, depth) : Clamp01(depth + 0.5f);
            // Takes away the same shape moved inwards by the thickness, which leaves only a ring.
            if (thickness > 0) coverage -= Clamp01(depth - thickness + 0.5f);
            bitmap.pixels.insert(bitmap.pixels.end(), 4, static_cast<uint8_t>(Clamp01(coverage) * 255 + 0.5f));
        }
    }
    return bitmap;
}

}  // namespace

const Atlas::Region& Atlas::Glyph(char32_t character, bool bold, float size, float outline) {
    const auto [entry, isNew] = glyphs.try_emplace({character, bold, Quarters(size), Quarters(outline)});
    if (isNew) {
        // Drawn at the rounded size, not the one asked for, so the image does not depend on which
        // of several close sizes came first.
        const Font::GlyphImage image =
            Font::Rasterize(character, bold, Quarters(size) / 4.0f, Quarters(outline) / 4.0f);
        entry->second = Insert(image.bitmap);
        entry->second.bearing = image.bearing;
    }
    return entry->second;
}

const Atlas::Region& Atlas::Picture(const Sprite& sprite, int longerSide) {
    static const Region nothing;
    if (const auto found = pictures.find({&sprite, longerSide}); found != pictures.end()) return found->second;
    if (isGathering) {
        gathered.emplace_back(&sprite, longerSide);
        return nothing;
    }
    // The entry exists before the drawing, so a picture that fails or finds no room stays an empty
    // region and is not drawn again at each request.
    Region& region = pictures[{&sprite, longerSide}];
    Log::Guard([&] { region = Insert(sprite.Rasterize(longerSide)); });
    return region;
}

bool Atlas::MakeGathered() {
    isGathering = false;
    std::vector<std::pair<const Sprite*, int>> wanted = std::exchange(gathered, {});
    // Kept in the order first asked for, so that the atlas is laid out the same every time.
    for (auto later = wanted.begin(); later != wanted.end();)
        later = std::find(wanted.begin(), later, *later) != later ? wanted.erase(later) : later + 1;
    if (wanted.empty()) return false;

    // A large picture is cut into bands of rows, so that one picture does not keep the others waiting; the largest
    // work goes first.
    struct Piece {
        size_t picture;
        int firstRow = 0, rows = 0;
        std::exception_ptr failure;
        Bitmap bitmap;
    };
    std::vector<Piece> pieces;
    for (size_t index = 0; index < wanted.size(); ++index) {
        const auto [sprite, longerSide] = wanted[index];
        const int bands = longerSide >= bandedFrom ? std::max(1, sprite->BandedSize(longerSide).y / rowsPerBand) : 1;
        if (bands == 1) {
            pieces.push_back({.picture = index});
            continue;
        }
        // Both ends come from the same division, so the bands meet without gaps or overlaps. 450
        // rows in 4 bands start at 0, 112, 225 and 337, with 112, 113, 112 and 113 rows.
        const int rows = sprite->BandedSize(longerSide).y;
        for (int band = 0; band < bands; ++band)
            pieces.push_back({.picture = index,
                              .firstRow = rows * band / bands,
                              .rows = rows * (band + 1) / bands - rows * band / bands});
    }
    // Zero rows marks a picture drawn whole, whose cost is taken as a square. A whole picture of
    // side 300 costs 90000 and goes before a 100-row band of side 512, which costs 51200.
    const auto cost = [&](const Piece& piece) {
        return piece.rows > 0 ? wanted[piece.picture].second * piece.rows
                              : wanted[piece.picture].second * wanted[piece.picture].second;
    };
    // Each piece is known by its picture and first row, so the order is the same on every run.
    std::ranges::sort(pieces, {},
                      [&](const Piece& piece) { return std::tuple(-cost(piece), piece.picture, piece.firstRow); });
    // Each call writes only to its own piece, and keeps an exception there to be logged once all
    // pieces are done.
    SideBySide(pieces.size(), [&](size_t index) {
        Piece& piece = pieces[index];
        const auto [sprite, longerSide] = wanted[piece.picture];
        try {
            piece.bitmap = piece.rows > 0 ? sprite->RasterizeBand(longerSide, piece.firstRow, piece.rows)
                                          : sprite->Rasterize(longerSide);
        } catch (...) {
            piece.failure = std::current_exception();
        }
    });

    // Back in the order asked for, with the bands of each picture top first.
    std::vector<Bitmap> bitmaps(wanted.size());
    std::vector<std::exception_ptr> failures(wanted.size());
    std::vector<std::vector<Bitmap>> bands(wanted.size());
    std::ranges::sort(pieces, {}, [](const Piece& piece) { return std::pair(piece.picture, piece.firstRow); });
    for (Piece& piece : pieces) {
        // One failed band fails its whole picture, and the bands that did succeed are not joined.
        if (piece.failure) failures[piece.picture] = piece.failure;
        if (piece.rows > 0)
            bands[piece.picture].push_back(std::move(piece.bitmap));
        else
            bitmaps[piece.picture] = std::move(piece.bitmap);
    }
    for (size_t index = 0; index < wanted.size(); ++index)
        if (!bands[index].empty() && !failures[index])
            bitmaps[index] = Sprite::JoinBands(wanted[index].first->BandedSize(wanted[index].second), bands[index]);

    // Failed pictures get an entry as well, an empty one, so they are not gathered again.
    for (size_t index = 0; index < wanted.size(); ++index) {
        Region& region = pictures[wanted[index]];
        if (failures[index])
            Log::Exception(failures[index]);
        else
            region = Insert(bitmaps[index]);
    }
    return true;
}

const Atlas::Region& Atlas::Corner(float radius, float blur, float thickness) {
    const auto [entry, isNew] = corners.try_emplace({Quarters(radius), Quarters(blur), Quarters(thickness)});
    if (isNew) entry->second = Insert(CornerBitmap(radius, blur, thickness));
    return entry->second;
}

// Puts the bitmap on a shelf with an empty border one pixel wide. An empty bitmap takes no room
// and does not count as overflow.
Atlas::Region Atlas::Insert(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const Vec2Int padded = bitmap.size + 2;
    // Takes the first shelf that is high enough but not wastefully high: a padded height of 20
    // accepts shelves from 20 to 38.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= padded.y && candidate.height <= padded.y * 3 / 2 + 8 &&
               candidate.used + padded.x <= side;
    });
    // Heights are rounded up to a multiple of 8, so 20 opens a shelf of 24 that slightly taller
    // things can use later.
    const Shelf next{shelves.empty() ? 0 : shelves.back().top + shelves.back().height, (padded.y + 7) / 8 * 8, 0};
    const bool hasRoomBelow = next.top + next.height <= side && padded.x <= side;
    if (shelf == shelves.end() && !hasRoomBelow) {
        // Rather than start afresh, a small thing may take a corner of a shelf of large ones, such as a title's
        // letters beside the loading screen's pictures.
        for (auto candidate = shelves.begin(); candidate != shelves.end(); ++candidate)
            if (candidate->height >= padded.y && candidate->used + padded.x <= side &&
                (shelf == shelves.end() || candidate->height < shelf->height))
                shelf = candidate;
        if (shelf == shelves.end()) {
            hasOverflowed = true;
            return {};
        }
    } else if (shelf == shelves.end()) {
        shelf = shelves.insert(shelves.end(), next);
    }
    const Vec2Int corner{shelf->used, shelf->top};
    shelf->used += padded.x;

    // Starts out all zero, so the border stays transparent and smoothed sampling at the edge does
    // not pick up a neighbour.
    Bitmap framed{padded, std::vector<uint8_t>(size_t{4} * padded.x * padded.y)};
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.pixels[4 * y * bitmap.size.x], 4 * bitmap.size.x,
                    &framed.pixels[4 * ((y + 1) * padded.x + 1)]);
    uploads.push_back({corner, std::move(framed)});
    // The region leaves the border out: a 10 by 18 bitmap placed at (40, 0) gets texels from (41,
    // 1) to (51, 19).
    return {.texels = {corner + 1, corner + 1 + bitmap.size}};
}

}  // namespace Velmora
