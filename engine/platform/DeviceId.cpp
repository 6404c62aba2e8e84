/*
 * Makes a random version 4 UUID and keeps it in the settings, so that later runs report the same
 * id. Get returns the stored text and calls Generate only when there is none.
 */
#include "engine/platform/DeviceId.hpp"

#include <array>
#include <cstdint>
#include <random>

#include "engine/platform/KeyValueSettings.hpp"

namespace engine {

namespace {

constexpr size_t ID_LENGTH = 36;

bool IsDashPosition(size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

}  // namespace

std::string DeviceId::Generate() {
    std::random_device entropy;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = entropy();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    // Only the high four bits are replaced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    id.reserve(ID_LENGTH);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // At two hex digits per byte, these dashes land at text positions 8, 13, 18 and 23, the
        // ones IsDashPosition expects; the two lists must agree.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += HEX[bytes[i] >> 4];
        id += HEX[bytes[i] & 0x0F];
    }
    return id;
}

bool DeviceId::IsValid(std::string_view id) {
    if (id.size() != ID_LENGTH) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool ok = IsDashPosition(i) ? c == '-' : ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        if (!ok) return false;
    }
    return true;
}

std::string DeviceId::Get(KeyValueSettings& settings) {
    std::string id = settings.GetString(SETTINGS_KEY);
    if (!id.empty()) return id;
    id = Generate();
    settings.SetString(SETTINGS_KEY, id);
    settings.Save();
    return id;
}

}  // namespace engine
