#pragma once
// A game test whose engine knows every component the boot list names: the game's own and the service
// managers, these on test doubles of the outside services.

#include "game/GameSetup.hpp"
#include "game/services/RegisterServices.hpp"
#include "tests/game/services/ServicesFixture.hpp"
#include "tests/support/GameFixture.hpp"

namespace gametest {

class BootTest : public servicestest::ServiceDoubles, public GameTest {
protected:
    BootTest() {
        game::RegisterServices(engine, services);
        game::RegisterGame(engine);
    }
};

}  // namespace gametest
