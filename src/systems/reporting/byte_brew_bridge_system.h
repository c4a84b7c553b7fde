// Joins the game to the event analytics. Reports from the hub and logged errors go out as events; remote values come
// in and pace the ads. It also gives the advertising service the coins that a forced interstitial pays.
#pragma once

#include "services/providers.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
class AEventAnalytics;
class SaveData;

class ByteBrewBridgeSystem final : public AGameSystem, public IUpdateSystem {
public:
    /// Reports the revenue of every ad impression.
    struct ByteBrewBridgeILRD {
        /// Only the first call of a run subscribes.
        static void SubscribeMaxImpressions();
    };

    ByteBrewBridgeSystem(Ref<SaveData> saveData, Ref<AdvertizementUtility> advertizementUtility);

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupProgressReports();
    void SetupRewardAdReports();
    /// Adds "playTime" as the last value, and sends nothing without the player's record.
    void SendWithPlayTime(const std::string& name, EventValues values = {}) const;
    std::string CurrentFloorID() const;

    void InitializeRemoteConfigs();
    void ApplyRemoteConfigs(float defaultInitialInterval);

    Ref<SaveData> saveData;
    Ref<AdvertizementUtility> advertizementUtility;
    Ref<AEventAnalytics> analytics;
    /// The poll has applied the remote values in this scene.
    bool isInitialize = false;
};

}  // namespace Velmora
