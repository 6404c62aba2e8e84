/*
 * Builds one line per reported problem and appends it, so lines stay in reporting order.
 */
#include "game/data/AssetIssues.hpp"

namespace game {

void AssetIssues::Add(std::string_view asset, std::string_view text) {
    std::string line;
    if (!asset.empty()) {
        line.append(asset).append(".json: ");
    }
    line.append(text);
    lines_.push_back(std::move(line));
}

}  // namespace game
