#pragma once
// GameEvent: the game's own analytics event, a name with text parameters, built by chaining.

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsParameter.hpp"
#include "sdk/attribution/AttributionService.hpp"

namespace game {

/// An analytics event: `GameEvent::Create("rewarded_video").Add("placement", "AdsShop")`. Parameters keep the
/// order they were first added in; adding a name again replaces its value in place.
class GameEvent {
public:
    using Parameter = std::pair<std::string, std::string>;

    static GameEvent Create(std::string name);

    /// Stores the value's text under `parameterName`; an empty name changes nothing.
    GameEvent& Add(std::string_view parameterName, std::string_view parameterValue);
    GameEvent& Add(std::string_view parameterName, const char* parameterValue) {
        return Add(parameterName, std::string_view(parameterValue ? parameterValue : ""));
    }
    template <std::integral T>
    requires(!std::same_as<T, bool>) GameEvent& Add(std::string_view parameterName, T parameterValue) {
        return Add(parameterName, std::string_view(std::to_string(parameterValue)));
    }
    /// The shortest text that reads back as the same number ("0.5", "30").
    GameEvent& Add(std::string_view parameterName, double parameterValue);

    /// One text parameter per entry, in order, for the analytics service.
    std::vector<sdk::AnalyticsParameter> BuildParameters() const;
    /// The same entries as the attribution service takes them.
    std::vector<sdk::AttributionValue> AttributionValues() const { return eventParamaters; }
    /// The name, then per parameter a line break, the name, ": " and the value.
    std::string ToString() const;

    const std::string& Name() const { return name; }
    const std::vector<Parameter>& EventParamaters() const { return eventParamaters; }

private:
    explicit GameEvent(std::string eventName);

    std::string name;
    std::vector<Parameter> eventParamaters;
};

}  // namespace game
