/*
 * Starts timed sales and pauses, works out how long they still run, and names their fields.
 */
#include "model/save/purchasing_save_data.h"

#include <fmt/core.h>

#include "engine/time.h"

namespace Velmora {

PriceOffData::PriceOffData(int endTime) : appearDateTimeBinary(ToBinaryDate(Time::Now())), endTime(endTime) {}

// Only the start and the length are kept, so the rest is worked out on each call: a length of 3600
// begun 600 seconds ago gives 3000.
double PriceOffData::SecondsLeft() const {
    return endTime - (Time::Now() - FromBinaryDate(appearDateTimeBinary)).TotalSeconds();
}

void PriceOffData::Describe(Fields& fields) {
    fields("appearDateTimeBinary", appearDateTimeBinary)("endTime", endTime);
}

void PurchasingSaveData::Describe(Fields& fields) {
    fields("priceOffStatus", priceOffStatus)("priceOffIntervalStatus", priceOffIntervalStatus);
}

std::string ToString(const PurchasingSaveData& record) {
    return fmt::format("priceOffStatus: {} entries\npriceOffIntervalStatus: {} entries", record.priceOffStatus.Count(),
                       record.priceOffIntervalStatus.Count());
}

}  // namespace Velmora
