// The real game, booted in a temporary data folder and ready to play. Everything of `DrivenGame` works on it. It fails
// the test for every error that is logged and not taken from `log`.
//
//     Playtest tiny{"P . . c"};  // the first floor redrawn; content/floors/legend.json has the characters
//     Playtest timed{{.floor = {"P . c", ". . c"}, .quota = 5}};
//     Playtest game{{.content = R"({"ResourcesData": {"maxSeCount": 1}})"}};
//     game.Press("Settings");
//     ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Music"); }));
#pragma once

#include <string>
#include <vector>

#include "drive/driven_game.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace Velmora {

struct FloorGroupSaveData;
struct FloorSaveData;

struct PlaytestSetup {
    /// The rows of a map that takes the first floor's place; a row "--" starts another sheet. Walls and scenery are
    /// added. Such a floor has no gifts, and no quests unless `quests` is set, so every feature is open.
    std::vector<std::string> floor;
    /// The first floor's coal quota; 0 keeps its own.
    int quota = 0;
    bool quests = false;
    /// The text of a content file, merged over the entries of the same names or added to them.
    std::string content;
    /// More overrides, such as maps.
    std::vector<ContentFile> files;
    Vec2Int size{540, 960};
    uint32_t seed = 1;
    DateTime clock = ManualClock{}.now;
    FileSystem* fileSystem = nullptr;
    /// Puts the data folder in memory where the system has a folder for that: the files are the same and are written
    /// the same way, but syncing them costs nothing. For a long play that tries the game, not the disk.
    bool keepsDataInMemory = false;
    /// False leaves the start to the test, which may first fill the data folder.
    bool start = true;
};

/// What has to outlast the game.
struct PlaytestSurroundings {
    explicit PlaytestSurroundings(const PlaytestSetup& setup);

    LogWatch log;
    TemporaryFolder dataFolder;
};

class Playtest : public PlaytestSurroundings, public DrivenGame {
public:
    Playtest() : Playtest(PlaytestSetup{}) {}
    explicit Playtest(const PlaytestSetup& setup);
    Playtest(std::initializer_list<const char*> rows) : Playtest(PlaytestSetup{.floor{rows.begin(), rows.end()}}) {}

    /// The centre of a cell of the map, counted from 0 at its top left.
    static Vec3 Cell(int column, int row);
    /// Walks up to the nearest entity that holds this record until the player is that near to it, or up to 0.15 nearer,
    /// or bumps into it. Throws when there is none, or no way to it.
    void WalkToward(const std::string& recordName, float distance = 0.2f);

    /// Quits, which saves, and boots again on the same folder until the game is ready.
    void Restart();
    /// Loads the scene again from the save records as they are now. Handles into the old scene turn null.
    void ReloadScene();

    /// The texts that a player can see.
    std::vector<std::string> Texts() const;
    /// Whether one of them contains this.
    bool Shows(const std::string& text) const;
    bool HasButton(const std::string& name) const;

    /// The records of a type on the entities in play, in order of arrival.
    template <class Record>
    std::vector<Ref<Record>> All() const {
        std::vector<Ref<Record>> records;
        for (const Ref<Entity>& entity : Entities().GetAll())
            if (const Ref<Record> record = entity->GetComponent<Record>()) records.push_back(record);
        return records;
    }

    /// Throws when there is none.
    template <class Record>
    Record& First() const {
        const std::vector<Ref<Record>> records = All<Record>();
        return *(records.empty() ? Ref<Record>{} : records.front());
    }

    /// A top-level save record, and the records of the current floor and its group.
    template <class Record>
    Record& Saved() const {
        return *Store().GetSaveData<Record>();
    }
    FloorSaveData& SavedFloor() const;
    FloorGroupSaveData& SavedGroup() const;
};

}  // namespace Velmora
