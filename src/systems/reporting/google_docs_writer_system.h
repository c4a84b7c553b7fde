// Posts the hub's web-log events through the scene's writer. It is not in the game's list of systems: add it there, and
// put a `GoogleDocsWriterComponent` in the scene, to collect a log from a test build.
#pragma once

#include "services/providers.h"
#include "systems/framework/game_system.h"

namespace Velmora {

struct GoogleDocsWriterComponent;

class GoogleDocsWriterSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;

private:
    void SendEvent(const std::string& eventName, const std::string& value);
    void SendEventDict(const std::string& eventName, const EventValues& parameters);

    Ref<GoogleDocsWriterComponent> component;
};

}  // namespace Velmora
