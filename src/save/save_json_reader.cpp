/*
 * Parses a save text into a JSON document and fills a record's fields from it by name. FromJson
 * picks the format by the text's own tag, checks that the document holds something of the record,
 * and starts a JsonReader, which recurses through Read along the field lists. A record that the
 * format stores in another shape is read into a FileRecord first and then converted. Unfit values
 * throw midway, so after a failure the record may be half filled and has to be dropped.
 */
#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "model/save/date_time_raw.h"
#include "save/save_json.h"

namespace Velmora::SaveDataModels {
namespace {

using Json = nlohmann::json;

void Require(bool holds, const Field& field, const char* wanted) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" is not {}.", field.name, wanted));
}

template <class Integer>
void ReadInteger(const Json& json, const Field& field) {
    // The unsigned case comes first because get<int64_t> would wrap a number above its range:
    // 18446744073709551615 would turn into -1 and pass. A number written as 1.0 is a floating one
    // and fits neither case.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<int64_t>());
    Require(fits, field, "a whole number that fits");
    field.As<Integer>() = json.get<Integer>();
}

void ReadFloat(const Json& json, const Field& field) {
    Require(json.is_number(), field, "a number");
    constexpr double largest = std::numeric_limits<float>::max();
    // A double beyond float's range has no defined cast, so 1e39 becomes the largest float
    // instead.
    field.As<float>() = static_cast<float>(Clamp(json.get<double>(), -largest, largest));
}

std::string VersionOf(const Json& json) {
    // On anything but an object find gives end(), so the discarded value of a failed parse counts
    // as untagged too.
    const auto tag = json.find("version");
    return tag != json.end() && tag->is_string() ? tag->get<std::string>() : "";
}

/// Follows the field lists and not the document, so no nesting in a file can make it run deep.
struct JsonReader {
    const SaveFormat& format;
    DateTime now;

    void Read(const Json& json, const Field& field) const {
        if (field.type->kind == FieldKind::Optional) {
            // Comes before the null test, so that a null in the file still leaves one element
            // here; the writer refuses an optional of size 0.
            field.Reset(1);
            return Read(json, field.At(0));
        }
        if (json.is_null()) return;
        switch (field.type->kind) {
            case FieldKind::Bool:
                Require(json.is_boolean(), field, "true or false");
                field.As<bool>() = json.get<bool>();
                return;
            case FieldKind::Int: return ReadInteger<int>(json, field);
            case FieldKind::Int64: return ReadInteger<int64_t>(json, field);
            case FieldKind::Float: return ReadFloat(json, field);
            case FieldKind::String:
                Require(json.is_string(), field, "a text");
                field.As<std::string>() = json.get<std::string>();
                return;
            case FieldKind::Vec2Int: return ReadCell(json, field);
            case FieldKind::List: return ReadList(json, field);
            case FieldKind::Record: return ReadRecord(json, field);
            default: return Require(false, field, "something that a save file can hold");
        }
    }

    void ReadRecord(const Json& json, const Field& record) const {
        // Both stamp types are records too, so they are picked out by type before the format is
        // asked for a FileRecord.
        if (record.type == FieldTypeOf<DateTime>()) {
            record.As<DateTime>() = ReadStamp(json, record).ToDateTime(now);
        } else if (record.type == FieldTypeOf<DateTimeRaw>()) {
            record.As<DateTimeRaw>() = ReadStamp(json, record);
        } else if (const std::unique_ptr<FileRecord> stored = format.FileRecordFor(record)) {
            ReadMembers(json, record, Fields::Of(*stored));
            // Works from the members just read, so it has to come after them.
            stored->FromSaveDataModel(now);
        } else {
            ReadMembers(json, record, record.Members());
        }
    }

    // Year 0 passes unchecked, as it stands for `now`; 30 February 2023 is refused.
    DateTimeRaw ReadStamp(const Json& json, const Field& field) const {
        DateTimeRaw stamp;
        ReadMembers(json, field, Fields::Of(stamp));
        // Let in, such a stamp would throw at every launch.
        Require(stamp.year == 0 ||
                    DateTime::TryMake(stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second),
                field, "a real date");
        return stamp;
    }

    void ReadCell(const Json& json, const Field& field) const {
        Vec2Int& cell = field.As<Vec2Int>();
        ReadMembers(json, field, {{"x", &cell.x, FieldTypeOf<int>()}, {"y", &cell.y, FieldTypeOf<int>()}});
    }

    void ReadList(const Json& json, const Field& list) const {
        Require(json.is_array(), list, "a list");
        // At needs the elements to exist, so the list takes the array's length first. A null entry
        // then leaves its element as Reset made it.
        list.Reset(json.size());
        for (size_t index = 0; index < json.size(); ++index) Read(json[index], list.At(index));
    }

    void ReadMembers(const Json& json, const Field& record, const std::vector<Field>& members) const {
        Require(json.is_object(), record, "an object");
        for (const Field& member : members)
            if (const auto found = json.find(member.name); found != json.end()) Read(*found, member);
    }
};

/// The game writes every field of a record into its file. A file that holds none of them, such as "{}", is no save of
/// it, and must not pass for a record of zeros: a player of no coins, or on no floor.
bool HoldsAnyField(const Json& json, const Field& record, const SaveFormat& format) {
    // Looks for the names that the chosen format uses, on the top level alone. A key with a null
    // value counts; a text with nothing but its version tag does not, unless a member has that
    // name.
    const std::unique_ptr<FileRecord> stored = format.FileRecordFor(record);
    const std::vector<Field> members = stored ? Fields::Of(*stored) : record.Members();
    return members.empty() ||
           std::ranges::any_of(members, [&](const Field& member) { return json.contains(member.name); });
}

}  // namespace

void FromJson(std::string_view text, Field record, const SaveFormat& format, DateTime now) {
    const Json json = Json::parse(text);
    if (!json.is_object()) throw std::runtime_error("The text is not a JSON object.");
    const SaveFormat* own = FindFormat(VersionOf(json));
    const SaveFormat& used = own ? *own : format;
    if (!HoldsAnyField(json, record, used)) throw std::runtime_error("The file holds none of its record's fields.");
    JsonReader{used, now}.Read(json, record);
}

// With exceptions off, broken text parses to a discarded value instead of throwing.
std::string GetVersion(std::string_view text) { return VersionOf(Json::parse(text, nullptr, false)); }

}  // namespace Velmora::SaveDataModels
