#pragma once
// FontLocator: which font file the text of the game is drawn with.

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

/// A font file and the face to open in it (a .ttc collection holds several).
struct FontCandidate {
    std::filesystem::path path;
    int face = 0;
    bool operator==(const FontCandidate&) const = default;
};

/// The key-value setting that names a font file.
inline constexpr std::string_view FONT_PATH_SETTING = "font_path";

/// The fonts to try, in order: the explicit option, the "font_path" setting, then the Debian CJK fonts
/// (WenQuanYi Micro Hei, then Noto Sans CJK with its Simplified Chinese face). Empty paths are skipped.
std::vector<FontCandidate> FontCandidates(std::string_view explicitPath, std::string_view settingPath);

}  // namespace engine
