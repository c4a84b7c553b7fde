// Bounds-checked access, membership and searching on vectors. An index outside a stated limit throws
// `std::out_of_range`. Random choice needs the engine, and is in model/utility/random_choice.h.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Velmora::ListUtility {

/// The item type, for arguments that should convert to it.
template <class T>
using Item = std::type_identity_t<T>;

template <class T>
bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class T>
T GetAt(const std::vector<T>& list, int index, Item<T> defaultValue = {}) {
    return HasIndex(list, index) ? list[index] : defaultValue;
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index, T& item) {
    item = GetAt(list, index);
    return HasIndex(list, index);
}

/// Falls back on the item at `defaultIndex`, which must be valid.
template <class T>
T GetAtOrIndex(const std::vector<T>& list, int index, int defaultIndex) {
    return list.at(HasIndex(list, index) ? index : defaultIndex);
}

template <class T>
T GetLast(const std::vector<T>& list, int indexFromLast = 0) {
    return list.at(list.size() - 1 - indexFromLast);
}

/// Handles and shared records compare by identity.
template <class T>
bool Has(const std::vector<T>& list, const Item<T>& targetItem) {
    return std::find(list.begin(), list.end(), targetItem) != list.end();
}

template <class T>
void AddIfHasnt(std::vector<T>& list, const Item<T>& itemToAdd) {
    if (!Has(list, itemToAdd)) list.push_back(itemToAdd);
}

template <class T>
void AddIfHasnt(std::vector<T>& list, const std::vector<T>& listToAdd) {
    for (const T& item : listToAdd) AddIfHasnt(list, item);
}

/// Removes the first equal item, and tells whether there was one.
template <class T>
bool RemoveIfHas(std::vector<T>& list, const Item<T>& removeValue) {
    const auto found = std::find(list.begin(), list.end(), removeValue);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class T>
void RemoveLast(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RemoveLast: the list is empty");
    list.pop_back();
}

/// A handle to something destroyed counts as null.
template <class T>
void RemoveNulls(std::vector<T>& list) {
    std::erase_if(list, [](const T& item) { return !item; });
}

/// `toIndex` is counted without the item. An absent item changes nothing.
template <class T>
void Move(std::vector<T>& list, Item<T> item, int toIndex) {
    if (!Has(list, item)) return;
    if (!HasIndex(list, toIndex)) throw std::out_of_range("Move: no such index");
    RemoveIfHas(list, item);
    list.insert(list.begin() + toIndex, std::move(item));
}

template <class T>
void MoveToLast(std::vector<T>& list, Item<T> item) {
    if (RemoveIfHas(list, item)) list.push_back(std::move(item));
}

/// `result` is -1 when nothing matches.
template <class T, class Predicate>
bool TryFindIndex(const std::vector<T>& list, Predicate predicate, int& result) {
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    result = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    return result != -1;
}

/// `result` is the empty value when nothing matches.
template <class T, class Predicate>
bool TryFind(const std::vector<T>& list, Predicate predicate, T& result) {
    int index;
    TryFindIndex(list, predicate, index);
    return HasIndex(list, index, result);
}

template <class T>
bool IsEqual(const std::vector<T>& list, const std::vector<T>& otherList) {
    return list == otherList;
}

/// For debugging: a line break and a dash before each item.
template <class T>
std::string ListToString(const std::vector<T>& list) {
    std::string text;
    for (const T& item : list) text += fmt::format("\n- {}", item);
    return text;
}

}  // namespace Velmora::ListUtility
