/*
 * Flies reward icons to a counter and runs the caller's credit callback when the last icon of a
 * flight has landed. StartCollection records a flight, Launch sends pooled icons off, and Landed
 * counts them down by flight id. Outside the home scene the coin and gem counters slide in for a
 * flight and leave a moment after no flight remains. When the app pauses or quits, the callbacks
 * still waiting are run early and their flights marked, so that later landings do not credit
 * twice.
 */
#include "game/ui/CollectionController.hpp"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UITweens.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ItemData.hpp"
#include "game/ui/CollectionItem.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

namespace {

bool InHomeScene() {
    return engine::Engine::Current().Scenes().GetActiveScene().Name() == SceneManagerLoad::SCENE_HOME;
}

// An item without a definition gets an empty icon name but is launched all the same, since the
// flight's credit waits for every icon counted.
std::string IconOf(ItemID itemID) {
    const DataManager* data = DataManager::Find();
    const ItemData* item = data ? data->GetItemDataByID(itemID) : nullptr;
    return item ? item->icon : std::string();
}

engine::Tween Slide(engine::RectTransform* counter, engine::Vec2 to) {
    if (!counter) return {};
    // SetUpdate(true) puts the slide on real time, so a stopped game clock does not hold it up.
    return engine::DOAnchorPos(*counter, to, CollectionController::COUNTER_SLIDE_SECONDS).SetUpdate(true);
}

}  // namespace

void CollectionController::OnAwake() {
    if (!packItem) packItem = FindNamed<engine::RectTransform>(gameObject(), packItemName);
    if (!packItemGem) packItemGem = FindNamed<engine::RectTransform>(gameObject(), packItemGemName);
    if (!coinAmount) coinAmount = FindNamed<engine::RectTransform>(gameObject(), coinAmountName);
    if (!keyAmount) keyAmount = FindNamed<engine::RectTransform>(gameObject(), keyAmountName);
    if (!backGround)
        backGround = engine::Ref<engine::GameObject>(FindNamedChild(gameObject(), backGroundName));
    if (engine::GameObject* dim = backGround.Get()) dim->SetActive(false);
    queueItemDisplay.clear();
    // Out of sight until a scene shows them: the loading screen has no counters.
    const engine::Vec2 up{0, COUNTER_UP};
    if (engine::RectTransform* coin = packItem.Get()) coin->SetAnchoredPosition(posGame + up);
    if (engine::RectTransform* gem = packItemGem.Get()) gem->SetAnchoredPosition(posGameKey + up);
}

void CollectionController::Start() {
    // The subscription holds a handle that reads null once the controller is gone, so it needs no removal
    // (the controller goes with the engine, while the scenes are being taken down, when none can be made).
    engine::Ref<CollectionController> self(this);
    engine::Engine::Current().Scenes().AddSceneLoaded([self](engine::Scene& scene) {
        if (self) self->OnSceneLoaded(scene);
    });
}

// ---- Flights

void CollectionController::StartCollection(const ItemStack& stack, engine::Vec3 startPostion,
                                           Callback callback) {
    // The cap limits the icons and not the reward: a stack larger than MAX_ICONS still gets one
    // callback for the whole flight. With an amount of zero or less the callback is not run at
    // all.
    const int n = std::min(stack.amount, MAX_ICONS);
    // Nothing to fly: no counters slide in that no landing would slide out again.
    if (n <= 0) return;
    // The full icon count is recorded before the first Launch, because Launch reports a landing at
    // once when it gets no icon. A count built up along the way could reach zero too early.
    const int flight = NewFlight(n, std::move(callback));
    ShowRecive();
    const std::string icon = IconOf(stack.itemID);
    for (int i = 0; i < n; ++i) Launch(icon, stack.itemID, startPostion, i, flight);
}

void CollectionController::StartCollection(const std::vector<ItemStack>& lstItemStack,
                                           engine::Vec3 startPostion, Callback callback) {
    // A lone stack goes to the other overload, which flies one icon per unit. A longer list flies
    // one icon per stack whatever the amounts: 5 coins alone give up to 5 icons, but 5 coins and 2
    // gems give 2.
    if (lstItemStack.size() == 1) {
        StartCollection(lstItemStack.front(), startPostion, std::move(callback));
        return;
    }
    if (lstItemStack.empty()) return;
    const int flight = NewFlight(static_cast<int>(lstItemStack.size()), std::move(callback));
    ShowRecive();
    for (size_t i = 0; i < lstItemStack.size(); ++i) {
        const ItemID item = lstItemStack[i].itemID;
        Launch(IconOf(item), item, startPostion, static_cast<int>(i), flight);
    }
}

