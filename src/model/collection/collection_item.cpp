/*
 * Counts the copies of an item, trades them for levels, and checks the asset data for missing or
 * repeated entries. Level and count are both written through `Load`, whether they come from an
 * upgrade or from outside.
 */
#include "model/collection/collection_item.h"

#include <set>

#include "base/fields.h"

namespace Velmora {

// Level 1 needs 2 copies and level 4 needs 5. The cost equals the number of the next level, which
// `IncrementLevel` relies on.
int CollectionItem::MaxCount() const { return SaturatingAdd(currentLevel, 1); }

void CollectionItem::IncrementCount() { currentCount = SaturatingAdd(currentCount, 1); }

void CollectionItem::IncrementLevel() {
    const int nextLevel = MaxCount();
    // At level 1 with 5 copies this gives level 2 with 3 left. With too few copies the count goes
    // below zero, and the 64-bit subtraction keeps that from overflowing.
    Load(nextLevel, SaturateToInt(int64_t{currentCount} - nextLevel));
}

void CollectionItem::Load(int level, int count) {
    currentLevel = level;
    currentCount = count;
}

void CollectionItem::Describe(Fields& fields) {
    fields("id", id)("displayName", displayName)("desc", desc)("icon", icon)("buff", buff);
}

void CollectionItem::Validate(std::vector<std::string>& problems) {
    if (id.empty()) problems.push_back("A collection item needs an id.");
    if (!buff) problems.push_back("A collection item needs a buff.");
}

void CollectionDatabase::Describe(Fields& fields) { fields("items", items); }

void CollectionDatabase::Validate(std::vector<std::string>& problems) {
    std::set<std::string> ids;
    // Empty entries are skipped. An id listed three times is reported twice, once for each repeat.
    for (const auto& item : items)
        if (item && !ids.insert(item->id).second) problems.push_back("The id \"" + item->id + "\" is listed twice.");
}

}  // namespace Velmora
