#pragma once
// TypeName<T>(): the plain class name of T ("GameManager", not "game::GameManager"), known at compile time.
// Singletons print it in their log lines and load their templates and assets by it.

#include <string_view>

namespace game {

/// The name of T without namespaces or enclosing classes; template arguments are kept as written.
template <class T>
constexpr std::string_view TypeName() {
    // g++ and clang both spell the signature with "T = <type>" followed by ';' or ']'.
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker) + marker.size();
    const std::string_view full = signature.substr(start, signature.find_first_of(";]", start) - start);
    const std::size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string_view::npos ? full : full.substr(scope + 2);
}

}  // namespace game
