#include "engine/render/FontLocator.hpp"

namespace engine {

std::vector<FontCandidate> FontCandidates(std::string_view explicitPath, std::string_view settingPath) {
    std::vector<FontCandidate> out;
    if (!explicitPath.empty()) out.push_back({std::filesystem::path(explicitPath), 0});
    if (!settingPath.empty()) out.push_back({std::filesystem::path(settingPath), 0});
    out.push_back({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0});
    // Noto's collections order their faces JP, KR, SC, TC, HK; the game's texts are Simplified Chinese.
    out.push_back({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2});
    out.push_back({"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2});
    return out;
}

}  // namespace engine
