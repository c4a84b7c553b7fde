// Small maps that keep their entries in one list, in the order they were added. Look-ups scan the list and the first
// match wins. Content writes one as a list of [key, value] pairs. A pointer to an element lasts until the list changes.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/fields.h"

namespace Velmora {

template <class T1, class T2>
struct SerializableDictionaryElement {
    T1 key{};
    T2 value{};

    bool operator==(const SerializableDictionaryElement&) const = default;
    void Describe(Fields& fields) { fields("key", key)("value", value); }
};

template <class T1, class T2>
using SeriarizableDictionaryElement = SerializableDictionaryElement<T1, T2>;

/// What the two dictionaries share.
template <class T1, class T2>
struct ListDictionary {
    using Element = SerializableDictionaryElement<T1, T2>;
    using CheckCallback = std::function<bool(const Element&)>;

    std::vector<Element> elementList;

    static std::string GetString_KeyInList(const T1& key) { return fmt::format("{}", key); }
    static std::string GetString_ValueInList(const T2& value) { return fmt::format("{}", value); }

    int Count() const { return static_cast<int>(elementList.size()); }

    /// False, with nothing changed, when the key is already there.
    bool Add(Element item) {
        if (ContainsKey(item.key)) return false;
        elementList.push_back(std::move(item));
        return true;
    }
    bool Add(T1 key, T2 value) { return Add(Element{std::move(key), std::move(value)}); }

    bool RemoveKey(const T1& key) {
        const Element* found = GetElement(key);
        if (found) elementList.erase(elementList.begin() + (found - elementList.data()));
        return found != nullptr;
    }

    bool ContainsKey(const T1& key) const { return GetElement(key) != nullptr; }
    Element* GetFromIndex(int index) { return index >= 0 && index < Count() ? &elementList[index] : nullptr; }
    Element* GetElement(const T1& key) { return First(elementList, &Element::key, key); }
    const Element* GetElement(const T1& key) const { return First(elementList, &Element::key, key); }
    Element* GetElementKey(const T1& key) { return GetElement(key); }
    Element* GetElementByValue(const T2& value) { return First(elementList, &Element::value, value); }

    /// The match nearest the end.
    Element* Search(const CheckCallback& predicate) {
        const auto found = std::find_if(elementList.rbegin(), elementList.rend(), predicate);
        return found == elementList.rend() ? nullptr : &*found;
    }

    /// From the last element to the first, so the callback may remove the one it was handed.
    template <class Callback>
    void ForEach(Callback callback) {
        for (int index = Count() - 1; index >= 0; --index)
            if (index < Count()) callback(elementList[index]);
    }

    /// From the last element to the first.
    std::vector<Element*> FindAllElement(const CheckCallback& checkCallback) {
        std::vector<Element*> found;
        ForEach([&](Element& element) {
            if (checkCallback(element)) found.push_back(&element);
        });
        return found;
    }

    void Describe(Fields& fields) { fields("elementList", elementList); }

protected:
    template <class List, class Part>
    static auto First(List& list, Part Element::* part, const Part& wanted) -> decltype(list.data()) {
        for (auto& element : list)
            if (element.*part == wanted) return &element;
        return nullptr;
    }
};

template <class T1, class T2>
struct SerializableDictionary : ListDictionary<T1, T2> {
    /// Appends when the key is missing.
    void SetElement(const T1& key, T2 value) {
        if (auto* element = this->GetElement(key))
            element->value = std::move(value);
        else
            this->elementList.push_back({key, std::move(value)});
    }

    /// Only reads: a missing key gives the empty value and adds nothing. Write with `SetElement`.
    const T2& operator[](const T1& key) const {
        static const T2 missing{};
        const auto* element = this->GetElement(key);
        return element ? element->value : missing;
    }
};

template <class T1, class T2>
struct SeriarizableDictionary : ListDictionary<T1, T2> {
    /// Changes nothing when the key is missing.
    void SetElement(const T1& key, T2 value) {
        if (auto* element = this->GetElement(key)) element->value = std::move(value);
    }

    bool TryGetElement(const T1& key, T2& element) const {
        const auto* found = this->GetElement(key);
        element = found ? found->value : T2{};
        return found != nullptr;
    }

    bool TryGetElementKey(const T2& value, T1& key) const {
        const auto* found = this->First(this->elementList, &SerializableDictionaryElement<T1, T2>::value, value);
        key = found ? found->key : T1{};
        return found != nullptr;
    }
};

}  // namespace Velmora
