/*
 * Checks the store behind the remote settings, the conversions its getters apply, and the parser
 * that turns a JSON document into a set of values. SetFetched only stages values and Activate
 * makes them readable; a key the active set lacks falls back to its default, and one without a
 * default reads as zero or empty text.
 */
#include "sdk/analytics/RemoteValues.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sdk {
namespace {

// GetInt saturates at these two limits instead of overflowing.
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TEST(RemoteValuesTest, ActiveValuesHideDefaultsOnlyAfterActivation) {
    RemoteValues values;
    values.SetDefaults({{"turnon_aoa", true}, {"time_active", std::int64_t{30}}});
    values.SetFetched({{"turnon_aoa", false}, {"time_inter_capping", 45.5}});
    EXPECT_TRUE(values.GetBool("turnon_aoa")) << "fetched values wait for activation";
    EXPECT_EQ(values.GetDouble("time_inter_capping"), 0.0);

    EXPECT_TRUE(values.Activate());
    EXPECT_FALSE(values.GetBool("turnon_aoa"));
    EXPECT_EQ(values.GetDouble("time_inter_capping"), 45.5);
    EXPECT_EQ(values.GetInt("time_active"), 30) << "a key the remote set lacks reads its default";
    EXPECT_EQ(values.GetString("absent"), "");
    EXPECT_FALSE(values.Activate()) << "nothing new to activate";
    EXPECT_FALSE(values.GetBool("turnon_aoa")) << "a failed activation keeps the active set";
}

TEST(RemoteValuesTest, EveryGetterConvertsLenientlyAndSaturates) {
    // One stored value and what each getter must make of it: text for GetString, whole for GetInt,
    // real for GetDouble and flag for GetBool.
    struct Case {
        const char* name;
        RemoteValue value;
        std::string text;
        std::int64_t whole;
        double real;
        bool flag;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Whole numbers stop at the nearest limit: 1e300 gives MAX, and so does the text
    // "9223372036854775808", which is one past it. Text counts as a flag by word and not by
    // number, so "30" reads as 30 but false, while "Yes" reads as 0 but true.
    const Case cases[] = {
        {"true", true, "true", 1, 1.0, true},
        {"zero", std::int64_t{0}, "0", 0, 0.0, false},
        {"int max", MAX, "9223372036854775807", MAX, 9223372036854775807.0, true},
        {"int min", MIN, "-9223372036854775808", MIN, -9223372036854775808.0, true},
        {"real truncates toward zero", -30.9, "-30.9", -30, -30.9, true},
        {"real past int range", 1e300, "1e+300", MAX, 1e300, true},
        {"real below int range", -1e300, "-1e+300", MIN, -1e300, true},
        {"NaN", std::nan(""), "nan", 0, std::nan(""), false},
        {"text number", std::string("30"), "30", 30, 30.0, false},
        {"text real", std::string(" 12.75 "), " 12.75 ", 12, 12.75, false},
        {"text past int range", std::string("9223372036854775808"), "9223372036854775808", MAX,
         9223372036854775808.0, false},
        {"text below int range", std::string("-99999999999999999999"), "-99999999999999999999", MIN, -1e20,
         false},
        {"text past double range", std::string("1e999"), "1e999", MAX, inf, false},
        {"text yes", std::string("Yes"), "Yes", 0, 0.0, true},
        {"text on", std::string("ON"), "ON", 0, 0.0, true},
        {"text word", std::string("maybe"), "maybe", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps values apart, and the value has to be activated because
        // getters do not see a staged set.
        RemoteValues values;
        values.SetFetched({{"k", c.value}});
        values.Activate();
        EXPECT_EQ(values.GetString("k"), c.text);
        EXPECT_EQ(values.GetInt("k"), c.whole);
        // NaN compares unequal even to itself, so it needs a check of its own.
        if (std::isnan(c.real)) {
            EXPECT_TRUE(std::isnan(values.GetDouble("k")));
        } else {
            EXPECT_DOUBLE_EQ(values.GetDouble("k"), c.real);
        }
        EXPECT_EQ(values.GetBool("k"), c.flag);
    }
}

TEST(RemoteValuesTest, ParsesASettingsDocument) {
    const auto values = RemoteValues::ParseDocument(
        R"({"turnon_aoa":false,"time_active":12,"time_inter_capping":7.5,"label":"x","big":18446744073709551615,)"
        R"("list":[1,2],"gone":null})");
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->at("turnon_aoa"), RemoteValue(false));
    EXPECT_EQ(values->at("time_active"), RemoteValue(std::int64_t{12}));
    EXPECT_EQ(values->at("time_inter_capping"), RemoteValue(7.5));
    EXPECT_EQ(values->at("label"), RemoteValue(std::string("x")));
    EXPECT_EQ(values->at("big"), RemoteValue(18446744073709551615.0)) << "past int64: kept as a real";
    // A nested array is not dropped but kept as its JSON text.
    EXPECT_EQ(values->at("list"), RemoteValue(std::string("[1,2]")));
    // A null entry is left out of the set, so after activation its key would read the default.
    EXPECT_EQ(values->count("gone"), 0u);

    // Being valid JSON is not enough: "[1,2]", a quoted text and 42 all parse but are not objects.
    // Each refusal must also explain itself through the optional error argument.
    for (const char* bad : {"", "[1,2]", "{broken", "\"text\"", "42"}) {
        std::string error;
        EXPECT_FALSE(RemoteValues::ParseDocument(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace sdk