int CollectionController::NewFlight(int icons, Callback callback) {
    // Cancels a slide-out still pending from an earlier flight, so the counters do not leave while
    // this one is in the air.
    Extentions::CheckKillTween(tweenHide, false);
    flights.push_back(Flight{nextFlight, icons, std::move(callback), false});
    // Ids count up while positions in the vector shift as flights are erased, so icons carry the
    // id and not an index.
    return nextFlight++;
}

void CollectionController::Launch(const std::string& iconName, ItemID itemID, engine::Vec3 start, int index,
                                  int flightId) {
    CollectionItem* item = GetQueue();
    if (!item) {
        Landed(flightId);  // no icon can be made: the reward must not wait for it
        return;
    }
    item->Show(iconName);
    engine::Ref<CollectionController> self(this);
    // The callback may come after the controller is gone, hence the handle. The stagger grows with
    // the index: icon 0 gets 0 and icon 3 gets three times ICON_STAGGER.
    item->Move(
        start, start + Scatter(), CounterFor(itemID), static_cast<float>(index) * ICON_STAGGER,
        [self, flightId] {
            if (self) self->Landed(flightId);
        },
        1.0f);
}

void CollectionController::Landed(int flightId) {
    auto it = std::find_if(flights.begin(), flights.end(),
                           [flightId](const Flight& f) { return f.id == flightId; });
    if (it == flights.end()) return;
    if (--it->iconsLeft > 0) return;
    // The callback is moved out and the flight erased before the credit runs: a credit that starts
    // another flight grows the vector, which would invalidate the iterator. A settled flight has
    // already been credited and gets nothing here.
    Callback credit = it->settled ? nullptr : std::move(it->callback);
    flights.erase(it);
    if (flights.empty()) {
        // The counters leave once every flight is in, after a moment to show the new totals.
        engine::Ref<CollectionController> self(this);
        Extentions::CheckKillTween(tweenHide, false);
        tweenHide = engine::DelayedCall(
                        holdTime,
                        [self] {
                            if (self) self->HideRecive();
                        },
                        true)
                        .SetTarget(engine::Ref<engine::Object>(this));
    }
    // Run last, so that if the credit starts a new flight, NewFlight cancels the slide-out
    // scheduled just above.
    if (credit) credit();
}

// Counts icons and not flights. Settled flights are included, as their icons have yet to land.
int CollectionController::Flying() const {
    int n = 0;
    for (const Flight& f : flights) n += f.iconsLeft;
    return n;
}

// Callbacks are gathered first and run afterwards, so one that starts a new flight cannot disturb
// the loop over flights. The records stay in the list so their icons still count down and the
// counters leave as usual. The result counts the callbacks run, leaving out flights that had none.
int CollectionController::SettleFlights() {
    std::vector<Callback> credits;
    for (Flight& f : flights) {
        if (f.settled) continue;
        f.settled = true;
        if (f.callback) credits.push_back(std::exchange(f.callback, nullptr));
    }
    for (Callback& credit : credits) credit();
    return static_cast<int>(credits.size());
}

void CollectionController::SettleAndSave() {
    // A quit that follows a pause finds the same flights settled, gets 0 and skips a second write,
    // unless a new flight began in between.
    if (SettleFlights() == 0) return;
    // The record may have been written already in this notification, before the credit: write it again.
    if (DataManager* data = DataManager::Find()) data->SaveData();
}

void CollectionController::OnApplicationPause(bool paused) {
    if (paused) SettleAndSave();
}

void CollectionController::OnApplicationQuit() {
    SettleAndSave();
}

engine::Ref<engine::RectTransform> CollectionController::CounterFor(ItemID itemID) const {
    // A gem joins the gem counter beside the coins; every other item flies to the coin counter.
    if (itemID == ItemID::GEM && packItemGem) return packItemGem;
    return packItem;
}

