/*
 * Covers the helpers for lists, maps and layer masks, chiefly what they do with a bad index, a
 * missing item, a duplicate or a null. Helpers that take a fallback or an output argument answer
 * with a default, while the others throw or leave the container unchanged.
 */
#include <gmock/gmock.h>

#include <memory>

#include "base/utility/dictionary_utility.h"
#include "base/utility/layer_mask_utility.h"
#include "base/utility/list_utility.h"

namespace Velmora {
namespace {

using namespace ListUtility;
using testing::ElementsAre;

TEST(ListUtility, AbsorbsABadIndexOnlyWhereItHasADefault) {
    std::vector list{4, 5, 6};
    EXPECT_EQ(GetAt(list, 3, 9), 9);
    // The last argument is an index to fall back on, not a value, so the result is the item at
    // index 0.
    EXPECT_EQ(GetAtOrIndex(list, -1, 0), 4);
    // Counts back from the end, where 0 would be the last item.
    EXPECT_EQ(GetLast(list, 1), 5);
    EXPECT_THROW(GetLast(list, 3), std::out_of_range);
    EXPECT_THROW(Move(list, 4, 3), std::out_of_range);
    EXPECT_THAT(list, ElementsAre(4, 5, 6));
}

TEST(ListUtility, EditsKeepTheOrderOfTheRest) {
    std::vector list{1, 2};
    // The second 3 is refused because the first has been added by then, which leaves 1, 2, 3.
    AddIfHasnt(list, std::vector{3, 3, 1});
    Move(list, 1, 2);
    // Moving an item that the list does not hold changes nothing.
    Move(list, 9, 0);
    EXPECT_THAT(list, ElementsAre(2, 3, 1));
    MoveToLast(list, list[0]);
    EXPECT_EQ(ListToString(list), "\n- 3\n- 1\n- 2");
}

TEST(ListUtility, TryFindReportsTheRealResultForValues) {
    const std::vector list{3, 0};
    int found = 7;
    EXPECT_FALSE(TryFind(list, [](int item) { return item > 5; }, found));
    EXPECT_EQ(found, 0);
    // The item found equals the default value 0, so the return value alone tells a hit from a
    // miss.
    EXPECT_TRUE(TryFind(list, [](int item) { return item == 0; }, found));
}

TEST(ListUtility, RecordsCompareByIdentityAndNullsGoInOrder) {
    const auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
    std::vector<std::shared_ptr<int>> list{a, nullptr, b, nullptr};
    RemoveNulls(list);
    EXPECT_THAT(list, ElementsAre(a, b));
    EXPECT_FALSE(Has(list, std::make_shared<int>(1)));
    EXPECT_FALSE(IsEqual(list, {b, a}));
    EXPECT_TRUE(IsEqual(std::vector<int>{}, {}));

    int index = 0;
    // The predicate dereferences its item, so the nulls have to be removed before this call.
    EXPECT_FALSE(TryFindIndex(list, [](const auto& item) { return *item == 3; }, index));
    EXPECT_EQ(index, -1);
    std::shared_ptr<int> item = a;
    EXPECT_FALSE(HasIndex(std::vector<std::shared_ptr<int>>{}, 0, item));
    EXPECT_EQ(item, nullptr);
}

TEST(DictionaryUtility, NeitherOverwritesNorInserts) {
    std::unordered_map<int, int> map{{1, 0}};
    EXPECT_FALSE(DictionaryUtility::AddIfHasnt(map, 1, 5));
    // A stored 0 counts as present and is not replaced by the fallback 9.
    EXPECT_EQ(DictionaryUtility::Get(map, 1, 9), 0);
    EXPECT_EQ(DictionaryUtility::Get(map, 2, 9), 9);
    EXPECT_EQ(map.size(), 1u);
}

TEST(LayerMaskUtility, ListsEveryLayerIncludingTheSignBit) {
    const int mask = 1 << 31 | 1 << 3 | 1;
    EXPECT_THAT(LayerMaskUtility::GetMemberLayerNumbers(mask), ElementsAre(31, 3, 0));
    // The layer is passed as its bit value, not its number: 8 is 1 << 3. The value 9 joins bits 3
    // and 0, and is refused although the mask has both.
    EXPECT_TRUE(LayerMaskUtility::HasLayer(mask, 8));
    EXPECT_FALSE(LayerMaskUtility::HasLayer(mask, 9));
}

}  // namespace
}  // namespace Velmora
