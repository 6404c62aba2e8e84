#pragma once
// SettingFrame: the settings: music, sound effects and vibration on or off, and the language of the texts.

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "game/core/EventKey.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class Display2Obj;

/// Pushed from the home screen. Its three toggles show what the sound manager reports when the frame is
/// shown and set its switch on every flip (the sound manager keeps them). Below them one choice per table of
/// texts (TextTable::Languages()), each labelled in its own language: choosing one relabels every screen at
/// once and keeps the choice in the key-value settings (TextTable::SETTING_KEY) for the next start.
class SettingFrame : public FrameBase {
public:
    /// The objects of the language choices are named LANGUAGE_BUTTON + the language ("btn_Language_en").
    static constexpr std::string_view LANGUAGE_BUTTON = "btn_Language_";
    /// The text of a language's name in the tables: LANGUAGE_TEXT + the language ("language.en").
    static constexpr std::string_view LANGUAGE_TEXT = "language.";

    // Authored (the objects of those names below the frame). Each toggle's object carries the button that
    // flips it.
    engine::Ref<Display2Obj> btnSound;
    engine::Ref<Display2Obj> btnMusic;
    engine::Ref<Display2Obj> btnVibration;
    /// Where the language choices are laid out, in a centred row, and the template of one choice: a button
    /// whose objects "objOn" and "objOff" show whether it is the language of the texts, with labels whose
    /// LocalizedText ids are set to the language's name.
    engine::Ref<engine::RectTransform> lstLanguage;
    engine::Ref<const engine::Template> languageOption;
    /// Canvas units between the centres of two choices.
    float languageSpacing = 250;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// Makes `language` the language of the texts and keeps it for the next start. False, changing nothing,
    /// when the game has no table of that language.
    bool ChooseLanguage(const std::string& language);
    /// The languages offered, in the order of their choices.
    std::vector<std::string> Languages() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    struct LanguageChoice {
        std::string language;
        engine::Ref<engine::GameObject> objOn;
        engine::Ref<engine::GameObject> objOff;
    };

    void WireToggles();
    void BuildLanguageChoices();
    /// The toggles as the sound manager has them.
    void ShowToggles();
    /// The choice of the language of the texts lit, the others not.
    void ShowLanguages();
    void OnLanguageChange(const EventKey::LanguageChange&) { ShowLanguages(); }

    std::string lstLanguageName = "lstLanguage";
    std::vector<LanguageChoice> choices;
};

}  // namespace game
