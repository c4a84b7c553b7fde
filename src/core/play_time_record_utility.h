// Adds up the seconds played. It counts scaled time, so neither the boot nor a pause is among them.
#pragma once

#include "core/singleton_behaviour.h"
#include "core/utility_presenter.h"

namespace Velmora {

class PlayTimeCounter final : public SingletonBehaviour<PlayTimeCounter> {
public:
    /// The store and not its record, which a reset of the save replaces.
    Ref<SaveData> saveData;

    /// Counts at most one second a call; the rest is carried over.
    void CountPlayTime(float deltaTime);

private:
    void Update() override;

    float timeCounter = 0;
};

class PlayTimeRecordUtility final : public IUtilityPresenter {
public:
    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
};

}  // namespace Velmora
