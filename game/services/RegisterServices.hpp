#pragma once
// RegisterServices: the service managers' component types, and the per-frame poll of the services.

namespace engine {
class Engine;
}

namespace game {

class Services;

/// Registers "GameAds", "GameTelemetry", "GameAttribution", "NetworkLocation" and "NetworkMerun" with the
/// engine's resources (each built with `services`, then its authored fields), and attaches the services'
/// per-frame poll to `engine`. `services` must outlive the engine.
void RegisterServices(engine::Engine& engine, Services& services);

}  // namespace game
