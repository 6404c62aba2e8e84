/*
 * Collects an event's parameters as text pairs and gives them out as analytics parameters or as
 * readable text. The text form of Add does the storing; the number forms format their value and
 * call it, so its rules hold for them too.
 */
#include "game/services/GameEvent.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {

GameEvent::GameEvent(std::string eventName) : name(std::move(eventName)) {
    eventParamaters.reserve(4);
}

GameEvent GameEvent::Create(std::string name) {
    return GameEvent(std::move(name));
}

GameEvent& GameEvent::Add(std::string_view parameterName, std::string_view parameterValue) {
    if (parameterName.empty()) return *this;
    auto it = std::find_if(eventParamaters.begin(), eventParamaters.end(),
                           [&](const Parameter& p) { return p.first == parameterName; });
    // Adding "level" 3, "placement" and then "level" 4 leaves two entries, with "level" still
    // first and now "4".
    if (it != eventParamaters.end()) {
        it->second = std::string(parameterValue);
    } else {
        eventParamaters.emplace_back(std::string(parameterName), std::string(parameterValue));
    }
    return *this;
}

GameEvent& GameEvent::Add(std::string_view parameterName, double parameterValue) {
    // The formatted string lives until the call returns, long enough for Add to copy it.
    return Add(parameterName, std::string_view(fmt::format("{}", parameterValue)));
}

std::vector<sdk::AnalyticsParameter> GameEvent::BuildParameters() const {
    std::vector<sdk::AnalyticsParameter> out;
    out.reserve(eventParamaters.size());
    for (const Parameter& p : eventParamaters) out.push_back(sdk::AnalyticsParameter{p.first, p.second});
    return out;
}

std::string GameEvent::ToString() const {
    std::string text = name;
    for (const Parameter& p : eventParamaters) {
        text += '\n';
        text += p.first;
        text += ": ";
        text += p.second;
    }
    return text;
}

}  // namespace game
