#pragma once
// PlayerDataJson: the player record as JSON text, the form of "GameData.dat" and of the script state.

#include <optional>
#include <string>
#include <string_view>

#include "game/data/PlayerData.hpp"

namespace game {

/// The file form: indented with four spaces, one field per line, fields in declaration order, every field
/// written, identifiers as integers, no trailing newline.
std::string WritePlayerData(const PlayerData& data);
/// The same object on one line, without spaces.
std::string WritePlayerDataCompact(const PlayerData& data);

/// Reads a record leniently on top of `base` (the new player's values): a missing field keeps the base's
/// value, a field of the wrong type too, unknown fields are ignored; a list element of the wrong type reads
/// as a default element. None, with `error` set, when the text is not JSON or not a JSON object.
std::optional<PlayerData> ReadPlayerData(std::string_view text, const PlayerData& base,
                                         std::string* error = nullptr);

/// The running game's record in the compact form, "null" while there is none. Never loads nor logs (the
/// script interface's state asks at any time).
std::string PlayerRecordJson();

}  // namespace game
