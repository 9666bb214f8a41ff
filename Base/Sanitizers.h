#pragma once
// Which sanitizer the build runs under, for the code and tests that must act otherwise there.

#if defined(__has_feature)
#define SYS_SANITIZER_FEATURE(name) __has_feature(name)
#else
#define SYS_SANITIZER_FEATURE(name) 0
#endif

namespace sys {

#if defined(__SANITIZE_THREAD__) || SYS_SANITIZER_FEATURE(thread_sanitizer)
inline constexpr bool kThreadSanitizer = true;
#else
inline constexpr bool kThreadSanitizer = false;
#endif

#if defined(__SANITIZE_ADDRESS__) || SYS_SANITIZER_FEATURE(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Address, thread or memory: the builds that are to see every allocation.
#if SYS_SANITIZER_FEATURE(memory_sanitizer)
inline constexpr bool kMemorySanitized = true;
#else
inline constexpr bool kMemorySanitized = kAddressSanitizer || kThreadSanitizer;
#endif

}  // namespace sys

#undef SYS_SANITIZER_FEATURE
