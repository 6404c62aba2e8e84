/*
 * Checks what slots show as skins, setup pose, direct calls and animations change it. A slot keeps
 * the name of its attachment, and the skin decides which attachment that name stands for, with the
 * default skin as fallback. The tests tell attachments of the authored sample apart by fill
 * colour. Several also check that a refused call returns false, logs an error and leaves the
 * earlier state alone.
 */
#include <string>

#include "engine/platform/Log.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

using namespace engine;

namespace {

class SkeletonSkinTest : public ::testing::Test {
protected:
    /// The fill colour of what the slot shows, or clear when it shows nothing.
    Color Fill(const char* slot) const {
        // The slot lookup is dereferenced unchecked, so the name must be one the sample has. An
        // empty slot gives no attachment and reads as clear.
        const Attachment* a = skeleton.GetAttachment(*skeleton.FindSlot(slot));
        return a ? a->fill : Color::Clear();
    }
    static Color Hex(unsigned rgb) {
        // Splits 0xRRGGBB into opaque channels from 0 to 1: 0x8899aa becomes 136/255, 153/255 and
        // 170/255.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    }

    SkeletonDataPtr data = skeletontest::Sample();
    // Built from data, so it has to stay declared after it.
    Skeleton skeleton{data};
};

TEST_F(SkeletonSkinTest, WithoutASkinSlotsShowTheDefaultSkin) {
    EXPECT_EQ(skeleton.GetSkin().Name(), "");
    EXPECT_EQ(Fill("torso"), Hex(0x8899aa));
    EXPECT_EQ(Fill("weapon"), Color::Clear()) << "its setup attachment lives only in a weapon skin";
}

TEST_F(SkeletonSkinTest, FindsSkinsOfTheData) {
    ASSERT_TRUE(skeleton.FindSkin("skin/skin_01"));
    EXPECT_EQ(skeleton.FindSkin("skin/skin_01")->Name(), "skin/skin_01");
    EXPECT_EQ(skeleton.FindSkin("skin/skin_01")->Size(), 2u);
    EXPECT_EQ(skeleton.FindSkin("skin/nobody"), nullptr);
}

TEST_F(SkeletonSkinTest, CombinedSkinSwitchesTheSlotsItCovers) {
    // What the game does: a new skin named "Coppy", the player's skin and the weapon's added, set, setup
    // pose.
    Skin combined("Coppy");
    EXPECT_TRUE(combined.Empty());
    EXPECT_TRUE(combined.AddSkin(*data->FindSkin("skin/skin_01")));
    // Adding merges slot by slot: the first skin brings torso and head, this one the weapon, and
    // neither disturbs the other. Where two skins fill the same slot, the later addition wins.
    EXPECT_TRUE(combined.AddSkin(*data->FindSkin("weapon/weapon00_0")));
    ASSERT_TRUE(skeleton.SetSkin(combined));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.GetSkin().Name(), "Coppy");
    EXPECT_EQ(Fill("torso"), Hex(0xcc3333));
    EXPECT_EQ(Fill("head"), Hex(0xe0b080));
    EXPECT_EQ(Fill("weapon"), Hex(0xccccdd));
    EXPECT_EQ(Fill("legL"), Hex(0x334455)) << "slots the skin does not cover fall back to the default skin";
}

TEST_F(SkeletonSkinTest, LaterSkinsOverrideEarlierOnes) {
    Skin combined("Coppy");
    combined.AddSkin(*data->FindSkin("skin/skin_01"));
    combined.AddSkin(*data->FindSkin("skin/skin_00"));
    skeleton.SetSkin(combined);
    EXPECT_EQ(Fill("torso"), Hex(0x3366cc));
    EXPECT_EQ(Fill("head"), Hex(0xe0b080)) << "skin_00 has no head: skin_01's stays";
}

TEST_F(SkeletonSkinTest, SettingASkinKeepsTheAttachmentNamesShown) {
    ASSERT_TRUE(skeleton.SetSkin("skin/skin_00"));
    EXPECT_EQ(Fill("torso"), Hex(0x3366cc)) << "at once, without a setup pose";
    // The slot goes on showing the same attachment name, which the new skin resolves to its own
    // version, so the torso turns from blue to red straight away.
    ASSERT_TRUE(skeleton.SetSkin("skin/skin_01"));
    EXPECT_EQ(Fill("torso"), Hex(0xcc3333));
    LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("skin/nobody"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown skin \"skin/nobody\""));
    EXPECT_EQ(skeleton.GetSkin().Name(), "skin/skin_01") << "an unknown name changes nothing";
}

TEST_F(SkeletonSkinTest, SkinsOfAnotherSkeletonAreRefused) {
    SkeletonDataPtr other = skeletontest::Sample();
    LogCapture log;
    Skin mine("Coppy");
    mine.AddSkin(*data->FindSkin("skin/skin_00"));
    // Both samples come from the same file, yet they are separate data objects, and a skin belongs
    // to the one it came from. Matching names do not help. The size of 1 shows that nothing was
    // merged in part.
    EXPECT_FALSE(mine.AddSkin(*other->FindSkin("skin/skin_01")));
    EXPECT_EQ(mine.Size(), 1u);
    EXPECT_FALSE(skeleton.SetSkin(*other->FindSkin("skin/skin_01")));
    EXPECT_EQ(log.Count(LogLevel::Error, "belongs to another skeleton"), 2u);
}

TEST_F(SkeletonSkinTest, SetAttachmentSwitchesOneSlot) {
    skeleton.SetSkin("weapon/weapon00_0");
    skeleton.SetSlotsToSetupPose();
    // An empty name clears the slot. A filled one must exist for that very slot, which is why
    // "torso" is refused below although the skeleton has it elsewhere.
    EXPECT_TRUE(skeleton.SetAttachment("weapon", ""));
    EXPECT_EQ(Fill("weapon"), Color::Clear());
    EXPECT_TRUE(skeleton.SetAttachment("weapon", "weapon"));
    EXPECT_EQ(Fill("weapon"), Hex(0xccccdd));
    LogCapture log;
    EXPECT_FALSE(skeleton.SetAttachment("weapon", "torso"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "weapon"));
    EXPECT_EQ(log.Count(LogLevel::Error, "[Skeleton]"), 2u);
}

TEST_F(SkeletonSkinTest, AnimatedAttachmentSwitchesAndRevertsWhenTheAnimationStops) {
    skeleton.SetSkin("weapon/weapon00_0");
    skeleton.SetSlotsToSetupPose();
    AnimationState state(data);
    state.SetAnimation(0, "attack", false);
    const auto step = [&](float dt) {
        state.Update(dt);
        state.Apply(skeleton);
    };
    // At 0.1 s the attack has hidden the weapon; the next step reaches 0.35 s, past the key that
    // shows it again.
    step(0.1f);
    EXPECT_EQ(Fill("weapon"), Color::Clear()) << "the attack hides the weapon until the hit";
    step(0.25f);
    EXPECT_EQ(Fill("weapon"), Hex(0xccccdd));
    state.SetAnimation(0, "attack", false);
    step(0.1f);
    EXPECT_EQ(Fill("weapon"), Color::Clear());
    // The second attack is cut off while the weapon is still hidden, before its own key can bring
    // it back. The slot must therefore be restored because the attack no longer drives it.
    state.SetAnimation(0, "idle", true);
    step(0.1f);
    EXPECT_EQ(Fill("weapon"), Hex(0xccccdd)) << "back to what the slot shows by itself";
}

}  // namespace
