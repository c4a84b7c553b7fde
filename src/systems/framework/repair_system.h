// The repair that bridges and minecarts share. It is started for free from the object's prompt, runs on the real clock
// (also while the game is closed), can be cut with an ad or tokens, and ends with a visit of the camera.
#pragma once

#include <memory>

#include "model/components/repairable.h"
#include "model/display/display_records.h"
#include "model/save/floor_save_data.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
class LocalNotificationUtility;
class RepairCanvas;
struct RepairSaveData;

class ARepairSystem : public AGameSystem {
public:
    /// Seconds that one token pays for.
    static constexpr float TOKEN_SHORTEN_TIME = 30;
    static constexpr float CANNOT_MAXIMIZE_BELOW_DURATION = 30;
    static constexpr float REPAIR_CANVAS_REPAIRED_ANIMATION_DURATION = 2;

    ARepairSystem(std::shared_ptr<FloorSaveData> floorSaveData, std::shared_ptr<RepairSaveData> repairSaveData,
                  Ref<AdvertizementUtility> advertizementUtility, Ref<LocalNotificationUtility> notificationUtility);

    /// Seconds that the repair counted last takes.
    static float CalculateRepairTime(const RepairSaveData& counts);
    static int GetRepairTokenPrice(float remaining);

protected:
    enum class Zone { Near, Far };

    /// What tells one kind of repair from the other.
    struct Kind {
        int rewardAdType = 0;
        Signal<void(int)> GameEvent::* adWatched = nullptr;
        bool clicksWhenShortened = false;
        bool showsRepairedBeforeVisit = false;
    };

    virtual Kind GetKind() const = 0;
    virtual RepairCanvas& Prompt(ARepairable& site) const = 0;
    /// True from the start of the repair to its completion.
    virtual bool& Running(ARepairable& site) const = 0;
    virtual bool IsAnyRunning() const = 0;
    virtual RepairSiteSaveData* FindRecord(const ARepairable& site) const = 0;
    /// Also counts the repair as started.
    virtual void AddRecord(const ARepairable& site) = 0;
    virtual bool NeedsRepair(ARepairable& site) const = 0;
    /// The player has come into a zone of a site whose repair has not begun.
    virtual void OfferRepair(ARepairable& site, Zone zone) = 0;
    /// The repair has just ended, or was found finished in the save.
    virtual void OnRepaired(ARepairable& site) = 0;

    void SetupCollider(Ref<ARepairable> site);
    void LoadSaveData(ARepairable& site);
    void RepairIterator(ARepairable& site);
    void ShowStartButton(ARepairable& site);
    /// Frees the prompt to show another state, with a new pop.
    void ReopenPrompt(ARepairable& site);

    template <class Record>
    static Record* FindById(const RecordList<Record>& records, Vec2Int id) {
        for (const auto& record : records)
            if (record->posID == id) return record.get();
        return nullptr;
    }

    std::shared_ptr<FloorSaveData> floorSaveData;
    std::shared_ptr<RepairSaveData> repairSaveData;

private:
    void ShowRepairCanvas(ARepairable& site, Zone zone);
    void ShowRepairing(ARepairable& site);
    RepairUIData GetRepairUIData(const ARepairable& site) const;

    void OnClickRepairButton(ARepairable& site);
    void OnClickRewardButton(Ref<ARepairable> site);
    void OnClickTokenButton(ARepairable& site);
    bool HasTimeLeft(ARepairable& site) const;
    void ShortenTimer(ARepairable& site, float seconds);
    void SetFinishTime(ARepairable& site, DateTime finishTime);

    void Complete(ARepairable& site);
    Routine RepairIE(Ref<ARepairable> site);

    Ref<AdvertizementUtility> advertizementUtility;
    Ref<LocalNotificationUtility> notificationUtility;
};

}  // namespace Velmora
