#pragma once
// Counts the heap allocations made on this thread, C++ and C alike (SDL and FreeType allocate through
// malloc), through the sanitizer's allocator hooks: only in a sanitized build (ZAVROK_SANITIZE=ON), where
// ZAVROK_COUNTS_ALLOCATIONS is defined; other builds skip the tests that need it.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ZAVROK_COUNTS_ALLOCATIONS 1

// Its header is not shipped with g++ 12, so declare it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));

namespace testsupport {

namespace detail {
// Hooks cannot be removed once installed: they only count while a test on this thread asks them to.
inline thread_local long* allocationCounter = nullptr;
inline void CountAllocation(const volatile void*, size_t) {
    if (allocationCounter) ++*allocationCounter;
}
inline void IgnoreFree(const volatile void*) {}
}  // namespace detail

/// Counts the heap allocations made on this thread while alive.
class AllocationCount {
public:
    AllocationCount() {
        static const bool installed =
            __sanitizer_install_malloc_and_free_hooks(detail::CountAllocation, detail::IgnoreFree) != 0;
        (void)installed;
        detail::allocationCounter = &count_;
    }
    ~AllocationCount() { detail::allocationCounter = nullptr; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    long Count() const { return count_; }

private:
    long count_ = 0;
};

}  // namespace testsupport
#endif
