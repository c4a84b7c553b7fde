// The list helpers that draw from the game's random source.
#pragma once

#include <vector>

#include "base/log.h"
#include "base/utility/list_utility.h"
#include "engine/random.h"

namespace Velmora {

namespace ListUtility {

/// 0 for an empty list.
template <class T>
int GetRandomIndex(const std::vector<T>& list) {
    return Random::Range(0, static_cast<int>(list.size()));
}

/// The empty value for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return GetAt(list, GetRandomIndex(list));
}

/// For items that have no empty value: throws for an empty list.
template <class T>
T GetRandomStruct(const std::vector<T>& list) {
    return list.at(GetRandomIndex(list));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[Random::Range(0, count)], list[count - 1]);
}

}  // namespace ListUtility

namespace ListExtensions {

/// `n` items in random order, each position at most once, and no more than there are.
template <class T>
std::vector<T> GetRandom(std::vector<T> collection, int n) {
    if (n > std::ssize(collection)) Log::Error("n is bigger than collection count");
    std::vector<T> drawn;
    while (std::ssize(drawn) < n && !collection.empty()) {
        const auto next = collection.begin() + ListUtility::GetRandomIndex(collection);
        drawn.push_back(std::move(*next));
        collection.erase(next);
    }
    return drawn;
}

}  // namespace ListExtensions
}  // namespace Velmora
