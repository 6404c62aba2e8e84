#pragma once
// TextNotify: the one-line floating notice the whole game shows ("房间上锁了!! ").

#include <string>
#include <string_view>

#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Singleton.hpp"

namespace engine {
class Text;
}

namespace game {

/// A scene singleton over a UI label, placed in every scene that shows notices from one template
/// (`assets/Frames/TextNotify.json`). A notice appears at the label's home, rises by `hightMore` over
/// `timeDisapear` seconds and vanishes; a new notice replaces the one on screen at once. While active it
/// shows every `EventKey::Notice` published, so other folders never need the notice line itself.
class TextNotify : public Singleton<TextNotify> {
public:
    // Authored.
    /// The label; when not set, the object named "txt_Notify" below this one.
    engine::Ref<engine::Text> txt_Notify;
    float hightMore = 120.0f;   // canvas units the notice rises
    float timeDisapear = 1.5f;  // seconds it rises before it vanishes

    void Show(std::string_view text);
    /// Shows "Show Demo", to try the notice out.
    void ShowDemo();

    /// The text of the last notice shown (empty before the first), whether or not it is still on screen.
    const std::string& LastText() const { return lastText; }

protected:
    void OnAwake() override;
    /// The label is hidden until the first notice (unless one came before the first frame).
    void Start() override;
    /// Shows every EventKey::Notice published while it is active.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNotice(const EventKey::Notice& notice);

    engine::Tween tween;
    std::string lastText;
};

}  // namespace game
