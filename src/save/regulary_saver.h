// Saves every few seconds of real time, also while the game is paused.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class SaveData;

class RegularySaver : public Behaviour {
public:
    Ref<SaveData> saveData;
    float interval = 5;

    /// Stamps the logout date.
    void UpdatePlayerInfoSaveData();

private:
    void Update() override;

    float counter = 0;
};

}  // namespace Velmora
