// What one drawn frame costs on the offscreen software renderer: the game's loading screen as the game builds
// it, a 40-widget UI screen, and a bare SDL2 program drawing as many opaque rectangles (no blending) and as
// many cached text lines as that screen has labels. CPU per frame, C++ heap allocations per frame (replaced
// operator new) and SDL's own allocations per frame (SDL_SetMemoryFunctions) are reported for each; a closing
// summary gives the game/bare ratios.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"

#include "bench/AllocationCounter.hpp"
#include "bench/BenchSupport.hpp"

namespace {
// Allocations made through SDL's allocator (SDL_SetMemoryFunctions).
std::atomic<std::size_t> sdlAllocations{0};
}  // namespace

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
// About two of the loading screen's seven seconds: its bar is part-way and every element is on screen.
constexpr int LOADING_FRAMES = 120;
constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// SDL's allocator, counted. SDL_ttf allocates through it too; FreeType and the C library do not.
void* CountedMalloc(size_t size) {
    sdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void* CountedCalloc(size_t count, size_t size) {
    sdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::calloc(count, size);
}
void* CountedRealloc(void* p, size_t size) {
    sdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::realloc(p, size);
}
void Free(void* p) {
    std::free(p);
}

/// Allocations of both kinds since construction, per benchmark iteration, as counters.
class AllocationWindow {
public:
    AllocationWindow()
        : heap_(bench::allocations.load(std::memory_order_relaxed)),
          sdl_(sdlAllocations.load(std::memory_order_relaxed)) {}
    void Report(benchmark::State& state) const {
        const auto heap = bench::allocations.load(std::memory_order_relaxed) - heap_;
        const auto sdl = sdlAllocations.load(std::memory_order_relaxed) - sdl_;
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(heap), benchmark::Counter::kAvgIterations);
        state.counters["sdl_allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(sdl), benchmark::Counter::kAvgIterations);
    }

private:
    std::size_t heap_;
    std::size_t sdl_;
};

/// One engine as the app wires it (silent audio, skeleton and UI components, the offscreen render system and
/// the UI over it). Declared in the order of building, so the UI goes first and the engine last.
struct Stage {
    bench::ScratchFolder data;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::AudioSystem> audio;
    std::shared_ptr<void> skeletons;
    std::unique_ptr<engine::RenderSystem> render;
    std::unique_ptr<engine::UISystem> ui;

    /// Empty on success, else why the stage cannot be built.
    std::string Build() {
        engine::EngineConfig config;
        config.assetsDir = bench::SourceAssets();
        config.dataDir = data.Root();
        config.persistentSettings = false;
        engine = std::make_unique<engine::Engine>(config);
        audio = std::make_unique<engine::AudioSystem>(*engine, engine::CreateAudioBackend(true));
        engine::RegisterAudioComponents(engine->Assets());
        skeletons = engine::RegisterSkeletonComponents(engine->Assets());
        engine::RenderOptions options;
        options.backend = engine::RenderOptions::Backend::Offscreen;
        options.width = WIDTH;
        options.height = HEIGHT;
        std::string error;
        render = engine::CreateRenderSystem(options, &error);
        if (!render) return "no offscreen render system: " + error;
        if (!render->Device().HasFont()) return std::string("no font; install fonts-wqy-microhei");
        ui = std::make_unique<engine::UISystem>(*engine, render.get());
        return {};
    }

    /// Draws frames in the benchmark loop and reports their cost and what the device drew per frame.
    /// With $ZAVROK_BENCH_SHOTS set to a folder, the measured screen is saved there first as `shot`.png.
    void Measure(benchmark::State& state, const char* shot) {
        render->RenderFrame();  // texts of a fresh screen are rasterised once, before the count starts
        if (const char* dir = std::getenv("ZAVROK_BENCH_SHOTS"); dir && *dir)
            render->SaveScreenshot(std::filesystem::path(dir) / (std::string(shot) + ".png"));
        render->Device().ResetStats();
        const AllocationWindow window;
        for (auto _ : state) render->RenderFrame();
        window.Report(state);
        const engine::RenderStats& stats = render->Device().Stats();
        state.counters["triangles"] =
            benchmark::Counter(static_cast<double>(stats.triangles), benchmark::Counter::kAvgIterations);
        state.counters["batches"] =
            benchmark::Counter(static_cast<double>(stats.geometryCalls), benchmark::Counter::kAvgIterations);
    }
};

void BM_LoadingScreen(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    Stage stage;
    if (std::string error = stage.Build(); !error.empty()) {
        engine::Log::SetEnabled(true);
        state.SkipWithError(error.c_str());
        return;
    }
    game::RegisterGame(*stage.engine);
    if (!stage.engine->Scenes().LoadScene(game::FIRST_SCENE)) {
        engine::Log::SetEnabled(true);
        state.SkipWithError("cannot load the first scene");
        return;
    }
    for (int i = 0; i < LOADING_FRAMES; ++i) stage.engine->Tick(STEP);
    stage.Measure(state, "loading");
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_LoadingScreen)->Unit(benchmark::kMicrosecond);

/// One widget of the 40-widget screen, in canvas units (the reference 720 x 1280, y up from the centre).
struct Widget {
    enum class Kind { Image, Text, Button } kind;
    float x, y, w, h;
};

// A stretched background, then 13 rows of an image, a label and a button.
constexpr int ROWS = 13;
constexpr std::size_t WIDGETS = 1 + 3 * ROWS;
static_assert(WIDGETS == 40);

constexpr std::array<Widget, WIDGETS> Layout() {
    std::array<Widget, WIDGETS> out{};
    out[0] = {Widget::Kind::Image, 0, 0, WIDTH, HEIGHT};
    for (int row = 0; row < ROWS; ++row) {
        const float y = 560.0f - 90.0f * static_cast<float>(row);
        const auto at = static_cast<std::size_t>(1 + 3 * row);
        out[at] = {Widget::Kind::Image, -230, y, 200, 70};
        out[at + 1] = {Widget::Kind::Text, 0, y, 200, 70};
        out[at + 2] = {Widget::Kind::Button, 230, y, 200, 70};
    }
    return out;
}
constexpr std::array<Widget, WIDGETS> WIDGET_LAYOUT = Layout();

constexpr engine::Color BACKGROUND{0.15f, 0.15f, 0.2f, 1};
constexpr engine::Color TILE{0.3f, 0.5f, 0.8f, 1};
constexpr engine::Color BUTTON{0.2f, 0.7f, 0.3f, 1};

void BM_UiScreen40(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    Stage stage;
    if (std::string error = stage.Build(); !error.empty()) {
        engine::Log::SetEnabled(true);
        state.SkipWithError(error.c_str());
        return;
    }
    stage.engine->Scenes().RegisterScene("Bench", 0, [](engine::Scene&) {});
    stage.engine->Scenes().LoadScene("Bench");
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    auto& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::Canvas>();
    int index = 0;
    for (const Widget& w : WIDGET_LAYOUT) {
        auto& go = engine::GameObject::Create("widget" + std::to_string(index), &root.transform());
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({w.w, w.h});
        rect.SetAnchoredPosition({w.x, w.y});
        switch (w.kind) {
            case Widget::Kind::Image: {
                auto& image = go.AddComponent<engine::UIImage>();
                image.color = index == 0 ? BACKGROUND : TILE;
                if (index % 2 == 0 && index != 0) image.shape = engine::ImageShape::RoundedRect;
                image.cornerRadius = 12;
                break;
            }
            case Widget::Kind::Text: {
                auto& label = go.AddComponent<engine::Text>();
                label.text = "关卡 " + std::to_string(index / 3 + 1);
                label.fontSize = 36;
                label.alignment = engine::TextAnchor::MiddleCenter;
                break;
            }
            case Widget::Kind::Button: {
                auto& image = go.AddComponent<engine::UIImage>();
                image.color = BUTTON;
                image.shape = engine::ImageShape::RoundedRect;
                image.cornerRadius = 20;
                go.AddComponent<engine::Button>();
                break;
            }
        }
        ++index;
    }
    for (int i = 0; i < 3; ++i) stage.engine->Tick(STEP);  // starts, first layout, text rasterised
    stage.Measure(state, "ui40");
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_UiScreen40)->Unit(benchmark::kMicrosecond);

struct WindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontFree {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

/// SDL's video and SDL_ttf, started for one benchmark run; both count their starts, so the engine's own
/// users are not disturbed.
class SdlSession {
public:
    SdlSession() : video_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0), ttf_(TTF_Init() == 0) {}
    ~SdlSession() {
        if (ttf_) TTF_Quit();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool Ok() const { return video_ && ttf_; }

private:
    bool video_;
    bool ttf_;
};

// How a bare program fills its rectangles: SDL's rectangle fill, or two triangles through SDL_RenderGeometry
// as the engine's device submits every shape.
enum class RectPath { FillRect, Geometry };

// The floor: SDL alone, the 40 widget rectangles filled and one text line copied from a texture made once.
void BM_BareSdl(benchmark::State& state, RectPath path) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlSession sdl;
    if (!sdl.Ok()) return state.SkipWithError(SDL_GetError());
    std::unique_ptr<SDL_Window, WindowFree> window(
        SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH, HEIGHT, 0));
    if (!window) return state.SkipWithError(SDL_GetError());
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return state.SkipWithError(SDL_GetError());
    // Every rectangle is opaque: a true floor fills them without blending.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    std::unique_ptr<TTF_Font, FontFree> font(TTF_OpenFont(FONT_FILE, 36));
    if (!font) return state.SkipWithError(TTF_GetError());
    // As many text lines as the screen has labels, each where its label is, made once before the frames.
    std::vector<std::unique_ptr<SDL_Texture, TextureFree>> texts;
    std::vector<SDL_Rect> textRects;
    for (const Widget& w : WIDGET_LAYOUT) {
        if (w.kind != Widget::Kind::Text) continue;
        const std::string line = "关卡 " + std::to_string(texts.size() + 1);
        std::unique_ptr<SDL_Surface, SurfaceFree> surface(
            TTF_RenderUTF8_Blended(font.get(), line.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surface) return state.SkipWithError(TTF_GetError());
        texts.emplace_back(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
        if (!texts.back()) return state.SkipWithError(SDL_GetError());
        textRects.push_back({static_cast<int>(WIDTH / 2.0f + w.x) - surface->w / 2,
                             static_cast<int>(HEIGHT / 2.0f - w.y) - surface->h / 2, surface->w, surface->h});
    }
    // Canvas units are screen pixels at 720 x 1280; canvas y grows upwards from the centre.
    std::array<SDL_Rect, WIDGETS> rects{};
    for (std::size_t i = 0; i < WIDGETS; ++i) {
        const Widget& w = WIDGET_LAYOUT[i];
        rects[i] = {static_cast<int>(WIDTH / 2.0f + w.x - w.w / 2),
                    static_cast<int>(HEIGHT / 2.0f - w.y - w.h / 2), static_cast<int>(w.w),
                    static_cast<int>(w.h)};
    }
    constexpr std::array<int, 6> QUAD{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> corners{};
    const auto frame = [&] {
        SDL_Renderer* r = renderer.get();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (std::size_t i = 0; i < WIDGETS; ++i) {
            const SDL_Color color = i == 0 ? SDL_Color{38, 38, 51, 255} : SDL_Color{51, 128, 204, 255};
            const SDL_Rect& q = rects[i];
            if (path == RectPath::FillRect) {
                SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(r, &q);
                continue;
            }
            const auto x0 = static_cast<float>(q.x), y0 = static_cast<float>(q.y);
            const auto x1 = static_cast<float>(q.x + q.w), y1 = static_cast<float>(q.y + q.h);
            corners = {SDL_Vertex{{x0, y0}, color, {0, 0}}, SDL_Vertex{{x1, y0}, color, {0, 0}},
                       SDL_Vertex{{x1, y1}, color, {0, 0}}, SDL_Vertex{{x0, y1}, color, {0, 0}}};
            SDL_RenderGeometry(r, nullptr, corners.data(), 4, QUAD.data(), 6);
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            SDL_RenderCopy(r, texts[i].get(), nullptr, &textRects[i]);
        SDL_RenderPresent(r);
    };
    frame();
    const AllocationWindow allocs;
    for (auto _ : state) frame();
    allocs.Report(state);
    state.counters["rects"] = static_cast<double>(WIDGETS);
    state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK_CAPTURE(BM_BareSdl, fill_rects, RectPath::FillRect)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareSdl, geometry, RectPath::Geometry)->Unit(benchmark::kMicrosecond);

/// The console output, then the CPU time per frame of each game benchmark against the bare one.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for a benchmark; it is reported after the single runs.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            Record(run.run_name.str(), run.GetAdjustedCPUTime());
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        constexpr std::string_view BASELINE = "BM_BareSdl/fill_rects";
        double bare = 0;
        for (const auto& [name, cpu] : cpu_)
            if (name == BASELINE) bare = cpu;
        if (bare <= 0) return;
        std::printf("\nCPU per frame against the bare SDL program (%.1f us):\n", bare);
        for (const auto& [name, cpu] : cpu_)
            if (name != BASELINE) std::printf("  %-22s %9.1f us  %5.1fx\n", name.c_str(), cpu, cpu / bare);
    }

private:
    void Record(const std::string& name, double cpu) {
        for (auto& [known, value] : cpu_)
            if (known == name) {
                value = cpu;
                return;
            }
        cpu_.emplace_back(name, cpu);
    }

    std::vector<std::pair<std::string, double>> cpu_;
};

}  // namespace

int main(int argc, char** argv) {
    // Before SDL allocates anything, and before any window: this benchmark never opens a visible one.
    SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, Free);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
