#pragma once
// PlayerDataJson: the player record as JSON, the form of "GameData.dat" and of the script state. Needs no
// running engine (the running game's record for the state is PlayerRecordJson).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/data/PlayerData.hpp"

namespace engine {
class RecordIssues;
}

namespace game {

/// The longest lists the reader takes: item stacks (inventory, ad-shop counters), quests per list, daily
/// claims. A longer list keeps the new player's value and is noted. Owned rooms take the general list limit
/// (engine::record::MAX_LIST).
inline constexpr std::size_t MAX_RECORD_STACKS = 1000;
inline constexpr std::size_t MAX_RECORD_QUESTS = 1000;
inline constexpr std::size_t MAX_RECORD_CLAIMS = 1000;

/// The file form: indented with four spaces, one field per line, fields in declaration order, every field
/// written, identifiers as integers, no trailing newline.
std::string WritePlayerData(const PlayerData& data);
/// The same object on one line, without spaces.
std::string WritePlayerDataCompact(const PlayerData& data);
/// The same object as a JSON value: the file's fields in the file's order.
nlohmann::ordered_json PlayerDataToJson(const PlayerData& data);

/// Reads a record leniently on top of `base` (the new player's values): a missing field keeps the base's
/// value and unknown fields are ignored. A field that does not fit (another JSON type, a number beyond the
/// int range, a list beyond its limit) keeps the base's value and is noted in `issues` with its name; a list
/// element that does not fit reads as a default element. None, with `error` set, when the text is not JSON
/// (a number such as 1e400 included) or not a JSON object.
std::optional<PlayerData> ReadPlayerData(std::string_view text, const PlayerData& base,
                                         std::string* error = nullptr,
                                         engine::RecordIssues* issues = nullptr);

}  // namespace game
