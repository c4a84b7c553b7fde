/*
 * Cuts a command's argument line into words from the front. Each word is taken off `rest` before
 * it is converted, so one that fails its conversion is already spent.
 */
#include "drive/arguments.h"

#include <charconv>

#include "drive/driven_game.h"

namespace Velmora {
namespace {

constexpr const char* blanks = " \t\r";

}  // namespace

Arguments::Arguments(std::string line) : rest(std::move(line)) {
    // On a line of nothing but blanks the search gives `npos`, and `npos + 1` wraps to 0, so the
    // whole line is erased.
    rest.erase(rest.find_last_not_of(blanks) + 1);
    rest.erase(0, rest.find_first_not_of(blanks));
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw DriveError("an argument is missing");
    return std::exchange(rest, {});
}

std::string Arguments::Word() {
    const std::string line = Rest();
    const size_t end = std::min(line.find_first_of(blanks), line.size());
    *this = Arguments(line.substr(end));
    return line.substr(0, end);
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end check refuses "12x", and the float check refuses "nan" as well as 1e39, which fits a
    // double but not a float.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(static_cast<float>(number)))
        throw DriveError("\"" + word + "\" is not a number");
    return number;
}

float Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw DriveError("a time cannot be negative");
    return static_cast<float>(seconds);
}

Vec2 Arguments::Point() {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and y could be taken first.
    const double x = Number();
    return Vec2(x, Number());
}

bool Arguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw DriveError("expected \"on\" or \"off\"");
    return word == "on";
}

}  // namespace Velmora
