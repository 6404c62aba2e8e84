#pragma once
// WallClockText: the time stamp written into the services' record files.

#include <string>

namespace sdk {

/// The current engine's wall clock as ISO text ("2026-12-18T09:30:00"), so record files follow a fake or
/// scripted clock like the rest of the game; empty when no engine runs.
std::string WallClockText();

}  // namespace sdk
