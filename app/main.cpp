#include <cstdio>

#include "app/Version.hpp"

int main() {
    std::printf("zavrok %s\n", app::Version());
    return 0;
}
