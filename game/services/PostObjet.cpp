#include "game/services/PostObjet.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Numbers as float, so 0.8 prints as 0.8 and not as the double nearest the float.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

}  // namespace

std::string PostObjet::ToJson() const {
    Json json;
    json["userId"] = userId;
    json["gameId"] = gameId;
    json["flowType"] = flowType;
    json["itemType"] = itemType;
    json["platform"] = platform;
    json["itemId"] = itemId;
    json["country"] = country;
    json["amount"] = amount;
    json["version"] = version;
    json["currency"] = currency;
    json["level"] = level;
    json["eventType"] = eventType;
    json["duration"] = duration;
    json["status"] = status;
    json["difficulty"] = difficulty;
    json["where"] = where;
    json["clearGame"] = clearGame;
    json["adSource"] = adSource;
    json["adName"] = adName;
    json["adWhere"] = adWhere;
    json["sesionId"] = sesionId;
    json["adId"] = adId;
    json["type"] = type;
    json["productId"] = productId;
    json["transactionId"] = transactionId;
    json["currencyCode"] = currencyCode;
    json["purchaseToken"] = purchaseToken;
    json["price"] = price;
    // A country code from the network may be broken UTF-8: replaced rather than thrown on.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
