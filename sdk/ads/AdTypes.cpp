/*
 * Turns an ad format into its report label; a value outside the enum leaves the switch and reads
 * as "INTER".
 */
#include "sdk/ads/AdTypes.hpp"

namespace sdk {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "INTER";
}

}  // namespace sdk
