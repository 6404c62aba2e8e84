#pragma once
// TextureLibrary: textures by asset name, loaded from PNG files under the assets folder on first use.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/RenderTypes.hpp"

namespace engine {

class RenderDevice;

/// "rooms/wall" is the file <assets>/rooms/wall.png (a name may also end in ".png"). Each name is resolved
/// once; a name that fails (missing file, an absolute path or "..") stays 0 and is logged once.
class TextureLibrary {
public:
    TextureLibrary(RenderDevice& device, std::filesystem::path root);
    /// 0 when the texture cannot be had. A hit does not allocate.
    TextureId Get(std::string_view name);

private:
    RenderDevice& device_;
    std::filesystem::path root_;
    std::map<std::string, TextureId, std::less<>> byName_;
};

}  // namespace engine
