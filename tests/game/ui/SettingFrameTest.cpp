// The shipped settings screen over the home screen: its toggles and the sound manager, and the choice of the
// language of the texts.

#include <string>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/SettingSave.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/TextTable.hpp"
#include "game/gameplay/Display2Obj.hpp"
#include "game/ui/HomeFrame.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/SettingFrame.hpp"
#include "tests/game/ui/HomeScreenFixture.hpp"

namespace game {
namespace {

using hometest::Names;

// Every test starts with the settings screen open over the home screen, reached through the home
// screen's own button, so both frames are live and can be read side by side.
class SettingFrameTest : public hometest::HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        Click("btn_Setting");
        Seconds(0.5f);
        ASSERT_EQ(ActiveFrameNames(), (Names{"HomeFrame", "SettingFrame"}));
    }
    SettingFrame& Settings() { return Frame<SettingFrame>(); }
    SoundManager& Sound() { return *SoundManager::Instance(); }
    // The store of the running engine, in which the tests look up what SoundManager and TextTable
    // wrote under their own keys.
    engine::KeyValueSettings& Store() { return engine::Engine::Current().GetPlatform().Settings(); }
    /// The text a label of a frame shows now.
    static std::string TextOf(FrameBase& frame, const char* path) {
        // A wrong path and an object without a Text both end in "(none)", so a failed comparison
        // shows that text instead of the test crashing on a null pointer.
        engine::Transform* t = frame.transform().Find(path);
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(none)";
    }
};

// Relies on all three switches being on at the start, which the first check in the loop confirms
// for each toggle.
TEST_F(SettingFrameTest, EachToggleShowsAndFlipsItsSwitchOfTheSoundManagerAlone) {
    using Getter = bool (SoundManager::*)();
    // The member function pointer ties a toggle's name to the getter of its switch, so one loop
    // body serves all three.
    struct Case {
        const char* toggle;
        Getter get;
    } cases[] = {{"btnMusic", &SoundManager::MusicEnabled},
                 {"btnSound", &SoundManager::SoundEnabled},
                 {"btnVibration", &SoundManager::VibrateEnabled}};
    auto switches = [this] {
        return std::vector<bool>{Sound().MusicEnabled(), Sound().SoundEnabled(), Sound().VibrateEnabled()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        Display2Obj* toggle = FindNamed<Display2Obj>(Settings().gameObject(), c.toggle).Get();
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->IsOn && toggle->objOn->ActiveSelf() && !toggle->objOff->ActiveSelf());
        const std::vector<bool> before = switches();
        Click(c.toggle);
        EXPECT_FALSE((Sound().*c.get)());
        EXPECT_TRUE(!toggle->IsOn && !toggle->objOn->ActiveSelf() && toggle->objOff->ActiveSelf());
        std::vector<bool> after = switches();
        int changed = 0;
        // Each comparison adds 0 or 1, so the sum is the number of switches that differ. Together
        // with the getter check above, a sum of 1 shows that the toggle's own switch changed and
        // the other two did not.
        for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
        EXPECT_EQ(changed, 1) << "one switch per toggle";
        // The second press also restores the switch, so that the next case again starts with all
        // three on.
        Click(c.toggle);
        EXPECT_TRUE((Sound().*c.get)());
        EXPECT_TRUE(toggle->IsOn);
    }
}

// Two switches are turned off through the screen and the third behind its back. All three toggles
// reading off after reopening shows that the screen takes its state from the manager each time it
// opens.
TEST_F(SettingFrameTest, TogglesShowWhatTheSoundManagerKeepsAndTheSwitchesAreStoredOnQuit) {
    Click("btnMusic");
    Click("btnVibration");
    Click("btn_Close");
    Seconds(0.5f);
    Sound().SetSoundEnabled(false);  // changed elsewhere while the screen was closed
    Click("btn_Setting");
    Seconds(0.5f);
    for (const char* name : {"btnMusic", "btnSound", "btnVibration"})
        EXPECT_FALSE(FindNamed<Display2Obj>(Settings().gameObject(), name)->IsOn) << name;

    // The switches are looked up in the store only after the quit message. The text is parsed back
    // through SettingSave, and the result is checked before it is dereferenced.
    engine.SendApplicationQuit();
    const auto stored = SettingSave::FromJson(Store().GetString(SoundManager::SETTING_SAVE));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->MusicEnabled);
    EXPECT_FALSE(stored->SoundEnabled);
    EXPECT_FALSE(stored->VibrateEnabled);
}

// The frames are fetched once and their labels read again after the change, so the new texts have
// to appear in the screens already open.
TEST_F(SettingFrameTest, ChoosingALanguageRelabelsTheOpenScreensAtOnceAndIsKept) {
    EXPECT_EQ(Settings().Languages(), TextTable::Languages()) << "one choice per table of texts";
    HomeFrame& home = Frame<HomeFrame>();
    EXPECT_EQ(TextOf(home, "Panel/btn_Play/Label"), "开始游戏");
    EXPECT_EQ(TextOf(Settings(), "Panel/Title"), "设置");
    // The label is read under objOff, the look of a choice that is not the current one: English
    // here while Chinese is in use, and Chinese after the switch below.
    EXPECT_EQ(TextOf(Settings(), "Panel/lstLanguage/btn_Language_en/objOff/Label"), "English")
        << "each choice in its own language";

    Click("btn_Language_en");
    EXPECT_EQ(TextTable::Language(), "en");
    EXPECT_EQ(TextOf(home, "Panel/btn_Play/Label"), "Play") << "the screen below too, without a frame more";
    EXPECT_EQ(TextOf(Settings(), "Panel/Title"), "Settings");
    EXPECT_EQ(TextOf(Settings(), "Panel/lstLanguage/btn_Language_zh/objOff/Label"), "中文");
    // objOn marks the chosen language. Both choices are checked, since the old one has to lose its
    // mark when the new one gets it.
    EXPECT_TRUE(FindNamedChild(Settings().gameObject(), "btn_Language_en")
                    ->transform()
                    .Find("objOn")
                    ->gameObject()
                    .ActiveSelf());
    EXPECT_FALSE(FindNamedChild(Settings().gameObject(), "btn_Language_zh")
                     ->transform()
                     .Find("objOn")
                     ->gameObject()
                     .ActiveSelf());
    EXPECT_EQ(Store().GetString(TextTable::SETTING_KEY), "en") << "for the next start";

    // A language without a table is refused, and neither the language in use nor the stored one
    // may change.
    EXPECT_FALSE(Settings().ChooseLanguage("xx"));
    EXPECT_EQ(TextTable::Language(), "en");
    EXPECT_EQ(Store().GetString(TextTable::SETTING_KEY), "en");

    // Reads the choice back from the store, which still holds "en" after the refused "xx".
    EXPECT_TRUE(TextTable::ApplyLanguageSetting()) << "what the next start does";
    EXPECT_EQ(TextTable::Language(), "en");
}

}  // namespace
}  // namespace game
