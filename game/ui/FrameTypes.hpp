#pragma once
// FrameTypes: which frame class each frame component type name stands for, and what it derives from, so that
// a frame manager can tell whether a template builds an F before it builds anything.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {
class Template;
}

namespace game {

class FrameBase;

/// The frame classes the assets may name. Filled while the game registers its component types and read-only
/// afterwards; each frame manager shares the one of its engine. A template is an F when the first of its
/// root's components that names a frame class names F or a class derived from F.
class FrameTypes {
public:
    /// `T` derives from `Parent` directly; `Parent` is FrameBase or a frame class added before.
    template <class T, class Parent>
    void Add(std::string typeName) {
        static_assert(std::is_base_of_v<FrameBase, T> && std::is_base_of_v<Parent, T>);
        Add(std::move(typeName), typeid(T), typeid(Parent));
    }

    /// The class of the frame a template builds (typeid(void) when it builds none).
    std::type_index TypeOf(const engine::Template& tpl) const;
    /// Whether `type` is `wanted` or derives from it (FrameBase counts for every frame).
    bool IsA(std::type_index type, std::type_index wanted) const;
    /// The registered name of a frame class; empty when it was never added.
    std::string_view NameOf(std::type_index type) const;

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::type_index parent;
    };
    void Add(std::string typeName, std::type_index type, std::type_index parent);
    const Entry* Find(std::type_index type) const;

    std::vector<Entry> entries;
};

}  // namespace game
