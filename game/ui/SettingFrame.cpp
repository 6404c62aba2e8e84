/*
 * Connects the settings toggles to the sound manager and offers a row of language choices.
 * ReadFields supplies the names, template and spacing that Awake uses to find the objects, wire
 * the toggles and build the choices, so it has to run first. Showing the frame reads the current
 * state again. A language click goes through ChooseLanguage, which changes the text table, stores
 * the choice and relights the row; a change made elsewhere arrives as an event while the frame is
 * enabled.
 */
#include "game/ui/SettingFrame.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/TextTable.hpp"
#include "game/gameplay/Display2Obj.hpp"
#include "game/ui/LocalizedText.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

namespace {

/// The switch of the sound manager a toggle sets.
using Switch = void (SoundManager::*)(bool);

void Wire(Display2Obj* toggle, Switch set) {
    if (!toggle) return;
    // The member pointer lets one function serve all three toggles. The sound manager is looked up
    // at each flip rather than kept, and a flip without one changes no switch.
    toggle->Init([set](bool on) {
        if (SoundManager* sound = SoundManager::Instance()) (sound->*set)(on);
    });
    // The toggle's own object is its button, so that a script clicks it by the toggle's name.
    if (auto* button = toggle->GetComponent<engine::Button>()) {
        engine::Ref<Display2Obj> self(toggle);
        button->onClick.AddListener([self] {
            if (Display2Obj* t = self.Get()) t->OnClick();
        });
    }
}

}  // namespace

void SettingFrame::ReadFields(const engine::AuthoredValues& values) {
    lstLanguageName = values.String("lstLanguage", lstLanguageName);
    // The template is loaded only when one is authored. An unknown name is logged and leaves
    // languageOption empty, and the frame then works without language choices.
    if (values.Has("languageOption")) {
        const std::string name = values.String("languageOption");
        languageOption = engine::LoadTemplate(name);
        if (!languageOption)
            engine::Log::Error("[SettingFrame] unknown language choice template \"" + name + "\"");
    }
    languageSpacing = values.Float("languageSpacing", languageSpacing);
}

void SettingFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    if (!btnSound) btnSound = FindNamed<Display2Obj>(root, "btnSound");
    if (!btnMusic) btnMusic = FindNamed<Display2Obj>(root, "btnMusic");
    if (!btnVibration) btnVibration = FindNamed<Display2Obj>(root, "btnVibration");
    if (!lstLanguage) lstLanguage = FindNamed<engine::RectTransform>(root, lstLanguageName);
    // Both steps use the references found above, so they come after the lookups.
    WireToggles();
    BuildLanguageChoices();
}

void SettingFrame::WireToggles() {
    Wire(btnSound.Get(), &SoundManager::SetSoundEnabled);
    Wire(btnMusic.Get(), &SoundManager::SetMusicEnabled);
    Wire(btnVibration.Get(), &SoundManager::SetVibrateEnabled);
}

void SettingFrame::BuildLanguageChoices() {
    engine::RectTransform* row = lstLanguage.Get();
    const engine::Template* option = languageOption.Get();
    if (!row || !option) return;
    const std::vector<std::string> languages = TextTable::Languages();
    // An empty list has to stop here, because size() - 1 below is unsigned and would wrap around.
    if (languages.empty()) return;
    // Half of the row's width lies left of the centre. With a spacing of 250, three languages
    // stand at -250, 0 and 250, and two at -125 and 125.
    const float first = -languageSpacing * static_cast<float>(languages.size() - 1) / 2;
    engine::Ref<SettingFrame> self(this);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string& language = languages[i];
        engine::GameObject& go = option->Instantiate(&row->transform());
        go.name = std::string(LANGUAGE_BUTTON) + language;
        if (auto* rect = go.GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({first + languageSpacing * static_cast<float>(i), 0});
        std::vector<LocalizedText*> labels;
        go.GetComponentsInChildren(labels, true);
        for (LocalizedText* label : labels) {
            // All labels of a choice get the id of that language's name, such as "language.en",
            // and are refreshed because the id has changed since they were made.
            label->id = std::string(LANGUAGE_TEXT) + language;
            label->Refresh();
        }
        if (auto* button = go.GetComponent<engine::Button>())
            button->onClick.AddListener([self, language] {
                if (self) self->ChooseLanguage(language);
            });
        // The order of choices follows the table's languages, and Languages() reports it. A
        // picture missing from the template is skipped when the row is lit.
        choices.push_back({language, engine::Ref<engine::GameObject>(FindNamedChild(go, "objOn")),
                           engine::Ref<engine::GameObject>(FindNamedChild(go, "objOff"))});
    }
}

void SettingFrame::OnEnable() {
    // Added and removed in pairs with OnDisable, so the frame hears language changes only while it
    // is enabled.
    EventDispatcher::AddListener(this, &SettingFrame::OnLanguageChange);
}

void SettingFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &SettingFrame::OnLanguageChange);
}

void SettingFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Switches and language may have changed while the frame was hidden and not listening, so both
    // are read again on each show.
    ShowToggles();
    ShowLanguages();
}

void SettingFrame::ShowToggles() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (Display2Obj* music = btnMusic.Get()) music->Show(sound->MusicEnabled());
    if (Display2Obj* effects = btnSound.Get()) effects->Show(sound->SoundEnabled());
    if (Display2Obj* vibration = btnVibration.Get()) vibration->Show(sound->VibrateEnabled());
}

void SettingFrame::ShowLanguages() {
    const std::string& current = TextTable::Language();
    for (const LanguageChoice& choice : choices) {
        const bool on = choice.language == current;
        if (engine::GameObject* lit = choice.objOn.Get()) lit->SetActive(on);
        // Both pictures are set for each choice, so the language chosen before goes dark in the
        // same pass.
        if (engine::GameObject* unlit = choice.objOff.Get()) unlit->SetActive(!on);
    }
}

std::vector<std::string> SettingFrame::Languages() const {
    std::vector<std::string> languages;
    // Taken from the choices built rather than from the text table, so the result is empty when
    // the row or its template is missing.
    for (const LanguageChoice& choice : choices) languages.push_back(choice.language);
    return languages;
}

bool SettingFrame::ChooseLanguage(const std::string& language) {
    // The table decides first: a language it refuses is neither stored nor lit.
    if (!TextTable::SetLanguage(language)) return false;
    // Written at once: the choice is rare, and the next start must find it even after a crash.
    if (engine::Engine::HasCurrent()) {
        engine::KeyValueSettings& settings = engine::Engine::Current().GetPlatform().Settings();
        settings.SetString(TextTable::SETTING_KEY, language);
        settings.Save();
    }
    // Needed besides the event, which a disabled frame does not receive.
    ShowLanguages();
    return true;
}

}  // namespace game
