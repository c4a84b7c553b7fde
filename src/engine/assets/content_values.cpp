// Reads JSON values into listed fields.
#include <fmt/format.h>

#include "engine/assets/content_loader.h"
#include "engine/assets/content_value.h"
#include "engine/assets/palette.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

// The skipped key is no field of the object: without this it would be reported as unknown, unless
// a field had that name.
void ContentLoader::ReadObject(Object& object, const ContentJson& json, const Place& place) {
    ReadMembers(Fields::Of(object), json, place, dynamic_cast<Behaviour*>(&object) ? "enabled" : "type");
}

// Accepts keys, a list by position, or a bare value for the first member. With members x and y,
// {"y": 2} sets only y, [1, 2] sets both, [1] leaves y as it was, and 1 sets x.
void ContentLoader::ReadMembers(const std::vector<Field>& members, const ContentJson& json, const Place& place,
                                std::string_view ignoredKey) {
    // An object may also be the value of a sole member. It is read that way only if it is not
    // empty, lacks that member's name and no key is to be ignored; otherwise a misspelt key would
    // pass for a value.
    const bool namesItsKeys = json.is_object() && (members.size() != 1 || json.empty() || !ignoredKey.empty() ||
                                                   json.contains(members[0].name));
    if (namesItsKeys) {
        for (const auto& [key, value] : json.items()) {
            if (key == ignoredKey || value.is_null()) continue;
            const auto member = std::ranges::find(members, key, &Field::name);
            if (member != members.end()) {
                Read(*member, value, place.Member(member->name));
                continue;
            }
            std::vector<std::string_view> known;
            for (const Field& field : members) known.push_back(field.name);
            Report(place, fmt::format("unknown field \"{}\" (there are: {})", key, fmt::join(known, ", ")));
        }
    } else if (members.size() == 1 || (!members.empty() && !json.is_array())) {
        Read(members[0], json, place);
    } else if (json.is_array() && json.size() <= members.size()) {
        for (size_t index = 0; index < json.size(); ++index)
            Read(members[index], json[index], place.Member(members[index].name));
    } else {
        Report(place, fmt::format("expected an object, or at most {} values", members.size()));
    }
}

void ContentLoader::Read(const Field& field, const ContentJson& json, const Place& place) {
    // Null leaves the field as it is. An optional field is therefore not even reset, and a
    // reference is not looked up.
    if (json.is_null()) return;
    const auto plain = [&]<class T>(T& value, bool fits, std::string_view expected) {
        if (fits)
            value = json.get<T>();
        else
            Report(place, fmt::format("expected {}, found {}", expected, json.dump().substr(0, 40)));
    };
    switch (field.type->kind) {
        case FieldKind::Bool: return plain(field.As<bool>(), json.is_boolean(), "true or false");
        case FieldKind::Int:
            // The range is checked before the conversion, which would otherwise cut a larger
            // number down to 32 bits without a mistake.
            return plain(field.As<int>(), json.is_number_integer() && json >= INT32_MIN && json <= INT32_MAX,
                         "a whole number of 32 bits");
        case FieldKind::Int64: return plain(field.As<int64_t>(), json.is_number_integer(), "a whole number");
        case FieldKind::Float: return plain(field.As<float>(), json.is_number(), "a number");
        case FieldKind::Double: return plain(field.As<double>(), json.is_number(), "a number");
        case FieldKind::String: return plain(field.As<std::string>(), json.is_string(), "a text");
        case FieldKind::Vec2: return ReadNumbers(&field.As<Vec2>().x, 2, json, place);
        case FieldKind::Vec3: return ReadNumbers(&field.As<Vec3>().x, 3, json, place);
        case FieldKind::Vec2Int: {
            Vec2 numbers{0};
            ReadNumbers(&numbers.x, 2, json, place);
            field.As<Vec2Int>() = {RoundToInt(numbers.x), RoundToInt(numbers.y)};
            return;
        }
        case FieldKind::Color: return ReadColor(field.As<Color>(), json, place);
        case FieldKind::Enum: return ReadEnum(field, json, place);
        case FieldKind::Ref:
            // When nothing is found, `Resolve` has dealt with the mistake and the field keeps its
            // value.
            if (const Object* target = Resolve(field.type->target, json, place)) field.As<AnyRef>() = target->Handle();
            return;
        case FieldKind::Owned:
            // A text is short for an owned object of that type with no fields given. The empty
            // object passed here is a temporary, so nothing may keep a pointer to it; `ReadOwned`
            // queues null instead.
            if (json.is_string()) return ReadOwned(field, json.get<std::string>(), ContentJson::object(), place);
            return ReadOwned(field, TextMember(json, "type"), json, place);
        case FieldKind::Record:
            // This record lists no fields of its own, so it has to be caught before `ReadMembers`,
            // which would find no member to read into.
            if (field.type == FieldTypeOf<ContentValue>()) return ReadAsWritten(field.As<ContentValue>(), json, place);
            return ReadMembers(field.Members(), json, place);
        case FieldKind::Optional: field.Reset(1); return Read(field.At(0), json, place);
        case FieldKind::List:
        case FieldKind::Named: return ReadElements(field, json, place);
    }
}

