// What a host hands to the game: the window program, the script driver and the tests each supply their own.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "base/date_time.h"

namespace Velmora {

class FileSystem;
class Speaker;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

/// A wall clock that moves only when told to.
struct ManualClock final : WallClock {
    DateTime now = DateTime::Make(2027, 1, 4, 9);

    DateTime Now() const override { return now; }
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t Next() = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : generator(seed) {}
    uint32_t Next() override { return static_cast<uint32_t>(generator()); }

private:
    std::mt19937 generator;
};

/// The host keeps all of these alive for longer than the engine.
struct Host {
    WallClock* clock = nullptr;
    RandomSource* random = nullptr;
    /// Serves the data folder.
    FileSystem* files = nullptr;
    std::string dataFolder;
    /// Null for a silent game.
    Speaker* speaker = nullptr;
};

}  // namespace Velmora
