// The whole game, started on a save that reads well and holds nonsense. The input is a JSON object of the save's
// documents by path, and mutation keeps it readable. The game must log no error and must be playable.
#include <nlohmann/json.hpp>

#include "drive/driven_game.h"
#include "drive/monkey.h"
#include "fuzz/fuzz_target.h"
#include "support/memory_file_system.h"

namespace Velmora {
namespace {

using Json = nlohmann::ordered_json;

// Turns the input into a save folder in memory, boots a game on it and lets a monkey play, then
// checks the error count and where the files lie. The seed is the save of a game played the same
// way, and the custom mutator changes values inside the parsed JSON, so that what it writes still
// parses.
const std::string saveFolder = Fuzz::dataFolder + "/SaveData";

// Walks a save and swaps values for extreme ones, mostly of the same type. The seed settles every
// draw, so the same save and seed give the same result.
class Mutator {
public:
    Mutator(const Json& save, uint32_t seed) : random(seed), odds(OneOf({8, 25, 80})) {
        for (const Json& value : save.flatten())
            if (value.is_string()) texts.push_back(value);
    }

    /// A start takes seconds, so one input changes many values.
    void Mutate(Json& value, const std::string& key = {}) {
        // An object with a year is a date: it is replaced whole or left whole, and its fields are
        // not visited one by one.
        if (value.is_object() && value.contains("year")) return Strikes() ? MutateDate(value) : void();
        for (auto child = value.begin(); value.is_structured() && child != value.end(); ++child)
            Mutate(*child, value.is_object() ? child.key() : "");
        // The version is never changed. Children come before this line, so a container that is not
        // struck may still have changed inside.
        if (key == "version" || !Strikes()) return;
        if (value.is_boolean()) value = !value.get<bool>();
        if (value.is_number_integer())
            value = OneOf({INT_MIN, -1000, -1, 0, 1, 2, 7, 100, 5000, 1'000'000, INT_MAX - 1, INT_MAX});
        // This one takes 64-bit extremes, which overwrite the int that the line above may have put
        // in.
        if (key == "noAdsDepriveDate") value = OneOf<int64_t>({INT64_MIN, -1, 1, INT64_MAX});
        if (value.is_number_float()) value = OneOf({-3e38, -1.0, 0.0, 1e-30, 1e9, 3e38});
        if (value.is_string()) value = texts[random.Next() % texts.size()];
        if (value.is_array() && !value.empty()) {
            const size_t index = random.Next() % value.size();
            // The array loses one element or gains a copy of one, so both missing and duplicate
            // entries occur.
            OneOf({true, false}) ? value.erase(index) : value.push_back(Json(value[index]));
        }
    }

private:
    // With odds of 8, one value in eight is struck on average; with 80, one in eighty.
    bool Strikes() { return random.Next() % odds == 0; }

    template <class Value>
    Value OneOf(std::initializer_list<Value> values) {
        return values.begin()[random.Next() % values.size()];
    }

    // Puts the first or the last second of a year, such as 9999-12-31 23:59:59, where adding any
    // time runs over into the next year.
    void MutateDate(Json& stamp) {
        const bool isLast = OneOf({true, false});
        stamp = {{"year", OneOf({0, 1, 1900, 2027, 2200, 9999})},
                 {"month", isLast ? 12 : 1},
                 {"day", isLast ? 31 : 1},
                 {"hour", isLast ? 23 : 0},
                 {"minute", isLast ? 59 : 0},
                 {"second", isLast ? 59 : 0}};
    }

    // Must stay above the odds, whose first value is already drawn from it.
    SeededRandom random;
    uint32_t odds;
    std::vector<std::string> texts{"", "..", "../../../../outside", "<size=", "{}"};
};

}  // namespace

std::vector<std::string> Fuzz::Seeds() {
    MemoryFileSystem files;
    DrivenGame game({.dataFolder = dataFolder, .files = &files});
    game.Boot();
    Monkey(game, 1).Play(240);
    game.Quit();
    Json save;
    for (const auto& [path, text] : files.Tree(saveFolder)) save[path] = Json::parse(text);
    return {save.dump()};
}

void Fuzz::Check(const std::string& input) {
    // Text that does not parse gives a discarded value instead of an exception, and the next line
    // turns it away.
    const Json save = Json::parse(input, nullptr, false);
    if (!save.is_object()) return;
    MemoryFileSystem files;
    files.Put(dataFolder + "/Preferences.json", R"({"FirstBoot_SaveData": "1"})");
    for (const auto& [path, document] : save.items()) files.Put(saveFolder + path, document.dump());

    DrivenGame game({.dataFolder = dataFolder, .files = &files});
    game.Boot();
    game.WaitUntilReady();
    // The monkey's seed comes from the input alone, so a finding can be played again.
    Monkey(game, static_cast<uint32_t>(input.size())).Play(20);
    game.Quit();
    Require(game.errorCount == 0, "no error is logged");
    RequireNothingOutsideDataFolder(files);
}

}  // namespace Velmora

// Returning the old size with the data untouched means no change; that happens when the input is
// no object or the result would not fit.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    auto save = Velmora::Json::parse(data, data + size, nullptr, false);
    if (!save.is_object()) return size;
    Velmora::Mutator(save, seed).Mutate(save);
    const std::string text = save.dump();
    return text.size() > maxSize ? size : text.copy(data, maxSize);
}
