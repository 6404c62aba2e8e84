#pragma once
// DeviceId: the per-install identifier that outside services receive as the device's id.

#include <string>
#include <string_view>

namespace engine {

class KeyValueSettings;

/// A random id in UUID form ("8-4-4-4-12" lowercase hex, version 4), made once per install and kept in the
/// key-value settings.
class DeviceId {
public:
    static constexpr std::string_view SETTINGS_KEY = "device_id";

    /// The stored id. On first use (no text stored under the key) a new one is made, stored and saved at
    /// once, so that a crash later in the first run cannot give the install a second id.
    static std::string Get(KeyValueSettings& settings);
    /// A fresh random id.
    static std::string Generate();
    /// Whether `id` has the form Generate makes.
    static bool IsValid(std::string_view id);
};

}  // namespace engine
