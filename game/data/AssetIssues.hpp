#pragma once
// AssetIssues: problems found while reading or checking authored assets, one line each.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Collects problem lines that name their file ("LevelGames/Level_002.json: cell (3, 4): ..."). The game
/// reads assets without one (lenient reading keeps defaults silently); the level checker collects and prints
/// them.
class AssetIssues {
public:
    /// Adds "ASSET.json: TEXT" (just TEXT when `asset` is empty).
    void Add(std::string_view asset, std::string_view text);
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Empty() const { return lines_.empty(); }
    size_t Size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace game
