/*
 * Ties component type names to factories that build the service managers, then starts the polling
 * of the services. A factory runs when the engine builds an object with that component: it adds
 * the component with the shared services and copies over the authored fields. Registering creates
 * no manager by itself.
 */
#include "game/services/RegisterServices.hpp"

#include "engine/Engine.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameAttribution.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/services/NetworkLocation.hpp"
#include "game/services/NetworkMerun.hpp"
#include "game/services/Services.hpp"

namespace game {

void RegisterServices(engine::Engine& engine, Services& services) {
    engine::Resources& resources = engine.Assets();
    // The factories capture services by reference and run after this function has returned, so the
    // holder must still exist whenever an object is built. This one ignores the authored values.
    resources.RegisterComponent("GameAds",
                                [&services](engine::GameObject& go, const engine::AuthoredValues&) {
                                    go.AddComponent<GameAds>(services);
                                });
    resources.RegisterComponent("GameTelemetry",
                                [&services](engine::GameObject& go, const engine::AuthoredValues&) {
                                    go.AddComponent<GameTelemetry>(services);
                                });
    resources.RegisterComponent("GameAttribution",
                                [&services](engine::GameObject& go, const engine::AuthoredValues& values) {
                                    auto& attribution = go.AddComponent<GameAttribution>(services);
                                    // The keys stay in the configuration; only the debug switch is authored.
                                    attribution.isDebug = values.Bool("isDebug", attribution.isDebug);
                                });
    resources.RegisterComponent(
        "NetworkLocation", [&services](engine::GameObject& go, const engine::AuthoredValues& values) {
            auto& location = go.AddComponent<NetworkLocation>(services);
            location.timeoutSeconds = values.Float("timeoutSeconds", location.timeoutSeconds);
        });
    resources.RegisterComponent(
        "NetworkMerun", [&services](engine::GameObject& go, const engine::AuthoredValues& values) {
            auto& merun = go.AddComponent<NetworkMerun>(services);
            // An object without an authored gameID reports the configured store package id, read
            // when the component is built.
            merun.gameID = values.String("gameID", services.Config().storePackageId);
            merun.timeoutSeconds = values.Float("timeoutSeconds", merun.timeoutSeconds);
        });
    // Attach drops an earlier hook first, so a second call moves the polling to this engine
    // instead of polling twice per frame.
    services.Attach(engine);
}

}  // namespace game
