#pragma once
// PlayerRecordJson: the running game's player record as the script state shows it. Apart from the file form
// (PlayerDataJson), which needs no running engine and so is read alone by the fuzz target and the checkers.

#include <string>

namespace game {

/// The running game's record in the compact form of WritePlayerDataCompact, "null" while there is none.
/// Never loads nor logs (the script interface's state asks at any time).
std::string PlayerRecordJson();

}  // namespace game
