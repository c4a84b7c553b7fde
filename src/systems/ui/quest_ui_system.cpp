/*
 * Turns the hub's quest events into calls on the quest canvas. Each handler gets the mission
 * definition and its progress, and one helper converts them into the view's data, so showing,
 * updating and clearing fill the bar alike. The canvas comes from the latest spawned entity that
 * has the component.
 */
#include "systems/ui/quest_ui_system.h"

#include "model/components/hud_components.h"
#include "model/missions/mission_definition.h"
#include "views/hud/quest_canvas.h"

namespace Velmora {

namespace {

QuestCanvas::QuestUIData ExchangeQuestUIData(const AMissionDefinition& quest, int count, const GameEvent& hub) {
    return {.icon = quest.icon,
            .title = quest.description,
            .currentCount = count,
            .maxCount = quest.goalCount,
            .rewardIcon = FirstReward(quest.rewards, hub).icon};
}

}  // namespace

void QuestUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (const auto holder = entity->GetComponent<QuestUIComponent>()) component = holder;
    });
    gameEvent->onShowQuestUI.Add(this, &QuestUISystem::ShowUI);
    gameEvent->onUpdateQuestUI.Add(this, &QuestUISystem::UpdateUI);
    gameEvent->onClearQuestUI.Add(this, &QuestUISystem::ClearUI);
    gameEvent->onHideQuestUI.Add(this, [this] { component->questCanvas->HideUI(); });
}

void QuestUISystem::ShowUI(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress) {
    component->questCanvas->ShowUI(ExchangeQuestUIData(*quest, progress->progressCount, *gameEvent));
    // Showing also announces an update on the hub, which comes back to UpdateUI and reaches other
    // listeners too.
    gameEvent->onUpdateQuestUI(quest, progress);
}

void QuestUISystem::UpdateUI(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress) {
    component->questCanvas->UpdateUI(ExchangeQuestUIData(*quest, progress->progressCount, *gameEvent));
}

void QuestUISystem::ClearUI(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData>) {
    // The goal count stands in for the progress, so a goal of 5 is drawn as 5 of 5 whatever the
    // record says.
    component->questCanvas->ClearUI(ExchangeQuestUIData(*quest, quest->goalCount, *gameEvent));
}

}  // namespace Velmora
