#pragma once
// PostObjet: the record the tracking post sends, all 28 members in their fixed order.

#include <string>

namespace game {

/// Text members never set go out as empty text, numbers as 0, the flag as false.
struct PostObjet {
    std::string userId;
    std::string gameId;
    std::string flowType;
    std::string itemType;
    std::string platform;
    std::string itemId;
    std::string country;
    int amount = 0;
    std::string version;
    std::string currency;
    int level = 0;
    std::string eventType;
    float duration = 0;
    std::string status;
    std::string difficulty;
    std::string where;
    bool clearGame = false;
    std::string adSource;
    std::string adName;
    std::string adWhere;
    std::string sesionId;
    std::string adId;
    std::string type;
    std::string productId;
    std::string transactionId;
    std::string currencyCode;
    std::string purchaseToken;
    std::string price;

    /// One compact JSON object, members in declaration order; a float prints as written ("duration":0.0).
    std::string ToJson() const;
};

}  // namespace game
