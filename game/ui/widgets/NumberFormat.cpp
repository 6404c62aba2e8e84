/*
 * Formats an integer by cutting the pattern into prefix, number part and suffix, then taking the
 * minimum digits, grouping and decimals from the number part. Digits are collected lowest first
 * and written in reverse.
 */
#include "game/ui/widgets/NumberFormat.hpp"

#include <algorithm>
#include <cstddef>

namespace game {

std::string FormatNumber(long long value, std::string_view format) {
    // "x#,##0!" splits into "x", "#,##0" and "!". A format with none of these characters becomes
    // all prefix, so "abc" with 5 gives "abc5".
    const size_t first = format.find_first_of("0#,.");
    const size_t last = format.find_last_of("0#,.");
    const std::string_view prefix = first == std::string_view::npos ? format : format.substr(0, first);
    const std::string_view suffix =
        first == std::string_view::npos ? std::string_view() : format.substr(last + 1);
    const std::string_view pattern =
        first == std::string_view::npos ? std::string_view("0") : format.substr(first, last - first + 1);

    const size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    const bool grouped = whole.find(',') != std::string_view::npos;
    // At least one digit is written even when the pattern has no '0', so "#" shows zero as "0".
    const size_t minDigits =
        static_cast<size_t>(std::max<std::ptrdiff_t>(1, std::count(whole.begin(), whole.end(), '0')));
    const size_t zeros = static_cast<size_t>(std::count(decimals.begin(), decimals.end(), '0'));

    // The magnitude as unsigned: -LLONG_MIN does not fit a long long.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    while (digits.size() < minDigits) digits.push_back('0');

    std::string out(prefix);
    if (value < 0) out.push_back('-');
    // Here i is the number of digits still to come, so a comma follows when that is a multiple of
    // three: 1234567 gets one after the 1 (i = 6) and one after the 4 (i = 3).
    for (size_t i = digits.size(); i-- > 0;) {
        out.push_back(digits[i]);
        if (grouped && i > 0 && i % 3 == 0) out.push_back(',');
    }
    // Only '0' counts as a decimal: "0.00" turns 5 into "5.00", while "0.##" writes no point at
    // all.
    if (zeros > 0) out.append(".").append(zeros, '0');
    out.append(suffix);
    return out;
}

}  // namespace game
