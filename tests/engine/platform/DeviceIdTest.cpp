/*
 * Checks the identifier kept for a device: its shape, its randomness and how it is stored. Get
 * looks in the settings first, and generates and stores a new identifier when no usable one is
 * there. The file-backed test reopens the settings to show that the same identifier comes back, so
 * it must reach the disk on the first call.
 */
#include "engine/platform/DeviceId.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/KeyValueSettings.hpp"
#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

TEST(DeviceIdTest, GeneratedIdsAreUuidShapedAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string id = DeviceId::Generate();
        // ASSERT stops the test on a malformed id, which keeps the indexing at 14 and 19 below
        // within the string.
        ASSERT_TRUE(DeviceId::IsValid(id)) << id;
        // The groups have 8, 4, 4, 4 and 12 digits with dashes at 8, 13, 18 and 23, so index 14 is
        // the first digit of the third group.
        EXPECT_EQ(id[14], '4') << id;  // version 4
        // Index 19 starts the fourth group. Its top two bits are fixed at binary 10, which leaves
        // the digits 8, 9, a and b.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(DeviceIdTest, ValidityCheck) {
    struct Case {
        const char* id;
        bool valid;
    };
    // The rejected ids each break one thing: letter case, missing dashes, one digit too few, an
    // underscore for the last dash, a final "g" that is no hex digit, and no text at all.
    const Case cases[] = {
        {"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", true},
        {"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", false},  // uppercase is not what we write
        {"0a1b2c3d4e5f4a6b8c7d9e0f1a2b3c4d", false},
        {"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4", false},
        {"0a1b2c3d-4e5f-4a6b-8c7d_9e0f1a2b3c4d", false},
        {"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4g", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceId::IsValid(c.id), c.valid) << c.id;
}

TEST(DeviceIdTest, CreatedOnceAndSavedAtOnce) {
    testsupport::ScratchDir dir;
    const auto file = dir / KeyValueSettings::FILE_NAME;
    std::string first;
    {
        KeyValueSettings settings(file);
        first = DeviceId::Get(settings);
        EXPECT_TRUE(DeviceId::IsValid(first));
        // A clean state here means Get saved by itself, so the id does not depend on the
        // destructor's save.
        EXPECT_FALSE(settings.IsDirty());  // already on disk
        EXPECT_EQ(DeviceId::Get(settings), first);
    }
    // The first object is gone, so this one can know the id only from the file.
    KeyValueSettings settings(file);
    EXPECT_EQ(settings.GetString(DeviceId::SETTINGS_KEY), first);
    EXPECT_EQ(DeviceId::Get(settings), first);
}

TEST(DeviceIdTest, StoredValueOfAnotherTypeIsReplaced) {
    KeyValueSettings settings;
    // An int under the key is not a usable id. Get has to replace both the value and its type, or
    // the GetString below would return its default.
    settings.SetInt(DeviceId::SETTINGS_KEY, 42);
    const std::string id = DeviceId::Get(settings);
    EXPECT_TRUE(DeviceId::IsValid(id));
    EXPECT_EQ(settings.GetString(DeviceId::SETTINGS_KEY), id);
}

}  // namespace
}  // namespace engine
