#pragma once
// CharBase: the base of everything that stands in a room (the hero, enemies, weapons, harmful objects).

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/CharID.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Room;
class TextNumber;

/// A room character: its template id, its power number, its label and the room it stands in.
class CharBase : public engine::Component {
public:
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

}  // namespace game
