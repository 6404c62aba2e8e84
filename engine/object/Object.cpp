/*
 * Gives each engine object an id and a shared anchor that can outlive it, so that Ref handles read
 * null afterwards. Destroy only passes a request to the engine, ignoring null and already marked
 * targets.
 */
#include "engine/object/Object.hpp"

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"

namespace engine {

const std::shared_ptr<detail::Anchor>& detail::AnchorOf(const Object* object) {
    return object->anchor();
}

Object::Object()
    : instanceId_(Engine::Current().NextInstanceId()), anchor_(std::make_shared<detail::Anchor>()) {
    anchor_->object = this;
}

Object::~Object() {
    anchor_->object = nullptr;
}

void Object::Destroy(GameObject* target) {
    if (target && !target->destroyRequested_) Engine::Current().RequestDestroy(*target);
}

void Object::Destroy(Component* target) {
    if (target && !target->destroyRequested_) Engine::Current().RequestDestroy(*target);
}

}  // namespace engine
