#pragma once
// Template: a named recipe for a game object (a builder plus its authored values); its identity is its name.

#include <functional>
#include <string>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Object.hpp"

namespace engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<void(GameObject&, const AuthoredValues&)>;

class Template final : public Object {
public:
    Template(std::string name, TemplateBuilder builder, AuthoredValues values)
        : name_(std::move(name)), builder_(std::move(builder)), values_(std::move(values)) {}

    const std::string& Name() const { return name_; }
    const AuthoredValues& Values() const { return values_; }
    /// Builds a new object from the template at the active scene's root or under `parent`. Awake and OnEnable
    /// of its components run after the whole object is built, so they see every authored value.
    GameObject& Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    TemplateBuilder builder_;
    AuthoredValues values_;
};

}  // namespace engine
