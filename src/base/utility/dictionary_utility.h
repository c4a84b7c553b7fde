// Adding to and reading from a standard map without overwriting or inserting by accident.
#pragma once

#include <utility>

namespace Velmora::DictionaryUtility {

/// False, with the stored value kept, when the key is already there.
template <class Map>
bool AddIfHasnt(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    return dictionary.try_emplace(key, std::move(value)).second;
}

template <class Map>
typename Map::mapped_type Get(const Map& dictionary, const typename Map::key_type& key,
                              typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? defaultValue : found->second;
}

}  // namespace Velmora::DictionaryUtility
