// The records that tie each part of the heads-up display to its canvas.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"

namespace Velmora {

// Forward declarations are enough because the records only hold Refs. Code that calls into a
// canvas has to include that canvas's own header.
class CoinCanvas;
class ComeHereCanvas;
class DrillBarCanvas;
class PopUpCanvas;
class QuestCanvas;
class SwipeToMoveCanvas;
class TimerCanvas;
class TokenCanvas;
struct CurrencyDefinition;

// The currency here is run-time state and stays out of Describe, whereas TokenUIComponent has its
// currency authored next to the canvas.
struct CoinUIComponent : IComponent {
    Ref<CoinCanvas> canvas;

    // Run-time state.
    Ref<CurrencyDefinition> currency;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct TokenUIComponent : IComponent {
    Ref<TokenCanvas> canvas;
    Ref<CurrencyDefinition> tokenCurrency;

    void Describe(Fields& fields) override { fields("canvas", canvas)("tokenCurrency", tokenCurrency); }
};

struct DrillBarUIManagerComponent : IComponent {
    Ref<DrillBarCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct PopUpUIComponent : IComponent {
    Ref<PopUpCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct SwipeToMoveUIComponent : IComponent {
    Ref<SwipeToMoveCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct TimerUICompnent : IComponent {
    Ref<TimerCanvas> timerCanvas;

    // The key is timerCanvas, not the plain canvas that most records here use, so the two are not
    // interchangeable when looked up by name.
    void Describe(Fields& fields) override { fields("timerCanvas", timerCanvas); }
};

struct ComeHereUIComponent : IComponent {
    Ref<ComeHereCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct QuestUIComponent : IComponent {
    Ref<QuestCanvas> questCanvas;

    // The key follows the member name, questCanvas.
    void Describe(Fields& fields) override { fields("questCanvas", questCanvas); }
};

}  // namespace Velmora
