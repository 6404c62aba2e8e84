#pragma once
// FontOpener: the text font opened, and its hinter made ready, on a worker while the window starts.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontLocator.hpp"

struct _TTF_Font;
struct SDL_Thread;

namespace engine {

/// The first candidate that opened, at 32 pixels with light hinting, its glyph loader already prepared for
/// Latin and Chinese text: FreeType's hinter studies a face's whole character map and each script's
/// reference glyphs the first time it meets them, a few milliseconds that would otherwise fall on the
/// first frame's texts. Holds a reference on SDL2_ttf while it holds the font.
class OpenedFont {
public:
    OpenedFont() = default;
    OpenedFont(OpenedFont&& other) noexcept;
    OpenedFont& operator=(OpenedFont&& other) noexcept;
    OpenedFont(const OpenedFont&) = delete;
    OpenedFont& operator=(const OpenedFont&) = delete;
    /// Closes a font nobody took and drops the SDL2_ttf reference.
    ~OpenedFont();

    bool TtfReady() const { return ttfReady_; }
    _TTF_Font* Get() const { return font_; }
    /// Hands over the font (null when none opened) and the SDL2_ttf reference: the caller closes the font
    /// and calls TTF_Quit when TtfReady() was true.
    _TTF_Font* Release();

    FontCandidate file;    // the file that opened
    std::string tried;     // the candidates that failed before it (or all of them), comma-separated
    std::string ttfError;  // why SDL2_ttf did not start, when it did not

private:
    friend OpenedFont OpenFont(const std::vector<FontCandidate>& candidates);
    void Reset();

    bool ttfReady_ = false;
    _TTF_Font* font_ = nullptr;  // owned until Release
};

/// Starts SDL2_ttf and opens the first candidate that opens, on the calling thread. No logging: the
/// caller says what failed.
OpenedFont OpenFont(const std::vector<FontCandidate>& candidates);

/// OpenFont on a worker thread, started at construction. Nothing else may use SDL2_ttf until Take. The
/// worker is an SDL thread: SDL frees the error text a failed open leaves in the thread's own storage only
/// for its own threads.
class FontOpener {
public:
    explicit FontOpener(std::vector<FontCandidate> candidates);
    ~FontOpener();
    FontOpener(const FontOpener&) = delete;
    FontOpener& operator=(const FontOpener&) = delete;

    /// Waits for the worker; the font it opened. Once only: later calls give an empty result.
    OpenedFont Take();

private:
    struct Waiter {
        void operator()(SDL_Thread* thread) const;
    };
    static int Work(void* self);

    std::vector<FontCandidate> candidates_;
    OpenedFont result_;
    std::unique_ptr<SDL_Thread, Waiter> worker_;  // joined when reset
};

}  // namespace engine
