#include <algorithm>

#include "app/rules/rule_checks.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"

namespace Velmora {

void CheckClipsInUse(const Content& content, const Findings& findings) {
    // Like the other rules, this one holds only for the whole game.
    const auto isWholeGame = [](const Asset* asset) {
        const auto* rules = dynamic_cast<const CampaignRules*>(asset);
        return rules && !rules->floorGroups.empty();
    };
    if (std::ranges::none_of(content.AllAssets(), isWholeGame)) return;
    for (const Asset* asset : content.AllAssets()) {
        // A clip written inside what plays it has no name.
        const bool isClip = dynamic_cast<const AudioClip*>(asset) || dynamic_cast<const AnimationClip*>(asset);
        if (!isClip || asset->assetName.empty()) continue;
        findings.Require(content.IsReferenced(*asset), "nothing refers to the {} \"{}\", so it is never played",
                         content.Types().Of(*asset).name, asset->assetName);
    }
}

}  // namespace Velmora
