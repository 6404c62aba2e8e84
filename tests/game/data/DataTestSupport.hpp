#pragma once
// Helpers for the data tests: the shipped assets folder and records built in code.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "game/data/Catalogue.hpp"

namespace game::test {

inline std::filesystem::path SourceAssets() {
    return std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets";
}

/// An asset as the resources would hand it over, parsed from `json`.
inline engine::Asset MakeAsset(std::string name, std::string_view json) {
    return engine::Asset{std::move(name), engine::AuthoredValues::Parse(json)};
}

template <class T>
std::unique_ptr<T> MakeChar(CharID id, std::string name) {
    auto tpl = std::make_unique<T>();
    tpl->charID = id;
    tpl->name = std::move(name);
    return tpl;
}

inline std::unique_ptr<LevelGameTemplate> MakeLevel(int level, std::string name) {
    auto tpl = std::make_unique<LevelGameTemplate>();
    tpl->level = level;
    tpl->name = std::move(name);
    return tpl;
}

/// The four catalogues of the shipped assets, loaded as the data manager loads them.
inline Catalogue LoadShipped(engine::Resources& resources) {
    resources.SetRoot(SourceAssets());
    Catalogue catalogue;
    catalogue.LoadItemData(resources);
    catalogue.LoadLevelGame(resources);
    catalogue.LoadChars(resources);
    catalogue.LoadQuestData(resources);
    return catalogue;
}

}  // namespace game::test
