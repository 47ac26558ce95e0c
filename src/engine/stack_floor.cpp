#include "engine/stack_floor.h"

#include <pthread.h>

#include <algorithm>
#include <cstddef>

namespace {

// A sanitizer build's frames are several times larger; the margin is what the deepest leaf
// below a nesting check needs, with room to spare.
constexpr std::size_t MinimumMargin = 64 * 1024;

std::uintptr_t computeFloor() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* low = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known || !low || size == 0) return 0;
    const std::size_t margin = std::max(MinimumMargin, size / 8);
    if (margin >= size) return 0;
    return reinterpret_cast<std::uintptr_t>(low) + margin;
}

}  // namespace

std::uintptr_t stackFloor() {
    thread_local const std::uintptr_t floor = computeFloor();
    return floor;
}
