/*
 * Sends a JSON record of each finished level to a tracking server. PostLevel fills the shared
 * record, turns it into text at once and starts a Post coroutine that owns this text, so a later
 * level can overwrite the record while an earlier request is still running.
 */
#include "game/services/NetworkMerun.hpp"

#include "engine/Engine.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/core/SingletonBase.hpp"
#include "game/services/NetworkLocation.hpp"
#include "game/services/RequestTimeout.hpp"
#include "game/services/Services.hpp"
#include "sdk/http/HttpClient.hpp"

namespace game {

// Host and key are copied here; a later change of the configuration does not reach this instance.
NetworkMerun::NetworkMerun(Services& owner)
    : host(owner.Config().trackingHost), apiID(owner.Config().trackingApiKey), services(&owner) {}

void NetworkMerun::OnAwake() {
    engine::Engine::Current().Scenes().DontDestroyOnLoad(gameObject());
}

void NetworkMerun::Start() {
    obj = PostObjet{};
}

void NetworkMerun::OnDestroy() {
    // Only the registered instance clears the registration; the end of a duplicate must not
    // unregister the one still in use.
    if (Registered().Get() == this) Registered().Reset();
}

std::string NetworkMerun::PostUrl() const {
    // Encoded: a key with "&" or "#" in it must not add a parameter or cut the query.
    return host + "/?apikey=" + sdk::EncodeQueryValue(apiID);
}

void NetworkMerun::PostLevel(int level, float duration, bool win) {
    obj.userId = engine::Engine::Current().GetPlatform().DeviceIdentifier();
    obj.gameId = gameID;
    obj.duration = duration;
    obj.status = win ? "pass" : "fail";
    obj.platform = "android";
    // Read from the store at each post, so a country detected during this run appears in the posts
    // that follow.
    obj.country = NetworkLocation::GetCountryLocation().countryCode;
    obj.version = services->appVersion;
    obj.level = level;
    obj.clearGame = win;
    StartCoroutine(Post(PostUrl(), obj.ToJson(), nullptr));
}

// The strings are taken by value because the coroutine outlives the call: references to
// PostLevel's temporaries would dangle once it suspends.
engine::Routine NetworkMerun::Post(std::string url, std::string json,
                                   std::function<void(std::optional<std::string>)> callback) {
    sdk::HttpRequest request =
        sdk::HttpRequest::Post(std::move(url), std::move(json), {{"Content-Type", "application/json"}});
    request.connectTimeout = RequestTimeout(timeoutSeconds);
    request.totalTimeout = RequestTimeout(timeoutSeconds);
    request.maxBodyBytes = MAX_ANSWER_BYTES;  // nothing reads the answer beyond its arrival
    sdk::HttpCall call = services->Http().Send(std::move(request));
    co_await call.UntilDone();
    const sdk::HttpResponse& response = call.Response();
    // An empty error text is the sign of success. A callback gets the body then and nullopt on
    // failure, so an empty body stays distinct from a failed post.
    if (response.error.empty()) {
        engine::Log::Info("Received: Success ");
        if (callback) callback(response.body);
    } else {
        engine::Log::Warning("Error While Sending: " + response.error);
        if (callback) callback(std::nullopt);
    }
}

}  // namespace game
