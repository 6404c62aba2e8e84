/*
 * Reads typed fields from parsed JSON without failing on bad input. The typed readers look a key
 * up through Field: a missing key silently yields the default or an empty result, while a value of
 * the wrong type also reports a problem through Note. Nested values extend the `where` text with
 * their key, so a message names the path to the field. The reader changes neither the JSON nor
 * itself; problems go to the optional issue list.
 */
#include "game/data/AssetReader.hpp"

#include <climits>
#include <nlohmann/json.hpp>

#include "game/data/AssetIssues.hpp"

namespace game::detail {
namespace {

// Extends a location by one key: "cell" and "reward" give "cell: reward", and an empty location
// gives just "reward".
std::string Where(std::string_view where, std::string_view key) {
    std::string text;
    if (!where.empty()) text.append(where).append(": ");
    text.append(key);
    return text;
}

}  // namespace

void AssetReader::Note(std::string_view where, std::string_view text) const {
    // Without an issue list the reading is lenient: the callers still fall back to their defaults,
    // but nothing is recorded.
    if (!issues_) return;
    std::string line;
    if (!where.empty()) line.append(where).append(": ");
    line.append(text);
    issues_->Add(asset_, line);
}

// The result points into `obj`, so it is valid only while that JSON lives unchanged. Null means
// the key is absent or `obj` is not an object; a key holding JSON null is found and then fails the
// callers' type checks.
const Json* AssetReader::Field(const Json& obj, std::string_view key) const {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

int AssetReader::Int(const Json& obj, std::string_view key, int def, std::string_view where) const {
    const Json* v = Field(obj, key);
    if (!v) return def;
    // Only JSON integers pass: 2 is read, while 2.0 is a floating-point value and leads to the
    // note and the default.
    if (v->is_number_integer()) {
        // Authored numbers beyond 32 bits are cut to the int range rather than wrapped.
        if (v->is_number_unsigned()) {
            // Unsigned values are compared in their own type, because a large one would turn
            // negative as a signed number. For example, 3000000000 becomes INT_MAX.
            const auto u = v->get<unsigned long long>();
            return u > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(u);
        }
        const auto s = v->get<long long>();
        return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
    }
    Note(where, std::string(key) + " should be a whole number; " + std::to_string(def) + " kept");
    return def;
}

float AssetReader::Float(const Json& obj, std::string_view key, float def, std::string_view where) const {
    const Json* v = Field(obj, key);
    if (!v) return def;
    // Whole numbers are accepted too, so 3 reads as 3.0.
    if (v->is_number()) return v->get<float>();
    Note(where, std::string(key) + " should be a number; default kept");
    return def;
}

bool AssetReader::Bool(const Json& obj, std::string_view key, bool def, std::string_view where) const {
    const Json* v = Field(obj, key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    Note(where, std::string(key) + " should be true or false; " + (def ? "true" : "false") + " kept");
    return def;
}

std::string AssetReader::String(const Json& obj, std::string_view key, std::string_view def,
                                std::string_view where) const {
    const Json* v = Field(obj, key);
    if (!v) return std::string(def);
    if (v->is_string()) return v->get<std::string>();
    Note(where, std::string(key) + " should be a text; default kept");
    return std::string(def);
}

std::vector<std::string> AssetReader::Strings(const Json& obj, std::string_view key,
                                              std::string_view where) const {
    std::vector<std::string> out;
    const Json* v = Field(obj, key);
    if (!v) return out;
    if (!v->is_array()) {
        Note(where, std::string(key) + " should be a list of texts; left empty");
        return out;
    }
    // A bad entry costs only itself: ["a", 5, "b"] gives "a" and "b" with one note, so positions
    // in the result can differ from those in the file.
    for (const auto& e : *v) {
        if (e.is_string()) {
            out.push_back(e.get<std::string>());
        } else {
            Note(where, std::string(key) + ": an entry that is not a text is skipped");
        }
    }
    return out;
}

engine::Vec2 AssetReader::Vec2(const Json& obj, std::string_view key, engine::Vec2 def,
                               std::string_view where) const {
    const Json* v = Field(obj, key);
    if (!v) return def;
    // The short form [x, y] needs exactly two numbers; any other list falls through to the note
    // and the default.
    if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
        return {(*v)[0].get<float>(), (*v)[1].get<float>()};
    }
    if (v->is_object()) {
        // Each axis falls back on its own: {"x": 3} with a default of (1, 1) gives (3, 1).
        return {Float(*v, "x", def.x, Where(where, key)), Float(*v, "y", def.y, Where(where, key))};
    }
    Note(where, std::string(key) + " should be {\"x\": ..., \"y\": ...}; default kept");
    return def;
}

ItemStack AssetReader::Stack(const Json& obj, std::string_view key, ItemStack def,
                             std::string_view where) const {
    const Json* v = Object(obj, key, where);
    return v ? ReadStackObject(*this, *v, def, Where(where, key)) : def;
}

const Json* AssetReader::Object(const Json& obj, std::string_view key, std::string_view where) const {
    const Json* v = Field(obj, key);
    // A missing key returns null without a note; only a value of another type is reported.
    if (!v || v->is_object()) return v;
    Note(where, std::string(key) + " should be an object; ignored");
    return nullptr;
}

const Json* AssetReader::Array(const Json& obj, std::string_view key, std::string_view where) const {
    const Json* v = Field(obj, key);
    if (!v || v->is_array()) return v;
    Note(where, std::string(key) + " should be a list; ignored");
    return nullptr;
}

// `out` is written only when the result is Read, so a caller can preset it with a default. Missing
// and Bad are kept apart to let the caller tell an absent field from a rejected one.
FieldState AssetReader::EnumValue(const Json& obj, std::string_view key, std::string_view what,
                                  std::string_view where,
                                  const std::function<std::optional<int>(std::string_view)>& byName,
                                  int& out) const {
    const Json* v = Field(obj, key);
    if (!v) return FieldState::Missing;
    if (v->is_string()) {
        const auto name = v->get<std::string>();
        if (auto value = byName(name)) {
            out = *value;
            return FieldState::Read;
        }
        Note(where, "unknown " + std::string(what) + " \"" + name + "\"");
        return FieldState::Bad;
    }
    if (v->is_number_integer()) {
        // A number is taken as it stands, cut to the int range by Int but not compared with the
        // known names.
        out = Int(obj, key, 0, where);
        return FieldState::Read;
    }
    Note(where, std::string(key) + " should be a name or a number; ignored");
    return FieldState::Bad;
}

ItemStack ReadStackObject(const AssetReader& reader, const Json& node, ItemStack def,
                          std::string_view where) {
    // Starting from the default lets a node give only one of the two fields: with just "amount":
    // 5, the default item is kept and its amount becomes 5.
    ItemStack stack = def;
    reader.Enum(node, "itemID", where, ParseItemID, stack.itemID);
    stack.amount = reader.Int(node, "amount", def.amount, where);
    return stack;
}

}  // namespace game::detail
