#include "engine/render/FontOpener.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <exception>
#include <utility>

namespace engine {

namespace {
constexpr int OPEN_PIXELS = 32;
// One glyph of each script the game writes in: the hinter prepares a script once per face.
constexpr Uint32 WARM_GLYPHS[] = {U'Z', U'中'};
}  // namespace

OpenedFont::OpenedFont(OpenedFont&& other) noexcept
    : file(std::move(other.file)),
      tried(std::move(other.tried)),
      ttfError(std::move(other.ttfError)),
      ttfReady_(std::exchange(other.ttfReady_, false)),
      font_(std::exchange(other.font_, nullptr)) {}

OpenedFont& OpenedFont::operator=(OpenedFont&& other) noexcept {
    if (this != &other) {
        Reset();
        file = std::move(other.file);
        tried = std::move(other.tried);
        ttfError = std::move(other.ttfError);
        ttfReady_ = std::exchange(other.ttfReady_, false);
        font_ = std::exchange(other.font_, nullptr);
    }
    return *this;
}

OpenedFont::~OpenedFont() {
    Reset();
}

void OpenedFont::Reset() {
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    if (ttfReady_) TTF_Quit();
    ttfReady_ = false;
}

_TTF_Font* OpenedFont::Release() {
    ttfReady_ = false;
    return std::exchange(font_, nullptr);
}

OpenedFont OpenFont(const std::vector<FontCandidate>& candidates) {
    OpenedFont out;
    // SDL2_ttf counts its initialisations, so other users of it are not disturbed by our TTF_Quit.
    out.ttfReady_ = TTF_Init() == 0;
    if (!out.ttfReady_) {
        out.ttfError = TTF_GetError();
        return out;
    }
    for (const FontCandidate& candidate : candidates) {
        out.font_ = TTF_OpenFontIndex(candidate.path.c_str(), OPEN_PIXELS, candidate.face);
        if (out.font_) {
            out.file = candidate;
            TTF_SetFontHinting(out.font_, TTF_HINTING_LIGHT);
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            for (Uint32 glyph : WARM_GLYPHS)
                TTF_GlyphMetrics32(out.font_, glyph, &minX, &maxX, &minY, &maxY, &advance);
            return out;
        }
        out.tried += (out.tried.empty() ? "" : ", ") + candidate.path.string();
    }
    return out;
}

void FontOpener::Waiter::operator()(SDL_Thread* thread) const {
    SDL_WaitThread(thread, nullptr);
}

int FontOpener::Work(void* self) {
    auto* opener = static_cast<FontOpener*>(self);
    try {
        opener->result_ = OpenFont(opener->candidates_);
    } catch (const std::exception& e) {
        // Out of memory for a path: the device then reports that no font opened.
        opener->result_.tried = std::string("(") + e.what() + ")";
    }
    return 0;
}

FontOpener::FontOpener(std::vector<FontCandidate> candidates) : candidates_(std::move(candidates)) {
    worker_.reset(SDL_CreateThread(Work, "font", this));
    // No thread to be had: open it here, the first frame waits as it would have anyway.
    if (!worker_) Work(this);
}

FontOpener::~FontOpener() = default;

OpenedFont FontOpener::Take() {
    worker_.reset();
    return std::move(result_);
}

}  // namespace engine
