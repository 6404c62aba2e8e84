/*
 * Pins the JSON form of SettingSave in both directions. ToJson has to give an exact text, field
 * order and number format included, while FromJson accepts incomplete or partly mistyped records
 * and refuses texts that are no usable record. A refused text comes back as nullopt; a record with
 * bad fields comes back as a value holding defaults in those fields, with a warning in the log.
 * The tests need no engine: they build a value, convert it and compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/platform/Log.hpp"
#include "game/core/SettingSave.hpp"

namespace game {
namespace {

constexpr const char* DEFAULTS =
    R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})";

TEST(SettingSaveTest, DefaultsPrintAsTheStoredText) {
    EXPECT_EQ(SettingSave{}.ToJson(), DEFAULTS);
}

TEST(SettingSaveTest, VolumesPrintWithFloatPrecisionAndStayRepresentable) {
    struct Case {
        float volume;
        const char* text;
    } cases[] = {
        {0.8f, "0.8"},
        {0.25f, "0.25"},
        {0.0f, "0.0"},
        {1.0f, "1.0"},
        {0.333f, "0.333"},
        // JSON has no NaN nor infinity; writing null would lose the whole record at the next load.
        {std::numeric_limits<float>::quiet_NaN(), "0.0"},
        {std::numeric_limits<float>::infinity(), "0.0"},
    };
    // 0.8f widened to a double would print as 0.800000011920929, so the short expected texts hold
    // only if the number is printed at float precision. Whole values keep their ".0".
    for (const auto& c : cases) {
        SettingSave save;
        save.MusicVolume = c.volume;
        save.SoundVolume = c.volume;
        const std::string expected =
            std::string(R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,)") +
            R"("MusicVolume":)" + c.text + R"(,"SoundVolume":)" + c.text + "}";
        EXPECT_EQ(save.ToJson(), expected) << c.volume;
    }
}

TEST(SettingSaveTest, ReadingIsLenientFieldByField) {
    // Each of these values departs from the defaults just in the fields that its row below should
    // change.
    SettingSave custom;
    custom.MusicEnabled = false;
    custom.VibrateEnabled = false;
    custom.MusicVolume = 0.25f;
    SettingSave onlyMusicOff;
    onlyMusicOff.MusicEnabled = false;
    SettingSave loud;
    loud.SoundVolume = 3.0f;  // kept as stored: the accessors clamp when they read

    struct Case {
        const char* text;
        std::optional<SettingSave> expected;
    } cases[] = {
        {DEFAULTS, SettingSave{}},
        {R"({"MusicEnabled":false,"SoundEnabled":true,"VibrateEnabled":false,"MusicVolume":0.25,"SoundVolume":1})",
         custom},
        {R"({"MusicEnabled":false})", onlyMusicOff},  // missing fields: defaults
        {R"({"VibrateEnabled":"no","MusicVolume":"loud","Extra":1})", SettingSave{}},  // mistyped, unknown
        {R"({"SoundVolume":3,"MusicEnabled":1})", loud},  // a number is no switch
        {"{", std::nullopt},
        {R"({"MusicVolume":1e400})", std::nullopt},  // no number holds it: refused, not thrown
        {R"({"MusicVolume":1e39})", std::nullopt},   // beyond a float, which the stored text's numbers are
        {"[true]", std::nullopt},
        {"42", std::nullopt},
        {"", std::nullopt},
    };
    // The optionals are compared whole, so a refused text (nullopt) cannot pass for one that was
    // read as defaults.
    for (const auto& c : cases) EXPECT_EQ(SettingSave::FromJson(c.text), c.expected) << c.text;
}

TEST(SettingSaveTest, FieldsThatKeepTheirDefaultsAreNamedInOneWarning) {
    engine::LogCapture log;
    const auto read = SettingSave::FromJson(R"({"MusicEnabled":1,"SoundVolume":[1],"MusicVolume":0.5})");
    ASSERT_TRUE(read);
    SettingSave expected;
    expected.MusicVolume = 0.5f;
    EXPECT_EQ(*read, expected);
    // Two damaged fields, one line: the messages are joined, and MusicVolume between them is still
    // read.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Settings] the stored SETTING holds fields that keep their defaults: field "
                             "\"MusicEnabled\" holds a whole number where true or false goes; field "
                             "\"SoundVolume\" holds an array where a number goes"));
    // Emptied so that the next check sees the second read alone.
    log.Clear();
    SettingSave::FromJson(R"({"MusicEnabled":false,"Extra":1})");
    EXPECT_TRUE(log.Lines().empty()) << "missing and unknown fields are no damage";
}

TEST(SettingSaveTest, WhatIsWrittenReadsBack) {
    SettingSave save;
    save.SoundEnabled = false;
    // Neither 0.1 nor 0.7 has an exact binary form, so equality needs enough printed digits to
    // lead back to the same float.
    save.MusicVolume = 0.1f;
    save.SoundVolume = 0.7f;
    EXPECT_EQ(SettingSave::FromJson(save.ToJson()), save);
}

}  // namespace
}  // namespace game
