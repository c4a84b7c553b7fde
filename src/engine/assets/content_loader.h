// Turns content entries into assets and templates: first every object, so that any reference finds its target, then
// their fields, then their own checks. Private to `Content`.
#pragma once

#include <deque>

#include "base/fields.h"
#include "engine/assets/content_entries.h"

namespace Velmora {

struct ContentValue;
struct Palette;

class ContentLoader {
public:
    explicit ContentLoader(Content& content) : content(content), entries(mistakes) {}

    std::vector<std::string> Load(const std::vector<ContentFile>& files, const std::vector<ContentFile>& overrides);

private:
    /// Where a value stands. Its text is only put together for a mistake.
    struct Place {
        const Place* parent;
        std::string_view key;
        /// The object that references to other objects start from; null inside an asset.
        SceneObject* scope;
        size_t index = 0;

        Place Member(std::string_view name) const { return {this, name, scope}; }
        Place Element(size_t position) const { return {this, {}, scope, position}; }
        std::string Text() const;
    };
    struct Authored {
        Object* object;
        const ContentJson* json;  ///< null when there is nothing left to read
        std::string place;
        SceneObject* scope;
    };

    // content_loader.cpp
    void AddFile(const ContentFile& file, ContentJson parsed, bool isOverride);
    void Build(const ContentEntry& entry);
    void BuildObject(SceneObject& object, const ContentJson& json, const std::string& place);
    void BuildBehaviour(SceneObject& object, const std::string& type, const ContentJson& json,
                        const std::string& place);
    Asset* AddAsset(std::string_view type, std::string name, const Place& place);
    std::unique_ptr<Object> Make(std::string_view type, TypeId base, const Place& place);
    void ReadFields(Authored& one);
    void Finish();
    void Report(const Place& place, std::string_view problem);

    // content_values.cpp
    void ReadObject(Object& object, const ContentJson& json, const Place& place);
    void ReadMembers(const std::vector<Field>& members, const ContentJson& json, const Place& place,
                     std::string_view ignoredKey = {});
    void Read(const Field& field, const ContentJson& json, const Place& place);
    void ReadNumbers(float* numbers, size_t count, const ContentJson& json, const Place& place);
    void ReadAsWritten(ContentValue& value, const ContentJson& json, const Place& place);
    std::optional<Color> ColorNamed(const std::string& text) const;
    void ReadColor(Color& color, const ContentJson& json, const Place& place);
    void ReadEnum(const Field& field, const ContentJson& json, const Place& place);
    void ReadElements(const Field& field, const ContentJson& json, const Place& place);
    void ReadOwned(const Field& field, std::string_view type, const ContentJson& json, const Place& place);

    // content_references.cpp
    Object* Resolve(TypeId target, const ContentJson& json, const Place& place);
    Object* ResolveName(const RegisteredType& target, const std::string& name, const Place& place);

    Content& content;
    std::vector<std::string> mistakes;
    ContentEntries entries;
    std::deque<Authored> authored;
    std::vector<const Palette*> palettes;
};

}  // namespace Velmora
