/*
 * Renders eight heroes in one offscreen frame and judges them by their pixels. Each hero stands in
 * the middle of its own 80-pixel column, so the columns can be measured separately afterwards. An
 * overlay callback reads the frame back while it is rendered, and the image is also written as a
 * PNG to the temp folder. The average colour of the non-background pixels in each column is then
 * compared pair by pair.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "tests/game/gameplay/PuppetFixture.hpp"

namespace game {
namespace {

using puppettest::PuppetTest;

/// The hero in its eight outfits, side by side, rendered offscreen: each one is drawn, and no two look the
/// same.
class CharacterSheetTest : public PuppetTest {
protected:
    // Runs before the first fixture object is built, so the variable is set before an engine
    // exists.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

TEST_F(CharacterSheetTest, EveryOutfitIsDrawnAndLooksDifferent) {
    engine::RenderOptions options;
    options.backend = engine::RenderOptions::Backend::Offscreen;
    options.width = 640;
    options.height = 200;
    std::string error;
    std::unique_ptr<engine::RenderSystem> system = engine::CreateRenderSystem(options, &error);
    ASSERT_TRUE(system) << error;
    auto& eye = engine::GameObject::Create("Main Camera");
    eye.tag = engine::Camera::MAIN_CAMERA_TAG;
    eye.transform().SetPosition({0, 0.8f, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 1.0f;  // 100 pixels per unit
    const engine::Color background{0.9f, 0.9f, 0.9f, 1};
    camera.backgroundColor = background;

    constexpr int OUTFITS = 8;
    for (int i = 0; i < OUTFITS; ++i) {
        HeroMain& hero = MakeHero();
        // 0.8 units are 80 pixels: the first hero is at 320 - 280 = 40, the last at 600.
        hero.transform().SetPosition({-2.8f + 0.8f * static_cast<float>(i), 0, 0});
        hero.Hr_Puppet()->SetSkin({"skin/skin_0" + std::to_string(i), "weapon/weapon01_2"});
        // The power text and the arrow would otherwise count as drawn pixels and blur the
        // comparison of outfits.
        hero.txtPower->gameObject().SetActive(false);
        hero.arrow->SetActive(false);
    }
    Tick();
    engine::Image image;
    bool read = false;
    // Only registers the callback; `read` and `image` are filled during RenderFrame().
    system->AddOverlay([&](engine::RenderDevice& device) { read = device.ReadPixels(image, &error); });
    system->RenderFrame();
    ASSERT_TRUE(read) << error;
    engine::WritePng(image, std::filesystem::temp_directory_path() / "zavrok-hero-outfits.png");

    const engine::Color8 bg = engine::Color8::From(background);
    std::vector<std::array<double, 3>> means;
    for (int i = 0; i < OUTFITS; ++i) {
        int drawn = 0;
        std::array<double, 3> sum{0, 0, 0};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 40 + 80 * i - 40; x < 40 + 80 * i + 40; ++x) {
                const engine::Color8 c = image.Pixel(x, y);
                // Differences that add up to less than 12 count as background, so 4 + 4 + 3 = 11
                // is skipped.
                if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) < 12) continue;
                ++drawn;
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
            }
        }
        EXPECT_GT(drawn, 3000) << "outfit " << i << " is drawn";
        // max() avoids a division by zero, since a failed EXPECT above does not stop the test.
        means.push_back(
            {sum[0] / std::max(drawn, 1), sum[1] / std::max(drawn, 1), sum[2] / std::max(drawn, 1)});
    }
    for (int a = 0; a < OUTFITS; ++a)
        for (int b = a + 1; b < OUTFITS; ++b) {
            const double d = std::abs(means[a][0] - means[b][0]) + std::abs(means[a][1] - means[b][1]) +
                             std::abs(means[a][2] - means[b][2]);
            EXPECT_GT(d, 6.0) << "outfits " << a << " and " << b << " look alike";
        }
}

}  // namespace
}  // namespace game
