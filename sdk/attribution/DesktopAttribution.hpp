#pragma once
// DesktopAttribution: the desktop attribution service: events go to a record file.

#include <filesystem>
#include <functional>
#include <string>

#include "sdk/attribution/AttributionService.hpp"
#include "sdk/core/JsonLinesFile.hpp"
#include "sdk/core/WallClockText.hpp"

namespace sdk {

/// Appends each event to a JSON-lines file, one compact object a line:
///   {"time":"2026-12-18T09:30:00","name":"Interstitial_show","params":{"level":"3","placement":"game_win"}}
/// Events count only after Init with both keys and Start, as with a real account; earlier ones are dropped
/// with a warning. The keys are checked for presence and never written or logged.
class DesktopAttribution final : public AttributionService {
public:
    static constexpr std::string_view FILE_NAME = "attribution.jsonl";

    /// `eventsFile` is usually the data folder's "attribution.jsonl"; `now` stamps each line.
    explicit DesktopAttribution(std::filesystem::path eventsFile,
                                std::function<std::string()> now = WallClockText);

    void SetDebug(bool debug) override { debug_ = debug; }
    void Init(std::string_view devKey, std::string_view appId) override;
    void Start() override;
    void LogEvent(std::string_view name, std::span<const AttributionValue> values) override;

    bool IsStarted() const { return started_; }

private:
    JsonLinesFile events_;
    std::function<std::string()> now_;
    bool debug_ = false;
    bool initialised_ = false;
    bool started_ = false;
};

}  // namespace sdk
