#pragma once

// Marks the platform's types whose identity a client shares with the platform. A client built with hidden
// visibility otherwise makes its own typeinfo for them and for templates over them (such as the value an
// input event carries in a std::any), and libc++ tells types apart by the address of their typeinfo. MSVC
// compares typeinfo by name.
#if defined(_WIN32)
#define DRAV_PLATFORM_EXPORT
#else
#define DRAV_PLATFORM_EXPORT __attribute__((visibility("default")))
#endif
