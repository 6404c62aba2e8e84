/*
 * Feeds the state renderers share into a fingerprint; the default hook adds nothing.
 */
#include "engine/render/Renderer.hpp"

#include "engine/object/Transform.hpp"
#include "engine/render/Fingerprint.hpp"

namespace engine {

bool Renderer::AddFingerprint(Fingerprint&) const {
    return false;
}

void Renderer::AddBaseFingerprint(Fingerprint& fingerprint) const {
    fingerprint.Add(alpha);
    // Presence goes in first, so no clip differs from an all-zero one.
    fingerprint.Add(worldClip.has_value());
    if (worldClip) fingerprint.Add(*worldClip);
    fingerprint.Add(transform().LocalToWorld());
}

}  // namespace engine
