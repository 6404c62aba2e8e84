#pragma once
// UIAdPresenter: the house-ad screens drawn with the engine's UI.

#include "engine/object/GameObject.hpp"
#include "engine/object/Ref.hpp"
#include "sdk/ads/AdPresenter.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace sdk {

/// A polite in-house ad for Zavrok on its own canvas above everything else (kept across scene loads): a
/// full-screen card with the game's name, a picture of vector shapes, a count-down line and the close control
/// `btn_CloseAd` (interactable only while closing works); the banner is a strip at the bottom centre. The
/// objects are built on first use, in the current engine, and reused.
class UIAdPresenter final : public AdPresenter {
public:
    static constexpr int SORTING_ORDER = 1000;
    static constexpr const char* CLOSE_BUTTON = "btn_CloseAd";

    UIAdPresenter() = default;
    ~UIAdPresenter() override;
    UIAdPresenter(const UIAdPresenter&) = delete;
    UIAdPresenter& operator=(const UIAdPresenter&) = delete;

    void OpenFullScreen(const AdScreen& screen) override;
    void UpdateFullScreen(int secondsLeft, bool closable) override;
    void CloseFullScreen() override;
    void SetBannerVisible(bool visible) override;

private:
    bool Build();
    void ShowCountDown(int secondsLeft, bool closable);

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> fullScreen_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::Text> countDown_;
    engine::Ref<engine::Button> close_;
    AdFormat format_ = AdFormat::Interstitial;
    int shownSeconds_ = -1;
    bool shownClosable_ = false;
};

}  // namespace sdk
