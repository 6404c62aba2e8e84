/*
 * Checks how skeleton JSON is loaded: what a valid one yields, which message a broken one gives,
 * and how the library shares the results. Parts keeps each section as text; a case replaces what
 * it needs, Json joins the sections, and Parse or LoadError from the shared test data runs the
 * loader on the whole. The library tests at the end read asset files by name instead of text made
 * here.
 */
#include <string>

#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;
using skeletontest::LoadError;
using skeletontest::Parse;

namespace {

// A valid skeleton whose parts a case replaces one at a time.
struct Parts {
    // The sections refer to each other: "hand" sits on "arm", the skin holds the "fist" that
    // "hand" starts with, and "wave" turns "arm" and fires "hit". A case that changes one section
    // must see to it that the others still fit, or a different error may be reported.
    std::string bones = R"([{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}])";
    std::string slots = R"([{"name": "hand", "bone": "arm", "attachment": "fist"}])";
    std::string skins = R"({"default": {"hand": {"fist": {"type": "circle", "radius": 0.2}}}})";
    std::string events = R"({"hit": {"int": 1}})";
    std::string animations = R"({"wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0},
                                {"time": 0.5, "angle": 30}]}}, "events": [{"time": 0.25, "name": "hit"}]}})";
    // The sections are spliced in as they stand, so each has to be a complete JSON value.
    std::string Json() const {
        return R"({"bones": )" + bones + R"(, "slots": )" + slots + R"(, "skins": )" + skins +
               R"(, "events": )" + events + R"(, "animations": )" + animations + "}";
    }
};

TEST(SkeletonDataLoad, ReadsAValidSkeleton) {
    auto data = Parse(Parts{}.Json());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Bones().size(), 2u);
    // Parents are held as indices into the bone list, and "root" is bone 0.
    EXPECT_EQ(data->Bones()[1].parent, 0);
    EXPECT_FLOAT_EQ(data->Bones()[1].setup.x, 1);
    EXPECT_FLOAT_EQ(data->Bones()[1].setup.scaleX, 1) << "scales default to 1";
    EXPECT_EQ(data->FindSlot("hand"), 0);
    EXPECT_EQ(data->AttachmentName(data->Slots()[0].attachmentName), "fist");
    const Animation* wave = data->FindAnimation("wave");
    ASSERT_TRUE(wave);
    // The rotation keys lie at 0 and 0.5 and the event at 0.25, so the latest of them, 0.5, is the
    // length.
    EXPECT_FLOAT_EQ(wave->Duration(), 0.5f) << "without a duration, the last key or event ends it";
    ASSERT_EQ(wave->Events().size(), 1u);
    // The event in "wave" gives no number itself; the 1 comes from the declaration of "hit" in the
    // events section.
    EXPECT_EQ(wave->Events()[0].intValue, 1) << "the declaration's payload is the default";
    EXPECT_TRUE(data->FindSkin("default"));
    EXPECT_EQ(data->FindAnimation("nope"), nullptr);
}

