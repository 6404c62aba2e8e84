#include "engine/render/SdlRenderDevice.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include "engine/platform/Log.hpp"

namespace engine {

void SdlRenderDevice::FontCloser::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}
void SdlRenderDevice::SurfaceFreer::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlRenderDevice::TextureDestroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, const std::vector<FontCandidate>& fonts,
                                 TextCache::Limits textLimits)
    : SdlRenderDevice(renderer, OpenFont(fonts), textLimits) {}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, OpenedFont font, TextCache::Limits textLimits)
    : RenderDevice(textLimits), renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    targetFormat_ = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
        const Uint32 format = SDL_GetWindowPixelFormat(window);
        if (format != SDL_PIXELFORMAT_UNKNOWN && SDL_BITSPERPIXEL(format) == 32 &&
            !SDL_ISPIXELFORMAT_FOURCC(format))
            targetFormat_ = format;
    }
    // The font's SDL2_ttf reference becomes ours: the destructor calls TTF_Quit.
    ttfReady_ = font.TtfReady();
    if (!ttfReady_) {
        Log::Error(
            fmt::format("[Render] cannot start SDL2_ttf ({}): texts will not be drawn", font.ttfError));
        return;
    }
    fontFile_ = font.file;
    font_.reset(font.Release());
    if (!font_) {
        Log::Error(fmt::format("[Render] no usable font (tried {}): texts will not be drawn", font.tried));
        return;
    }
    // A configured font that failed should not go unnoticed just because a system font stood in.
    if (!font.tried.empty())
        Log::Warning(fmt::format("[Render] cannot open {}; using {}", font.tried, fontFile_.path.string()));
}

SdlRenderDevice::~SdlRenderDevice() {
    ReleaseTexts();
    scaled_.clear();
    textures_.clear();
    font_.reset();
    if (ttfReady_) TTF_Quit();
}

Vec2 SdlRenderDevice::OutputSize() const {
    // While a layer is drawn SDL reports the layer's size; shapes still think in surface pixels.
    if (surfaceSize_) return *surfaceSize_;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Takes ownership of the texture and returns its id, slot + 1, so that 0 can stand for "no
// texture". With three slots filled the next id is 4; if id 2 was released before, slot 1 is
// reused and 2 comes back.
TextureId SdlRenderDevice::Adopt(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (!freeSlots_.empty()) {
        const int slot = freeSlots_.back();
        freeSlots_.pop_back();
        textures_[static_cast<size_t>(slot)].reset(texture);
        return slot + 1;
    }
    textures_.emplace_back(texture);
    return static_cast<TextureId>(textures_.size());
}

// Null for 0, for negative or too large ids, and for a slot that was released and not refilled.
SDL_Texture* SdlRenderDevice::Find(TextureId texture) const {
    if (texture <= 0 || static_cast<size_t>(texture) > textures_.size()) return nullptr;
    return textures_[static_cast<size_t>(texture) - 1].get();
}

void SdlRenderDevice::ReleaseTexture(TextureId texture) {
    if (!Find(texture)) return;
    textures_[static_cast<size_t>(texture) - 1].reset();
    if (static_cast<size_t>(texture) <= scaled_.size()) scaled_[static_cast<size_t>(texture) - 1] = {};
    freeSlots_.push_back(texture - 1);
}

TextureId SdlRenderDevice::LoadTexture(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto it = byFile_.find(key); it != byFile_.end()) return it->second;
    TextureId id = 0;
    std::string error;
    if (std::optional<Image> image = ReadPng(file, {}, &error)) {
        // The surface only views the pixels; the texture copies them in the renderer's own format.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image->rgba.data(), image->width, image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (texture)
            id = Adopt(texture);
        else
            error = fmt::format("cannot make a texture of {}: {}", key, SDL_GetError());
        SDL_FreeSurface(surface);
    }
    if (id == 0) Log::Error("[Render] " + error);
    byFile_.emplace(key, id);
    return id;
}

