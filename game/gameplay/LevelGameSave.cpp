/*
 * Converts a level snapshot to one JSON object and back. Writing copies the fields into an ordered
 * document and dumps it; reading parses the text, rejects anything but an object, then pulls each
 * field through helpers that fall back to a default instead of failing. The two halves share
 * nothing but their key strings and the enumerations' numbers, so a key changed on one side must
 * change on the other.
 */
#include "game/gameplay/LevelGameSave.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The enumerator's number is what lands in the file, so renumbering an enumeration changes what
// existing saves mean.
template <class E>
int AsInt(E value) {
    return static_cast<int>(value);
}

Json ToJson(const CellData& cell) {
    Json chars = Json::array();
    for (const CharData& c : cell.lstCharData) {
        Json entry = Json::object();
        entry["charID"] = AsInt(c.charID);
        entry["power"] = c.power;
        chars.push_back(std::move(entry));
    }
    Json j = Json::object();
    j["type"] = AsInt(cell.type);
    j["lstCharData"] = std::move(chars);
    return j;
}

// ---- Reading: every value is checked before it is taken, so a damaged file degrades field by field.

/// The member `key` of `object`, or none when it is missing.
const Json* Member(const Json& object, const char* key) {
    // The returned pointer refers into `object` and is valid only as long as that document lives.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

/// A whole number held at the int range; a float, a text or anything else keeps `fallback`.
int ReadInt(const Json& object, const char* key, int fallback) {
    const Json* v = Member(object, key);
    if (!v) return fallback;
    // Unsigned values must be tested first, because is_number_integer is true for them too and
    // reading a huge one as int64 could turn it negative. Here 3000000000 becomes 2147483647.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(u);
    }
    if (v->is_number_integer()) {
        const auto i = v->get<std::int64_t>();
        return static_cast<int>(
            std::clamp<std::int64_t>(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    return fallback;
}

// The fallback passes through int and back so that ReadInt does all the checking; a text under the
// key returns it unchanged.
template <class E>
E ReadEnum(const Json& object, const char* key, E fallback) {
    return static_cast<E>(ReadInt(object, key, AsInt(fallback)));
}

/// The array under `key`, each element read by `read` (a non-object element reads as `T{}`).
template <class T, class F>
std::vector<T> ReadList(const Json& object, const char* key, F read) {
    std::vector<T> out;
    const Json* v = Member(object, key);
    if (!v || !v->is_array()) return out;
    out.reserve(v->size());
    // A bad element keeps its slot as a default instead of being dropped. Cells are matched to
    // rooms by position, so in [cell, 5, cell] the third must stay third.
    for (const Json& element : *v) out.push_back(element.is_object() ? read(element) : T{});
    return out;
}

CharData ReadChar(const Json& j) {
    return CharData(ReadEnum(j, "charID", CharID::NONE), ReadInt(j, "power", 0));
}

CellData ReadCell(const Json& j) {
    CellData cell;
    cell.type = ReadEnum(j, "type", CellDataType::NORMAL);
    cell.lstCharData = ReadList<CharData>(j, "lstCharData", ReadChar);
    return cell;
}

ItemStack ReadStack(const Json& j) {
    return ItemStack(ReadEnum(j, "itemID", ItemID::NONE), ReadInt(j, "amount", 0));
}

CellIndex ReadIndex(const Json& j) {
    return CellIndex{ReadInt(j, "x", 0), ReadInt(j, "y", 0)};
}

}  // namespace

std::string WriteLevelGameSave(const LevelGameSave& save) {
    Json j = Json::object();
    // The ordered document keeps insertion order, so the sequence of these assignments is the key
    // order in the file.
    j["Level"] = save.Level;
    Json cells = Json::array();
    for (const CellData& cell : save.LstCellData) cells.push_back(ToJson(cell));
    j["LstCellData"] = std::move(cells);
    j["SkinID"] = AsInt(save.SkinID);
    j["WeaponID"] = AsInt(save.WeaponID);
    Json bag = Json::array();
    for (const ItemStack& s : save.lstItemBag) {
        Json entry = Json::object();
        entry["itemID"] = AsInt(s.itemID);
        entry["amount"] = s.amount;
        bag.push_back(std::move(entry));
    }
    j["lstItemBag"] = std::move(bag);
    Json unlocked = Json::array();
    for (const CellIndex& index : save.lstRoomUnLock) {
        Json entry = Json::object();
        entry["x"] = index.x;
        entry["y"] = index.y;
        unlocked.push_back(std::move(entry));
    }
    j["lstRoomUnLock"] = std::move(unlocked);
    // Without an indent argument dump writes everything on one line.
    return j.dump();
}

std::optional<LevelGameSave> ReadLevelGameSave(std::string_view text, std::string* error) {
    // The false turns off parse exceptions; malformed text gives a discarded value, tested next.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    LevelGameSave save;
    // Each fallback is the fresh snapshot's own default, so a file without "Level" keeps -1,
    // meaning no level in progress.
    save.Level = ReadInt(j, "Level", save.Level);
    save.LstCellData = ReadList<CellData>(j, "LstCellData", ReadCell);
    save.SkinID = ReadEnum(j, "SkinID", save.SkinID);
    save.WeaponID = ReadEnum(j, "WeaponID", save.WeaponID);
    save.lstItemBag = ReadList<ItemStack>(j, "lstItemBag", ReadStack);
    save.lstRoomUnLock = ReadList<CellIndex>(j, "lstRoomUnLock", ReadIndex);
    return save;
}

}  // namespace game
