#pragma once
// NetworkMerun: posts one tracking record per finished level to the publisher's tracking server.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/object/Ref.hpp"
#include "engine/time/Coroutine.hpp"
#include "game/core/Singleton.hpp"
#include "game/services/PostObjet.hpp"

namespace game {

class Services;

/// The tracking component; one instance, kept across scene loads. Posts are
/// independent and may overlap; one that fails is logged and lost (no retry, no queue).
class NetworkMerun : public Singleton<NetworkMerun> {
public:
    /// The server's answer to a post is only logged as arrived; a longer one is refused unread.
    static constexpr size_t MAX_ANSWER_BYTES = 4096;

    explicit NetworkMerun(Services& services);

    std::string host;    // base address of the tracking server (configuration)
    std::string apiID;   // its API key (configuration; never logged)
    std::string gameID;  // authored
    /// Limit of each post (connect and total), seconds; authored.
    float timeoutSeconds = 10;

    /// Called once when a level is won and once when it is lost; `level` counts from 0.
    void PostLevel(int level, float duration, bool win);
    /// The shared record as the last post left it.
    const PostObjet& Record() const { return obj; }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string PostUrl() const;
    engine::Routine Post(std::string url, std::string json,
                         std::function<void(std::optional<std::string>)> callback);

    Services* services;
    /// One record reused by every post: a post overwrites only the members it sets.
    PostObjet obj;
};

}  // namespace game
