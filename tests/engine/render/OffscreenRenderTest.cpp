#include <SDL2/SDL.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/Window.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/PngPixels.hpp"
#include "tests/support/ScratchDir.hpp"

using namespace engine;

namespace {

using enginetest::LoadRgba;
using enginetest::SurfacePtr;

Color8 At(const SDL_Surface& s, int x, int y) {
    return enginetest::PixelAt(s, x, y);
}

// Compares red, green and blue each within the tolerance, which absorbs rounding and blending;
// alpha is ignored.
bool Near(Color8 a, Color8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class OffscreenRenderTest : public enginetest::EngineTest {
protected:
    // SDL reads this variable when its video part starts, so it must be set before the first
    // window is made.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // A 360x640 screen with a camera of size 5: 64 pixels per world unit, world origin at (180, 320).
    std::unique_ptr<RenderSystem> MakeSystem(RenderOptions options = {}) {
        // The backend and size are overwritten because the pixel positions in the tests depend on
        // them; the caller's other options, such as the font path, are kept.
        options.backend = RenderOptions::Backend::Offscreen;
        options.width = 360;
        options.height = 640;
        std::string error;
        auto system = CreateRenderSystem(options, &error);
        // ASSERT macros need a void function, so a failure is only recorded here and callers must
        // check the pointer themselves.
        EXPECT_TRUE(system) << error;
        auto& eye = GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 0, -10});
        auto& camera = eye.AddComponent<Camera>();
        camera.orthographicSize = 5;
        camera.backgroundColor = BACKGROUND;
        return system;
    }

    static constexpr Color BACKGROUND{0.1f, 0.2f, 0.3f, 1};
    testsupport::ScratchDir dir;
};

