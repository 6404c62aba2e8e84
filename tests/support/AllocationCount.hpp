#pragma once
// Counts the heap allocations made on this thread, C++ and C alike (SDL and FreeType allocate through
// malloc), through the sanitizer's allocator hooks: only in a sanitized build (ZAVROK_SANITIZE=ON), where
// ZAVROK_COUNTS_ALLOCATIONS is defined; other builds skip the tests that need it.

#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define ZAVROK_COUNTS_ALLOCATIONS 1

// Their header is not shipped with g++ 12, so declare them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();

namespace testsupport {

namespace detail {
// Hooks cannot be removed once installed: they only count while a test on this thread asks them to.
inline thread_local long* allocationCounter = nullptr;
// ZAVROK_ALLOCATION_STACKS=1 in the environment: each counted allocation also prints its call stack.
inline const bool printStacks = [] {
    const char* v = std::getenv("ZAVROK_ALLOCATION_STACKS");
    return v && *v && *v != '0';
}();
inline void CountAllocation(const volatile void*, size_t) {
    if (!allocationCounter) return;
    ++*allocationCounter;
    if (printStacks) __sanitizer_print_stack_trace();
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
