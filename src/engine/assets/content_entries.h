// The JSON entries of the content files, with their defaults, overrides and inheritance worked in.
// Private to the content loader.
#pragma once

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/content.h"

namespace Velmora {

using ContentJson = nlohmann::ordered_json;

struct ContentEntry {
    std::string name;
    std::string file;
    /// As written, over its file's defaults.
    ContentJson source;
    /// With everything that it extends merged in. A null member stands for an absent one.
    ContentJson value;
    enum class State { Raw, Expanding, Expanded } state = State::Raw;

    std::string Place() const { return file + ": " + name; }
};

/// The member `key` of an object when it is a text, and otherwise empty.
std::string TextMember(const ContentJson& object, const char* key);

class ContentEntries {
public:
    explicit ContentEntries(std::vector<std::string>& mistakes) : mistakes(mistakes) {}

    /// Needs no entries, so that files can be parsed side by side. A file that does not parse gives no entries.
    static ContentJson Parse(const ContentFile& file, std::vector<std::string>& mistakes);
    void Add(const ContentFile& file, ContentJson parsed, bool isOverride);
    /// Works out every entry's `value`.
    const std::deque<ContentEntry>& Expand();

private:
    void Expand(ContentEntry& entry);
    ContentJson Expanded(const ContentJson& node, bool isTemplate, const ContentEntry& holder);
    ContentEntry* FindBase(const std::string& name, const std::string& type, bool isTemplate,
                           const ContentEntry& holder);

    std::vector<std::string>& mistakes;
    std::deque<ContentEntry> entries;
    std::multimap<std::string, ContentEntry*> byName;
};

}  // namespace Velmora
