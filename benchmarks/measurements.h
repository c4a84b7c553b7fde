// Each of these plays a game of its own and adds its rows to the report. Figures are in real time; processor time
// stands beside them, since it says more on a machine that is busy with other work.
#pragma once

#include "report.h"

namespace Velmora {

/// These two count on nothing having been drawn in the process yet.
void MeasureMemory(Report& report);
void MeasureLaunch(Report& report);

void MeasureFrame(Report& report);
void MeasureGrowth(Report& report);
void MeasureDrawing(Report& report);
void MeasurePlaythrough(Report& report);
/// The first floor against the one that six floor changes reach, in a campaign played from its start.
void MeasureGameWork(Report& report);
/// What the driver adds to the game's own work.
void MeasureDriving(Report& report);
/// Starts the window program, which needs a display and the program beside this one.
void MeasureWindowLaunch(Report& report);

}  // namespace Velmora
