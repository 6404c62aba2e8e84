/*
 * Resolves an asset name to a texture id through a map, and on the first request checks the path
 * and has the device load the file.
 */
#include "engine/render/TextureLibrary.hpp"

#include "engine/platform/Log.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

TextureLibrary::TextureLibrary(RenderDevice& device, std::filesystem::path root)
    : device_(device), root_(std::move(root)) {}

TextureId TextureLibrary::Get(std::string_view name) {
    if (name.empty()) return 0;
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    TextureId id = 0;
    const std::filesystem::path rel(name);
    // Joining an absolute path to root_ would discard root_.
    bool escapes = rel.is_absolute();
    for (const auto& part : rel) escapes = escapes || part == "..";
    // Names come from authored data: keep them inside the assets folder.
    if (escapes) {
        Log::Error("[Render] texture name \"" + std::string(name) + "\" leaves the assets folder");
    } else {
        std::filesystem::path file = root_ / rel;
        // Appends instead of replacing an extension: "wall.v2" becomes "wall.v2.png".
        if (file.extension() != ".png") file += ".png";
        id = device_.LoadTexture(file);
    }
    byName_.emplace(std::string(name), id);
    return id;
}

}  // namespace engine
