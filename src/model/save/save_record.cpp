/*
 * Compares and prints save records by walking their field lists, with no code in the records
 * themselves. HaveSameValue and ValueText switch on the kind of a field and call themselves for
 * nested records, lists and optionals. A few record types choose which fields take part and in
 * what order; comparison starts from the printed choice. Simple values are compared through their
 * text.
 */
#include "model/save/save_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"

namespace Velmora {
namespace {

// Matches the exact type by its descriptor's address, so a minecart does not count as a
// RepairSiteSaveData.
template <class Record>
bool Is(Field field) {
    return field.type == FieldTypeOf<Record>();
}

// The result follows the order of names, not of members. Each name must exist, because the search
// result is dereferenced unchecked.
std::vector<Field> Pick(const std::vector<Field>& members, std::initializer_list<std::string_view> names) {
    std::vector<Field> picked;
    for (std::string_view name : names) picked.push_back(*std::ranges::find(members, name, &Field::name));
    return picked;
}

/// The fields that a record's text shows.
std::vector<Field> ShownMembers(Field record) {
    std::vector<Field> members = record.Members();
    if (Is<PlayerInfoSaveData>(record))
        return Pick(members, {"id", "playTime", "lastLoginDate", "lastLogoutDate", "currentLogoutDate",
                              "currentLoginDate", "loginCount", "loginCountByDay"});
    if (Is<TutorialSaveData>(record))
        return Pick(members, {"hasMovedOnce", "hasAssignedMinerOnce", "hasGotExplosiveOnce", "hasPlacedExplosiveOnce"});
    if (Is<FloorSaveData>(record))
        return Pick(members, {"id", "isClear", "insertedCoal", "minerCount", "minerAreaInsertedCoin", "openedChestIDs",
                              "minecarts", "brokenBridges", "naturalResources", "getRewardMinerIDs", "quest"});
    if (Is<MissionSaveData>(record)) return Pick(members, {"id", "progress"});
    return members;
}

// For missions the two completionist flags do not count; other records compare just the fields
// they print.
std::vector<Field> ComparedMembers(Field record) {
    if (Is<MissionsSaveData>(record)) return Pick(record.Members(), {"daily", "weekly", "lastResetTime"});
    return ShownMembers(record);
}

std::string RecordText(Field record) {
    // Affects the text only. Comparison still goes through the ticks field, so it is exact to the
    // tick.
    if (Is<DateTime>(record)) return record.As<DateTime>().ToString();
    std::vector<std::string> lines;
    for (Field member : ShownMembers(record)) lines.push_back(fmt::format("{}: {}", member.name, ValueText(member)));
    // Gives one line without a break at the end, such as "id: a, isRestFree: true, restOfferCount:
    // 2".
    if (Is<DailyOfferSaveData>(record)) return fmt::format("{}", fmt::join(lines, ", "));
    const bool endsOpen = Is<MinecartSaveData>(record) || Is<BrokenBridgeSaveData>(record);
    return fmt::format("{}{}", fmt::join(lines, "\n"), endsOpen ? "" : "\n");
}

}  // namespace

// Both fields must be of the same type, since only the kind of a is looked at. Lists are equal
// only with the same entries in the same order.
bool HaveSameValue(Field a, Field b) {
    switch (a.type->kind) {
        // Compared as numbers because 0 and -0 are equal but print differently.
        case FieldKind::Float: return a.As<float>() == b.As<float>();
        case FieldKind::Record: return std::ranges::equal(ComparedMembers(a), ComparedMembers(b), HaveSameValue);
        case FieldKind::List:
        case FieldKind::Optional:
            if (a.Size() != b.Size()) return false;
            for (size_t index = 0; index < a.Size(); ++index)
                if (!HaveSameValue(a.At(index), b.At(index))) return false;
            return true;
        default: return ValueText(a) == ValueText(b);
    }
}

std::string ValueText(Field value) {
    switch (value.type->kind) {
        case FieldKind::Bool: return value.As<bool>() ? "true" : "false";
        case FieldKind::Int: return fmt::to_string(value.As<int>());
        case FieldKind::Int64: return fmt::to_string(value.As<int64_t>());
        case FieldKind::Float: return fmt::to_string(value.As<float>());
        case FieldKind::String: return value.As<std::string>();
        case FieldKind::Vec2Int: return fmt::format("({}, {})", value.As<Vec2Int>().x, value.As<Vec2Int>().y);
        case FieldKind::Record: return RecordText(value);
        // An empty optional prints as nothing, yet differs from a filled one in comparison, where
        // the sizes are checked first.
        case FieldKind::Optional: return value.Size() ? ValueText(value.At(0)) : "";
        case FieldKind::List: {
            std::string text;
            // Each entry starts on a new line, so "a" and "b" give "\n- a\n- b" and an empty list
            // gives no text.
            for (size_t index = 0; index < value.Size(); ++index) text += "\n- " + ValueText(value.At(index));
            return text;
        }
        // HaveSameValue ends here too for a kind it does not know, so a new kind needs a case in
        // this switch.
        default: throw std::logic_error("A save record cannot hold a field of this kind.");
    }
}

}  // namespace Velmora
