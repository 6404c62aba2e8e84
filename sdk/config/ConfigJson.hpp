#pragma once
// ConfigJson: the lenient member reads the config readers share.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace sdk::configjson {

/// The member `key` of `node` when it is an object, else null.
const nlohmann::json& Child(const nlohmann::json& node, std::string_view key);

// A missing or mistyped member keeps `value` as it was.
void Read(const nlohmann::json& node, std::string_view key, std::string& value);
void Read(const nlohmann::json& node, std::string_view key, bool& value);
void Read(const nlohmann::json& node, std::string_view key, int& value);
void Read(const nlohmann::json& node, std::string_view key, float& value);
void Read(const nlohmann::json& node, std::string_view key, double& value);

}  // namespace sdk::configjson
