#pragma once
// DisplayObjects: a switch between alternative child objects (tabs, states of a card).

#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// `lstObj` is authored as the names of objects below this one, found when it wakes.
class DisplayObjects : public engine::Component {
public:
    /// The single index that activates every object, and the one that deactivates every object.
    static constexpr int ALL_ON = -1;
    static constexpr int ALL_OFF = -2;

    std::vector<engine::Ref<engine::GameObject>> lstObj;
    std::vector<std::string> lstObjNames;

    /// Object i is active exactly when i is in `indexes`; the single value ALL_ON or ALL_OFF sets them all.
    void Active(const std::vector<int>& indexes);
    void ActiveAll(bool active) { Active({active ? ALL_ON : ALL_OFF}); }
    /// Whether object `index` is active in the scene; false outside the list.
    bool CheckActiveByIndex(int index) const;

protected:
    void Awake() override;
};

}  // namespace game
