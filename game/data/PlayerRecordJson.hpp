#pragma once
// PlayerRecordJson: the running game's player record as the script state shows it. Apart from the file form
// (PlayerDataJson), which needs no running engine and so is read alone by the fuzz target.

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The running game's record as the file holds it (the same fields in the same order), null while there is
/// none. Never loads nor logs (the script interface's state asks at any time).
nlohmann::ordered_json PlayerRecordJson();

}  // namespace game
