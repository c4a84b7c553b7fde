// One game for all inputs of a program whose reader runs again whenever the focus returns.
#pragma once

#include "drive/driven_game.h"
#include "fuzz/fuzz_target.h"
#include "support/memory_file_system.h"

namespace Velmora::Fuzz {

struct RunningGame {
    /// Never destroyed: by the time that statics end, so has what the game needs in order to quit.
    static RunningGame& Instance() {
        static RunningGame* const instance = new RunningGame;
        return *instance;
    }

    RunningGame() {
        game.Boot();
        game.WaitUntilReady();
    }

    void LeaveAndReturn() {
        game.SetFocus(false);
        game.SetFocus(true);
        game.RunFrames(2);
        Require(game.errorCount == 0, "no error is logged");
        RequireNothingOutsideDataFolder(files);
        files.Remove(dataFolder + "/services.log");
    }

    MemoryFileSystem files;
    DrivenGame game{{.dataFolder = dataFolder, .files = &files}};
};

}  // namespace Velmora::Fuzz
