#pragma once
// Counts the heap allocations made on this thread, C++ and C alike (SDL and FreeType allocate through
// malloc). A sanitized build (ZAVROK_SANITIZE=ON) counts through the sanitizer's allocator hooks; a normal
// build through AllocationCount.cpp, which stands in front of the C library's malloc and its kin in every
// test binary. ZAVROK_COUNTS_ALLOCATIONS tells that counting works (it does on glibc).
// ZAVROK_ALLOCATION_STACKS=1 in the environment (sanitized build): each counted allocation also prints its
// call stack.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__GLIBC__)
#define ZAVROK_COUNTS_ALLOCATIONS 1

namespace testsupport {

namespace detail {
/// The counter of the AllocationCount alive on this thread; null: nothing counts.
long*& AllocationCounter();
/// Once: installs the sanitizer's hooks (nothing to do in a normal build).
void StartCounting();
}  // namespace detail

/// Counts the heap allocations made on this thread while alive.
class AllocationCount {
public:
    AllocationCount() {
        detail::StartCounting();
        detail::AllocationCounter() = &count_;
    }
    ~AllocationCount() { detail::AllocationCounter() = nullptr; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    long Count() const { return count_; }

private:
    long count_ = 0;
};

}  // namespace testsupport
#endif
