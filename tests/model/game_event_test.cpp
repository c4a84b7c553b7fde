/*
 * Raises a hub event whose middle subscriber throws, and checks that the others still run and the
 * log names the event.
 */
#include "model/game_event.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "support/log_watch.h"

namespace Velmora {
namespace {

TEST(GameEvent, AFaultInOneSubscriberIsLoggedUnderTheMembersNameAndSilencesNoOther) {
    LogWatch log;
    GameEvent hub;
    std::string heard;
    hub.onChangeDay.Add([&] { heard += "mine "; });
    // It stands between two working handlers, so "quest" is heard only if the call carries on past
    // the exception.
    hub.onChangeDay.Add([] { throw TracedError("the shop has no stock"); });
    hub.onChangeDay.Add([&] { heard += "quest"; });
    hub.onChangeDay();
    EXPECT_EQ(heard, "mine quest");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("A handler of onChangeDay: the shop has no stock"));
    // Declarations over several lines are named too.
    EXPECT_STREQ(hub.onPlaySE.Name(), "onPlaySE");
    EXPECT_STREQ(hub.onSendEventGoogleDocsDict.Name(), "onSendEventGoogleDocsDict");
}

}  // namespace
}  // namespace Velmora
