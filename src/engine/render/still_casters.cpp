#include "engine/render/still_casters.h"

namespace Velmora {
namespace {

using Item = DrawList::Item;

bool Casts(const Item& item) {
    return item.passes == DrawList::Passes::ShadowOnly || item.passes == DrawList::Passes::Both;
}

}  // namespace

uint64_t StillCasters::KeyOf(const Item& item) {
    // FNV-1a of the mesh, its revision and its place: two casters that differ in any of them share a key by a chance
    // of one in 2^64.
    uint64_t key = 14695981039346656037ull;
    const auto add = [&](const void* bytes, size_t size) {
        for (size_t index = 0; index < size; index++)
            key = (key ^ static_cast<const uint8_t*>(bytes)[index]) * 1099511628211ull;
    };
    const Mesh* mesh = item.mesh;
    const int revision = item.mesh->Revision();
    add(&mesh, sizeof mesh);
    add(&revision, sizeof revision);
    add(&item.matrix, sizeof item.matrix);
    return key;
}

bool StillCasters::Sort(DrawList& list, bool isLayerInPlace) {
    std::vector<uint64_t> keys;
    std::unordered_map<uint64_t, int> nextAges;
    for (const Item& item : list.opaque) {
        keys.push_back(Casts(item) ? KeyOf(item) : 0);
        if (!Casts(item)) continue;
        const auto last = ages.find(keys.back());
        nextAges[keys.back()] = last == ages.end() ? 1 : last->second + 1;
    }
    ages = std::move(nextAges);

    const bool isStale = IsStale(list, isLayerInPlace);
    picturesSinceDrawn = isStale ? 0 : picturesSinceDrawn + 1;
    if (isStale) {
        held.clear();
        still.opaque.clear();
        for (size_t index = 0; index < keys.size(); index++) {
            const Item& item = list.opaque[index];
            if (!Casts(item) || (ages.at(keys[index]) < picturesToStandStill && !item.standsStill)) continue;
            const Held what{item.mesh, item.mesh->LocalBounds().Transformed(item.matrix)};
            if (!held.try_emplace(keys[index], what).second) continue;  // The same mesh twice in one place.
            still.opaque.push_back(item);
            still.opaque.back().passes = DrawList::Passes::ShadowOnly;
        }
    }

    // What the layer holds is still seen, but its shadow is not drawn again.
    size_t kept = 0;
    for (size_t index = 0; index < keys.size(); index++) {
        Item& item = list.opaque[index];
        if (Casts(item) && held.contains(keys[index])) {
            if (item.passes == DrawList::Passes::ShadowOnly) continue;
            item.passes = DrawList::Passes::SeenWithShadowKept;
        }
        if (kept != index) list.opaque[kept] = std::move(item);
        kept++;
    }
    list.opaque.resize(kept);
    return isStale;
}

bool StillCasters::IsStale(const DrawList& list, bool isLayerInPlace) const {
    if (!isLayerInPlace) return true;
    const size_t stillOutside = std::ranges::count_if(
        ages, [&](const auto& entry) { return entry.second >= picturesToStandStill && !held.contains(entry.first); });
    if (stillOutside > held.size() && picturesSinceDrawn >= picturesBeforeRedrawing) return true;
    // One that has gone where its shadow can no longer be seen leaves a shadow in the layer that nothing sees either.
    return std::ranges::any_of(held, [&](const auto& entry) {
        const Held& what = entry.second;
        return (!what.mesh || !ages.contains(entry.first)) && list.CanShadeWhatIsSeen(what.bounds);
    });
}

}  // namespace Velmora
