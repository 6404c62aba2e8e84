/*
 * Renders whole UI scenes with the offscreen backend and judges them by the pixels of the saved
 * PNG. Each scene follows the same path: create the render system and the UI system, build objects
 * under a canvas, tick one frame, save a screenshot, load it back and sample it. The first test
 * compares chosen points and counts white text pixels in a small window; the second scans a
 * checkerboard for seams at several window sizes. Expected pixel positions follow from the canvas
 * scale, with canvas y pointing up from the centre and image y pointing down from the top.
 */
#include <SDL2/SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UISystem.hpp"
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

// Compares red, green and blue only; alpha is ignored. The tolerance absorbs small rounding
// differences while staying far below the distance between the colours used here.
bool Near(Color8 a, Color8 b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class UIOffscreenTest : public enginetest::EngineTest {
protected:
    // SDL reads this variable when its video subsystem starts, so it has to be set before any test
    // creates a render system. The final 1 replaces a value already in the environment.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // The anchors keep their defaults, so the position is an offset from the parent's centre, with
    // y up. Callers that want a stretched rectangle pass an empty size and set the anchors
    // afterwards.
    GameObject& Ui(const char* name, Transform& parent, Vec2 position, Vec2 size) {
        auto& go = GameObject::Create(name, &parent);
        auto& rect = go.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return go;
    }
    // Returns the image so that a caller can go on to set what only some shapes need, such as the
    // corner radius or the fill.
    UIImage& Shape(GameObject& go, Color color, ImageShape shape = ImageShape::Rect) {
        auto& image = go.AddComponent<UIImage>();
        image.color = color;
        image.shape = shape;
        return image;
    }
    Text& Label(GameObject& go, const char* text, float size, Color color) {
        auto& label = go.AddComponent<Text>();
        label.text = text;
        label.fontSize = size;
        label.color = color;
        label.alignment = TextAnchor::MiddleCenter;
        return label;
    }

    testsupport::ScratchDir dir;
};

// No two of these are within the tolerance of each other, and none is bright in all three
// channels, so none can be mistaken for white text.
constexpr Color BACKGROUND{0.15f, 0.15f, 0.2f, 1};
constexpr Color GREEN{0.2f, 0.7f, 0.3f, 1};
constexpr Color ORANGE{1, 0.6f, 0.1f, 1};
constexpr Color GREY{0.4f, 0.4f, 0.4f, 1};
constexpr Color YELLOW{1, 0.9f, 0.2f, 1};

// A 360 x 640 window: the 720 x 1280 canvas at half scale. A title, a button, a progress bar at 60 % and a
// ring three quarters full.
TEST_F(UIOffscreenTest, SmallScreenWithChineseTextButtonAndProgressBarReachesThePng) {
    RenderOptions options;
    options.backend = RenderOptions::Backend::Offscreen;
    options.width = 360;
    options.height = 640;
    std::string error;
    auto render = CreateRenderSystem(options, &error);
    ASSERT_TRUE(render) << error;
    ASSERT_TRUE(render->Device().HasFont()) << "fonts-wqy-microhei must be installed";
    // Declared after the render system and therefore destroyed before it, so the pointer it was
    // given does not outlive its target.
    UISystem ui(engine, render.get());
    // Black differs from BACKGROUND, so the corner sample can tell the stretched image from a
    // merely cleared window.
    GameObject::Create("Main Camera").AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};

    auto& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    auto& back = Ui("background", root.transform(), {}, {});
    back.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    Shape(back, BACKGROUND);

    // At half scale the centre lands at y = 320 - 250 = 70 and the height is 60 pixels, which
    // gives the band 40..100 searched for white below.
    auto& title = Ui("txt_UI", root.transform(), {0, 500}, {700, 120});
    Label(title, "关卡1 淘汰首领", 64, Color::White()).outlineColor = Color::Black();

    auto& play = Ui("btn_Play", root.transform(), {0, 0}, {300, 110});
    Shape(play, GREEN, ImageShape::RoundedRect).cornerRadius = 24;
    play.AddComponent<Button>();
    Label(Ui("label", play.transform(), {}, {300, 110}), "开始游戏", 44, Color::White());

    auto& bar = Ui("bar", root.transform(), {0, -300}, {500, 40});
    Shape(bar, GREY, ImageShape::RoundedRect).cornerRadius = 20;
    // Stretched over the bar with no margins, so 60 % of the fill is also 60 % of the bar: 150 of
    // 250 pixels.
    auto& fillObject = Ui("fill", bar.transform(), {}, {});
    fillObject.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto& fill = Shape(fillObject, ORANGE, ImageShape::RoundedRect);
    fill.cornerRadius = 20;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.6f;

    // The outer radius is 30 pixels and the band 7 pixels thick, so the ring covers distances 23
    // to 30 from its centre.
    auto& ring = Shape(Ui("ring", root.transform(), {0, 300}, {120, 120}), YELLOW, ImageShape::Ring);
    ring.ringThickness = 14;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillAmount = 0.75f;

    // The scene has to go through a frame before the screenshot can show it.
    Tick();
    const auto file = dir / "ui.png";
    ASSERT_TRUE(render->SaveScreenshot(file, &error)) << error;
    // When the variable is set, its value is the path that receives a copy of the image; the
    // checks below do not depend on it.
    if (const char* keep = std::getenv("ZAVROK_UI_SHOT"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    SurfacePtr png = LoadRgba(file);
    ASSERT_TRUE(png) << SDL_GetError();
    ASSERT_EQ(png->w, 360);

    EXPECT_TRUE(Near(At(*png, 5, 5), Color8::From(BACKGROUND)))
        << "the stretched background fills the window";
    // The bar: pixels 55..305 x 460..480, filled up to x 205.
    EXPECT_TRUE(Near(At(*png, 100, 470), Color8::From(ORANGE)));
    // These two samples bracket the fill's end at x = 205, leaving a few pixels on either side for
    // a softened edge.
    EXPECT_TRUE(Near(At(*png, 200, 470), Color8::From(ORANGE)));
    EXPECT_TRUE(Near(At(*png, 212, 470), Color8::From(GREY)));
    EXPECT_TRUE(Near(At(*png, 300, 470), Color8::From(GREY)));
    // The button: 150 x 55 pixels around (180, 320); its label in the middle.
    EXPECT_TRUE(Near(At(*png, 112, 320), Color8::From(GREEN)));
    // Near the button's top edge, above the 22-pixel letters centred on y = 320.
    EXPECT_TRUE(Near(At(*png, 180, 300), Color8::From(GREEN)));
    // The ring around (180, 170), 30 pixels out: drawn to the right and below, open at the top-left quarter.
    EXPECT_TRUE(Near(At(*png, 180 + 26, 170), Color8::From(YELLOW)));
    EXPECT_TRUE(Near(At(*png, 180, 170 + 26), Color8::From(YELLOW)));
    // 19 pixels along both axes is about 26.9 from the centre, inside the band, so background here
    // means the fill is open and not that the sample missed the ring.
    EXPECT_TRUE(Near(At(*png, 180 - 19, 170 - 19), Color8::From(BACKGROUND)));

    // Texts: white letters in the title band and on the button.
    const auto countWhite = [&](int x0, int y0, int x1, int y1, int& minX, int& maxX) {
        int lit = 0;
        // The limits start crossed over so that the first white pixel sets both. With none found,
        // maxX - minX is negative and the width check fails too.
        minX = x1;
        maxX = x0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (const Color8 c = At(*png, x, y); c.r > 220 && c.g > 220 && c.b > 220) {
                    ++lit;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return lit;
    };
    int minX = 0, maxX = 0;
    EXPECT_GT(countWhite(0, 40, 360, 100, minX, maxX), 300) << "the title is drawn";
    // The six Chinese characters alone advance 192 pixels, so 180 leaves room for the blank
    // margins of the outer glyphs.
    EXPECT_GT(maxX - minX, 180) << "seven glyphs of 32 pixels side by side";
    EXPECT_NEAR((minX + maxX) / 2.0, 180, 10) << "centred";
    EXPECT_GT(countWhite(105, 293, 255, 347, minX, maxX), 150) << "the button's label is drawn";
}

// Touching images must tile the screen at every window size: the canvas scale puts their edges between
// pixels, and an edge rounded differently on either side of a seam leaves a row (or column) of the clear
// colour showing. A checkerboard of 20-unit squares over the whole reference area, at sizes that scale it by
// awkward factors; every pixel inside must be one of the two colours.
TEST_F(UIOffscreenTest, TouchingImagesLeaveNoGapAtAnyWindowSize) {
    constexpr Color A{0.9f, 0.3f, 0.2f, 1};
    constexpr Color B{0.2f, 0.4f, 0.9f, 1};
    constexpr float CELL = 20;
    struct Case {
        int width, height;
    };
    // With the 720 x 1280 reference, the first size is the plain case at scale 1. The others make
    // a cell 15.625, 11.25, 16.875 and 9.25 pixels wide, so most edges fall between pixels.
    for (const Case c :
         {Case{720, 1280}, Case{600, 1000}, Case{1280, 720}, Case{1920, 1080}, Case{333, 777}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        RenderOptions options;
        options.backend = RenderOptions::Backend::Offscreen;
        options.width = c.width;
        options.height = c.height;
        std::string error;
        auto render = CreateRenderSystem(options, &error);
        ASSERT_TRUE(render) << error;
        // Neither cell colour is near black, so an uncovered pixel stands out.
        render->clearColor = Color::Black();
        UISystem ui(engine, render.get());

        auto& root = GameObject::Create("Canvas");
        root.AddComponent<Canvas>();
        const Vec2 reference = Canvas::REFERENCE_RESOLUTION;
        // 20 divides both sides evenly, giving 36 columns and 64 rows with no strip left over.
        const int columns = static_cast<int>(reference.x / CELL), rows = static_cast<int>(reference.y / CELL);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                // Cell centres relative to the canvas centre: column 0 is at 10 - 360 = -350 and
                // column 35 at 350, so the outer edges meet the reference area's edges.
                const Vec2 centre{(static_cast<float>(column) + 0.5f) * CELL - reference.x * 0.5f,
                                  (static_cast<float>(row) + 0.5f) * CELL - reference.y * 0.5f};
                Shape(Ui("cell", root.transform(), centre, {CELL, CELL}), (row + column) % 2 == 0 ? A : B);
            }
        Tick();
        const auto file = dir / "tiles.png";
        ASSERT_TRUE(render->SaveScreenshot(file, &error)) << error;
        SurfacePtr png = LoadRgba(file);
        ASSERT_TRUE(png) << SDL_GetError();

        // The reference area on the screen, one pixel in from its edges.
        const float s =
            std::min(static_cast<float>(c.width) / reference.x, static_cast<float>(c.height) / reference.y);
        // Rounding inwards and then dropping one more pixel keeps the partly covered border out of
        // the scan. For 333 x 777 the area spans y 92.5 to 684.5, so rows 94 to 682 are checked.
        const int x0 = static_cast<int>(std::ceil(c.width * 0.5f - reference.x * 0.5f * s)) + 1;
        const int x1 = static_cast<int>(std::floor(c.width * 0.5f + reference.x * 0.5f * s)) - 1;
        const int y0 = static_cast<int>(std::ceil(c.height * 0.5f - reference.y * 0.5f * s)) + 1;
        const int y1 = static_cast<int>(std::floor(c.height * 0.5f + reference.y * 0.5f * s)) - 1;
        int gaps = 0, firstX = -1, firstY = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (const Color8 p = At(*png, x, y); !Near(p, Color8::From(A)) && !Near(p, Color8::From(B))) {
                    // Only the first bad pixel's position is kept, for the failure message; the
                    // scan goes on to count the rest.
                    if (gaps++ == 0) firstX = x, firstY = y;
                }
        EXPECT_EQ(gaps, 0) << "pixels of neither colour, the first at (" << firstX << ", " << firstY << ")";
        // The next size builds its own canvas, so this one has to go first; the tick lets the
        // destruction take effect while this round's systems still exist.
        Object::Destroy(&root);
        Tick();
    }
}

}  // namespace