TEST(SkeletonDataLoad, NamesWhatIsWrongAndWhere) {
    struct Case {
        const char* what;
        Parts parts;
        // A fragment that the reported error must contain, not the whole text.
        const char* message;
    };
    // The parameter is auto because every lambda has a type of its own. Each call changes a fresh
    // copy of the valid parts, so no case affects another.
    auto with = [](auto change) {
        Parts p;
        change(p);
        return p;
    };
    const Case cases[] = {
        {"no bones", with([](Parts& p) {
             // The slots, skins and animations name bones or slots, so they are emptied too and
             // the missing bones are the one thing left to report.
             p.bones = "[]";
             p.slots = "[]";
             p.skins = "{}";
             p.animations = "{}";
         }),
         "has no bones"},
        {"parent after child",
         with([](Parts& p) { p.bones = R"([{"name": "arm", "parent": "root"}, {"name": "root"}])"; }),
         R"(bone "arm": parent "root" is not a bone listed before it)"},
        {"duplicate bone", with([](Parts& p) { p.bones = R"([{"name": "root"}, {"name": "root"}])"; }),
         R"(bone "root": there are two bones of that name)"},
        {"mistyped number", with([](Parts& p) { p.bones = R"([{"name": "root", "rotation": "90"}])"; }),
         R"(bone "root": "rotation" must be a number)"},
        {"slot on unknown bone", with([](Parts& p) { p.slots = R"([{"name": "hand", "bone": "leg"}])"; }),
         R"(slot "hand": bone "leg" is not defined)"},
        {"setup attachment in no skin",
         with([](Parts& p) { p.slots = R"([{"name": "hand", "bone": "arm", "attachment": "fst"}])"; }),
         R"(slot "hand": setup attachment "fst" is in no skin)"},
        {"bad colour",
         with([](Parts& p) { p.slots = R"([{"name": "hand", "bone": "arm", "color": "red"}])"; }),
         R"(slot "hand": "color" must be a colour)"},
        {"skin of unknown slot", with([](Parts& p) {
             // This also drops the default skin with "fist" in it. The slot would then start with
             // an attachment that is in no skin, an error of its own, so the slots go as well.
             p.skins = R"({"skin/a": {"foot": {}}})";
             p.slots = "[]";
         }),
         R"(skin "skin/a": slot "foot": is not defined)"},
        {"unknown attachment type",
         with([](Parts& p) { p.skins = R"({"default": {"hand": {"fist": {"type": "star"}}}})"; }),
         R"(skin "default": slot "hand": attachment "fist": "type" must be)"},
        {"concave polygon", with([](Parts& p) {
             // The outline turns one way at (2, 0) and the other way at (1, 0.2), which dents the
             // right-hand side.
             p.skins = R"({"default": {"hand": {"fist": {"type": "polygon",
                          "points": [0, 0, 2, 0, 1, 0.2, 2, 2, 0, 2]}}}})";
         }),
         R"(attachment "fist": the polygon is not convex)"},
        {"outline without width", with([](Parts& p) {
             p.skins =
                 R"({"default": {"hand": {"fist": {"type": "circle", "radius": 1, "outline": "000000"}}}})";
         }),
         R"("outline" needs an "outlineWidth" above 0)"},
        {"timeline of unknown bone",
         with([](Parts& p) { p.animations = R"({"wave": {"bones": {"leg": {"rotate": [{"time": 0}]}}}})"; }),
         R"(animation "wave": bone "leg": is not defined)"},
        {"unknown timeline",
         with([](Parts& p) { p.animations = R"({"wave": {"bones": {"arm": {"spin": [{"time": 0}]}}}})"; }),
         R"(animation "wave": bone "arm": unknown timeline "spin")"},
        {"keys out of order", with([](Parts& p) {
             p.animations = R"({"wave": {"bones": {"arm": {"rotate": [{"time": 0.5}, {"time": 0.25}]}}}})";
         }),
         R"(animation "wave": bone "arm": rotate key 1: time 0.25 is before the previous key's 0.5)"},
        {"bad curve", with([](Parts& p) {
             p.animations =
                 R"({"wave": {"bones": {"arm": {"rotate": [{"time": 0, "curve": [2, 0, 1, 1]}, {"time": 1}]}}}})";
         }),
         R"(rotate key 0: "curve" must be)"},
        {"attachment key of another slot's attachment", with([](Parts& p) {
             // "sword" appears in no skin at all; "fist" is the one name this slot could switch
             // to.
             p.animations =
                 R"({"wave": {"slots": {"hand": {"attachment": [{"time": 0, "name": "sword"}]}}}})";
         }),
         R"(animation "wave": slot "hand": attachment key 0: attachment "sword" is in no skin of this slot)"},
        {"undeclared event",
         with([](Parts& p) { p.animations = R"({"wave": {"events": [{"time": 0, "name": "hti"}]}})"; }),
         R"(animation "wave": event 0: event "hti" is not declared)"},
        {"event after the end", with([](Parts& p) {
             // The stated duration is what makes this an error: without one, the event at 1.5
             // would itself set the end.
             p.animations = R"({"wave": {"duration": 1, "events": [{"time": 1.5, "name": "hit"}]}})";
         }),
         R"(animation "wave": event "hit" at 1.5 is after the end (1))"},
        {"payload out of range", with([](Parts& p) { p.events = R"({"hit": {"int": 3000000000}})"; }),
         R"(event "hit": "int" is out of range)"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(LoadError(c.parts.Json()).find(c.message), std::string::npos)
            << c.what << ": got \"" << LoadError(c.parts.Json()) << "\"";
    }
    // Well-formed JSON, but a list where the loader expects an object.
    EXPECT_NE(LoadError("[1, 2]").find("not a skeleton"), std::string::npos);
    // If the base were broken, a case could get its message from the base and not from its own
    // change.
    EXPECT_EQ(LoadError(Parts{}.Json()), "") << "the base of the cases is valid";
}

TEST(SkeletonDataLoad, LogsOneLineWithTheAssetName) {
    LogCapture log;
    // A broken skeleton gives null, and the log line carries the name passed in here, since the
    // JSON itself holds none.
    EXPECT_FALSE(SkeletonData::Load(AuthoredValues::Parse(R"({"bones": []})"), "Skeletons/broken"));
    EXPECT_EQ(log.Count(LogLevel::Error, "[Skeleton] Skeletons/broken: has no bones"), 1u);
}

class SkeletonLibraryTest : public enginetest::EngineTest {
protected:
    SkeletonLibraryTest() { engine.Assets().SetRoot(skeletontest::AssetsDir()); }
    SkeletonLibrary library{engine.Assets()};
};

TEST_F(SkeletonLibraryTest, LoadsTheSampleOnceAndSharesIt) {
    SkeletonDataPtr sample = library.Get("Skeletons/sample");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Name(), "Skeletons/sample");
    // Compares the pointers, not the contents: the second request must return the very same
    // object.
    EXPECT_EQ(library.Get("Skeletons/sample"), sample) << "one data for every skeleton that plays it";
    for (const char* name : {"idle", "walk", "attack", "jump", "fade"})
        EXPECT_TRUE(sample->FindAnimation(name)) << name;
    for (const char* name : {"default", "skin/skin_00", "skin/skin_01", "weapon/weapon00_0"})
        EXPECT_TRUE(sample->FindSkin(name)) << name;
}

TEST_F(SkeletonLibraryTest, MissingAssetIsLoggedOnceAndStaysNull) {
    LogCapture log;
    EXPECT_FALSE(library.Get("Skeletons/nobody"));
    // The failed lookup is remembered as well: a skeleton asked for again and again must not fill
    // the log with the same line.
    EXPECT_FALSE(library.Get("Skeletons/nobody"));
    EXPECT_EQ(log.Count("no readable skeleton asset \"Skeletons/nobody\""), 1u);
}

}  // namespace