TEST_F(OffscreenRenderTest, ShapesAndChineseTextReachThePng) {
    auto system = MakeSystem();
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->Device().HasFont()) << "fonts-wqy-microhei must be installed";

    auto& room = GameObject::Create("room");
    auto& shapes = room.AddComponent<ShapeRenderer>();
    shapes.shapes.push_back(Shape::Box({-1.5f, 2}, {2, 1.5f}, {1, 0, 0, 1}));
    shapes.shapes.push_back(Shape::Circle({1.5f, 2}, 0.8f, {0, 1, 0, 1}));
    shapes.shapes.push_back(
        Shape::RoundedRect({0, -3}, {4, 1.2f}, 0.3f, {0, 0, 1, 1}).WithOutline({1, 1, 0, 1}, 0.1f));
    shapes.shapes.push_back(Shape::Line({-2.5f, 0.5f}, {2.5f, 0.5f}, 0.1f, {1, 1, 1, 1}));

    auto& label = GameObject::Create("label");
    label.transform().SetPosition({0, -1, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.text = "关卡1 淘汰首领";
    text.size = 0.6f;
    text.sortingLayer = "UI";

    Tick();
    const auto file = dir / "shot.png";
    std::string error;
    ASSERT_TRUE(system->SaveScreenshot(file, &error)) << error;

    SurfacePtr png = LoadRgba(file);
    ASSERT_TRUE(png) << SDL_GetError();
    ASSERT_EQ(png->w, 360);
    ASSERT_EQ(png->h, 640);
    const Color8 background = Color8::From(BACKGROUND);
    EXPECT_TRUE(Near(At(*png, 5, 5), background));
    EXPECT_TRUE(Near(At(*png, 84, 192), {255, 0, 0, 255})) << "the box, centred at world (-1.5, 2)";
    EXPECT_TRUE(Near(At(*png, 276, 192), {0, 255, 0, 255})) << "the circle, centred at world (1.5, 2)";
    EXPECT_TRUE(Near(At(*png, 276 + 45, 192), {0, 255, 0, 255})) << "inside the 51-pixel radius";
    EXPECT_TRUE(Near(At(*png, 276 + 56, 192), background)) << "outside it";
    EXPECT_TRUE(Near(At(*png, 180, 512), {0, 0, 255, 255})) << "the rounded rectangle";
    EXPECT_TRUE(Near(At(*png, 180, 512 - 38), {255, 255, 0, 255}))
        << "its outline, 38.4 pixels above the centre";
    EXPECT_TRUE(Near(At(*png, 100, 288), {255, 255, 255, 255})) << "the line at world y 0.5";

    // The label: a 38-pixel line centred on (180, 384). Count lit pixels and their spread.
    int lit = 0, minX = 360, maxX = 0;
    for (int y = 350; y < 420; ++y)
        for (int x = 0; x < 360; ++x) {
            const Color8 c = At(*png, x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    EXPECT_GT(lit, 400) << "the text is drawn";
    EXPECT_GT(maxX - minX, 200) << "eight glyphs side by side";
    EXPECT_NEAR((minX + maxX) / 2.0, 180.0, 12.0) << "centred on the label's position";
}

TEST_F(OffscreenRenderTest, ClipAndViewportKeepACameraInsideItsRectangle) {
    auto system = MakeSystem();
    ASSERT_TRUE(system);
    // A minimap camera in the top-right quarter, square, looking at a big magenta disc.
    auto& mini = GameObject::Create("minimap");
    mini.transform().SetPosition({100, 0, -10});
    auto& camera = mini.AddComponent<Camera>();
    camera.viewport = {0.5f, 0, 0.5f, 180.0f / 640.0f};
    camera.orthographicSize = 1;
    camera.depth = 1;
    camera.backgroundColor = {0, 0, 0, 1};
    auto& disc = GameObject::Create("disc");
    disc.transform().SetPosition({100, 0, 0});
    disc.AddComponent<ShapeRenderer>().shapes.push_back(Shape::Circle({}, 50, {1, 0, 1, 1}));

    Tick();
    const auto file = dir / "clip.png";
    std::string error;
    ASSERT_TRUE(system->SaveScreenshot(file, &error)) << error;
    SurfacePtr png = LoadRgba(file);
    ASSERT_TRUE(png) << SDL_GetError();
    EXPECT_TRUE(Near(At(*png, 270, 90), {255, 0, 255, 255})) << "inside the minimap viewport";
    EXPECT_TRUE(Near(At(*png, 182, 2), {255, 0, 255, 255}));
    EXPECT_TRUE(Near(At(*png, 178, 90), Color8::From(BACKGROUND))) << "just left of the viewport";
    EXPECT_TRUE(Near(At(*png, 270, 182), Color8::From(BACKGROUND))) << "just below it";
}

// A renderer with a world clip draws only inside it, in every camera: the main view and a minimap that sees
// the same area smaller.
TEST_F(OffscreenRenderTest, AWorldClipCutsARendererToItsAreaInEveryCamera) {
    auto system = MakeSystem();
    ASSERT_TRUE(system);
    auto& mini = GameObject::Create("minimap");
    mini.transform().SetPosition({0, 0, -10});
    auto& camera = mini.AddComponent<Camera>();
    camera.viewport = {0.5f, 0, 0.5f, 180.0f / 640.0f};  // 180 x 180 pixels top-right, 18 pixels a unit
    camera.orthographicSize = 5;
    camera.depth = 1;
    camera.backgroundColor = {0, 0, 0, 1};
    auto& body = GameObject::Create("body");
    auto& shapes = body.AddComponent<ShapeRenderer>();
    shapes.shapes.push_back(Shape::Box({}, {4, 4}, {1, 0, 0, 1}));
    shapes.worldClip = WorldBox{{-1, -1}, {0.5f, 2}};

    Tick();
    const auto file = dir / "worldclip.png";
    std::string error;
    ASSERT_TRUE(system->SaveScreenshot(file, &error)) << error;
    SurfacePtr png = LoadRgba(file);
    ASSERT_TRUE(png) << SDL_GetError();
    // The main view: 64 pixels a unit around (180, 320); the clip spans x 116..212, y 192..384.
    const Color8 red{255, 0, 0, 255};
    const Color8 back = Color8::From(BACKGROUND);
    EXPECT_TRUE(Near(At(*png, 150, 300), red)) << "inside the box and the clip";
    EXPECT_TRUE(Near(At(*png, 117, 193), red)) << "the clip's top-left pixel";
    EXPECT_TRUE(Near(At(*png, 211, 383), red)) << "its bottom-right pixel";
    EXPECT_TRUE(Near(At(*png, 213, 300), back)) << "in the box, right of the clip";
    EXPECT_TRUE(Near(At(*png, 150, 386), back)) << "in the box, below the clip";
    EXPECT_TRUE(Near(At(*png, 150, 190), back)) << "in the box, above the clip";
    // The minimap: centred on (270, 90), 18 pixels a unit; the clip spans x 252..279, y 54..108.
    EXPECT_TRUE(Near(At(*png, 262, 80), red)) << "the minimap draws the clipped body";
    EXPECT_TRUE(Near(At(*png, 290, 80), {0, 0, 0, 255})) << "and cuts it there too";
}

TEST_F(OffscreenRenderTest, SpritesShowTheirPngTintedMirroredAndFaded) {
    // A 2x1 texture: red on the left, blue on the right.
    ASSERT_TRUE(WritePng(Image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}, dir / "tiles" / "duo.png"));
    engine.Assets().SetRoot(dir.Root());
    auto system = MakeSystem();
    ASSERT_TRUE(system);
    const struct {
        float x;
        bool flipX;
        Color tint;
        float alpha;
    } sprites[] = {
        {-1.5f, false, Color::White(), 1}, {0, true, Color::White(), 1}, {1.5f, false, {0, 1, 1, 1}, 0.5f}};
    for (const auto& s : sprites) {
        auto& go = GameObject::Create("sprite");
        go.transform().SetPosition({s.x, 0, 0});
        auto& sprite = go.AddComponent<SpriteRenderer>();
        sprite.texture = "tiles/duo";
        sprite.flipX = s.flipX;
        sprite.color = s.tint;
        sprite.alpha = s.alpha;
    }
    Tick();
    std::string error;
    ASSERT_TRUE(system->SaveScreenshot(dir / "sprites.png", &error)) << error;
    SurfacePtr png = LoadRgba(dir / "sprites.png");
    ASSERT_TRUE(png) << SDL_GetError();
    // Each sprite is a 64-pixel square centred at x = 180 + 64 * its world x, on y = 320. The texture is
    // filtered, so the middle of each square blends; 24 pixels out from the centre the texels are pure.
    EXPECT_TRUE(Near(At(*png, 84 - 24, 320), {255, 0, 0, 255})) << "left half red";
    EXPECT_TRUE(Near(At(*png, 84 + 24, 320), {0, 0, 255, 255})) << "right half blue";
    EXPECT_TRUE(Near(At(*png, 180 - 24, 320), {0, 0, 255, 255})) << "mirrored: blue on the left";
    EXPECT_TRUE(Near(At(*png, 180 + 24, 320), {255, 0, 0, 255}));
    // Cyan tint keeps blue (and kills red); half alpha mixes with the background (26, 51, 77).
    EXPECT_TRUE(Near(At(*png, 276 + 24, 320), {13, 26, 166, 255}, 4));
    EXPECT_TRUE(Near(At(*png, 276 - 24, 320), {13, 26, 38, 255}, 4));
    EXPECT_TRUE(Near(At(*png, 276 - 40, 320), Color8::From(BACKGROUND))) << "outside the square";
}

TEST_F(OffscreenRenderTest, FontComesFromTheOptionThenTheSetting) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Two links to one real font load equally well but have different paths, so the path tells
    // which source was used.
    std::filesystem::create_symlink(system, dir / "setting.ttc");
    std::filesystem::create_symlink(system, dir / "option.ttc");
    engine.GetPlatform().Settings().SetString("font_path", (dir / "setting.ttc").string());
    {
        auto fromSetting = MakeSystem();
        ASSERT_TRUE(fromSetting);
        // The cast is unchecked; it relies on the offscreen backend's device being an
        // SdlRenderDevice.
        EXPECT_EQ(static_cast<SdlRenderDevice&>(fromSetting->Device()).Font().path, dir / "setting.ttc");
    }
    RenderOptions options;
    options.fontPath = (dir / "option.ttc").string();
    // The setting still names the other link, so this shows the option winning over it and not
    // just being used alone.
    auto fromOption = MakeSystem(options);
    ASSERT_TRUE(fromOption);
    EXPECT_EQ(static_cast<SdlRenderDevice&>(fromOption->Device()).Font().path, dir / "option.ttc");
}

TEST_F(OffscreenRenderTest, BrokenConfiguredFontFallsBackWithAWarning) {
    // Starts before the system is created, because the font is tried during creation.
    LogCapture log;
    RenderOptions options;
    options.fontPath = (dir / "missing.ttf").string();
    auto system = MakeSystem(options);
    ASSERT_TRUE(system);
    // The missing file is only the first candidate; the search must go on to the fonts after it.
    EXPECT_TRUE(system->Device().HasFont());
    EXPECT_EQ(log.Count(LogLevel::Warning, "missing.ttf"), 1u);
}

TEST_F(OffscreenRenderTest, NoFontIsOneErrorLineAndTextIsSkipped) {
    WindowOptions wo;
    wo.offscreen = true;
    wo.width = 64;
    wo.height = 64;
    std::string error;
    auto window = Window::Create(wo, &error);
    ASSERT_TRUE(window) << error;
    // Started after the window exists, so lines from creating it do not count towards the single
    // line expected at the end.
    LogCapture log;
    // The device is built directly so that its candidate list holds missing files alone, with no
    // system font to fall back on. It draws through the window's renderer, and being declared
    // after the window it is destroyed first.
    SdlRenderDevice device(window->Renderer(), {{dir / "missing.ttf", 0}, {dir / "also-missing.ttc", 2}});
    EXPECT_FALSE(device.HasFont());
    EXPECT_EQ(log.Count(LogLevel::Error, "no usable font"), 1u);
    device.BeginFrame(Color::Black());
    device.DrawText("关卡1", {0, 0}, TextStyle{});
    // The second draw checks that a repeated attempt does not log again or count as drawn text.
    device.DrawText("关卡1", {0, 0}, TextStyle{});
    EXPECT_EQ(device.MeasureText("关卡1", TextStyle{}), (Vec2{0, 0}));
    EXPECT_EQ(device.Stats().texts, 0u);
    EXPECT_EQ(log.Lines().size(), 1u) << "drawing adds no lines";
}

TEST_F(OffscreenRenderTest, PollEventsHandsQueuedSdlEventsToTheEngine) {
    auto system = MakeSystem();
    ASSERT_TRUE(system);
    std::vector<PointerEvent> pointers;
    // The handler keeps a reference to the local vector, so it must not run after this test has
    // returned.
    engine.GetInput().AddPointerHandler(0, [&](const PointerEvent& e) {
        pointers.push_back(e);
        return true;
    });
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 40;
    // SDL_PushEvent returns 1 on success, 0 when a filter drops the event and a negative number on
    // error.
    ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    ASSERT_EQ(SDL_PushEvent(&f11), 1);
    EXPECT_TRUE(system->PollEvents(engine));
    Tick();
    // The press is looked for only after the tick, so the test does not depend on PollEvents
    // calling handlers itself.
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].screen, (Vec2{30, 40}));
    EXPECT_FALSE(system->GetWindow()->IsFullscreen()) << "an offscreen window has no screen to fill";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // Quitting is reported twice: through the return value, for the caller's loop, and as a
    // request stored in the engine.
    EXPECT_FALSE(system->PollEvents(engine)) << "quitting";
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(OffscreenRenderTest, ScreenshotIntoAnUnwritablePlaceFailsWithAReason) {
    auto system = MakeSystem();
    ASSERT_TRUE(system);
    Tick();
    // A regular file where a folder would have to be.
    const auto blocker = dir / "file";
    ASSERT_TRUE(WritePng(Image{1, 1, {0, 0, 0, 255}}, blocker));
    std::string error;
    // The path runs through a regular file, so the write fails whatever rights the user running
    // the test has.
    EXPECT_FALSE(system->SaveScreenshot(blocker / "shot.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(OffscreenRenderTest, NullBackendHasNoPixelsToSave) {
    RenderOptions options;
    options.backend = RenderOptions::Backend::Null;
    auto system = CreateRenderSystem(options);
    ASSERT_TRUE(system);
    std::string error;
    EXPECT_FALSE(system->SaveScreenshot(dir / "none.png", &error));
    EXPECT_NE(error.find("null"), std::string::npos) << error;
    // The scratch folder starts empty, so even a partly written file would show up here.
    EXPECT_TRUE(dir.Entries().empty()) << "no file is left behind";
}

}  // namespace

// The software renderer scales an image drawn at another size into a scratch surface on every draw; the
// device keeps the scaled copy instead. Both must put the same pixels on the screen, tint, fade and layer
// included, and a layer's clip must hold after a copy was made in the middle of it.
TEST_F(OffscreenRenderTest, KeptScaledCopiesDrawWhatSdlScalesItself) {
    ASSERT_TRUE(WritePng(Image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}}, dir / "duo.png"));
    auto system = MakeSystem();
    ASSERT_TRUE(system);
    auto* device = dynamic_cast<SdlRenderDevice*>(&system->Device());
    ASSERT_TRUE(device && device->Software());
    ASSERT_TRUE(device->HasFont()) << "fonts-wqy-microhei must be installed";
    const TextureId duo = device->LoadTexture(dir / "duo.png");
    ASSERT_NE(duo, 0);
    const auto draw = [&](bool keep) {
        device->SetKeepScaledCopies(keep);
        device->BeginFrame(BACKGROUND);
        // Fractional sizes and places, as a zoomed camera gives them, and the native size as a control.
        const struct {
            float size, x, y, alpha;
        } texts[] = {{26.4f, 100.3f, 50.7f, 1},
                     {2.7f, 300.6f, 20.2f, 1},
                     {17.5f, 10.5f, 300.25f, 0.5f},
                     {32, 40, 400, 1}};
        for (const auto& t : texts)
            device->DrawText("关卡 3 Zavrok", {t.x, t.y}, TextStyle{t.size, {1, 0.9f, 0.2f, t.alpha}});
        const Vec2 quad[4] = {{200.2f, 500.6f}, {263.9f, 500.6f}, {263.9f, 540.1f}, {200.2f, 540.1f}};
        device->DrawTexture(duo, quad, {0, 1, 1, 0.75f});
        // In a layer, under a clip: the scaled text is inside the clip; a native-size text after it crosses
        // the clip's left and bottom edges, and SDL must still cut it there.
        const TextureId layer = device->CreateLayer(120, 80);
        EXPECT_NE(layer, 0);
        if (device->BeginLayer(layer, {200, 100, 120, 80})) {
            device->Clear({0, 0, 0, 1});
            device->PushClip({210, 110, 100, 60});
            device->DrawText("力量", {215.5f, 115.3f}, TextStyle{19.6f, Color::White()});
            device->DrawText("关卡关卡关卡", {204, 150}, TextStyle{32, Color::White()});
            device->FillRect({200, 100, 120, 80}, {0, 1, 0, 0.5f});
            device->PopClip();
            device->EndLayer();
            device->DrawLayer(layer, {200, 100, 120, 80});
        }
        Image out;
        std::string error;
        EXPECT_TRUE(device->ReadPixels(out, &error)) << error;
        device->EndFrame();
        device->ReleaseLayer(layer);
        return out;
    };
    const Image sdl = draw(false);
    draw(true);                     // a size asked for the first time is still SDL's to scale
    const Image made = draw(true);  // the copies are made in the middle of this frame
    const Image kept = draw(true);  // and drawn from in this one
    ASSERT_EQ(sdl.width, 360);
    for (const Image* image : {&made, &kept}) {
        ASSERT_EQ(image->rgba.size(), sdl.rgba.size());
        size_t differing = 0;
        for (size_t i = 0; i < sdl.rgba.size(); ++i) differing += image->rgba[i] != sdl.rgba[i];
        EXPECT_EQ(differing, 0u) << "bytes that differ from SDL's own scaling";
    }
    // The clip held after a copy was made in the layer: inside it green over black, outside black.
    const auto px = [&](int x, int y) {
        const size_t at = (static_cast<size_t>(y) * 360 + static_cast<size_t>(x)) * 4;
        return Color8{made.rgba[at], made.rgba[at + 1], made.rgba[at + 2], made.rgba[at + 3]};
    };
    EXPECT_TRUE(Near(px(300, 165), {0, 128, 0, 255}, 4));
    size_t outside = 0;
    for (int y = 100; y < 180; ++y)
        for (int x = 200; x < 320; ++x)
            if ((x < 210 || y >= 170) && !Near(px(x, y), {0, 0, 0, 255}, 0)) ++outside;
    EXPECT_EQ(outside, 0u) << "pixels drawn outside the layer's clip";
}
