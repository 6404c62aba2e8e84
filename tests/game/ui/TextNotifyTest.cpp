/*
 * Exercises the notice line through both of its entrances: notices published on the event
 * dispatcher, and direct calls to Show. The fixture instantiates the real template and then steps
 * time frame by frame, reading back the label's text, its height and whether it is active in the
 * hierarchy. The tests rely on dispatch reaching the line synchronously, so text can be checked
 * without a tick in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIComponents.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/NoticeText.hpp"
#include "game/ui/TextNotify.hpp"
#include "game/ui/UIReaders.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

/// The shipped notice line, built from its template as a scene places it.
class TextNotifyTest : public gametest::GameTest {
protected:
    void SetUp() override {
        engine::RegisterUIComponents(engine.Assets());
        RegisterUIReaders(engine.Assets());
        const engine::Template* tpl = engine.Assets().LoadTemplate("Frames/TextNotify");
        ASSERT_NE(tpl, nullptr);
        notice = tpl->Instantiate().GetComponent<TextNotify>();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->txt_Notify);
    }
    engine::Text& Label() { return *notice->txt_Notify; }
    bool Shown() { return Label().gameObject().ActiveInHierarchy(); }
    float Height() { return Label().rectTransform().AnchoredPosition().y; }
    // Rounds to the nearest whole frame; a plain cast could drop a frame when the float quotient
    // lands just under an integer.
    void Seconds(float s) { Tick(static_cast<int>(std::lround(s / gametest::STEP))); }

    TextNotify* notice = nullptr;
};

TEST_F(TextNotifyTest, EveryNoticePublishedWhileTheLineIsActiveIsShown) {
    Tick();
    EXPECT_FALSE(Shown()) << "hidden until the first notice";
    EventDispatcher::Dispatch(EventKey::Notice(NoticeText::ROOM_LOCKED));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Label().text, "房间上锁了!! ");
    EXPECT_EQ(notice->LastText(), "房间上锁了!! ");

    notice->gameObject().SetActive(false);
    // This notice is lost, not queued: reactivating the line does not bring it up later.
    EventDispatcher::Dispatch(EventKey::Notice(NoticeText::NOT_ENOUGH));
    EXPECT_EQ(notice->LastText(), "房间上锁了!! ") << "an inactive line does not listen";
    notice->gameObject().SetActive(true);
    EventDispatcher::Dispatch(EventKey::Notice(NoticeText::AD_NOT_LOADED));
    EXPECT_EQ(Label().text, "未加载！      ");
}

TEST_F(TextNotifyTest, ANoticeRisesAndVanishesAndASecondOneRestartsTheRise) {
    Tick();
    notice->Show("first");
    EXPECT_EQ(Height(), 0.0f);
    Seconds(0.5f);
    const float halfway = Height();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, notice->hightMore);

    notice->Show("second");
    EXPECT_EQ(Label().text, "second");
    EXPECT_EQ(Height(), 0.0f) << "back at its home at once";
    // Now 1.7 s after the first Show but 1.2 s after the second. The last check comes at 1.6 s of
    // the second notice, so a rise must end between 1.2 s and 1.6 s for both checks to hold.
    Seconds(1.2f);
    EXPECT_TRUE(Shown()) << "the first notice's end does not hide the second";
    Seconds(0.4f);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Height(), notice->hightMore);
}

TEST_F(TextNotifyTest, TheRiseSlowsDownAsItNearsItsHeight) {
    Tick();
    notice->Show("rising");
    const float duration = notice->timeDisapear;
    // Out-quint: a fifth of the time covers two thirds of the height, half of it nearly all.
    Seconds(duration * 0.2f);
    const float early = Height() / notice->hightMore;
    // 1 - 0.8^5 is about 0.672, and 1 - 0.5^5 below about 0.969. The tolerances absorb the
    // rounding to whole frames, which matters more early on, where the curve is steep.
    EXPECT_NEAR(early, 1 - std::pow(0.8f, 5.0f), 0.06f);
    Seconds(duration * 0.3f);
    const float middle = Height() / notice->hightMore;
    EXPECT_NEAR(middle, 1 - std::pow(0.5f, 5.0f), 0.03f);
    EXPECT_LT(middle - early, early) << "the second stretch rises less than the first";
}

TEST_F(TextNotifyTest, ANoticeOfTheFrameTheLineWasBuiltInStaysOnScreen) {
    // Dispatched before the first Tick, unlike in the other tests: the first frame must not hide a
    // notice that is already up.
    EventDispatcher::Dispatch(EventKey::Notice(NoticeText::HERO_BUSY));
    Tick();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Label().text, "Wait for the hero to finish the action!!");
}

}  // namespace
}  // namespace game