engine::Vec3 CollectionController::Scatter() const {
    const engine::Canvas* canvas = GetComponent<engine::Canvas>();
    // The canvas scale turns fRandom into screen pixels: a value of 50 at scale 2 draws each axis
    // from -100 to 100. The offsets therefore fill a square, not a circle.
    const float pixels = fRandom * (canvas ? canvas->ScaleFactor() : 1.0f);
    // Written as a negation so that NaN leaves here too, along with zero and negative ranges. The
    // distribution needs its lower bound to be no greater than its upper one.
    if (!(pixels > 0)) return {};
    std::uniform_real_distribution<float> offset(-pixels, pixels);
    const float dx = offset(Extentions::Rng());
    const float dy = offset(Extentions::Rng());
    return {dx, dy, 0};
}

// ---- The pool

CollectionItem* CollectionController::GetQueue() {
    CollectionItem* item = nullptr;
    // Pooled icons are held by handle, and one destroyed in the meantime reads null. Such entries
    // are dropped until a live icon turns up or the queue is empty.
    while (!item && !queueItemDisplay.empty()) {
        item = queueItemDisplay.front().Get();
        queueItemDisplay.pop_front();
    }
    if (!item) {
        const engine::Template* tpl = collecItemPref.Get();
        if (!tpl) {
            engine::Log::Error("[CollectionController] there is no icon template to fly rewards with");
            return nullptr;
        }
        engine::GameObject& go = tpl->Instantiate(&transform());
        item = go.GetComponent<CollectionItem>();
        if (!item) {
            engine::Log::Error("[CollectionController] the icon template " + tpl->Name() +
                               " has no CollectionItem");
            engine::Object::Destroy(&go);
            return nullptr;
        }
        // Needed only for a new icon; a pooled one was linked when it was made.
        item->Init(*this);
    }
    item->gameObject().SetActive(true);
    return item;
}

// An icon has to be handed back once per use: queued twice, it could be given to two launches at
// the same time.
void CollectionController::Enqueue(CollectionItem& collectionItem) {
    queueItemDisplay.emplace_back(&collectionItem);
}

// ---- The counters

void CollectionController::ShowRecive() {
    // In the home scene the counters stay in view, so neither this nor HideRecive moves them
    // there.
    if (InHomeScene()) return;
    Extentions::CheckKillTween(tweenHide, false);
    // From where they are: a second flight while the counters are in leaves them in.
    SlideCounters(0);
}

void CollectionController::HideRecive() {
    if (InHomeScene()) return;
    SlideCounters(COUNTER_UP);
}

// The argument is an offset from the resting places: 0 brings both counters in and COUNTER_UP puts
// them out of sight. Running slides are stopped first, or two tweens would pull one counter
// towards different places.
void CollectionController::SlideCounters(float up) {
    Extentions::CheckKillTween(tweenCoin, false);
    Extentions::CheckKillTween(tweenGem, false);
    tweenCoin = Slide(packItem.Get(), posGame + engine::Vec2{0, up});
    tweenGem = Slide(packItemGem.Get(), posGameKey + engine::Vec2{0, up});
}

void CollectionController::OnSceneLoaded(engine::Scene& scene) {
    if (scene.BuildIndex() != SceneManagerLoad::INDEX_SCENE_GAME) {
        // Both counters are put out of sight first, so the slide starts from the same spot
        // wherever the last scene left them.
        const engine::Vec2 up{0, COUNTER_UP};
        if (engine::RectTransform* coin = packItem.Get()) coin->SetAnchoredPosition(posGame + up);
        if (engine::RectTransform* gem = packItemGem.Get()) gem->SetAnchoredPosition(posGameKey + up);
        SlideCounters(0);
    }
    // In the play scene the counters wait out of sight; elsewhere this leaves them in the home scene only.
    if (flights.empty()) HideRecive();
}

// Moves the container between its two places at once, without a slide; it neither shows nor hides
// it.
void CollectionController::TurnOnCoin(bool turnOn) {
    if (engine::RectTransform* container = coinAmount.Get())
        container->SetAnchoredPosition(turnOn ? posHome : posGame);
}

void CollectionController::TurnOnKey(bool turnOn) {
    if (engine::RectTransform* container = keyAmount.Get())
        container->SetAnchoredPosition(turnOn ? posHomeKey : posGameKey);
}

}  // namespace game
