/*
 * Formats and logs the messages of the singleton templates: a duplicate is a warning, a missing
 * object, prefab or asset an error. Being plain functions that take the class name as text, they
 * keep fmt and the log out of the template headers.
 */
#include "game/core/SingletonBase.hpp"

#include <fmt/format.h>

#include "engine/platform/Log.hpp"

namespace game::detail {

void LogDuplicateSingleton(std::string_view className) {
    engine::Log::Warning(
        fmt::format("[SINGLETON] There is more than one instance of class {} in the scene!", className));
}

void LogMissingSingleton(std::string_view className) {
    engine::Log::Error(fmt::format("[SINGLETON] The class {} could not be found in the scene!", className));
}

void LogMissingSingletonPrefab(std::string_view className) {
    engine::Log::Error(
        fmt::format("[SINGLETON] The prefab {} could not be found in resource folder!", className));
}

void LogMissingSingletonAsset(std::string_view className) {
    engine::Log::Error(
        fmt::format("[SINGLETON] The asset {} could not be found in resource folder!", className));
}

}  // namespace game::detail
