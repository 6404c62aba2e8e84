#pragma once
// Resources: authored assets (JSON files under the assets folder) and templates, found by name or by folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Template.hpp"

namespace engine {

class Component;
class GameObject;

/// A data asset: its name is its path under the assets folder without the extension ("LevelGames/Level_0").
struct Asset {
    std::string name;
    AuthoredValues values;
};

/// Adds a component of one type to an object and applies the authored fields of one component entry.
using ComponentFactory = std::function<void(GameObject&, const AuthoredValues&)>;

class Resources {
public:
    /// An asset file larger than this is refused unread (logged once): the largest asset is a few hundred
    /// KB, and parsing a damaged giant would take the memory first.
    static constexpr uintmax_t MAX_ASSET_BYTES = 8 * 1024 * 1024;

    /// The assets folder: `explicitDir` if given, else "assets" beside the running binary, else the installed
    /// "../share/zavrok/assets" from it, else "assets" in the working folder.
    static std::filesystem::path FindAssetsDir(const std::filesystem::path& explicitDir);

    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    void RegisterComponent(std::string type, ComponentFactory factory);
    bool HasComponentType(std::string_view type) const;
    /// A template defined in code; it wins over an asset of the same name.
    void RegisterTemplate(std::string name, TemplateBuilder builder, AuthoredValues values = {});

    /// The JSON asset of that name, parsed once and cached; null when missing, and when malformed or larger
    /// than MAX_ASSET_BYTES (logged once).
    const Asset* Load(std::string_view name);
    /// Every asset directly or deeper under `folder`, in asset-name order.
    std::vector<const Asset*> LoadAll(std::string_view folder);
    /// The template of that name: code-defined, or an asset with a "components" list.
    const Template* LoadTemplate(std::string_view name);
    std::vector<const Template*> LoadAllTemplates(std::string_view folder);

    /// Builds an object from an asset node of the template format: {"name", "active", "layer", "components":
    /// [{"type",
    /// ...fields}], "children": [...]}. Unknown component types are logged and skipped.
    void BuildFromValues(GameObject& go, const AuthoredValues& values);

private:
    const Asset* Parse(const std::string& name, const std::filesystem::path& file);

    std::filesystem::path root_;
    std::map<std::string, ComponentFactory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, bool, std::less<>> missing_;
};

/// Shortcuts on the current engine's resources.
const Template* LoadTemplate(std::string_view name);
GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr);

}  // namespace engine
