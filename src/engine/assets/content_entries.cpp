/*
 * Works content entries out in two stages. Add lays an entry over its file's defaults and merges
 * overrides into the sources already there. Expand then follows "extends" from entry to entry and
 * stores the result as `value`. Everything must be added before Expand, since an expanded entry is
 * not worked out again. `byName` points into `entries`, a deque, whose elements stay in place as
 * it grows.
 */
#include "engine/assets/content_entries.h"

#include <fmt/core.h>

#include <set>

namespace Velmora {
namespace {

/// Nulls are kept, so that they still take a key away when the result is itself merged over something.
void Merge(ContentJson& base, ContentJson patch) {
    const std::string baseType = TextMember(base, "type");
    const std::string patchType = TextMember(patch, "type");
    const bool isOtherType = !baseType.empty() && !patchType.empty() && baseType != patchType;
    // Only two objects of agreeing type are merged key by key; anything else is replaced whole,
    // arrays included. So {"b": {"c": 2}} under {"b": {"d": 3}} keeps both c and d, but if the
    // inner objects name different types, the fields of the old one go.
    if (!base.is_object() || !patch.is_object() || base.empty() || isOtherType) {
        base = std::move(patch);
        return;
    }
    // A missing key is created as null here, and the inner call then replaces it.
    for (auto& [key, value] : patch.items()) Merge(base[key], std::move(value));
}

}  // namespace

std::string TextMember(const ContentJson& object, const char* key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

ContentJson ContentEntries::Parse(const ContentFile& file, std::vector<std::string>& mistakes) {
    // One set of keys for each object that is still open, innermost last, so that the same key in
    // a nested object is no duplicate.
    std::vector<std::set<std::string>> openObjects;
    const auto findDuplicates = [&](int, ContentJson::parse_event_t event, ContentJson& parsed) {
        if (event == ContentJson::parse_event_t::object_start) openObjects.emplace_back();
        if (event == ContentJson::parse_event_t::object_end) openObjects.pop_back();
        if (event == ContentJson::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second)
            mistakes.push_back(fmt::format("{}: the key {} stands twice in one object", file.path, parsed.dump()));
        return true;
    };
    try {
        ContentJson parsed = ContentJson::parse(file.text, findDuplicates, true, /*ignore_comments=*/true);
        if (parsed.is_object()) return parsed;
        mistakes.push_back(file.path + ": expected an object of entries by name");
    } catch (const ContentJson::exception& failure) {
        const std::string_view message = failure.what();
        // The library's messages begin with an identifier in square brackets; the text after it is
        // what helps an author.
        mistakes.push_back(fmt::format("{}: {}", file.path, message.substr(message.find(']') + 2)));
    }
    // An empty object lets the caller add the file as usual, with no entries in it.
    return ContentJson::object();
}

void ContentEntries::Add(const ContentFile& file, ContentJson parsed, bool isOverride) {
    // `parsed` must be an object, as Parse makes sure; value() throws for anything else.
    const ContentJson defaults = parsed.value("defaults", ContentJson::object());
    for (auto& [name, written] : parsed.items()) {
        if (name == "defaults") continue;
        if (!written.is_object()) {
            mistakes.push_back(fmt::format("{}: {}: an entry is an object", file.path, name));
            continue;
        }
        ContentJson source = defaults;
        Merge(source, std::move(written));

        const std::string type = TextMember(source, "type");
        bool isMerged = false;
        // Ordinary files never merge with one another: the same name twice gives two entries. An
        // override without a type, even from its defaults, is merged into every namesake, which is
        // why `source` is copied below.
        for (auto [other, end] = byName.equal_range(name); isOverride && other != end; ++other) {
            if (!type.empty() && TextMember(other->second->source, "type") != type) continue;
            Merge(other->second->source, source);
            isMerged = true;
        }
        if (!isMerged) byName.emplace(name, &entries.emplace_back(ContentEntry{name, file.path, std::move(source)}));
    }
}

const std::deque<ContentEntry>& ContentEntries::Expand() {
    for (ContentEntry& entry : entries) Expand(entry);
    return entries;
}

void ContentEntries::Expand(ContentEntry& entry) {
    // If A extends B and B extends A, the second visit to A finds it still Expanding. It is
    // reported and left, and its value, still null, is passed over by the caller, so the recursion
    // ends.
    if (entry.state == ContentEntry::State::Expanding) mistakes.push_back(entry.Place() + ": extends itself");
    if (entry.state != ContentEntry::State::Raw) return;
    entry.state = ContentEntry::State::Expanding;
    // An entry without a type of its own is a template.
    entry.value = Expanded(entry.source, !entry.source.contains("type"), entry);
    entry.state = ContentEntry::State::Expanded;
}

// Names are shared between types, so the base is the namesake that fits best.
ContentEntry* ContentEntries::FindBase(const std::string& name, const std::string& type, bool isTemplate,
                                       const ContentEntry& holder) {
    ContentEntry* best = nullptr;
    int bestFit = 0;
    for (auto [other, end] = byName.equal_range(name); other != end; ++other) {
        const std::string otherType = TextMember(other->second->source, "type");
        // The same type fits best, then the same kind, template or asset, then any namesake. On a
        // tie the first added wins.
        int fit = !type.empty() && otherType == type ? 4 : otherType.empty() == isTemplate ? 3 : 2;
        // The holder itself comes last, so an entry can extend a namesake of another type. With no
        // other candidate it is chosen, and Expand reports the circle.
        if (other->second == &holder) fit = 1;
        if (fit <= bestFit) continue;
        best = other->second;
        bestFit = fit;
    }
    return best;
}

ContentJson ContentEntries::Expanded(const ContentJson& node, bool isTemplate, const ContentEntry& holder) {
    if (!node.is_structured()) return node;
    ContentJson result = node.is_array() ? ContentJson::array() : ContentJson::object();
    if (node.is_array()) {
        for (const ContentJson& element : node) result.push_back(Expanded(element, false, holder));
        return result;
    }

    if (const auto bases = node.find("extends"); bases != node.end()) {
        // Walking a lone text yields that text.
        for (const ContentJson& name : *bases) {
            ContentEntry* base =
                name.is_string() ? FindBase(name, TextMember(node, "type"), isTemplate, holder) : nullptr;
            if (!base) {
                mistakes.push_back(fmt::format("{}: extends {}, which does not exist", holder.Place(), name.dump()));
                continue;
            }
            // The base may stand later in the files, so it is worked out on demand.
            Expand(*base);
            // A later base wins over an earlier one.
            if (base->value.is_object()) Merge(result, base->value);
        }
        // Being abstract is not inherited. The node's own "abstract" is still to come in the loop
        // below.
        result.erase("abstract");
    }

    // Own keys go over what the bases gave: {"hp": 3, "speed": 1} extended with {"hp": 5} gives hp
    // 5 and speed 1.
    for (const auto& [key, value] : node.items()) {
        if (key == "extends") continue;
        if (isTemplate && key == "children" && value.is_object()) {
            // Children are templates themselves, so they may extend templates, and one with the
            // name of a base's child is merged over it.
            for (const auto& [name, child] : value.items()) Merge(result[key][name], Expanded(child, true, holder));
        } else {
            Merge(result[key], Expanded(value, false, holder));
        }
    }
    return result;
}

}  // namespace Velmora
