#pragma once
// AnalyticsParameter: one named value of an analytics event.

#include <cstdint>
#include <string>
#include <variant>

namespace sdk {

/// A parameter's value: text, a whole number or a real number, kept as given.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

/// One event parameter; an event's parameters keep the order they were given in.
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

}  // namespace sdk