Vec2 SdlRenderDevice::TextureSize(TextureId texture) const {
    int w = 0, h = 0;
    SDL_Texture* t = Find(texture);
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderDevice::SubmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                      TextureId texture) {
    if (texture != 0 && software_ && keepScaledCopies_ && CopyScaled(vertices, indices, texture)) return;
    sdlVertices_.resize(vertices.size());
    bool opaque = true;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sdlVertices_[i] = SDL_Vertex{{v.position.x - origin_.x, v.position.y - origin_.y},
                                     {v.color.r, v.color.g, v.color.b, v.color.a},
                                     {v.uv.x, v.uv.y}};
        opaque = opaque && v.color.a == 255;
    }
    // Untextured geometry takes the draw blend mode. Blending an opaque colour changes no pixel, but the
    // software renderer then draws each triangle into a scratch surface and blends that in: several times
    // slower, and an allocation per triangle.
    if (texture == 0) SetBlending(!opaque);
    SDL_RenderGeometry(renderer_, Find(texture), sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

bool SdlRenderDevice::CopyScaled(std::span<const Vertex> v, std::span<const int> indices, TextureId texture) {
    // The quad Tessellator::AddQuad makes of a whole image, upright and unmirrored, in one colour (a text, a
    // sprite): corners top-left, top-right, bottom-right, bottom-left.
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), std::begin(QUAD), std::end(QUAD)))
        return false;
    const Vec2 tl = v[0].position, br = v[2].position;
    if (v[1].position.x != br.x || v[1].position.y != tl.y || v[3].position.x != tl.x ||
        v[3].position.y != br.y || !(br.x > tl.x) || !(br.y > tl.y))
        return false;
    if (v[0].uv.x != 0 || v[0].uv.y != 0 || v[1].uv.x != 1 || v[1].uv.y != 0 || v[2].uv.x != 1 ||
        v[2].uv.y != 1 || v[3].uv.x != 0 || v[3].uv.y != 1)
        return false;
    const Color8 c = v[0].color;
    for (const Vertex& corner : v)
        if (corner.color.r != c.r || corner.color.g != c.g || corner.color.b != c.b || corner.color.a != c.a)
            return false;
    // SDL's software renderer draws this quad as a copy of the whole image onto the rectangle from the
    // top-left corner to the bottom-right one, each of x, y, w and h truncated to whole pixels. A copy of
    // another size is scaled (linearly, our textures' mode) into a scratch surface made and freed on every
    // draw, which is then blended in: four allocations a draw. The same scaling, done once into a kept
    // copy, then blended in the same way, gives the same pixels.
    const float x0 = tl.x - origin_.x, y0 = tl.y - origin_.y;
    const float w = (br.x - origin_.x) - x0, h = (br.y - origin_.y) - y0;
    constexpr float LIMIT = 1 << 24;  // well inside int, and where SDL's float rectangles are exact
    if (!(std::abs(x0) < LIMIT && std::abs(y0) < LIMIT && w < LIMIT && h < LIMIT)) return false;
    const int dw = static_cast<int>(w), dh = static_cast<int>(h);
    int tw = 0, th = 0;
    SDL_Texture* source = Find(texture);
    if (!source || SDL_QueryTexture(source, nullptr, nullptr, &tw, &th) != 0) return false;
    if (dw <= 0 || dh <= 0 || (dw == tw && dh == th)) return false;
    SDL_Texture* copy = ScaledCopy(texture, dw, dh);
    if (!copy) return false;
    SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(copy, c.a);
    const SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), dw, dh};
    SDL_RenderCopy(renderer_, copy, nullptr, &dst);
    return true;
}

SDL_Texture* SdlRenderDevice::ScaledCopy(TextureId texture, int w, int h) {
    const auto slot = static_cast<size_t>(texture) - 1;
    if (scaled_.size() < textures_.size()) scaled_.resize(textures_.size());
    Scaled& kept = scaled_[slot];
    if (kept.texture && kept.width == w && kept.height == h) return kept.texture.get();
    const bool steady = kept.askedWidth == w && kept.askedHeight == h;
    kept = {};
    kept.askedWidth = w;
    kept.askedHeight = h;
    if (!steady) return nullptr;
    SDL_Texture* source = Find(texture);
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    // The image's own format: SDL scales into a scratch surface of that format too.
    kept.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!kept.texture) return nullptr;
    kept.width = w;
    kept.height = h;
    SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_BLEND);
    // The image alone is scaled, unblended and untinted, as SDL does before it blends.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool drawn = SDL_SetRenderTarget(renderer_, kept.texture.get()) == 0 &&
                       SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    // Switching targets forgets the clip of a layer.
    ApplyClip(clip_ ? &*clip_ : nullptr);
    if (!drawn) {
        kept.texture.reset();
        return nullptr;
    }
    return kept.texture.get();
}

