#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UIComponents.hpp"
#include "game/input/InputManager.hpp"
#include "game/ui/GameFrame.hpp"
#include "tests/game/ui/FrameFixture.hpp"

namespace game::frametest {
namespace {

/// The play scene's first frame with a back button and a zoom marker, over the input catcher.
class GameFrameTest : public FrameTest {
protected:
    void SetUp() override {
        engine::Resources& assets = engine.Assets();
        engine::RegisterUIComponents(assets);
        registry->Register<GameFrame>(assets);
        assets.RegisterTemplate(
            "Frames/TestGameFrame",
            [&assets](engine::GameObject& go, const engine::AuthoredValues& values) {
                assets.BuildFromValues(go, values);
            },
            engine::AuthoredValues::Parse(R"({"active": false,
                "components": [{"type": "RectTransform"}, {"type": "GameFrame"}],
                "children": [
                    {"name": "btn_BackPlay", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
                    {"name": "iconZoomWaring", "components": [{"type": "RectTransform"}]}]})"));
        input = &engine::GameObject::Create("InputManager").AddComponent<InputManager>();
        FrameManager& manager = MakeManager(assets.LoadTemplate("Frames/TestGameFrame"), {});
        frame = dynamic_cast<GameFrame*>(manager.LstFrameReleases().at(0).Get());
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->btn_BackPlay && frame->iconZoomWaring);
    }
    /// Whether the back button and the marker are shown; a mismatch between the two reads as neither.
    bool ZoomShown() {
        const bool back = frame->btn_BackPlay->gameObject().ActiveSelf();
        const bool marker = frame->iconZoomWaring->ActiveSelf();
        EXPECT_EQ(back, marker);
        return back && marker;
    }

    InputManager* input = nullptr;
    GameFrame* frame = nullptr;
};

TEST_F(GameFrameTest, TheBackButtonAndTheZoomMarkerShowExactlyInZoomMode) {
    EXPECT_FALSE(ZoomShown());
    input->SetZoom(true);
    EXPECT_TRUE(ZoomShown());
    EXPECT_TRUE(frame->btn_BackPlay->Click());
    EXPECT_FALSE(input->Zoom) << "the back button leaves zoom mode";
    EXPECT_FALSE(ZoomShown());

    input->SetZoom(true);
    engine.GetInput().Queue(engine::KeyEvent{"Escape", true});
    Tick();
    EXPECT_FALSE(input->Zoom);
    EXPECT_FALSE(ZoomShown()) << "Escape leaves by the same path";
}

TEST_F(GameFrameTest, AShowFollowsTheModeThatChangedWhileTheFrameWasHidden) {
    struct Case {
        bool zoomWhenHidden;
        bool zoomAfter;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        input->SetZoom(c.zoomWhenHidden);
        frame->Hide(nullptr, true);
        input->SetZoom(c.zoomAfter);
        frame->Show();
        EXPECT_EQ(ZoomShown(), c.zoomAfter) << c.zoomWhenHidden << " then " << c.zoomAfter;
    }
}

}  // namespace
}  // namespace game::frametest
