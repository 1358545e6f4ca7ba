// The heap bytes in use, as glibc's allocator counts them, for the tests that
// check that memory stays flat over a long run.  Linux only.
#pragma once

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>

namespace heap {

// AddressSanitizer brings its own allocator, and mallinfo2 then reports 0 for
// everything: a heap check would pass whatever leaked.  LeakSanitizer checks
// at exit instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMeasurable = false;
#else
inline constexpr bool kMeasurable = true;
#endif
#else
inline constexpr bool kMeasurable = true;
#endif

inline constexpr const char* kNotMeasurable =
    "AddressSanitizer's allocator leaves mallinfo2 at 0; LeakSanitizer checks at exit instead";

inline std::size_t bytesInUse() {
    return mallinfo2().uordblks;
}

// Expects the heap in use to have grown by at most slack between two readings,
// and skips the test where the heap cannot be measured.  Call it as a test's
// last statement: a skip only leaves this function.
inline void expectFlat(std::size_t before, std::size_t after, std::size_t slack) {
    if (!kMeasurable) GTEST_SKIP() << kNotMeasurable;
    ASSERT_GT(before, 0u) << "mallinfo2 counts no heap at all, so the check would be empty";
    EXPECT_LE(after, before + slack) << "the heap grew by " << after - before << " bytes";
}

}  // namespace heap
