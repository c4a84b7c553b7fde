/*
 * Covers two list-backed dictionaries whose elementList can also be filled directly. Look-ups by
 * key take the first match, while Search, ForEach and FindAllElement work from the end, which
 * matters once a key occurs twice. The two classes differ in SetElement: one appends a missing
 * key, the other leaves the list as it was.
 */
#include <gmock/gmock.h>

#include "base/serializable_dictionary.h"

namespace Velmora {
namespace {

TEST(SerializableDictionary, AddKeepsTheFirstValueAndOnlySetElementOverwrites) {
    SerializableDictionary<std::string, int> counts;
    EXPECT_TRUE(counts.Add("coal", 1));
    EXPECT_FALSE(counts.Add("coal", 2));
    EXPECT_EQ(counts["coal"], 1);
    // Keys are case-sensitive, and reading a missing one gives 0 without inserting it, so the
    // count below is still 1.
    EXPECT_EQ(counts["Coal"], 0);
    EXPECT_EQ(counts.Count(), 1);

    counts.SetElement("ore", 3);
    counts.SetElement("coal", 4);
    // Overwriting keeps the position: coal stays at index 0 although ore was added before the
    // second write.
    EXPECT_EQ(counts.GetFromIndex(0)->value, 4);
    EXPECT_EQ(counts.GetFromIndex(1)->key, "ore");
    EXPECT_EQ(counts.GetFromIndex(2), nullptr);
    EXPECT_EQ(counts.GetFromIndex(-1), nullptr);
}

TEST(SerializableDictionary, LookUpsRunForwardsAndWalksBackwards) {
    SerializableDictionary<char, int> authored;
    // Filling the list directly bypasses the duplicate check in Add, which is how k can occur
    // twice.
    authored.elementList = {{'k', 0}, {'x', 1}, {'k', 2}};
    EXPECT_EQ(authored['k'], 0);
    EXPECT_EQ(authored.Search([](const auto& element) { return element.key == 'k'; })->value, 2);
    authored.RemoveKey('k');
    EXPECT_EQ(authored['k'], 2);

    std::string visited;
    // The list is now x, k. Walking from the end lets a handler remove the element it is visiting,
    // because the ones still to come keep their indexes.
    authored.ForEach([&](const auto& element) {
        visited += element.key;
        authored.RemoveKey(element.key);
    });
    EXPECT_EQ(visited, "kx");
    EXPECT_EQ(authored.Count(), 0);
}

TEST(SerializableDictionary, HandsOutItsOwnElementsAndCollectsThemLastFirst) {
    SerializableDictionary<std::string, int> stock;
    EXPECT_TRUE(stock.FindAllElement([](const auto&) { return true; }).empty());
    EXPECT_EQ(stock.Search([](const auto&) { return true; }), nullptr);
    stock.elementList = {{"a", 1}, {"b", 2}, {"c", 1}};

    stock.GetElementByValue(1)->value = 5;
    EXPECT_EQ(stock["a"], 5);
    stock.GetElementKey("c")->value = 6;
    EXPECT_EQ(stock.GetElement("c")->value, 6);

    std::string keys;
    for (const auto* element : stock.FindAllElement([](const auto& element) { return element.value > 0; }))
        keys += element->key;
    EXPECT_EQ(keys, "cba");
    EXPECT_EQ(stock.Count(), 3);
}

TEST(SeriarizableDictionary, NeverAppendsOnSetAndClearsTheResultOfAFailedLookUp) {
    SeriarizableDictionary<char, int> items;
    items.elementList = {{'a', 7}, {'b', 7}};
    items.SetElement('c', 1);
    int value = 5;
    EXPECT_FALSE(items.TryGetElement('c', value));
    // A failed look-up overwrites the caller's 5 with the default value.
    EXPECT_EQ(value, 0);
    char key = 0;
    EXPECT_TRUE(items.TryGetElementKey(7, key));
    EXPECT_EQ(key, 'a');
}

}  // namespace
}  // namespace Velmora
