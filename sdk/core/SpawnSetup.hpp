#pragma once
// SpawnSetup: what every posix_spawn of ours prepares: its file actions and attributes, freed however the
// start ends, and the argument vector as the call wants it.

#include <spawn.h>

#include <string>
#include <vector>

namespace sdk {

struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool ready = false;

    SpawnSetup() {
        if (posix_spawn_file_actions_init(&actions) != 0) return;
        if (posix_spawnattr_init(&attributes) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return;
        }
        ready = true;
    }
    ~SpawnSetup() {
        if (!ready) return;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

/// `argv` as posix_spawn takes it: writable copies of the strings and a null-terminated pointer list into
/// them. Each string reaches the program as one argument; no shell parses it.
class SpawnArguments {
public:
    explicit SpawnArguments(const std::vector<std::string>& argv) : copies_(argv) {
        pointers_.reserve(copies_.size() + 1);
        for (std::string& arg : copies_) pointers_.push_back(arg.data());
        pointers_.push_back(nullptr);
    }
    char* const* Get() const { return pointers_.data(); }

private:
    std::vector<std::string> copies_;
    std::vector<char*> pointers_;
};

}  // namespace sdk
