// Scene behaviours over the event analytics: one starts it, and one tries it out with sample events.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class Text;

class ByteBrewInitializer final : public Behaviour {
public:
    /// The player has answered the device's question about tracking.
    void OnRequestTrackTransparencyFinished(int /*status*/) { OnStart(); }

private:
    void OnStart() override;
};

class ByteBrewTester final : public Behaviour {
public:
    Ref<Text> isInitializedText;

    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(TestIE()); }
    Routine TestIE();
    Routine CountUpIE(std::string caption);
};

}  // namespace Velmora
