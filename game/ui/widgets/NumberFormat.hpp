#pragma once
// FormatNumber: whole numbers written the way the screens' number patterns ask ("#,##0": 12345 -> "12,345").

#include <string>
#include <string_view>

namespace game {

/// Writes `value` by a number pattern of the screens, without the C library's locales (only C and POSIX exist
/// on the machines the game runs on). In the pattern, '0' is a digit always written, '#' one written only
/// when needed, ',' in the whole part separates thousands, '.' starts the decimals (a whole number writes
/// zeros there for each '0'); text before the first and after the last of these is kept as it is ("+0" ->
/// "+5"). "0" and an empty pattern write plain digits. Every int, INT_MIN included, is written exactly.
std::string FormatNumber(long long value, std::string_view format);

}  // namespace game
