#pragma once
// CollectionItem: one flying reward icon of the fly-in: it pops up and flies to a currency counter.

#include <functional>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

class CollectionController;

/// Made from the controller's icon template and reused through its pool. Positions are screen pixels (the
/// world positions of the overlay canvas the icons live on). Every step runs on real time, so a paused game
/// never holds a reward back.
class CollectionItem : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float POP_SECONDS = 0.2f;

    // Authored.
    /// The picture; the image of the object named "img" below the icon, or the icon's own, unless set.
    engine::Ref<engine::UIImage> img;
    /// Seconds of the flight to the counter.
    float timeTarget = 0.6f;
    /// Played when the icon has popped up.
    engine::AudioClipPtr audioClip;

    engine::Ref<CollectionController> controller;
    engine::Tween tween;

    void Init(CollectionController& owner);
    /// The icon of an item ("icon/item_coin"; see ItemIcon).
    void Show(std::string_view sprite);
    /// At `startPosition`, scale 0; after `timeDelay` it grows to `scale` over POP_SECONDS, plays its sound,
    /// waits `timeDelay` again and flies, in-back, over `timeTarget` to `packItem`, following the counter
    /// if it moves meanwhile. On arrival it goes back to the pool and `callback` runs. (`rootPosition`, where
    /// the reward was shown, is the point the scatter is measured from.)
    void Move(engine::Vec3 rootPosition, engine::Vec3 startPosition,
              engine::Ref<engine::RectTransform> packItem, float timeDelay, Callback callback, float scale);
    /// Between Move and the arrival.
    bool InFlight() const { return static_cast<bool>(arrival); }

protected:
    void Awake() override;
    /// A flight cut short by a deactivation (not by the icon's destruction) counts as arrived: its reward
    /// is not lost with the icon.
    void OnDisable() override;

private:
    void Fly();
    void Arrive();

    engine::Ref<engine::RectTransform> target;
    Callback arrival;
};

}  // namespace game
