#pragma once
// RecordFields: a record's fields listed once, in file order, and read and written as JSON through that one
// list, so that a field cannot be written and forgotten on reading. This header includes nlohmann JSON: it is
// for the .cpp files of records only.
//
// A field list is a function object with one call operator per record type, each a template over the
// record's constness so that the writer and the reader share it:
//
//     struct Fields {
//         template <class V, engine::record::Of<ItemStack> R>
//         void operator()(V& v, R& s) const { v("itemID", s.itemID); v("amount", s.amount); }
//     };
//
// `v(key, field)` takes an optional third argument, the longest list the reader accepts for that field.

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/platform/RecordFile.hpp"

namespace engine::record {

/// `R` is `T` or `const T`.
template <class R, class T>
concept Of = std::same_as<std::remove_const_t<R>, T>;

/// The longest list a reader accepts unless the field names its own limit; a longer one keeps its default.
inline constexpr std::size_t MAX_LIST = 10000;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class Json>
std::string Describe(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a real number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "a value of another kind";
    }
}

inline std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

inline void Mistyped(RecordIssues& issues, const std::string& path, std::string_view found,
                     std::string_view expected) {
    issues.Add(fmt::format("field \"{}\" holds {} where {} goes", path, found, expected));
}

}  // namespace detail

/// A value's JSON form: numbers, bools and texts as themselves, enumerations as their integers, lists as
/// arrays, records as objects with the fields of their list, in its order.
template <class Json, class Fields, class T>
Json ToJson(const Fields& fields, const T& value);

/// The visitor that writes each listed field into a JSON object.
template <class Json, class Fields>
class Writer {
public:
    Writer(const Fields& fields, Json& object) : fields_(fields), object_(object) {}
    template <class T>
    void operator()(const char* key, const T& value, std::size_t /*maxList*/ = MAX_LIST) {
        object_[key] = ToJson<Json>(fields_, value);
    }

private:
    const Fields& fields_;
    Json& object_;
};

template <class Json, class Fields, class T>
Json ToJson(const Fields& fields, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity: written as null they would lose the field at the next read.
        return Json(std::isfinite(value) ? value : T{0});
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson<Json>(fields, element));
        return array;
    } else {
        Json object = Json::object();
        Writer<Json, Fields> writer(fields, object);
        fields(writer, value);
        return object;
    }
}

/// Reads `json` into `value`. A value that does not fit (another JSON type, a number beyond the field's
/// range, a list longer than `maxList`) is noted under `path` and leaves `value` as it was; a list element
/// that does not fit is noted and read as a default element, so the others keep their positions.
template <class Json, class Fields, class T>
void ReadValue(const Fields& fields, const Json& json, T& value, std::size_t maxList, const std::string& path,
               RecordIssues& issues);

/// The visitor that reads each listed field present in a JSON object; absent fields keep their values and
/// keys the list does not name are ignored.
template <class Json, class Fields>
class Reader {
public:
    Reader(const Fields& fields, const Json& object, RecordIssues& issues, std::string path)
        : fields_(fields), object_(object), issues_(issues), path_(std::move(path)) {}
    template <class T>
    void operator()(const char* key, T& value, std::size_t maxList = MAX_LIST) {
        auto it = object_.find(key);
        if (it == object_.end()) return;
        ReadValue(fields_, *it, value, maxList, detail::Join(path_, key), issues_);
    }

private:
    const Fields& fields_;
    const Json& object_;
    RecordIssues& issues_;
    std::string path_;
};

template <class Json, class Fields, class T>
void ReadValue(const Fields& fields, const Json& json, T& value, std::size_t maxList, const std::string& path,
               RecordIssues& issues) {
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) {
            value = json.template get<bool>();
        } else {
            detail::Mistyped(issues, path, detail::Describe(json), "true or false");
        }
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        // Identifiers are their integers; a value that names nothing is kept, so it survives a round trip.
        std::int64_t number = 0;
        if (json.is_number_unsigned()) {
            const auto u = json.template get<std::uint64_t>();
            number = u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                         ? std::numeric_limits<std::int64_t>::max()
                         : static_cast<std::int64_t>(u);
        } else if (json.is_number_integer()) {
            number = json.template get<std::int64_t>();
        } else {
            detail::Mistyped(issues, path, detail::Describe(json), "a whole number");
            return;
        }
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            issues.Add(
                fmt::format("field \"{}\" holds {}, beyond the range of a whole number", path, json.dump()));
            return;
        }
        value = static_cast<T>(static_cast<int>(number));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            detail::Mistyped(issues, path, detail::Describe(json), "a number");
            return;
        }
        const T number = json.template get<T>();
        if (!std::isfinite(number)) {
            issues.Add(
                fmt::format("field \"{}\" holds {}, beyond the range of its number", path, json.dump()));
            return;
        }
        value = number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) {
            value = json.template get<std::string>();
        } else {
            detail::Mistyped(issues, path, detail::Describe(json), "a string");
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            detail::Mistyped(issues, path, detail::Describe(json), "an array");
            return;
        }
        if (json.size() > maxList) {
            issues.Add(fmt::format("field \"{}\" holds {} entries, more than the {} it may hold", path,
                                   json.size(), maxList));
            return;
        }
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            ReadValue(fields, json[i], element, MAX_LIST, fmt::format("{}[{}]", path, i), issues);
            list.push_back(std::move(element));
        }
        value = std::move(list);
    } else {
        if (!json.is_object()) {
            detail::Mistyped(issues, path, detail::Describe(json), "an object");
            return;
        }
        Reader<Json, Fields> reader(fields, json, issues, path);
        fields(reader, value);
    }
}

/// Parses `text` as one JSON object and reads `record` from it through the field list, on top of the values
/// `record` already holds. Not parsed (with the reason) when the text is not JSON, holds a number JSON cannot
/// hold in memory (1e400), or is not an object.
template <class Json, class Fields, class R>
RecordParse ReadObject(std::string_view text, const Fields& fields, R& record) {
    RecordParse result;
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const typename Json::exception& e) {
        // Every JSON error: a syntax error, and the out_of_range of a number too large for a double.
        result.error = std::string("not JSON (") + e.what() + ")";
        return result;
    }
    if (!json.is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    Reader<Json, Fields> reader(fields, json, result.issues, {});
    fields(reader, record);
    result.parsed = true;
    return result;
}

/// The record as JSON text; `indent` as nlohmann's dump (-1: one line without spaces). Text that is not UTF-8
/// is written with replacement characters rather than throwing from a save.
template <class Json, class Fields, class R>
std::string WriteObject(const Fields& fields, const R& record, int indent) {
    return ToJson<Json>(fields, record).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::record
