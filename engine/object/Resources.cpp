/*
 * Finds authored JSON by name, caches the parsed result and turns it into game objects. A name
 * goes through Load to Parse, which fills assets_; LoadTemplate wraps an asset that has a
 * components list in a Template, whose Instantiate runs BuildFromValues down the tree of children.
 * Component factories are looked up at build time, so they must be registered before a template
 * that uses them is instantiated.
 */
#include "engine/object/Resources.hpp"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

namespace fs = std::filesystem;

fs::path Resources::FindAssetsDir(const fs::path& explicitDir) {
    if (!explicitDir.empty()) return explicitDir;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside;
        // Installed: PREFIX/bin/zavrok reads PREFIX/share/zavrok/assets.
        const fs::path installed =
            (exe.parent_path() / ".." / "share" / "zavrok" / "assets").lexically_normal();
        if (fs::is_directory(installed, ec)) return installed;
    }
    // The last choice is returned without checking that it exists; a missing folder shows up later
    // as assets that are not found.
    return fs::current_path(ec) / "assets";
}

void Resources::SetRoot(fs::path root) {
    root_ = std::move(root);
    // This frees the cached assets, so pointers handed out by Load must not be used after a change
    // of root.
    assets_.clear();
    missing_.clear();
    // Templates made from assets always carry a components list and go with the old root;
    // code-defined ones without such a list stay.
    std::erase_if(templates_, [](const auto& kv) { return kv.second->Values().Has("components"); });
}

void Resources::RegisterComponent(std::string type, ComponentFactory factory) {
    factories_[std::move(type)] = std::move(factory);
}

bool Resources::HasComponentType(std::string_view type) const {
    return factories_.find(type) != factories_.end();
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder, AuthoredValues values) {
    // Registering a name again replaces the earlier Template and ends the life of pointers to it.
    templates_[name] = std::make_unique<Template>(name, std::move(builder), std::move(values));
}

const Asset* Resources::Parse(const std::string& name, const fs::path& file) {
    std::error_code ec;
    // A file of exactly 8,388,608 bytes still passes. If the size cannot be read, the check is
    // skipped and opening the file decides.
    if (const auto bytes = fs::file_size(file, ec); !ec && bytes > MAX_ASSET_BYTES) {
        Log::Error("[Resources] " + file.string() + ": " + std::to_string(bytes) +
                   " bytes, more than an asset may hold");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("[Resources] cannot read " + file.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    AuthoredValues values = AuthoredValues::Parse(text.str(), &error);
    if (values.IsNull()) {
        Log::Error("[Resources] " + file.string() + ": " + error);
        return nullptr;
    }
    auto asset = std::make_unique<Asset>(Asset{name, std::move(values)});
    const Asset* result = asset.get();
    assets_[name] = std::move(asset);
    return result;
}

const Asset* Resources::Load(std::string_view name) {
    if (auto it = assets_.find(name); it != assets_.end()) return it->second.get();
    if (missing_.find(name) != missing_.end()) return nullptr;
    const fs::path file = root_ / (std::string(name) + ".json");
    std::error_code ec;
    // A name with two dots in a row counts as missing, even one like "a..b".
    if (name.find("..") != std::string_view::npos || !fs::is_regular_file(file, ec)) {
        missing_[std::string(name)] = true;
        return nullptr;
    }
    const Asset* asset = Parse(std::string(name), file);
    // Remembering the failure keeps a bad file from being parsed and logged on each request; a
    // repaired file is not noticed until SetRoot clears the map.
    if (!asset) missing_[std::string(name)] = true;
    return asset;
}

std::vector<const Asset*> Resources::LoadAll(std::string_view folder) {
    std::vector<std::string> names;
    const fs::path dir = root_ / folder;
    std::error_code ec;
    if (folder.find("..") == std::string_view::npos && fs::is_directory(dir, ec)) {
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            // The path "levels/a.json" under the root becomes "levels/a", the form Load takes, so
            // both routes share one cache entry.
            fs::path rel = fs::relative(it->path(), root_, ec);
            rel.replace_extension();
            names.push_back(rel.generic_string());
        }
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable. It compares
    // characters, not numbers: "Level_10" comes before "Level_2".
    std::sort(names.begin(), names.end());
    std::vector<const Asset*> out;
    for (const auto& n : names)
        if (const Asset* a = Load(n)) out.push_back(a);
    return out;
}

const Template* Resources::LoadTemplate(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    const Asset* asset = Load(name);
    // A plain data asset gives null here without being an error, which lets LoadAllTemplates skip
    // it in a mixed folder.
    if (!asset || !asset->values.Has("components")) return nullptr;
    // The builder captures this, so the Resources object must stay in place for as long as its
    // templates are used.
    auto tpl = std::make_unique<Template>(
        std::string(name), [this](GameObject& go, const AuthoredValues& v) { BuildFromValues(go, v); },
        asset->values);
    const Template* result = tpl.get();
    templates_[std::string(name)] = std::move(tpl);
    return result;
}

std::vector<const Template*> Resources::LoadAllTemplates(std::string_view folder) {
    std::vector<const Template*> out;
    for (const Asset* a : LoadAll(folder))
        if (const Template* t = LoadTemplate(a->name)) out.push_back(t);
    return out;
}

void Resources::BuildFromValues(GameObject& go, const AuthoredValues& values) {
    if (values.Has("name")) go.name = values.String("name");
    go.layer = values.Int("layer", go.layer);
    if (values.Has("tag")) go.tag = values.String("tag");
    const auto components = values["components"];
    for (size_t i = 0; i < components.Size(); ++i) {
        const auto entry = components.At(i);
        const std::string type = entry.String("type");
        auto it = factories_.find(type);
        if (it == factories_.end()) {
            Log::Error("[Resources] unknown component type \"" + type + "\" in template " + go.name);
            continue;
        }
        it->second(go, entry);
    }
    const auto children = values["children"];
    for (size_t i = 0; i < children.Size(); ++i) {
        GameObject& child = GameObject::Create(children.At(i).String("name", "GameObject"), &go.transform());
        BuildFromValues(child, children.At(i));
    }
    // Applied last, so SetActive reaches the components and children that were just added.
    if (values.Has("active")) go.SetActive(values.Bool("active", true));
}

GameObject& Template::Instantiate(Transform* parent) const {
    ConstructionScope scope;
    // Only the last path part names the object: "UI/Panel" gives "Panel". Without a slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole name is kept.
    GameObject& go = GameObject::Create(name_.substr(name_.rfind('/') + 1), parent);
    if (builder_) builder_(go, values_);
    return go;
}

const Template* LoadTemplate(std::string_view name) {
    return Engine::Current().Assets().LoadTemplate(name);
}

GameObject& Instantiate(const Template& tpl, Transform* parent) {
    return tpl.Instantiate(parent);
}

}  // namespace engine
