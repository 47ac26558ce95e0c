#pragma once

#include <cstdint>

// The lowest stack address that the current thread's evaluation may reach: its stack's low
// end plus a margin for the deepest work below the last nesting check (a built-in, a
// formatter, a math error unwinding). 0 when the platform cannot tell. Computed once a thread.
std::uintptr_t stackFloor();

// Where the calling frame is now; the stack grows towards stackFloor().
[[gnu::always_inline]] inline std::uintptr_t stackPosition() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}
