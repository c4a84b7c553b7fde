// The driver's command language: one command a line, each answered with one line of JSON.
#pragma once

#include <iosfwd>

namespace Velmora {

class DrivenGame;

/// Runs to the end of the input, and tells whether every command succeeded. A failed command does not end the script.
bool RunScript(DrivenGame& game, std::istream& input, std::ostream& output);

}  // namespace Velmora
