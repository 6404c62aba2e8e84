#pragma once
// Small skeletons written inline, read through the real loader.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/object/AuthoredValues.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace skeletontest {

/// Data from JSON text that must load; the test fails with the loader's message otherwise.
inline engine::SkeletonDataPtr Parse(const std::string& json) {
    engine::LogCapture quiet;
    std::string error;
    auto data = engine::SkeletonData::Load(engine::AuthoredValues::Parse(json), "test", &error);
    EXPECT_TRUE(data) << error << "\n" << json;
    return data;
}

/// The loader's message for JSON text that must not load (empty when it loaded).
inline std::string LoadError(const std::string& json) {
    engine::LogCapture quiet;
    std::string error;
    auto data = engine::SkeletonData::Load(engine::AuthoredValues::Parse(json), "test", &error);
    return data ? std::string() : error;
}

/// The folder of the authored assets, for tests that read assets/Skeletons/sample.json.
inline std::string AssetsDir() {
    return std::string(ZAVROK_SOURCE_DIR) + "/assets";
}

/// assets/Skeletons/sample.json, read without an engine.
inline engine::SkeletonDataPtr Sample() {
    std::ifstream in(AssetsDir() + "/Skeletons/sample.json");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace skeletontest
