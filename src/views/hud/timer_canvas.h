// The countdowns of running effects, one node for each id. They follow the real clock, and a node that has run out
// hides and is used again.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Image;
class Sprite;
class Text;

class TimerUINode final : public Behaviour {
public:
    Ref<Text> timerText;
    Ref<Image> icon;
    /// Kept while the node is hidden.
    std::string id;

    /// A time of 0 never ends.
    void Setup(std::string newId, float time, Ref<Sprite> sprite);
    void AddTime(float time);
    void OverrideTimer(float time);
    void StopCountDown();
    void UpdateTimer();

    void Describe(Fields& fields) override;

private:
    void SetTimerText();

    DateTime finishTime;
    /// The node has no end.
    bool isCountDown = false;
};

class TimerCanvas final : public Behaviour {
public:
    Ref<Transform> timerRoot;
    Ref<TimerUINode> timerTemplate;

    /// Adds the time to a running timer of that id, or starts one.
    void ShowUI(const std::string& id, float time, Ref<Sprite> icon);
    // These three do nothing unless a timer of that id is running.
    void AddTime(const std::string& id, float time);
    void OverrideTimer(const std::string& id, float time);
    void StopCountDown(const std::string& id);
    void UpdateTimer();

    void Describe(Fields& fields) override;

private:
    Ref<TimerUINode> FindRunning(const std::string& id) const;
    Ref<TimerUINode> TakeNode();

    std::vector<Ref<TimerUINode>> timerList;
};

}  // namespace Velmora
