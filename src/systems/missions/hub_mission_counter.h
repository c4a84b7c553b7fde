// What the counters share: listening to one member of the hub, and reporting progress to it.
#pragma once

#include "base/fields.h"
#include "base/signal.h"
#include "model/missions/mission_counter.h"

namespace Velmora {

class GameEvent;
class MissionCountSystem;
struct GameStat;

class AHubMissionCounter : public AMissionCountTypeAttribute {
public:
    void DeleteCountEvent() override;

protected:
    GameEvent& Hub() const;
    GameStat& Stat() const;
    /// The mission's progress so far.
    int Progress() const;
    /// A report that reaches the goal ends this counter, so a handler makes it last.
    void Report(int increment) const;
    /// Reports an amount gathered before the start, as far as the goal.
    void ReportHeadStart(int amount) const;

    template <class Signature, class Handler>
    void Listen(Signal<Signature>& member, Handler handler) {
        listenedMember = &member;
        member.Add(this, std::move(handler));
    }

    template <class Signature>
    void CountEach(Signal<Signature>& member) {
        Listen(member, [this](const auto&...) { Report(1); });
    }

private:
    MissionCountSystem& Runner() const;

    SignalBase* listenedMember = nullptr;
};

/// A counter that can begin with what the player did before its mission started.
class AHeadStartMissionCounter : public AHubMissionCounter {
public:
    /// Turns the head start off.
    bool isFromNow = false;

    void Describe(Fields& fields) override { fields("isFromNow", isFromNow); }

protected:
    /// A resumed mission has had its head start already.
    bool HasHeadStart() const { return !isFromNow && Progress() <= 0; }
};

/// Gives a kind of counter its `CreateCopy`. Only patterns are copied, and they hold no run-time state.
template <class Kind, class Base = AHubMissionCounter>
struct MissionCounterOf : Base {
    std::shared_ptr<AMissionCountTypeAttribute> CreateCopy() const override {
        return std::make_shared<Kind>(static_cast<const Kind&>(*this));
    }
};

}  // namespace Velmora
