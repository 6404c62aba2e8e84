/*
 * Reads a parsed JSON document through small views, each holding shared ownership of the whole
 * document and a plain pointer to one node in it. Looking up a child gives another view on the
 * same document, so a child stays valid after its parent view is gone. A failed lookup gives an
 * empty view, whose own reads yield defaults, so lookups can be chained without checks.
 */
#include "engine/object/AuthoredValues.hpp"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Json returns a reference even for an empty view, so the null node has to outlive every call.
const nlohmann::ordered_json& NullNode() {
    static const nlohmann::ordered_json null;
    return null;
}
}  // namespace

// `node_` is read from the member, not the parameter, which has been moved from by then; this
// relies on `root_` being declared before `node_`.
AuthoredValues::AuthoredValues(std::shared_ptr<const nlohmann::ordered_json> root)
    : root_(std::move(root)), node_(root_.get()) {}

AuthoredValues AuthoredValues::Parse(std::string_view text, std::string* error) {
    try {
        auto root = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
        return AuthoredValues(std::move(root));
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return {};
    }
}

bool AuthoredValues::IsNull() const {
    return !node_ || node_->is_null();
}
bool AuthoredValues::IsObject() const {
    return node_ && node_->is_object();
}
bool AuthoredValues::IsArray() const {
    return node_ && node_->is_array();
}

const nlohmann::ordered_json* AuthoredValues::Find(std::string_view key) const {
    if (!node_ || !node_->is_object()) return nullptr;
    auto it = node_->find(std::string(key));
    return it == node_->end() ? nullptr : &*it;
}

// A key whose value is an explicit null counts as present here, though IsNull is true for its
// view.
bool AuthoredValues::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> AuthoredValues::Keys() const {
    std::vector<std::string> keys;
    if (IsObject())
        for (auto it = node_->begin(); it != node_->end(); ++it) keys.push_back(it.key());
    return keys;
}

int AuthoredValues::Int(std::string_view key, int def) const {
    return (*this)[key].AsInt(def);
}
float AuthoredValues::Float(std::string_view key, float def) const {
    return (*this)[key].AsFloat(def);
}
bool AuthoredValues::Bool(std::string_view key, bool def) const {
    return (*this)[key].AsBool(def);
}
std::string AuthoredValues::String(std::string_view key, std::string_view def) const {
    return (*this)[key].AsString(def);
}

std::vector<std::string> AuthoredValues::StringList(std::string_view key) const {
    std::vector<std::string> out;
    const auto list = (*this)[key];
    // A missing key or a non-array has size 0 and gives an empty list; elements that are not
    // strings are skipped, so positions may shift.
    for (size_t i = 0; i < list.Size(); ++i)
        if (list.At(i).Json().is_string()) out.push_back(list.At(i).AsString());
    return out;
}

int AuthoredValues::AsInt(int def) const {
    if (!node_) return def;
    if (node_->is_number_integer()) {
        const auto v = node_->get<long long>();
        // Reading into a wider type first lets 3000000000 become 2147483647 instead of wrapping.
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
    }
    if (node_->is_boolean()) return node_->get<bool>() ? 1 : 0;
    // A number written as 2.0 is stored as floating point, so it ends here and gives the default.
    return def;
}

float AuthoredValues::AsFloat(float def) const {
    // Integers pass as numbers, but booleans do not, unlike in AsInt.
    if (!node_ || !node_->is_number()) return def;
    return node_->get<float>();
}

bool AuthoredValues::AsBool(bool def) const {
    if (!node_) return def;
    if (node_->is_boolean()) return node_->get<bool>();
    // Any integer but 0 counts as true; a floating-point number gives the default.
    if (node_->is_number_integer()) return node_->get<long long>() != 0;
    return def;
}

std::string AuthoredValues::AsString(std::string_view def) const {
    if (!node_ || !node_->is_string()) return std::string(def);
    return node_->get<std::string>();
}

AuthoredValues AuthoredValues::operator[](std::string_view key) const {
    const auto* child = Find(key);
    // Passing `root_` on is what keeps the child's node alive.
    return child ? AuthoredValues(root_, child) : AuthoredValues();
}

size_t AuthoredValues::Size() const {
    return node_ && node_->is_array() ? node_->size() : 0;
}

AuthoredValues AuthoredValues::At(size_t index) const {
    // The bounds are checked here because indexing a const JSON array past its end is undefined.
    if (!node_ || !node_->is_array() || index >= node_->size()) return {};
    return AuthoredValues(root_, &(*node_)[index]);
}

const nlohmann::ordered_json& AuthoredValues::Json() const {
    return node_ ? *node_ : NullNode();
}

}  // namespace engine
