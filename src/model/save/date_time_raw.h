// The two ways in which records keep a date: a stamp of six fields, and one 64-bit number.
#pragma once

#include "base/date_time.h"
#include "model/save/save_record.h"

namespace Velmora {

/// A local time to the second. The year 0 stands for the current time.
struct DateTimeRaw : SaveRecord {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    DateTimeRaw() = default;
    DateTimeRaw(int year, int month, int day, int hour, int minute, int second)
        : year(year), month(month), day(day), hour(hour), minute(minute), second(second) {}
    explicit DateTimeRaw(DateTime time);

    /// Throws `std::out_of_range` when the fields name no real instant.
    DateTime ToDateTime() const;
    DateTime ToDateTime(DateTime now) const;

    void Describe(Fields& fields);
};

/// A local time as UTC ticks with bit 63 set. Such numbers order like their instants and are never 0.
int64_t ToBinaryDate(DateTime local);
/// Takes that form, and also plain local ticks. The result is clamped to the range of dates.
DateTime FromBinaryDate(int64_t binary);

/// Lets a record list a `DateTime`. Save files hold it as a stamp.
template <>
struct Detail::FieldTraits<DateTime> {
    static constexpr FieldType Make() {
        return {.kind = FieldKind::Record,
                .describe = [](void* time, Fields& fields) { fields("ticks", static_cast<DateTime*>(time)->ticks); }};
    }
};

}  // namespace Velmora
