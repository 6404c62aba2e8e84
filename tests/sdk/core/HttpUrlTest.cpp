/*
 * Runs IsHttpUrl over a table of strings: http and https pass when a host follows, while other
 * schemes, an empty host, a line break, a null character or a leading space fail.
 */
#include "sdk/core/HttpUrl.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sdk {
namespace {

TEST(HttpUrlTest, AcceptsOnlyWebAddressesWithAHost) {
    struct Case {
        // A std::string, so that the 15-character case keeps its embedded null; a C string would
        // end there, after 13 characters.
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://store.invalid/store/apps/details?id=com.tilvex.zavrok", true},
        {"http://127.0.0.1:8080/json/?fields=status", true},
        {"HTTPS://Example.invalid", true},
        {"https://x/?q=a; rm -rf ~", true},  // odd but harmless once it is one argument
        {"http://", false},
        {"https:///path", false},
        {"http://?q", false},
        {"file:///etc/passwd", false},
        {"ftp://host/", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://host/\nsecond line", false},
        {std::string("https://host/\0x", 15), false},
        {" https://host/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsHttpUrl(c.url), c.accepted) << c.url;
}

}  // namespace
}  // namespace sdk
