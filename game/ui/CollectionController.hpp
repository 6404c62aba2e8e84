#pragma once
// CollectionController: the reward fly-in: icons of the rewarded items pop up where the reward was shown and
// fly to the currency counters; the reward is credited when the last icon lands.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/Singleton.hpp"
#include "game/data/ItemStack.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

class CollectionItem;

/// A long-lived manager (created by the boot) on an overlay canvas of its own, above the frames, holding the
/// coin and gem counters (`ItemListener`s) and the pool of flying icons. In the play scene the counters wait
/// above the top edge and slide in while a flight runs; in the home scene they stay where they are.
///
/// A flight's callback (the caller's credit) runs once: when its last icon lands, or earlier when the app
/// is paused or quits while it flies: then the credit is made at once and saved, and the icons that land
/// later credit nothing. A reward is never lost to a quit, nor paid twice.
class CollectionController : public Singleton<CollectionController> {
public:
    using Callback = std::function<void()>;

    /// A stack flies at most this many icons.
    static constexpr int MAX_ICONS = 5;
    /// Seconds between two icons, once before they pop and once before they fly.
    static constexpr float ICON_STAGGER = 0.05f;
    /// How far above its place a counter waits, in canvas units.
    static constexpr float COUNTER_UP = 275;
    static constexpr float COUNTER_SLIDE_SECONDS = 0.5f;

    // Authored.
    engine::Ref<const engine::Template> collecItemPref;
    /// The coin counter (every icon but a gem's flies to it) and the gem counter, which slides with it.
    engine::Ref<engine::RectTransform> packItem;
    engine::Ref<engine::RectTransform> packItemGem;
    /// Scatter: each icon starts up to this far (canvas units) from the start point in x and in y.
    float fRandom = 60;
    /// A dimming panel, hidden when the controller is created.
    engine::Ref<engine::GameObject> backGround;
    /// The counters' containers, which TurnOnCoin and TurnOnKey place.
    engine::Ref<engine::RectTransform> coinAmount;
    engine::Ref<engine::RectTransform> keyAmount;
    engine::Vec2 posHome, posHomeKey, posGame, posGameKey;
    /// Seconds the counters stay in after the last icon has landed, so the player sees the total count up.
    float holdTime = 0.7f;
    /// Names of the objects above, below the controller, resolved when it wakes.
    std::string packItemName = "packItem";
    std::string packItemGemName = "packItemGem";
    std::string backGroundName = "backGround";
    std::string coinAmountName = "packItem";
    std::string keyAmountName = "packItemGem";

    /// Up to MAX_ICONS icons of the stack (one per unit) from `startPostion` (screen pixels); `callback`
    /// once, when the last lands. A stack of no amount flies nothing and never calls back.
    void StartCollection(const ItemStack& stack, engine::Vec3 startPostion, Callback callback);
    /// One icon per stack (a list of one stack flies as that stack alone); `callback` once at the end. An
    /// empty list flies nothing and never calls back.
    void StartCollection(const std::vector<ItemStack>& lstItemStack, engine::Vec3 startPostion,
                         Callback callback);

    /// Slide the counters in and out; nothing in the home scene.
    void ShowRecive();
    void HideRecive();
    /// The icon pool: an idle icon (made from `collecItemPref` when none is left), active.
    CollectionItem* GetQueue();
    void Enqueue(CollectionItem& collectionItem);
    /// The coin (gem) counter's container at its home place when `turnOn`, else at its play place, at once.
    void TurnOnCoin(bool turnOn);
    void TurnOnKey(bool turnOn);

    /// Icons in flight now.
    int Flying() const;
    /// Runs the callback of every flight now, once; their icons still land, crediting nothing more. Answers
    /// how many callbacks ran.
    int SettleFlights();

protected:
    void OnAwake() override;
    /// Listens to every scene load from now on.
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct Flight {
        int id = 0;
        int iconsLeft = 0;
        Callback callback;
        bool settled = false;
    };

    int NewFlight(int icons, Callback callback);
    void Landed(int flightId);
    /// One icon of `iconName` on its way, the `index`-th of its flight.
    void Launch(const std::string& iconName, ItemID itemID, engine::Vec3 start, int index, int flightId);
    engine::Ref<engine::RectTransform> CounterFor(ItemID itemID) const;
    engine::Vec3 Scatter() const;
    void OnSceneLoaded(engine::Scene& scene);
    /// Slides both counters to their play places plus `up`, from where they are.
    void SlideCounters(float up);
    /// Settles the flights and, when that credited anything, writes the player record at once.
    void SettleAndSave();

    std::deque<engine::Ref<CollectionItem>> queueItemDisplay;
    std::vector<Flight> flights;
    int nextFlight = 1;
    engine::Tween tweenCoin;
    engine::Tween tweenGem;
    engine::Tween tweenHide;
};

}  // namespace game
