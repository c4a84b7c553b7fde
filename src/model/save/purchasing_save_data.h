// Timed sales by product id: those that are running, and the pauses during which a product is not offered again.
#pragma once

#include "base/serializable_dictionary.h"
#include "model/save/date_time_raw.h"

namespace Velmora {

struct PriceOffData {
    /// When the sale or pause began. It has two forms, so read it only through `FromBinaryDate`.
    int64_t appearDateTimeBinary = 0;
    /// A length in seconds, not an instant.
    int endTime = 0;

    PriceOffData() = default;
    /// Begins now.
    explicit PriceOffData(int endTime);

    /// By the wall clock; 0 or less once it is over.
    double SecondsLeft() const;

    void Describe(Fields& fields);
};

/// Equal only to itself.
struct PurchasingSaveData : ISaveData {
    SerializableDictionary<std::string, PriceOffData> priceOffStatus;
    SerializableDictionary<std::string, PriceOffData> priceOffIntervalStatus;

    void Describe(Fields& fields);
    bool operator==(const PurchasingSaveData& other) const { return Equals(other); }
};

std::string ToString(const PurchasingSaveData& record);

}  // namespace Velmora
