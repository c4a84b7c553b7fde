// Progress that is not tied to a floor, in sections that are handed to the systems that keep them.
#pragma once

#include "model/save/date_time_raw.h"

namespace Velmora {

// One currency and its amount. FindById finds such an entry by its id, and returns the first if
// two share one.
struct CurrencySaveData : SaveRecord {
    std::string id;
    int count = 0;

    // Declaring the constructor below suppresses the implicit default one, so it is asked for
    // here.
    CurrencySaveData() = default;
    explicit CurrencySaveData(std::string id) : id(std::move(id)) {}

    void Describe(Fields& fields);
};

// The two lists hold separate entries for the same currency. Gaining 100, spending 30 and gaining
// 50 leaves 120 in current and 150 in sumRecord.
struct CurrenciesSaveData : SaveRecord {
    RecordList<CurrencySaveData> current;
    /// Running totals of every increase.
    RecordList<CurrencySaveData> sumRecord;

    void Describe(Fields& fields);
};

// Holds bare ids rather than records, so FindById does not apply to it.
struct StoneListSaveData : SaveRecord {
    /// The ids of drop items, in the order first got.
    std::vector<std::string> knownItems;

    void Describe(Fields& fields);
};

struct CollectionItemSaveData : SaveRecord {
    std::string id;
    int level = 0;
    /// Copies gathered towards the next level.
    int currentCount = 0;

    CollectionItemSaveData() = default;
    CollectionItemSaveData(std::string id, int level, int currentCount)
        : id(std::move(id)), level(level), currentCount(currentCount) {}

    void Describe(Fields& fields);
};

// The list holds shared pointers, so a copy of this struct shares its entries with the source, and
// a change through one shows in both.
struct CollectionSaveData : SaveRecord {
    RecordList<CollectionItemSaveData> items;

    void Describe(Fields& fields);
};

struct FieldItemSaveData : SaveRecord {
    std::string id;
    // Until it is set, the year is 0 and ToDateTime gives the present, so a fresh entry has no
    // time left.
    DateTimeRaw finishTime;
    bool isUsed = false;

    void Describe(Fields& fields);
};

struct FieldItemsSaveData : SaveRecord {
    RecordList<FieldItemSaveData> items;

    void Describe(Fields& fields);
};

// An entry made from an id alone starts with a count of 0.
struct ExplosiveItemSaveData : SaveRecord {
    std::string id;
    int count = 0;

    ExplosiveItemSaveData() = default;
    explicit ExplosiveItemSaveData(std::string id) : id(std::move(id)) {}

    void Describe(Fields& fields);
};

// FindById dereferences each entry it passes, so the list must hold no null pointers.
struct ExplosivesSaveData : SaveRecord {
    RecordList<ExplosiveItemSaveData> items;

    void Describe(Fields& fields);
};

// A new mission starts at progress 0 with its reward not yet taken.
struct MissionSaveData : SaveRecord {
    std::string id;
    int progress = 0;
    bool hasGot = false;

    MissionSaveData() = default;
    explicit MissionSaveData(std::string id) : id(std::move(id)) {}

    void Describe(Fields& fields);
};

struct MissionsSaveData : SaveRecord {
    bool hasGotDailyCompletionistReward = false;
    bool hasGotWeeklyCompletionistReward = false;
    RecordList<MissionSaveData> daily;
    RecordList<MissionSaveData> weekly;
    // While unset it reads as the present on every call, so no time seems to have passed since the
    // last reset.
    DateTimeRaw lastResetTime;

    void Describe(Fields& fields);
};

/// The timed effect of a granted item.
struct PurchaseItemSaveData : SaveRecord {
    std::string id;
    /// The product that granted the effect, if any.
    std::string productId;
    /// Seconds, as last granted.
    float effectTime = 0;
    // An instant, where effectTime is a length. Both are kept because the end alone does not tell
    // how long the whole effect lasts. Fractions of a second are lost when it is made from a
    // DateTime.
    DateTimeRaw finishTime;

    PurchaseItemSaveData() = default;
    PurchaseItemSaveData(std::string id, std::string productId, float effectTime, DateTimeRaw finishTime)
        : id(std::move(id)), productId(std::move(productId)), effectTime(effectTime), finishTime(finishTime) {}

    void Describe(Fields& fields);
};

struct PurchaseItemsSaveData : SaveRecord {
    RecordList<PurchaseItemSaveData> items;

    void Describe(Fields& fields);
};

// What is left of one offer. Made from an id alone it has nothing left to claim; the constructor
// with three arguments sets what is open.
struct DailyOfferSaveData : SaveRecord {
    std::string id;
    /// The free claim is still open.
    bool isRestFree = false;
    int restOfferCount = 0;

    DailyOfferSaveData() = default;
    explicit DailyOfferSaveData(std::string id) : id(std::move(id)) {}
    DailyOfferSaveData(std::string id, bool isRestFree, int restOfferCount)
        : id(std::move(id)), isRestFree(isRestFree), restOfferCount(restOfferCount) {}

    void Describe(Fields& fields);
};

struct DailyOffersSaveData : SaveRecord {
    RecordList<DailyOfferSaveData> dailyOffers;

    DailyOffersSaveData() = default;
    // Takes the list by value and moves it, so the entries stay shared with whoever else holds
    // their pointers.
    explicit DailyOffersSaveData(RecordList<DailyOfferSaveData> dailyOffers) : dailyOffers(std::move(dailyOffers)) {}

    void Describe(Fields& fields);
};

/// Repairs started so far; their sum picks the next repair time.
struct RepairSaveData : SaveRecord {
    int bridgeCount = 0;
    int minecartCount = 0;

    void Describe(Fields& fields);
};

// The root of the player's progress. Each section is created along with it, so none starts as null
// and systems can hold a section's pointer directly. Replacing a section's pointer later would
// leave such holders with the old one, so sections are to be changed in place. Two roots compare
// by the contents of their sections, not by the pointers.
struct PlayerInGameSaveData : TopLevelRecord<PlayerInGameSaveData> {
    std::shared_ptr<CurrenciesSaveData> currencies = std::make_shared<CurrenciesSaveData>();
    std::shared_ptr<StoneListSaveData> stoneList = std::make_shared<StoneListSaveData>();
    std::shared_ptr<CollectionSaveData> collection = std::make_shared<CollectionSaveData>();
    std::shared_ptr<FieldItemsSaveData> fieldItems = std::make_shared<FieldItemsSaveData>();
    std::shared_ptr<ExplosivesSaveData> explosives = std::make_shared<ExplosivesSaveData>();
    std::shared_ptr<MissionsSaveData> missions = std::make_shared<MissionsSaveData>();
    std::shared_ptr<PurchaseItemsSaveData> purchaseItems = std::make_shared<PurchaseItemsSaveData>();
    std::shared_ptr<DailyOffersSaveData> dailyOffers = std::make_shared<DailyOffersSaveData>();
    std::shared_ptr<RepairSaveData> repair = std::make_shared<RepairSaveData>();

    void Describe(Fields& fields);
};

}  // namespace Velmora
