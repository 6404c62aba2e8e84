#pragma once
// SdlRenderDevice: the drawing device on an SDL renderer; textures from PNG files, text through SDL2_ttf.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/FontLocator.hpp"
#include "engine/render/FontOpener.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct _TTF_Font;
struct SDL_Surface;

namespace engine {

/// Draws on an SDL renderer it does not own (the window's); it must go before the renderer does. Texts use
/// the first font of `fonts` that opens; with none, one error line is logged and texts are skipped.
class SdlRenderDevice final : public RenderDevice {
public:
    SdlRenderDevice(SDL_Renderer* renderer, const std::vector<FontCandidate>& fonts,
                    TextCache::Limits textLimits = {});
    /// With a font opened already (FontOpener); failures it records are logged here.
    SdlRenderDevice(SDL_Renderer* renderer, OpenedFont font, TextCache::Limits textLimits = {});
    ~SdlRenderDevice() override;

    Vec2 OutputSize() const override;
    TextureId LoadTexture(const std::filesystem::path& file) override;
    Vec2 TextureSize(TextureId texture) const override;
    bool HasFont() const override { return font_ != nullptr; }
    /// SDL's software renderer, not an accelerated one.
    bool Software() const { return software_; }
    /// The font file in use (empty without a font).
    const FontCandidate& Font() const { return fontFile_; }
    /// On the software renderer a textured quad drawn at another size than its image (a text at a
    /// fractional size, a sprite) is copied from a scaled copy kept per texture, the same pixels SDL would
    /// scale into a scratch surface on every draw. Off: every draw goes to SDL as it is (for comparisons).
    void SetKeepScaledCopies(bool on) { keepScaledCopies_ = on; }

protected:
    bool ReadSurface(Image& out, std::string* error) override;
    void SubmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                         TextureId texture) override;
    // The software renderer fills rectangles much faster than it blends triangles of the same area.
    void SubmitRect(Rect rect, Color8 color) override;
    void SubmitRects(std::span<const Rect> rects, Color8 color) override;
    bool FillsBySpans() const override { return software_; }
    void ClearSurface(Color8 color) override;
    void ApplyClip(const RectI* clip) override;
    std::optional<TextImage> RasteriseText(const TextKey& key) override;
    void ReleaseTexture(TextureId texture) override;
    TextureId CreateTargetTexture(int width, int height) override;
    bool SetTarget(TextureId target, Vec2 origin) override;
    void SubmitCopy(TextureId texture, RectI area) override;
    void ClearArea(RectI area, Color8 color) override;
    // The software renderer draws into memory that stays; an accelerated back buffer is lost when shown.
    bool KeepsPixels() const override { return software_; }

private:
    struct FontCloser {
        void operator()(_TTF_Font* font) const;
    };
    struct SurfaceFreer {
        void operator()(SDL_Surface* surface) const;
    };
    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const;
    };
    /// The draw blend mode for untextured shapes and rectangles; only a change reaches SDL.
    void SetBlending(bool blend);
    TextureId Adopt(SDL_Texture* texture);
    SDL_Texture* Find(TextureId texture) const;
    /// A whole-image quad on the software renderer that SDL would draw scaled: drawn from the kept scaled
    /// copy instead. False: not such a quad, draw it as it is.
    bool CopyScaled(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture);
    /// The kept copy of `texture` scaled to `w` x `h`, made when the same size is asked for twice in a row
    /// (a zoom changes it every frame: no copy is made and dropped each time); null otherwise or on failure.
    SDL_Texture* ScaledCopy(TextureId texture, int w, int h);
    /// A scaled copy of a texture and the size it was made for; the size asked for last.
    struct Scaled {
        std::unique_ptr<SDL_Texture, TextureDestroyer> texture;
        int width = 0, height = 0;
        int askedWidth = 0, askedHeight = 0;
    };

    SDL_Renderer* renderer_;  // not owned: the window's
    bool blending_ = true;
    bool ttfReady_ = false;
    std::unique_ptr<_TTF_Font, FontCloser> font_;
    FontCandidate fontFile_;
    // Slot i holds texture id i + 1; freed slots are reused, so ids stay small and never overflow.
    std::vector<std::unique_ptr<SDL_Texture, TextureDestroyer>> textures_;
    std::vector<int> freeSlots_;
    std::map<std::string, TextureId, std::less<>> byFile_;  // 0 remembers a file that failed
    std::vector<SDL_Vertex> sdlVertices_;
    std::vector<SDL_FRect> sdlRects_;
    bool software_ = false;           // SDL's software renderer: shapes go as rows of pixels
    std::uint32_t targetFormat_ = 0;  // the window's pixel format, so a layer's pixels blend as the window's
    // While a layer is drawn: where its top-left lies on the surface, and the surface's size.
    Vec2 origin_;
    std::optional<Vec2> surfaceSize_;
    std::string textScratch_;  // the NUL-terminated copy SDL2_ttf needs
    // The last text rasterised (when small): the same words in another colour, a shadow or an outline
    // under them, are recoloured from it instead of laid out and rasterised again.
    struct LastText {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        HAlign align = HAlign::Left;
        std::uint32_t rgb = 0;
        std::unique_ptr<SDL_Surface, SurfaceFreer> surface;
    };
    LastText lastText_;
    /// The kept surface in `key`'s colour when it holds `key`'s words; null otherwise.
    SDL_Surface* RecolourLastText(const TextKey& key);
    std::vector<Scaled> scaled_;  // by texture slot, as textures_
    bool keepScaledCopies_ = true;
    // The clip last given to SDL, so it can be given again after drawing a scaled copy (a target switch
    // forgets it).
    std::optional<RectI> clip_;
    std::optional<RectI> surfaceClip_;  // the surface's, while a layer is drawn
};

}  // namespace engine