void SdlRenderDevice::SetBlending(bool blend) {
    if (blend == blending_) return;
    blending_ = blend;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderDevice::SubmitRect(Rect r, Color8 c) {
    // SDL's software renderer turns a float rectangle into pixels by truncating its corner and its size one
    // by one, so two rectangles that share an edge at a fraction of a pixel can leave the row between them
    // unfilled (every band of a gradient, every seam of a scaled screen). Whole pixels by the centre rule go
    // through unchanged and tile exactly; cut to the surface, a strongly zoomed shape stays in pixel range.
    const RectI px = RectI::Covered(r);
    const Vec2 surface = OutputSize();  // whole pixels, as SDL gives them
    const int x0 = std::max(px.x, 0), y0 = std::max(px.y, 0);
    const int x1 = static_cast<int>(std::min(static_cast<float>(px.x) + static_cast<float>(px.w), surface.x));
    const int y1 = static_cast<int>(std::min(static_cast<float>(px.y) + static_cast<float>(px.h), surface.y));
    if (x1 <= x0 || y1 <= y0) return;
    SetBlending(c.a != 255);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{x0 - static_cast<int>(origin_.x), y0 - static_cast<int>(origin_.y), x1 - x0, y1 - y0};
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderDevice::SubmitRects(std::span<const Rect> rects, Color8 c) {
    SetBlending(c.a != 255);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Spans are whole pixels within the bounds already.
    sdlRects_.resize(rects.size());
    for (size_t i = 0; i < rects.size(); ++i)
        sdlRects_[i] = SDL_FRect{rects[i].x - origin_.x, rects[i].y - origin_.y, rects[i].w, rects[i].h};
    // SDL copies a batch into a heap buffer once it passes its 128-byte stack limit, on every call: batches
    // of seven rectangles stay on its stack, so a steady frame allocates nothing.
    constexpr size_t STACK_BATCH = 128 / sizeof(SDL_FRect) - 1;
    for (size_t first = 0; first < sdlRects_.size(); first += STACK_BATCH) {
        const size_t count = std::min(STACK_BATCH, sdlRects_.size() - first);
        SDL_RenderFillRectsF(renderer_, sdlRects_.data() + first, static_cast<int>(count));
    }
}

void SdlRenderDevice::ClearSurface(Color8 c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL clears the whole target here, whatever the clip rectangle or blend mode.
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::ClearArea(RectI area, Color8 c) {
    SetBlending(false);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{area.x - static_cast<int>(origin_.x), area.y - static_cast<int>(origin_.y), area.w,
                        area.h};
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderDevice::ApplyClip(const RectI* clip) {
    clip_ = clip ? std::optional<RectI>(*clip) : std::nullopt;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // A layer's origin is a whole pixel, so the shifted clip stays exact.
    const SDL_Rect r{clip->x - static_cast<int>(origin_.x), clip->y - static_cast<int>(origin_.y), clip->w,
                     clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

TextureId SdlRenderDevice::CreateTargetTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, targetFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::Warning(fmt::format("[Render] cannot make a {}x{} layer: {}", width, height, SDL_GetError()));
        return 0;
    }
    const TextureId id = Adopt(texture);
    // Copied 1:1 and whole: no blending, no filtering.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return id;
}

bool SdlRenderDevice::SetTarget(TextureId target, Vec2 origin) {
    if (target == 0) {
        SDL_SetRenderTarget(renderer_, nullptr);
        origin_ = {};
        surfaceSize_.reset();
        // SDL gives the surface back its clip.
        clip_ = surfaceClip_;
        return true;
    }
    SDL_Texture* texture = Find(target);
    if (!texture) return false;
    const Vec2 surface = OutputSize();
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        Log::Warning(fmt::format("[Render] cannot draw into a layer: {}", SDL_GetError()));
        return false;
    }
    // A new target starts unclipped.
    if (!surfaceSize_) surfaceClip_ = clip_;
    clip_.reset();
    surfaceSize_ = surface;
    origin_ = origin;
    return true;
}

void SdlRenderDevice::SubmitCopy(TextureId texture, RectI area) {
    SDL_Texture* t = Find(texture);
    if (!t) return;
    const SDL_Rect dst{area.x - static_cast<int>(origin_.x), area.y - static_cast<int>(origin_.y), area.w,
                       area.h};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

namespace {
// A kept text of up to this many bytes serves the next one; the loading screen's title is a quarter of it.
constexpr int MAX_KEPT_TEXT_BYTES = 1 << 20;
}  // namespace

SDL_Surface* SdlRenderDevice::RecolourLastText(const TextKey& key) {
    SDL_Surface* kept = lastText_.surface.get();
    if (!kept || key.text != lastText_.text || key.pixelSize != lastText_.pixelSize ||
        key.wrapWidth != lastText_.wrapWidth || key.align != lastText_.align)
        return nullptr;
    // SDL2_ttf's blended text is the colour in every pixel of a glyph's box, with the coverage as alpha, and
    // 0 between the boxes: another colour is the same alpha under other red, green and blue.
    const Uint32 rgb = key.rgb & 0xFFFFFFu;
    for (int y = 0; y < kept->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(kept->pixels) + y * kept->pitch);
        for (int x = 0; x < kept->w; ++x)
            if (row[x] != 0) row[x] = (row[x] & 0xFF000000u) | rgb;
    }
    lastText_.rgb = rgb;
    return kept;
}

std::optional<TextImage> SdlRenderDevice::RasteriseText(const TextKey& key) {
    if (!font_) return std::nullopt;
    SDL_Surface* surface = RecolourLastText(key);
    if (!surface) {
        lastText_.surface.reset();
        if (TTF_SetFontSize(font_.get(), key.pixelSize) != 0) return std::nullopt;
        textScratch_.assign(key.text);
        const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                              static_cast<Uint8>(key.rgb), 255};
        if (key.wrapWidth > 0 || textScratch_.find('\n') != std::string::npos) {
            TTF_SetFontWrappedAlign(font_.get(), key.align == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                                 : key.align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                              : TTF_WRAPPED_ALIGN_LEFT);
            surface = TTF_RenderUTF8_Blended_Wrapped(font_.get(), textScratch_.c_str(), color,
                                                     static_cast<Uint32>(key.wrapWidth));
        } else {
            surface = TTF_RenderUTF8_Blended(font_.get(), textScratch_.c_str(), color);
        }
        if (!surface) {
            Log::Warning(
                fmt::format("[Render] cannot draw the text \"{}\": {}", textScratch_, TTF_GetError()));
            return std::nullopt;
        }
        lastText_.surface.reset(surface);
        lastText_.text.assign(key.text);
        lastText_.pixelSize = key.pixelSize;
        lastText_.wrapWidth = key.wrapWidth;
        lastText_.align = key.align;
        lastText_.rgb = key.rgb & 0xFFFFFFu;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const TextImage image{0, surface->w, surface->h};
    // Black leaves the uncovered pixels of the glyphs' boxes 0, like the space between them: no other
    // colour could be given to them again. A large text is not worth its memory.
    if (lastText_.rgb == 0 || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        surface->h > MAX_KEPT_TEXT_BYTES / std::max(1, surface->pitch))
        lastText_.surface.reset();
    if (!texture) {
        Log::Warning(fmt::format("[Render] cannot upload the text \"{}\": {}", key.text, SDL_GetError()));
        return std::nullopt;
    }
    return TextImage{Adopt(texture), image.width, image.height};
}

bool SdlRenderDevice::ReadSurface(Image& out, std::string* error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (error) *error = std::string("no frame to read: ") + SDL_GetError();
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // The clip would limit the read to the clip rectangle on some renderers; read the whole frame.
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    if (rc != 0) {
        if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
