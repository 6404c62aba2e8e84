// The same words in several colours (a title over its shadow) are rasterised once and recoloured: the
// pixels must be exactly those of a text rasterised in its own colour.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontLocator.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/Window.hpp"

using namespace engine;

namespace {

constexpr Color YELLOW{1, 0.83f, 0.36f, 1};
constexpr Color PLUM{0.48f, 0.2f, 0.31f, 1};
constexpr Color BLACK{0, 0, 0, 1};

struct Drawn {
    Color color;
    float size = 60.4f;  // between whole pixels, so the texture is filtered
};

/// The words drawn in the colours and sizes given one after the other, each in a frame of its own, on one
/// device; the last frame's pixels.
Image DrawInTurn(int wrapWidth, const std::vector<Drawn>& frames) {
    WindowOptions wo;
    wo.offscreen = true;
    wo.width = 480;
    wo.height = 200;
    std::string error;
    auto window = Window::Create(wo, &error);
    EXPECT_TRUE(window) << error;
    if (!window) return {};
    SdlRenderDevice device(window->Renderer(), FontCandidates("", ""));
    EXPECT_TRUE(device.HasFont()) << "fonts-wqy-microhei must be installed";
    for (const Drawn& d : frames) {
        device.BeginFrame({0.1f, 0.1f, 0.2f, 1});
        TextStyle style;
        style.size = d.size;
        style.color = d.color;
        style.wrapWidth = wrapWidth;
        device.DrawText("Zavrok 城堡", {10, 10}, style);
        device.EndFrame(true);
    }
    Image image;
    EXPECT_TRUE(device.ReadPixels(image, &error)) << error;
    return image;
}

TEST(TextRecolourTest, TextsDrawnInOtherColoursFirstEndAsIfDrawnAlone) {
    for (int wrap : {0, 400}) {
        const Image alone = DrawInTurn(wrap, {{YELLOW}});
        ASSERT_FALSE(alone.rgba.empty());
        const struct {
            const char* name;
            std::vector<Drawn> frames;
        } cases[] = {
            {"after white", {{Color::White()}, {YELLOW}}},
            {"after plum and white", {{PLUM}, {Color::White()}, {YELLOW}}},
            {"after black", {{BLACK}, {YELLOW}}},
            {"after white, then black", {{Color::White()}, {BLACK}, {YELLOW}}},
            {"after white at another size", {{Color::White(), 90.6f}, {YELLOW}}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(DrawInTurn(wrap, c.frames).rgba, alone.rgba) << c.name << ", wrap " << wrap;
        EXPECT_EQ(DrawInTurn(wrap, {{YELLOW}, {BLACK}}).rgba, DrawInTurn(wrap, {{BLACK}}).rgba)
            << "black after yellow, wrap " << wrap;
    }
}

}  // namespace
