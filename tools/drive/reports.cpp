/*
 * Turns the live scene, the save data, the visible widgets and the timing samples into answers
 * that a script can read. Each report adds its own keys to the answer it is given. The state
 * report mixes two sources: the floor, quest and currencies come from the save, while the player
 * and the miners come from the floor's systems, which may be missing for a while. Absent things
 * still get their keys, as null, false, zero or empty, so that a script can poll without special
 * cases.
 */
#include "drive/reports.h"

#include "app/application.h"
#include "app/floor_atlas.h"
#include "app/game_main.h"
#include "core/core_settings.h"
#include "core/game_entry.h"
#include "core/singleton.h"
#include "drive/driven_game.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "model/components/drop_item_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/economy/currency_definition.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "save/save_data_utility.h"
#include "systems/framework/master_system.h"

namespace Velmora {
namespace {

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Position and size are rounded separately, so their sum can miss the rounded far edge by one:
// from 0.4 to 10.6 gives x 0 and w 10, though 10.6 rounds to 11.
Answer WithRect(Answer entry, Rect rect) {
    entry["x"] = RoundToInt(rect.min.x);
    entry["y"] = RoundToInt(rect.min.y);
    entry["w"] = RoundToInt(rect.Size().x);
    entry["h"] = RoundToInt(rect.Size().y);
    return entry;
}

/// A bare touch area, with nothing on or under it that draws.
bool IsInvisible(const VisibleButton& button) {
    return button.object->Get<EventTrigger>() && !button.object->GetInChildren<Image>() && button.text.empty();
}

/// `systems` is null between two floors.
void ReportPlayer(Ref<MasterSystem> systems, Answer& answer) {
    const Ref<PlayerGroup> player = systems ? systems->entityManager.GetFirstGroup<PlayerGroup>() : nullptr;
    answer["player"] = nullptr;
    if (player) {
        const Vec3 position = player->entity->transform->Position();
        // Only the place on the ground, x and then z; the height is left out.
        answer["player"] = {Rounded(position.x), Rounded(position.z)};
    }
    answer["playable"] = player && systems->gameStat.playable;

    // Without a player or a collector, nothing is carried and the capacity is 0.
    const Ref<NaturalResourceCollectorComponent> collector = player ? player->data6 : nullptr;
    std::map<std::string, int> carried;
    if (collector)
        for (const Ref<DropItemComponent>& item : collector->dropItems) ++carried[item->attribute->id];
    answer["carried"] = carried;
    answer["capacity"] = collector ? collector->currentItemCapacity : 0;
}

}  // namespace

void ReportState(const DrivenGame& game, Answer& answer) {
    // The scene is replaced some frames before it is set up, and a script that polls must get its answer then too.
    const Ref<GameMain> main = Scenes::FindFirst<GameMain>();
    const Ref<CoreSettings> settings = game.App().Entry()->coreSettings;
    const auto tree = settings ? settings->GetSaveData()->GetSaveData<FloorGroupListSaveData>() : nullptr;
    // All checks come before the first key is written, so a failure leaves the answer as it was. A
    // missing `settings` also makes `tree` null, which is why `settings` can be used below without
    // a check of its own.
    if (!main || !tree || tree->floorGroups.empty() || !Singleton::instance)
        throw DriveError("the game has not started yet");
    const Ref<MasterSystem> systems = main->GetMasterSystem();
    SaveData& store = *settings->GetSaveData();
    const auto group = SaveDataUtility::GetCurrentFloorGroup(&store);
    const auto floor = SaveDataUtility::GetCurrentFloor(&store);
    answer["group"] = group->id;
    answer["level"] = group->level;
    answer["floor"] = floor->id;
    ReportPlayer(systems, answer);

    answer["currencies"] = Answer::object();
    // Every defined currency starts at 0, so a script can read one that the save has no entry for;
    // the amounts held then replace the zeros.
    for (const Ref<CurrencyDefinition>& currency : Assets::Find<ResourcesData>("ResourcesData")->currencyDefinitions)
        answer["currencies"][currency->id] = 0;
    for (const auto& currency : store.GetSaveData<PlayerInGameSaveData>()->currencies->current)
        answer["currencies"][currency->id] = currency->count;
    answer["fuel"] = floor->insertedCoal;
    answer["quota"] = FloorAtlas(main->floorGroups, &store).GetCurrentFloorDefinition()->coalNorma;
    answer["clear"] = floor->isClear;
    answer["miners"] = systems ? systems->entityManager.GetEntityNumbers<PicManGroup>() : 0;
    answer["quest"] = floor->quest->currentQuestID;
    answer["playerId"] = store.GetSaveData<PlayerInfoSaveData>()->id;
    answer["playTime"] = store.GetSaveData<PlayerInfoSaveData>()->playTime;
    // These two only grow, short of a level-up, so they tell an older save from a newer one.
    int64_t earned = 0, delivered = 0;
    // Adds up all currencies, whatever each is worth: 100 of one and 5 of another make 105. The
    // sum serves to compare saves, not as an amount to spend.
    for (const auto& total : store.GetSaveData<PlayerInGameSaveData>()->currencies->sumRecord) earned += total->count;
    // Covers every floor group in the save, not just the current one as `fuel` does for its floor.
    for (const auto& each : store.GetSaveData<FloorGroupListSaveData>()->floorGroups)
        delivered += SaveDataUtility::GetFloorGroupInsertedCoal(*each);
    answer["earned"] = earned;
    answer["delivered"] = delivered;
    answer["errors"] = game.errorCount;
}

void ReportScreen(const DrivenGame& game, Answer& answer) {
    VisibleWidgets visible = game.OnScreen(true);
    std::erase_if(visible.buttons, IsInvisible);
    // Where the whole thing would be, had the screen's edge not cut it; and whether it stands in the world.
    const auto place = [](Answer entry, const auto& widget) {
        // The optional keys are written only when they say something: no `whole` means that the
        // widget is not cut off, and no `world` that it does not stand in the world.
        if (widget.whole.min != widget.rect.min || widget.whole.max != widget.rect.max)
            entry["whole"] = WithRect({}, widget.whole);
        if (widget.isInWorld) entry["world"] = true;
        return WithRect(std::move(entry), widget.rect);
    };
    // Set even when nothing follows, so that a script finds an empty list rather than no key.
    answer["texts"] = Answer::array();
    for (const VisibleText& text : visible.texts) {
        Answer entry{{"text", text.text}};
        if (text.isCovered) entry["covered"] = true;
        answer["texts"].push_back(place(std::move(entry), text));
    }
    answer["buttons"] = Answer::array();
    for (const VisibleButton& button : visible.buttons)
        answer["buttons"].push_back(
            place({{"name", button.name}, {"text", button.text}, {"enabled", button.isEnabled}}, button));
}

void ReportFound(const DrivenGame& game, const std::string& recordName, Answer& answer) {
    // Replaces any earlier list, and stays empty when no entity matches, which is not an error.
    answer["found"] = Answer::array();
    for (const Ref<Entity>& entity : game.Find(recordName)) {
        const Vec3 position = entity->transform->Position();
        answer["found"].push_back(
            {{"name", entity->sceneObject->name}, {"x", Rounded(position.x)}, {"z", Rounded(position.z)}});
    }
}

void ReportStats(const FrameStats& stats, Answer& answer) {
    // Counts timed frames only; pictures drawn are not included.
    answer["frames"] = stats.simMs.size();
    answer["simMsMean"] = Rounded(FrameStats::Mean(stats.simMs));
    // With 150 frames this is the 149th smallest time, so a single slow frame shows up only in
    // `simMsMax`.
    answer["simMsP99"] = Rounded(FrameStats::Percentile(stats.simMs, 0.99));
    answer["simMsMax"] = Rounded(FrameStats::Percentile(stats.simMs, 1));
    answer["drawMsMean"] = Rounded(FrameStats::Mean(stats.drawMs));
    answer["drawCallsMax"] = stats.heaviest.calls;
    answer["trianglesMax"] = stats.heaviest.triangles;
    // This and the memory are taken at the moment of the report, unlike the figures above, which
    // cover all the samples so far.
    answer["objects"] = Scenes::ObjectCount();
    answer["rssMB"] = Rounded(FrameStats::ResidentMegabytes());
    answer["playerHiddenFrames"] = stats.playerHiddenFrames;
    answer["interruptions"] = stats.interruptions;
}

}  // namespace Velmora
