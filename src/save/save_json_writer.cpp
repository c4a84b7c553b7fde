/*
 * Turns a record into compact JSON by walking its fields and appending to one growing string.
 * WriteRecord and Write call each other for nested records, and the smaller writers end in Put or
 * Room. `text` is kept longer than what has been written, with `length` marking the end of the
 * real output, so Finish has to cut it before handing it out.
 */
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "model/save/date_time_raw.h"
#include "save/save_json.h"

namespace Velmora::SaveDataModels {
namespace {

/// Writes straight from the field walk, with no document in between: a save is made within a frame, and holds many
/// thousands of stones.
class JsonWriter {
public:
    explicit JsonWriter(const SaveFormat& format) : format(format) {}

    void WriteRecord(Field record, bool isTagged) {
        const std::unique_ptr<FileRecord> stored = format.FileRecordFor(record);
        // Fills the stored shape from the record, so it has to come before the members are
        // written.
        if (stored) stored->ToSaveDataModel();

        Put("{");
        if (isTagged) {
            Put("\"version\":");
            WriteString(format.version);
        }
        // After a tag the first member needs a comma as well.
        bool isFirst = !isTagged;
        for (const Field& member : stored ? Fields::Of(*stored) : record.Members()) {
            if (!std::exchange(isFirst, false)) Put(",");
            Put("\"");
            // Goes in unescaped, so a field's name must hold no quote, backslash or control
            // character.
            Put(member.name);
            Put("\":");
            Write(member);
        }
        Put("}");
    }

    std::string Finish() {
        text.resize(length);
        return std::move(text);
    }

private:
    void Write(const Field& value) {
        switch (value.type->kind) {
            case FieldKind::Bool: return Put(value.As<bool>() ? "true" : "false");
            case FieldKind::Int: return WriteNumber(value.As<int>());
            case FieldKind::Int64: return WriteNumber(value.As<int64_t>());
            case FieldKind::Float: return WriteFloat(value.As<float>());
            case FieldKind::String: return WriteString(value.As<std::string>());
            case FieldKind::Vec2Int: return WriteCell(value.As<Vec2Int>());
            case FieldKind::List: return WriteList(value);
            case FieldKind::Optional:
                if (value.Size() == 0) throw TracedError(fmt::format("A record of \"{}\" is missing.", value.name));
                return Write(value.At(0));
            case FieldKind::Record:
                if (value.type == FieldTypeOf<DateTime>()) {
                    DateTimeRaw stamp(value.As<DateTime>());
                    return WriteRecord(FieldOf(stamp), false);
                }
                return WriteRecord(value, false);
            default: throw TracedError(fmt::format("A save file cannot hold the field \"{}\".", value.name));
        }
    }

    void WriteList(const Field& list) {
        Put("[");
        const size_t start = length;
        for (size_t index = 0, count = list.Size(); index < count; ++index) {
            if (index > 0) Put(",");
            Write(list.At(index));
            // The rest will be about as long, and growing once is much cheaper than growing by steps.
            if (index == 0) Reserve(std::min<size_t>(length - start + 8, 128) * count);
        }
        Put("]");
    }

    void WriteCell(Vec2Int cell) {
        Put("{\"x\":");
        WriteNumber(cell.x);
        Put(",\"y\":");
        WriteNumber(cell.y);
        Put("}");
    }

    /// JSON has neither NaN nor infinity, and one of them must not cost the whole file.
    void WriteFloat(float value) { WriteNumber(std::isnan(value) ? 0.0f : Clamp(value, -FLT_MAX, FLT_MAX)); }

    template <class Number>
    void WriteNumber(Number value) {
        constexpr size_t longest = 32;
        char* const start = Room(longest);
        // 32 characters are enough: an int64_t takes at most 20, and a float gets its shortest
        // exact text, such as 0.1. The float 1.0 comes out as 1, which ReadFloat accepts.
        length += std::to_chars(start, start + longest, value).ptr - start;
    }

    void WriteString(const std::string& value) {
        const auto isPlain = [](char letter) {
            return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
        };
        // The library adds quotes and escapes itself, and puts a replacement character for broken
        // UTF-8, where its default would throw.
        if (!std::ranges::all_of(value, isPlain))
            return Put(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        Put("\"");
        Put(value);
        Put("\"");
    }

    void Put(std::string_view piece) {
        // Room may move the buffer, so `piece` must not point into `text`.
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        length += piece.size();
    }

    char* Room(size_t count) {
        if (length + count > text.size()) Reserve(length + count);
        return text.data() + length;
    }

    // From Room, `count` already includes `length`, so the text about doubles: at length 1000, a
    // request for 32 more gives at least 2544.
    void Reserve(size_t count) { text.resize(std::max(text.size(), length + count + 512)); }

    const SaveFormat& format;
    std::string text;
    size_t length = 0;
};

}  // namespace

std::string ToJson(Field record, const SaveFormat& format, bool isTagged) {
    JsonWriter writer(format);
    writer.WriteRecord(record, isTagged);
    return writer.Finish();
}

}  // namespace Velmora::SaveDataModels