// One number fills every component: 2 for a Vec3 gives 2, 2, 2. On a mistake `numbers` is left
// untouched, so the caller's starting values stand.
void ContentLoader::ReadNumbers(float* numbers, size_t count, const ContentJson& json, const Place& place) {
    const bool isList = json.is_array() && json.size() == count &&
                        std::all_of(json.begin(), json.end(), [](const ContentJson& one) { return one.is_number(); });
    if (!isList && !json.is_number()) return Report(place, fmt::format("expected one number or a list of {}", count));
    for (size_t index = 0; index < count; ++index) numbers[index] = (isList ? json[index] : json).get<float>();
}

// Expects a fresh value: a number does not set `kind`, and list items are added to those already
// there. [1, "red"] becomes a list of a number and a text. A null within a list is a mistake,
// since the check in `Read` covers just the outermost value.
void ContentLoader::ReadAsWritten(ContentValue& value, const ContentJson& json, const Place& place) {
    if (json.is_number() || json.is_boolean()) {
        value.number = json.is_number() ? json.get<float>() : json.get<bool>();
    } else if (json.is_string()) {
        value.kind = ContentValue::Kind::Text;
        value.text = json.get<std::string>();
        value.color = ColorNamed(value.text);
    } else if (json.is_array()) {
        value.kind = ContentValue::Kind::List;
        for (const ContentJson& item : json) ReadAsWritten(value.items.emplace_back(), item, place);
    } else {
        Report(place, "expected a number, a text or a list");
    }
}

// What `Color::Parse` understands comes before any palette, so a palette cannot redefine it. Among
// palettes the first with the name wins, and only those already in `palettes` are searched, so
// they must be gathered before colours are read by name.
std::optional<Color> ContentLoader::ColorNamed(const std::string& text) const {
    std::optional<Color> found = Color::Parse(text);
    for (size_t index = 0; !found && index < palettes.size(); ++index)
        if (const Color* named = palettes[index]->colors.Find(text)) found = *named;
    return found;
}

void ContentLoader::ReadColor(Color& color, const ContentJson& json, const Place& place) {
    if (!json.is_string()) {
        // Alpha stays 1 unless four channels are written. A single number has size 1 and so fills
        // three channels: 0.5 gives a half-bright, opaque grey.
        float channels[4] = {1, 1, 1, 1};
        ReadNumbers(channels, json.size() == 4 ? 4 : 3, json, place);
        color = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    const auto& text = json.get_ref<const std::string&>();
    const std::optional<Color> found = ColorNamed(text);
    if (!found) return Report(place, fmt::format("\"{}\" is no colour", text));
    color = *found;
}

void ContentLoader::ReadEnum(const Field& field, const ContentJson& json, const Place& place) {
    const char* names = field.type->enumNames;
    std::optional<int> value;
    if (json.is_number_integer()) value = json.get<int>();
    if (json.is_string() && names) value = EnumValue(names, json.get<std::string>());
    if (!value) return Report(place, fmt::format("{} is not one of: {}", json.dump(), names ? names : "whole numbers"));
    // Copies the bytes of an int because the enum's own type is unknown here; an enum listed as a
    // field must therefore be as large as an int.
    std::memcpy(field.address, &*value, sizeof(int));
}

// A list takes an array, a named collection takes an object. A list of owned objects may also be
// an object whose keys are the types: {"A": {}, "B": null} gives one element, of type A.
void ContentLoader::ReadElements(const Field& field, const ContentJson& json, const Place& place) {
    const bool isNamed = field.type->kind == FieldKind::Named;
    if (json.is_array() && !isNamed) {
        field.Reset(json.size());
        for (size_t index = 0; index < json.size(); ++index) Read(field.At(index), json[index], place.Element(index));
        return;
    }
    if (!json.is_object() || (!isNamed && field.type->element()->kind != FieldKind::Owned))
        return Report(place, isNamed ? "expected an object" : "expected a list");

    // Nulls are left out of the count as well as of the loop below, so that `index` ends exactly
    // at the last element. In an array, by contrast, a null keeps its place.
    field.Reset(std::count_if(json.begin(), json.end(), [](const ContentJson& one) { return !one.is_null(); }));
    size_t index = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_null()) continue;
        if (isNamed) {
            field.type->nameAt(field.address, index) = key;
            Read(field.At(index++), value, place.Member(key));
        } else {
            ReadOwned(field.At(index++), key, value, place.Member(key));
        }
    }
}

// Unlike an asset written in place, an owned object is read at once, while `json` is certain to
// exist and with the scope of its owner, so its references start from the same object.
void ContentLoader::ReadOwned(const Field& field, std::string_view type, const ContentJson& json, const Place& place) {
    std::shared_ptr<Object> made = Make(type.empty() ? field.type->target->name : type, field.type->target, place);
    if (!made) return;
    ReadObject(*made, json, place);
    // Queued with no JSON because its fields are already read; the entry remains for the steps
    // that follow reading. The raw pointer stays valid after the move below, as the field then
    // owns the same object.
    authored.push_back({made.get(), nullptr, place.Text()});
    field.As<AnyOwned>().object = std::move(made);
}

}  // namespace Velmora
