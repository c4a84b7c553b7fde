#include "model/game_event.h"

namespace Velmora {

GameEvent::GameEvent() {
#include "model/game_event_names.inc"

    // These four always count as handled, so that nobody who tests them first ever skips them.
    onTweenActivate.Add([](AGameSystem*, Routine) {});
    onNextFloor.Add([] {});
    onChangePlayable.Add([](bool) {});
    onRequestReview.Add([] {});
}

GameEvent::~GameEvent() = default;

void GameEvent::PlayFlatSE(Ref<AudioClip> clip, bool isEnforce) const {
    onPlaySE(clip, nullptr, 0, false, false, isEnforce);
}

}  // namespace Velmora
