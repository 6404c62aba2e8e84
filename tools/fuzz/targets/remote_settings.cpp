// A remote settings document as the analytics service receives it, then every getter on every key.
// fuzz-sources: sdk/analytics/RemoteValues.cpp
// fuzz-seeds: config/remote-settings.json tools/fuzz/seeds/remote_settings

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/analytics/RemoteValues.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto document = sdk::RemoteValues::ParseDocument(text, &error);
    if (!document) return 0;
    sdk::RemoteValues values;
    values.SetDefaults({{"turnon_aoa", true}, {"time_active", 30.0}});
    values.SetFetched(*document);
    values.Activate();
    volatile double sink = 0;
    for (const auto& [key, value] : *document) {
        sink = sink + static_cast<double>(values.GetInt(key)) + values.GetDouble(key) +
               static_cast<double>(values.GetBool(key)) + static_cast<double>(values.GetString(key).size());
    }
    (void)sink;
    return 0;
}
