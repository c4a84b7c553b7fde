/*
 * Runs a script by looking up the first word of each line in a table of handlers and writing what
 * the handler answers as JSON. `RunScript` reads the lines, `Execute` takes off the name and
 * passes the remaining arguments on in a `Call`, and the handler takes them in order while it
 * drives the game. Failures travel as exceptions up to `Execute`, which turns them into answers,
 * so the next line still runs on the same game.
 */
#include "drive/script.h"

#include <functional>
#include <iostream>
#include <map>

#include "drive/arguments.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/driven_game.h"
#include "drive/follow/follower.h"
#include "drive/monkey.h"
#include "drive/reports.h"
#include "drive/sighted/eyes.h"
#include "drive/sighted/sighted_player.h"

namespace Velmora {
namespace {

/// A command adds whatever it answers to `answer`, and throws when it fails.
struct Call {
    DrivenGame& game;
    Arguments arguments;
    Answer& answer;
};

/// `auto`, `sighted` and `follow`: S seconds, and an optional goal.
void Play(Call& call, const std::function<double(float, AutoGoal)>& play) {
    // The seconds come off the line first; what remains, if anything, is the goal.
    const float seconds = call.arguments.Seconds();
    const AutoGoal goal = call.arguments.IsEmpty() ? AutoGoal::None : ParseAutoGoal(call.arguments.Rest());
    // Rounded to hundredths: 12.3456 becomes 1234.56, then 1235, and is answered as 12.35.
    call.answer["seconds"] = std::round(play(seconds, goal) * 100) / 100;
}

// The handlers capture nothing, which lets them be plain function pointers; all they need comes
// through the `Call`. `stats` swaps the game's figures for fresh ones, so each answer covers only
// what came since the last.
const std::map<std::string, void (*)(Call&)> commands = {
    {"ready", [](Call& call) { call.game.WaitUntilReady(); }},
    {"wait", [](Call& call) { call.game.Wait(call.arguments.Seconds()); }},

    {"down", [](Call& call) { call.game.Down(call.arguments.Point()); }},
    {"move", [](Call& call) { call.game.Move(call.arguments.Point()); }},
    {"up", [](Call& call) { call.game.Up(); }},
    {"cancel", [](Call& call) { call.game.Cancel(); }},
    {"tap", [](Call& call) { call.game.Tap(call.arguments.Point()); }},
    {"press", [](Call& call) { call.game.Press(call.arguments.Rest()); }},
    {"walk",
     [](Call& call) {
         const Vec2 point = call.arguments.Point();
         call.game.Walk({point.x, 0, point.y});
     }},
    {"auto",
     [](Call& call) {
         Play(call, [&](float seconds, AutoGoal goal) { return Autoplay(call.game, seconds, goal, &std::cerr); });
     }},
    {"sighted",
     [](Call& call) {
         // New eyes for each command: what an earlier one saw is not known to this one.
         Eyes eyes(call.game);
         Play(call,
              [&](float seconds, AutoGoal goal) { return PlaySighted(call.game, eyes, seconds, goal, &std::cerr); });
     }},
    {"follow",
     [](Call& call) {
         Eyes eyes(call.game);
         // `Play` takes a single number back from the run, so this second one is carried out
         // through the capture and answered afterwards.
         double stuck = 0;
         Play(call, [&](float seconds, AutoGoal goal) {
             const Following following = Follow(call.game, eyes, seconds, goal, &std::cerr);
             stuck = following.stuck;
             return following.seconds;
         });
         call.answer["stuck"] = std::round(stuck * 100) / 100;
     }},
    {"type", [](Call& call) { call.game.Type(call.arguments.Rest()); }},
    {"key", [](Call& call) { call.game.Key(call.arguments.Rest()); }},

    {"clock", [](Call& call) { call.game.MoveClock(call.arguments.Number()); }},
    {"focus", [](Call& call) { call.game.SetFocus(call.arguments.Switch()); }},
    {"network", [](Call& call) { call.game.SetNetwork(call.arguments.Switch()); }},
    {"monkey",
     [](Call& call) {
         // Mixes in the whole seconds run so far, so that a later `monkey` in the same game plays
         // differently, yet a repeated script repeats it: seed 2 after 30.7 seconds gives
         // 2'000'036.
         const auto seed = call.game.options.seed * 1'000'003 + static_cast<uint32_t>(call.game.SecondsRun());
         Monkey(call.game, seed).Play(call.arguments.Seconds());
     }},

    {"state", [](Call& call) { ReportState(call.game, call.answer); }},
    {"screen", [](Call& call) { ReportScreen(call.game, call.answer); }},
    {"find", [](Call& call) { ReportFound(call.game, call.arguments.Word(), call.answer); }},
    {"shot", [](Call& call) { call.game.Screenshot(call.arguments.Rest()); }},
    {"stats", [](Call& call) { ReportStats(std::exchange(call.game.stats, {}), call.answer); }},
};

Answer Execute(DrivenGame& game, Arguments line) {
    try {
        const std::string name = line.Word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw DriveError("there is no command \"" + name + "\"");
        Answer answer{{"ok", true}};
        Call call{game, std::move(line), answer};
        command->second(call);
        return answer;
    } catch (const std::exception& failure) {
        // Whatever the handler had already added goes with the local answer; a failure carries
        // only these two fields.
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace

bool RunScript(DrivenGame& game, std::istream& input, std::ostream& output) {
    bool allSucceeded = true;
    for (std::string text; std::getline(input, text);) {
        const Arguments line(text);
        if (line.IsEmpty()) continue;
        const Answer answer = Execute(game, line);
        allSucceeded &= answer["ok"].get<bool>();
        // Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw here,
        // outside the `try` of `Execute`, and end the script. `std::endl` flushes, so whoever
        // sends the commands can read each answer before sending the next.
        output << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

}  // namespace Velmora
