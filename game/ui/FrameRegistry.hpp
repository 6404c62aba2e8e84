#pragma once
// FrameRegistry: the frame classes the assets may name. Registering a class gives it both halves a frame
// needs: the type a frame manager picks templates by (`Push<F>`), and the component reader that builds it
// from a template, so a frame cannot be half registered.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/core/TypeName.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Template;
}

namespace game {

/// Filled while the game registers its component types and read-only afterwards; the frame managers of one
/// engine share it. A template builds an F when the first of its root's components that names a registered
/// frame class names F or a class derived from F.
class FrameRegistry {
public:
    /// Registers the frame class F, derived directly from `Parent` (FrameBase or a frame class registered
    /// before), under its class name: assets name it `{"type": "F", ...}`. The reader adds an F and hands it
    /// the authored values (`FrameBase::ReadAuthored`) before the frame wakes.
    template <class F, class Parent = FrameBase>
    void Register(engine::Resources& resources) {
        static_assert(std::is_base_of_v<FrameBase, Parent> && std::is_base_of_v<Parent, F> &&
                      !std::is_same_v<F, Parent>);
        const std::string_view name = TypeName<F>();
        Add(name, typeid(F), typeid(Parent));
        resources.RegisterComponent(std::string(name),
                                    [](engine::GameObject& go, const engine::AuthoredValues& values) {
                                        go.AddComponent<F>().ReadAuthored(values);
                                    });
    }

    /// The class of the frame a template builds (typeid(void) when it builds none).
    std::type_index TypeOf(const engine::Template& tpl) const;
    /// Whether `type` is `wanted` or derives from it (FrameBase counts for every frame).
    bool IsA(std::type_index type, std::type_index wanted) const;
    /// The registered name of a frame class; empty when it was never registered.
    std::string_view NameOf(std::type_index type) const;

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::type_index parent;
    };
    void Add(std::string_view name, std::type_index type, std::type_index parent);
    const Entry* Find(std::type_index type) const;

    std::vector<Entry> entries;
};

}  // namespace game
