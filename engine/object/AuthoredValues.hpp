#pragma once
// AuthoredValues: a read-only view of values a designer authored in an asset (a JSON node).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Lenient reads: a missing or mistyped value yields the default, so an old asset keeps working.
class AuthoredValues {
public:
    AuthoredValues() = default;
    explicit AuthoredValues(std::shared_ptr<const nlohmann::ordered_json> root);
    /// Parses `text`; on failure the view is empty and `error` (if given) says why.
    static AuthoredValues Parse(std::string_view text, std::string* error = nullptr);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;

    int Int(std::string_view key, int def = 0) const;
    float Float(std::string_view key, float def = 0) const;
    bool Bool(std::string_view key, bool def = false) const;
    std::string String(std::string_view key, std::string_view def = {}) const;
    std::vector<std::string> StringList(std::string_view key) const;

    int AsInt(int def = 0) const;
    float AsFloat(float def = 0) const;
    bool AsBool(bool def = false) const;
    std::string AsString(std::string_view def = {}) const;

    /// The child under `key` (null view when absent).
    AuthoredValues operator[](std::string_view key) const;
    size_t Size() const;
    AuthoredValues At(size_t index) const;

    /// The node itself, for code that reads richer structures (include <nlohmann/json.hpp> there).
    const nlohmann::ordered_json& Json() const;

private:
    AuthoredValues(std::shared_ptr<const nlohmann::ordered_json> root, const nlohmann::ordered_json* node)
        : root_(std::move(root)), node_(node) {}
    const nlohmann::ordered_json* Find(std::string_view key) const;

    std::shared_ptr<const nlohmann::ordered_json> root_;
    const nlohmann::ordered_json* node_ = nullptr;
};

}  // namespace engine
