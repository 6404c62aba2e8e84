/*
 * Builds one tree of UI objects on first need and from then on only switches its two parts, a
 * bottom banner and a full-screen card, on and off. Opening an ad or showing the banner goes
 * through Build first; the other calls do nothing while the objects they touch do not exist.
 * ShowCountDown alone rewrites the count-down line and the close control, and it skips calls that
 * change nothing, so OpenFullScreen has to reset what it remembers. Clicks travel the other way,
 * from button listeners to onAdClicked and onCloseClicked, either of which may be unset.
 */
#include "sdk/ads/UIAdPresenter.hpp"

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"

namespace sdk {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color BACKDROP{0.04f, 0.05f, 0.10f, 0.92f};
constexpr Color CARD{0.97f, 0.93f, 0.84f, 1};
constexpr Color STONE{0.55f, 0.52f, 0.60f, 1};
constexpr Color ROOF{0.78f, 0.25f, 0.22f, 1};
constexpr Color DOOR{0.35f, 0.22f, 0.12f, 1};
constexpr Color SKY{0.55f, 0.78f, 0.95f, 1};
constexpr Color SUN{1.0f, 0.82f, 0.25f, 1};
constexpr Color INK{0.15f, 0.12f, 0.20f, 1};

/// A UI object centred on `position` (canvas units from the parent's centre).
GameObject& Box(const char* name, GameObject& parent, Vec2 position, Vec2 size) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return go;
}

// Makes an object cover its parent: the anchors go to opposite corners and the zero size delta
// adds nothing to the span between them. Call it on objects made by Box, since the RectTransform
// is used without a null test.
void Stretch(GameObject& go) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

engine::UIImage& Shape(const char* name, GameObject& parent, Vec2 position, Vec2 size, Color color,
                       engine::ImageShape shape = engine::ImageShape::Rect) {
    auto& image = Box(name, parent, position, size).AddComponent<engine::UIImage>();
    image.shape = shape;
    image.color = color;
    // Decoration takes no presses, so a press on the sun or the badge still reaches the button
    // underneath.
    image.raycastTarget = false;
    if (shape == engine::ImageShape::RoundedRect) image.cornerRadius = 18;
    return image;
}

engine::Text& Label(const char* name, GameObject& parent, Vec2 position, Vec2 size, std::string text,
                    float fontSize, Color color) {
    auto& label = Box(name, parent, position, size).AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

/// A small castle under a sun: what the game is about, without any image file.
void Picture(GameObject& card, std::function<void()> onClick) {
    GameObject& picture = Box("btn_AdPicture", card, {0, 40}, {520, 420});
    auto& frame = picture.AddComponent<engine::UIImage>();
    frame.shape = engine::ImageShape::RoundedRect;
    frame.cornerRadius = 24;
    frame.color = SKY;
    auto& button = picture.AddComponent<engine::Button>();
    button.transition = engine::SelectableTransition::None;
    button.onClick.AddListener(std::move(onClick));
    Shape("Sun", picture, {185, 160}, {70, 70}, SUN, engine::ImageShape::Circle);
    // Positions count from the picture's centre, y upwards. The towers are 260 high around -40, so
    // they span -170 to 90; the roofs, 40 high around 110, start at exactly 90, and the keep
    // shares the base at -170. Door and window come after the keep because later siblings are
    // drawn over earlier ones.
    Shape("Keep", picture, {0, -70}, {260, 200}, STONE);
    Shape("TowerLeft", picture, {-150, -40}, {80, 260}, STONE);
    Shape("TowerRight", picture, {150, -40}, {80, 260}, STONE);
    Shape("RoofLeft", picture, {-150, 110}, {100, 40}, ROOF, engine::ImageShape::RoundedRect);
    Shape("RoofRight", picture, {150, 110}, {100, 40}, ROOF, engine::ImageShape::RoundedRect);
    Shape("Door", picture, {0, -130}, {80, 90}, DOOR, engine::ImageShape::RoundedRect);
    Shape("Window", picture, {0, -10}, {50, 50}, SUN, engine::ImageShape::Circle);
}

}  // namespace

UIAdPresenter::~UIAdPresenter() {
    if (GameObject* root = root_.Get()) {
        // The listeners capture this presenter, so they are removed before the tree is given up.
        // The banner and the ad screen may be switched off at this point, hence the search that
        // includes inactive children.
        std::vector<engine::Button*> buttons;
        root->GetComponentsInChildren(buttons, true);
        for (auto* button : buttons) button->onClick.RemoveAllListeners();
        engine::Object::Destroy(root);
    }
}

