#pragma once
// CharBase: the base of everything that stands in a room (the hero, enemies, weapons, harmful objects).

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/CharID.hpp"
#include "game/rules/CharKind.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Room;
class TextNumber;

/// A room character: its template id, its power number, its label and the room it stands in. Each class
/// names its kind (KIND, returned by Kind) and the kinds it stands for (IsKind), so code tells characters
/// apart by their kind: see KindCast.
class CharBase : public engine::Component {
public:
    static constexpr CharKind KIND = CharKind::CHAR;
    /// Every character is a CharBase.
    static constexpr bool IsKind(CharKind) { return true; }

    // Authored (copied from the catalogue's character template).
    std::string icon;
    std::string image;
    std::string nameChar;
    std::string description;
    int lvlUnLock = 0;
    engine::Ref<engine::GameObject> display;  // the visual whose drawing order SetOrder sets
    game::CharID charID = game::CharID::NONE;
    engine::Ref<TextNumber> txtPower;  // the power label; may be absent

    virtual const std::string& Icon() const { return icon; }
    virtual const std::string& Image() const { return image; }
    virtual const std::string& NameChar() const { return nameChar; }
    virtual const std::string& Description() const { return description; }
    virtual int LvlUnLock() const { return lvlUnLock; }
    virtual game::CharID CharID() const { return charID; }
    virtual int Power() const { return power; }
    virtual CharKind Kind() const { return KIND; }
    /// What the rules need of it: its kind, and for weapons and harmful objects their flags.
    virtual CharRule Rule() const { return {Kind()}; }
    /// Called once, when the room creates the character: SetUpDefault, then the power (shown at once on the
    /// label), then the room.
    virtual void Show(game::Room* room, int power);
    /// Nothing here; the hero resets itself.
    virtual void SetUpDefault() {}

    TextNumber* TxtPower() const { return txtPower.Get(); }
    game::Room* Room() const { return room.Get(); }
    void SetRoom(game::Room* value);
    /// The drawing order of the display's skeleton, or of its other renderer; nothing without a display.
    void SetOrder(int order);

protected:
    int power = 0;
    engine::Ref<game::Room> room;
};

/// The character as a T when its kind is one T stands for (an EnemyNormal for a boss too), else none.
template <class T>
T* KindCast(CharBase* ch) {
    return ch && T::IsKind(ch->Kind()) ? static_cast<T*>(ch) : nullptr;
}
template <class T>
const T* KindCast(const CharBase* ch) {
    return ch && T::IsKind(ch->Kind()) ? static_cast<const T*>(ch) : nullptr;
}

}  // namespace game
