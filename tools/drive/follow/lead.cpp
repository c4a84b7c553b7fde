/*
 * Turns the quest bar's line into a place to walk to. `QuestLine` takes the line off the screen,
 * and `NamedThingInSight` splits it into words and tries them from the last to the first against
 * the buildings and stones in play. `QuestWords` cuts the same line down for comparing with button
 * texts. Nothing is kept between calls.
 */
#include "drive/follow/lead.h"

#include "drive/driven_game.h"
#include "drive/sighted/eyes.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/release_point.h"
#include "model/components/upgrade_area_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/natural_resource_data.h"
#include "views/hud/quest_canvas.h"

namespace Velmora {
namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word. Digits and punctuation only separate, so "Mine 5
    // stones!" gives "mine" and "stones".
    for (const char letter : Lower(text) + " ") {
        if (std::isalpha(static_cast<unsigned char>(letter))) {
            word += letter;
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    return words;
}

/// The stones that a word names by their look: coal is black, ore shines, and each ore by its own colour.
bool NamesStone(const std::string& word, const NaturalResourceComponent& stone) {
    const DropItemAttribute& yield = *stone.naturalResourceData->dropItemAttribute;
    const bool isCoal = yield.dropItemType == DropItemType::Coal || yield.dropItemType == DropItemType::HardCoal;
    if (word == "stone" || word == "stones") return true;
    if (word == "coal") return isCoal;
    if (word == "ore") return yield.dropItemType == DropItemType::RareOre;
    // The word arrives in lower case, so the id is lowered to match.
    return word == Lower(yield.id);
}

template <class Group>
void AddBuildings(const DrivenGame& game, std::vector<Ref<Entity>>& things) {
    game.Entities().Foreach<Group>([&](Group& group) { things.push_back(group.entity); });
}

/// The buildings that a word names by their look.
std::vector<Ref<Entity>> BuildingsNamed(const DrivenGame& game, const std::string& word) {
    std::vector<Ref<Entity>> things;
    if (word == "drill") AddBuildings<CoalReleasePointGroup>(game, things);
    if (word == "lift") AddBuildings<ResourceStorageSpaceGroup>(game, things);
    if (word == "tent") AddBuildings<MinionIncreaseAreaGroup>(game, things);
    if (word == "workshop") AddBuildings<UpgradeAreaGroup>(game, things);
    return things;
}

std::vector<Ref<Entity>> ThingsNamed(const DrivenGame& game, const std::string& word) {
    // Buildings come first: stones are tried only when no building in play answers to the word,
    // and a stone with no durability left is passed over.
    std::vector<Ref<Entity>> things = BuildingsNamed(game, word);
    if (!things.empty()) return things;
    game.Entities().Foreach<NaturalResourceGroup>([&](NaturalResourceGroup& group) {
        if (group.data1->durability > 0 && NamesStone(word, *group.data1)) things.push_back(group.entity);
    });
    return things;
}

}  // namespace

std::string QuestLine(const VisibleWidgets& screen) {
    for (const VisibleText& text : screen.texts) {
        // Covered texts are not filtered here; the list from `OnScreen` has already dropped them.
        if (text.isInWorld || !text.object || !text.object->GetInParent<QuestCanvas>()) continue;
        // The bar shows its count beside the line.
        if (WordsOf(text.text).empty()) continue;
        return OneLine(text.text);
    }
    return {};
}

std::optional<Vec3> NamedThingInSight(const DrivenGame& game, const Eyes& eyes, const std::string& quest) {
    const Vec3 player = game.PlayerPosition();
    std::vector<std::string> words = WordsOf(quest);
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        std::optional<Vec3> nearest;
        for (const Ref<Entity>& thing : ThingsNamed(game, *word)) {
            if (!thing->transform || !thing->transform->IsActiveInHierarchy() || !eyes.IsInSight(*thing)) continue;
            // Heights are dropped so that only distance over the ground counts, and the returned
            // place lies at y 0.
            const Vec3 place = WithY(thing->transform->Position(), 0);
            if (!nearest || Distance(place, WithY(player, 0)) < Distance(*nearest, WithY(player, 0))) nearest = place;
        }
        // A word with nothing in sight gives way to the one before it; nearness is weighed only
        // within one word.
        if (nearest) return nearest;
    }
    return {};
}

std::vector<std::string> QuestWords(const std::string& quest) {
    std::vector<std::string> words = WordsOf(quest);
    // Button texts are searched for these as parts of words, so a short one like "to" would be
    // found in "Store". "Ore" falls out as well, "coal" stays.
    std::erase_if(words, [](const std::string& word) { return word.size() < 4; });
    return words;
}

}  // namespace Velmora
