// The floor the game is measured against: a bare SDL2 program doing the least a program must to show what the
// play scene shows. A 720x1280 window on SDL's software renderer (presenting without OpenGL, as the game
// does), the audio device open as the game opens it (SDL_OpenAudioDevice, mono 16-bit at 44100 Hz, a callback
// that here writes silence: the device thread wakes and converts as often as the game's), a font open, then
// each frame: clear, as many opaque rectangles as the game draws shapes (filled in batches of seven, no
// blending), as many text lines as it draws texts (textures made once, before the first frame), present, and
// sleep to keep 60 frames a second. The floor is the same work a bare program must do.
//
//   bare_sdl [--shapes N] [--texts T] [--frames F]   (defaults 1250, 27, 600; F 0: until the window closes)

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int TEXT_PIXELS = 36;
constexpr int BRICK_W = 16;
constexpr int BRICK_H = 10;
constexpr std::size_t FILL_BATCH = 7;
constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Options {
    int shapes = 1250;
    int texts = 27;
    int frames = 600;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (value < 0) return false;
        if (std::strcmp(argv[i], "--shapes") == 0) {
            options.shapes = value;
        } else if (std::strcmp(argv[i], "--texts") == 0) {
            options.texts = value;
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            options.frames = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

/// `count` bricks of BRICK_W x BRICK_H on a grid spread over the whole screen: small shapes, as most of the
/// castle's are. SDL 2.26's software fill costs several times more per row from 17 pixels wide up, so small
/// rectangles are the floor's cheapest way to put that many shapes on the screen.
std::vector<SDL_Rect> Bricks(int count) {
    std::vector<SDL_Rect> bricks;
    if (count == 0) return bricks;
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * double(WIDTH) / HEIGHT))));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int c = i % columns, r = i / columns;
        bricks.push_back({c * WIDTH / columns, r * HEIGHT / rows, BRICK_W, BRICK_H});
    }
    return bricks;
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare_sdl: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bare_sdl [--shapes N] [--texts T] [--frames F]\n");
        return 2;
    }
    // As the game: the software renderer presents straight to the window, not through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return Fail("SDL_Init");
    if (TTF_Init() != 0) return Fail("TTF_Init");
    // No sound device is not an error for the floor either.
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = [](void*, Uint8* bytes, int length) {
        std::memset(bytes, 0, static_cast<size_t>(length));
    };
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio != 0) SDL_PauseAudioDevice(audio, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH,
                                          HEIGHT, SDL_WINDOW_RESIZABLE);
    if (!window) return Fail("SDL_CreateWindow");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail("SDL_CreateRenderer");
    TTF_Font* font = TTF_OpenFont(FONT_FILE, TEXT_PIXELS);
    if (!font) return Fail("TTF_OpenFont");

    std::vector<SDL_Texture*> texts;
    std::vector<SDL_Rect> textRects;
    for (int i = 0; i < options.texts; ++i) {
        const std::string line = "关卡 " + std::to_string(i + 1) + " 力量 " + std::to_string(100 + i);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return Fail("TTF_RenderUTF8_Blended");
        texts.push_back(SDL_CreateTextureFromSurface(renderer, surface));
        const int rowHeight = std::max(1, HEIGHT / std::max(1, options.texts));
        textRects.push_back({(WIDTH - surface->w) / 2, i * rowHeight, surface->w, surface->h});
        SDL_FreeSurface(surface);
    }
    const std::vector<SDL_Rect> cells = Bricks(options.shapes);

    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto next = Clock::now();
    bool running = true;
    for (int frame = 0; running && (options.frames == 0 || frame < options.frames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 30, 24, 40, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 120, 96, 72, 255);
        // SDL 2.26 copies a batch of more than seven rectangles to the heap: in sevens, as the game fills.
        for (std::size_t at = 0; at < cells.size(); at += FILL_BATCH)
            SDL_RenderFillRects(renderer, cells.data() + at,
                                static_cast<int>(std::min(FILL_BATCH, cells.size() - at)));
        for (std::size_t i = 0; i < texts.size(); ++i)
            SDL_RenderCopy(renderer, texts[i], nullptr, &textRects[i]);
        SDL_RenderPresent(renderer);
        next += period;
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;
        }
    }

    for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (audio != 0) SDL_CloseAudioDevice(audio);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
