#pragma once
// The game's version, from the build.

namespace app {
const char* Version();
}
