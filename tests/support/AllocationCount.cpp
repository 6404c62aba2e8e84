#include "tests/support/AllocationCount.hpp"

#include <cerrno>
#include <cstdlib>

#if defined(ZAVROK_COUNTS_ALLOCATIONS)

namespace testsupport::detail {
namespace {
// Constant-initialised, so an allocation made before main (or while the thread starts) reads it safely.
thread_local long* counter = nullptr;
}  // namespace

long*& AllocationCounter() {
    return counter;
}

}  // namespace testsupport::detail

#if defined(__SANITIZE_ADDRESS__)

// Their header is not shipped with g++ 12, so declare them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();

namespace testsupport::detail {
namespace {
bool PrintStacks() {
    static const bool print = [] {
        const char* v = std::getenv("ZAVROK_ALLOCATION_STACKS");
        return v && *v && *v != '0';
    }();
    return print;
}
void CountAllocation(const volatile void*, size_t) {
    if (!counter) return;
    ++*counter;
    if (PrintStacks()) __sanitizer_print_stack_trace();
}
void IgnoreFree(const volatile void*) {}
}  // namespace

void StartCounting() {
    // Hooks cannot be removed once installed: they only count while a test on this thread asks them to.
    PrintStacks();
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
    (void)installed;
}
}  // namespace testsupport::detail

#else

// A normal build: these stand in front of the C library's allocator for the whole test binary and count
// while a test on the thread asks them to. The C library's own entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace testsupport::detail {
void StartCounting() {}
}  // namespace testsupport::detail

namespace {
inline void Count() {
    if (long* c = testsupport::detail::counter) ++*c;
}
}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    // A power of two, a multiple of the pointer's size.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

}  // extern "C"

#endif
#endif
