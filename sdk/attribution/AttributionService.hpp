#pragma once
// AttributionService: the install-attribution service the game reports selected events to.

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace sdk {

/// One event value: name and text.
using AttributionValue = std::pair<std::string, std::string>;

/// Initialised with the account's keys, then started; events carry text values in the order given.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SetDebug(bool debug) = 0;
    virtual void Init(std::string_view devKey, std::string_view appId) = 0;
    virtual void Start() = 0;
    virtual void LogEvent(std::string_view name, std::span<const AttributionValue> values) = 0;
};

}  // namespace sdk
