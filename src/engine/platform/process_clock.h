// How long the program has been running, counted from when the operating system started the process rather than
// from `main`, so that loading the libraries counts too. It serves the launch time that the window program reports.
#pragma once

namespace Velmora {

/// Milliseconds since the process began, to the hundredth of a second that the system keeps for it.
double MillisecondsSinceProcessStart();

}  // namespace Velmora
