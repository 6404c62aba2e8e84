#include "game/ui/FrameRegistry.hpp"

#include "engine/object/Template.hpp"
#include "engine/platform/Log.hpp"

namespace game {

void FrameRegistry::Add(std::string_view name, std::type_index type, std::type_index parent) {
    // A parent that is not known would cut the class off from its bases: GetFrame<Parent> would never find
    // it.
    if (parent != typeid(FrameBase) && !Find(parent))
        engine::Log::Error("[FrameRegistry] the frame class " + std::string(name) +
                           " is registered before the class it derives from");
    for (Entry& e : entries)
        if (e.type == type) {
            e = Entry{std::string(name), type, parent};
            return;
        }
    entries.push_back(Entry{std::string(name), type, parent});
}

const FrameRegistry::Entry* FrameRegistry::Find(std::type_index type) const {
    for (const Entry& e : entries)
        if (e.type == type) return &e;
    return nullptr;
}

std::type_index FrameRegistry::TypeOf(const engine::Template& tpl) const {
    const engine::AuthoredValues components = tpl.Values()["components"];
    for (size_t i = 0; i < components.Size(); ++i) {
        const std::string type = components.At(i).String("type");
        for (const Entry& e : entries)
            if (e.name == type) return e.type;
    }
    return typeid(void);
}

bool FrameRegistry::IsA(std::type_index type, std::type_index wanted) const {
    const std::type_index base = typeid(FrameBase);
    // Bounded by the number of classes, so that a mistaken cycle of parents cannot hang the walk.
    for (size_t steps = 0; steps <= entries.size(); ++steps) {
        if (type == wanted) return true;
        if (type == base) return false;
        const Entry* entry = Find(type);
        if (!entry) return false;
        type = entry->parent;
    }
    return false;
}

std::string_view FrameRegistry::NameOf(std::type_index type) const {
    const Entry* entry = Find(type);
    return entry ? std::string_view(entry->name) : std::string_view();
}

}  // namespace game