bool UIAdPresenter::Build() {
    if (root_) return true;
    // Without an engine nothing is created and root_ stays empty, so a later call can try again.
    if (!engine::Engine::HasCurrent()) return false;
    GameObject& root = GameObject::Create("HouseAds");
    engine::Engine::Current().Scenes().DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    root_ = &root;

    // The banner first: a full-screen ad is drawn over it.
    GameObject& banner = Box("btn_AdBanner", root, {0, 60}, {640, 100});
    auto* bannerRect = banner.GetComponent<engine::RectTransform>();
    // Box placed the strip from the canvas centre; anchoring it to the middle of the bottom edge
    // turns 60 into a height above that edge. Being 100 high, the strip spans 10 to 110.
    bannerRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    bannerRect->SetAnchoredPosition({0, 60});
    auto& strip = banner.AddComponent<engine::UIImage>();
    strip.shape = engine::ImageShape::RoundedRect;
    strip.cornerRadius = 16;
    strip.color = CARD;
    Shape("Badge", banner, {-270, 0}, {70, 70}, ROOF, engine::ImageShape::Circle);
    Label("Line", banner, {40, 0}, {540, 90}, "Zavrok - a new castle every level", 30, INK);
    banner.AddComponent<engine::Button>().onClick.AddListener([this] {
        if (onAdClicked) onAdClicked(AdFormat::Banner);
    });
    banner.SetActive(false);
    banner_ = &banner;

    GameObject& full = Box("AdScreen", root, {0, 0}, {0, 0});
    Stretch(full);
    // Covers the game so that nothing behind the ad takes a press.
    full.AddComponent<engine::UIImage>().color = BACKDROP;
    GameObject& card = Box("Card", full, {0, 0}, {620, 980});
    auto& cardImage = card.AddComponent<engine::UIImage>();
    cardImage.shape = engine::ImageShape::RoundedRect;
    cardImage.cornerRadius = 32;
    cardImage.color = CARD;
    Label("Title", card, {0, 380}, {560, 110}, "Zavrok", 84, INK);
    // The presenter clears every listener when it goes, so `this` never outlives it here.
    Picture(card, [this] {
        // format_ is read at the click, not when the card is built, because one card serves every
        // full-screen format.
        if (onAdClicked) onAdClicked(format_);
    });
    Label("Tagline", card, {0, -250}, {560, 70}, "Clear the castle, room by room.", 32, INK);
    countDown_ = &Label("CountDown", card, {0, -330}, {560, 60}, "", 30, INK);

    // The control stays just inside the card's top right corner: the card reaches 310 and 490 from
    // its centre, the control 302 and 482.
    GameObject& close = Box(CLOSE_BUTTON, card, {260, 440}, {84, 84});
    auto& closeImage = close.AddComponent<engine::UIImage>();
    closeImage.shape = engine::ImageShape::Circle;
    closeImage.color = INK;
    Label("Cross", close, {0, 0}, {84, 84}, "X", 44, CARD);
    auto& closeButton = close.AddComponent<engine::Button>();
    closeButton.onClick.AddListener([this] {
        if (onCloseClicked) onCloseClicked();
    });
    close_ = &closeButton;
    full.SetActive(false);
    fullScreen_ = &full;

    return true;
}

void UIAdPresenter::OpenFullScreen(const AdScreen& screen) {
    if (!Build()) return;
    format_ = screen.format;
    // No real count is -1, so the next ShowCountDown always writes. Otherwise an ad opening with
    // the count and closable state last shown would keep the old text, even that of another
    // format.
    shownSeconds_ = -1;
    fullScreen_->SetActive(true);
    // Adding 0.999 before the cut rounds part seconds up: 4.2 shows 5, while an exact 5 stays 5. A
    // rewarded ad can be closed from the start; the other formats wait for an update that allows
    // it.
    ShowCountDown(static_cast<int>(screen.seconds + 0.999f), screen.format == AdFormat::Rewarded);
}

void UIAdPresenter::UpdateFullScreen(int secondsLeft, bool closable) {
    // An update that arrives before the first ad or after closing is dropped, so it cannot change
    // the remembered count.
    if (!fullScreen_ || !fullScreen_->ActiveSelf()) return;
    ShowCountDown(secondsLeft, closable);
}

void UIAdPresenter::ShowCountDown(int secondsLeft, bool closable) {
    // Only a change rewrites the label: the text is rasterised again on every change.
    if (secondsLeft == shownSeconds_ && closable == shownClosable_) return;
    shownSeconds_ = secondsLeft;
    shownClosable_ = closable;
    if (close_) close_->interactable = closable;
    if (!countDown_) return;
    const std::string seconds = std::to_string(secondsLeft);
    if (format_ == AdFormat::Rewarded) {
        // The text follows the count alone, not `closable`: a rewarded ad with 3 left reads
        // "Reward in 3 s" although its close control already works.
        countDown_->text = secondsLeft > 0 ? "Reward in " + seconds + " s" : "Reward earned!";
    } else {
        countDown_->text =
            secondsLeft > 0 ? "You can close this in " + seconds + " s" : "Thanks for watching";
    }
}

void UIAdPresenter::CloseFullScreen() {
    if (fullScreen_) fullScreen_->SetActive(false);
}

void UIAdPresenter::SetBannerVisible(bool visible) {
    // Hiding a banner that was never shown builds nothing; only showing needs the objects.
    if (visible && !Build()) return;
    if (banner_) banner_->SetActive(visible);
}

}  // namespace sdk
