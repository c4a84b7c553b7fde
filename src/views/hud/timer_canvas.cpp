/*
 * Keeps a pool of timer nodes in which being active means running. A lookup by id reaches active
 * nodes only; a new timer takes a hidden node before another is created. Each node stores its end
 * as a clock time, and the regular update rewrites its text or hides it once that time has passed.
 */
#include "views/hud/timer_canvas.h"

#include <fmt/core.h>

#include "base/fields.h"
#include "engine/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void TimerUINode::Setup(std::string newId, float time, Ref<Sprite> sprite) {
    id = std::move(newId);
    finishTime = Time::Now().AddSeconds(time);
    timerText->text = fmt::format("{:02}", RoundToInt(time));
    icon->sprite = sprite;
    // Set on every reuse, which also clears the flag left by a stopped timer.
    isCountDown = time == 0;
}

// Extends the present end, whereas an override counts afresh from now.
void TimerUINode::AddTime(float time) {
    finishTime = finishTime.AddSeconds(time);
    SetTimerText();
}

void TimerUINode::OverrideTimer(float time) {
    finishTime = Time::Now().AddSeconds(time);
    SetTimerText();
}

void TimerUINode::StopCountDown() {
    isCountDown = true;
    Self().SetActive(false);
}

void TimerUINode::UpdateTimer() {
    if (!Self().IsActiveSelf()) return;
    // Tested before the clock, because an endless node's finish time is already past.
    if (isCountDown)
        timerText->text = "∞";
    else if (finishTime > Time::Now())
        SetTimerText();
    else
        Self().SetActive(false);
}

void TimerUINode::SetTimerText() {
    // Rounds down to whole seconds: 3725 shows as "1h 2m" and 125 as "2m 5s".
    const int seconds = FloorToInt((finishTime - Time::Now()).TotalSeconds());
    timerText->text = seconds >= 3600 ? fmt::format("{}h {}m", seconds / 3600, seconds % 3600 / 60)
                                      : fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

void TimerUINode::Describe(Fields& fields) { fields("timerText", timerText)("icon", icon); }

void TimerCanvas::ShowUI(const std::string& id, float time, Ref<Sprite> icon) {
    if (const auto node = FindRunning(id))
        node->AddTime(time);
    else
        TakeNode()->Setup(id, time, icon);
}

void TimerCanvas::AddTime(const std::string& id, float time) {
    if (const auto node = FindRunning(id)) node->AddTime(time);
}

void TimerCanvas::OverrideTimer(const std::string& id, float time) {
    if (const auto node = FindRunning(id)) node->OverrideTimer(time);
}

void TimerCanvas::StopCountDown(const std::string& id) {
    if (const auto node = FindRunning(id)) node->StopCountDown();
}

void TimerCanvas::UpdateTimer() {
    for (const Ref<TimerUINode>& node : timerList) node->UpdateTimer();
}

Ref<TimerUINode> TimerCanvas::FindRunning(const std::string& id) const {
    // Hidden nodes keep their old id, so the id alone would match a timer that has ended.
    for (const Ref<TimerUINode>& node : timerList)
        if (node->Self().IsActiveSelf() && node->id == id) return node;
    return {};
}

Ref<TimerUINode> TimerCanvas::TakeNode() {
    for (const Ref<TimerUINode>& node : timerList) {
        if (node->Self().IsActiveSelf()) continue;
        node->Self().SetActive(true);
        return node;
    }
    return timerList.emplace_back(Instantiate(timerTemplate, timerRoot));
}

void TimerCanvas::Describe(Fields& fields) { fields("timerRoot", timerRoot)("timerTemplate", timerTemplate); }

}  // namespace Velmora
