#pragma once
// Sheet: contact sheets of the generated skeletons, rendered offscreen into PNG files, to look at the art as
// a player would see it.

#include <filesystem>
#include <string>

namespace chargen {

/// Renders hero_outfits.png (eight outfits by five weapon families), hero_moves.png, enemies.png (every
/// family and variant, bosses included, and the girl), fights.png (each enemy family against the hero, caught
/// on the beats of a fight), fight_sequence.png (one fight frame by frame), props.png (floor weapons and room
/// objects) and game_scale.png (rooms at the zoom of play) into `outDir`, reading the skeletons from
/// `assets`. False with `error` when nothing could be drawn.
bool RenderSheets(const std::filesystem::path& assets, const std::filesystem::path& outDir,
                  std::string* error);

}  // namespace chargen
