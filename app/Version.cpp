/*
 * Returns ZAVROK_VERSION, which must be defined when this is compiled.
 */
#include "app/Version.hpp"

namespace app {
const char* Version() {
    return ZAVROK_VERSION;
}
}  // namespace app
