/*
 * Picks the button to press on a pop-up or among the prompts over the world. `ButtonToPress` takes
 * an enabled way out as the sign that a pop-up is open, then weighs the buttons of the same panel;
 * `PromptToPress` weighs those in the world. Both leave the choice to `MostProminent`, which takes
 * the largest one that passes its rules on ads, size and spending. An empty result means that
 * there is nothing to press.
 */
#include "drive/follow/pop_up_answer.h"

#include <functional>

#include "drive/follow/lead.h"
#include "engine/assets/sprite.h"
#include "engine/input/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

namespace Velmora {
namespace {

bool IsWayOut(const VisibleButton& button) {
    const std::string& name = button.name;
    return name == "CloseAd" || name.starts_with("Take") || name.starts_with("Close") || name.ends_with("Close") ||
           name.ends_with("Ok");
}

/// Whether it lies in a list that scrolls, as a row among others to choose from.
bool IsListRow(const VisibleButton& button) {
    for (Ref<SceneObject> part = button.object; part; part = part->Parent())
        if (part->Get<ScrollView>()) return true;
    return false;
}

/// The outermost canvas around it, which holds the panel that it belongs to.
const SceneObject* PanelOf(const VisibleButton& button) {
    // Overwritten at each canvas on the way up, so the last one found is the outermost; null
    // without a canvas.
    const SceneObject* outermost = nullptr;
    for (Ref<SceneObject> part = button.object; part; part = part->Parent())
        if (part->Get<Canvas>()) outermost = part.Get();
    return outermost;
}

std::vector<std::string> IconsOn(const VisibleButton& button) {
    std::vector<std::string> icons;
    for (const Ref<Image>& image : button.object->GetAllInChildren<Image>())
        if (image->sprite) icons.push_back(image->sprite->assetName);
    return icons;
}

/// "50", "1.2K": an amount with nothing before it, as a price shows, where a reward shows "+50".
bool IsBareAmount(const std::string& label) {
    // The first character must be a digit and the rest digits, separators, K or M, so "3/5" and
    // "x2" are no prices.
    if (label.empty() || !std::isdigit(static_cast<unsigned char>(label.front()))) return false;
    return std::ranges::all_of(label, [](char letter) {
        return std::isdigit(static_cast<unsigned char>(letter)) || letter == '.' || letter == ',' || letter == 'K' ||
               letter == 'M';
    });
}

bool IsPurchase(const VisibleButton& button) {
    const std::vector<std::string> icons = IconsOn(button);
    const bool showsMoney = std::ranges::any_of(
        icons, [](const std::string& icon) { return icon.starts_with("coin") || icon.starts_with("token"); });
    const bool isMoneySum = std::ranges::any_of(button.labels, [](const std::string& label) {
        return label.find_first_of("$\u20AC\u00A3") != std::string::npos;
    });
    // A currency sign is enough by itself. A coin or token icon needs a bare amount on the button
    // too, since the same icon with "+50" is a reward.
    return isMoneySum || (showsMoney && std::ranges::any_of(button.labels, IsBareAmount));
}

bool OffersAd(const VisibleButton& button) { return std::ranges::count(IconsOn(button), std::string("ad")) > 0; }

bool IsAskedFor(const VisibleButton& button, const std::vector<std::string>& questWords) {
    std::string said = button.text;
    std::ranges::transform(said, said.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Without quest words this is false, so no purchase is let through while no quest is shown.
    return std::ranges::any_of(questWords,
                               [&](const std::string& word) { return said.find(word) != std::string::npos; });
}

/// Of the buttons that `isWeighed` lets through, the largest that spends nothing unasked and offers no ad.
std::optional<VisibleButton> MostProminent(const VisibleWidgets& screen, const std::string& quest,
                                           const std::function<bool(const VisibleButton&)>& isWeighed) {
    const std::vector<std::string> questWords = QuestWords(quest);
    std::optional<VisibleButton> chosen;
    const Vec2 screenSize{Screen::Size()};
    for (const VisibleButton& button : screen.buttons) {
        if (!button.isEnabled || !isWeighed(button) || OffersAd(button)) continue;
        // Larger than half the screen is ruled out, though it would win by size: on 540 by 960 the
        // limit is 259,200 square pixels, so a 540 by 500 button is skipped.
        if (button.rect.Size().x * button.rect.Size().y > screenSize.x * screenSize.y / 2) continue;
        if (IsPurchase(button) && !IsAskedFor(button, questWords)) continue;
        const auto area = [](const VisibleButton& one) { return one.rect.Size().x * one.rect.Size().y; };
        if (!chosen || area(button) > area(*chosen)) chosen = button;
    }
    return chosen;
}

}  // namespace

std::optional<VisibleButton> ButtonToPress(const VisibleWidgets& screen, const std::string& quest) {
    const auto wayOut = std::ranges::find_if(screen.buttons, [](const VisibleButton& button) {
        return !button.isInWorld && button.isEnabled && IsWayOut(button);
    });
    if (wayOut == screen.buttons.end()) return {};
    const SceneObject* panel = PanelOf(*wayOut);
    const auto isOwn = [panel](const VisibleButton& button) { return !button.isInWorld && PanelOf(button) == panel; };
    // Rows of a list are weighed only when the panel has no other button that qualifies. The way
    // out itself competes by size and may lose to a larger button beside it.
    if (const auto own = MostProminent(
            screen, quest, [&](const VisibleButton& button) { return isOwn(button) && !IsListRow(button); }))
        return own;
    return MostProminent(screen, quest, isOwn);
}

std::optional<VisibleButton> PromptToPress(const VisibleWidgets& screen, const std::string& quest) {
    return MostProminent(screen, quest, [](const VisibleButton& button) { return button.isInWorld; });
}

}  // namespace Velmora
