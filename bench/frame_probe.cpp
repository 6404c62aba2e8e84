// A preloaded library (LD_PRELOAD) that measures any SDL2 program from the outside, the game and the bare
// floor alike, without a line of either knowing: it stands in front of SDL_RenderPresent and of the C
// library's allocator (C++ new, SDL, FreeType and the C library all allocate through malloc and its kin).
//
//   ZAVROK_PROBE_OUT=FILE        lines are appended there, one figure set a line:
//     first_present NS            CLOCK_MONOTONIC at the end of the first SDL_RenderPresent (comparable with
//     the
//                                 time the caller took just before starting the program)
//     mark ALLOCATIONS CPU_NS     on each SIGUSR1: allocations so far, CPU time of every thread so far
//     window FRAMES ALLOCATIONS CPU_NS
//                                 with ZAVROK_PROBE_WINDOW=FIRST:N, from the end of present FIRST (at least
//                                 1) to the end of present FIRST+N: N whole frames
//
// A script-driven game marks its frames by signals (it may skip presenting a frame that did not change); a
// program that presents every frame can use the window. A measuring tool, not game code: its state is
// process-wide on purpose, atomics only, and the signal handler uses only async-signal-safe calls.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> presents{0};
std::atomic<std::uint64_t> windowAllocationsStart{0};
std::atomic<std::int64_t> windowCpuStartNs{0};
// $ZAVROK_PROBE_OUT, copied at load time: the signal handler reads no environment.
char outPath[512];

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::int64_t Clock(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return Nanoseconds(t);
}

/// Appends `text` and the numbers, space-separated, as one line: no stdio, so a signal handler may call it.
void Append(const char* text, const std::uint64_t* numbers, int count) {
    if (!outPath[0]) return;
    char line[160];
    std::size_t at = 0;
    for (const char* c = text; *c && at < sizeof line - 1; ++c) line[at++] = *c;
    for (int i = 0; i < count; ++i) {
        char digits[24];
        int n = 0;
        std::uint64_t v = numbers[i];
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        if (at + static_cast<std::size_t>(n) + 2 >= sizeof line) break;
        line[at++] = ' ';
        while (n > 0) line[at++] = digits[--n];
    }
    line[at++] = '\n';
    const int fd = ::open(outPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd, line, at);
    ::close(fd);
}

void OnMark(int) {
    const std::uint64_t figures[] = {allocations.load(),
                                     static_cast<std::uint64_t>(Clock(CLOCK_PROCESS_CPUTIME_ID))};
    Append("mark", figures, 2);
}

[[gnu::constructor]] void InstallMark() {
    const char* path = std::getenv("ZAVROK_PROBE_OUT");
    if (!path || !*path) return;
    std::snprintf(outPath, sizeof outPath, "%s", path);
    struct sigaction action {};
    action.sa_handler = OnMark;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

/// FIRST:N from the environment; {0, 0} without it.
struct Window {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
};
Window ReadWindow() {
    const char* text = std::getenv("ZAVROK_PROBE_WINDOW");
    Window w;
    unsigned long long first = 0, count = 0;
    if (text && std::sscanf(text, "%llu:%llu", &first, &count) == 2 && first > 0) w = {first, count};
    return w;
}

using PresentFn = void (*)(void*);

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

void SDL_RenderPresent(void* renderer) {
    static const PresentFn real = reinterpret_cast<PresentFn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const Window window = ReadWindow();
    if (real) real(renderer);
    const std::uint64_t done = presents.fetch_add(1, std::memory_order_relaxed) + 1;  // this one included
    if (done == 1) {
        const auto now = static_cast<std::uint64_t>(Clock(CLOCK_MONOTONIC));
        Append("first_present", &now, 1);
    }
    if (window.count == 0) return;
    if (done == window.first) {
        windowAllocationsStart.store(allocations.load());
        windowCpuStartNs.store(Clock(CLOCK_PROCESS_CPUTIME_ID));
    } else if (done == window.first + window.count) {
        const std::uint64_t figures[] = {
            window.count, allocations.load() - windowAllocationsStart.load(),
            static_cast<std::uint64_t>(Clock(CLOCK_PROCESS_CPUTIME_ID) - windowCpuStartNs.load())};
        Append("window", figures, 3);
    }
}

}  // extern "C"
