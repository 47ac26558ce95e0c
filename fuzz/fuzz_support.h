#pragma once

// What every harness shares: a broken invariant stops the run like a crash, every input
// runs on a thread with the smallest stack the engine must cope with, and the file readers
// get a scratch home of their own for the process.

#include <pthread.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "support/files.h"
#include "support/temp_dir.h"

// A broken invariant is reported as a crash, so that the fuzzer keeps the input.
inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// As check, showing both texts (bytes outside printable ASCII as \xNN) when they differ.
inline void checkEqual(std::string_view actual, std::string_view expected, const char* what) {
    if (actual == expected) return;
    auto show = [](const char* label, std::string_view text) {
        std::fprintf(stderr, "%s (%zu bytes): \"", label, text.size());
        for (unsigned char c : text.substr(0, 2000)) {
            if (c >= 0x20 && c < 0x7F && c != '\\')
                std::fputc(c, stderr);
            else
                std::fprintf(stderr, "\\x%02X", c);
        }
        std::fprintf(stderr, "\"\n");
    };
    show("actual", actual);
    show("expected", expected);
    check(false, what);
}

// The input's first byte as a word of switches for the harness, the rest as its data.
inline std::uint8_t takeFlagByte(const std::uint8_t*& data, std::size_t& size) {
    if (size == 0) return 0;
    --size;
    return *data++;
}

inline constexpr std::size_t HarnessStack = 256 * 1024;

// Runs body to its end on a fresh thread with a HarnessStack stack. An exception that
// leaves body is a finding, not something to pass on.
template <class Body>
void runOnSmallStack(Body body) {
    struct Call {
        static void* run(void* argument) {
            try {
                (*static_cast<Body*>(argument))();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "invariant broken: exception %s\n", e.what());
                std::abort();
            } catch (...) {
                check(false, "an exception of an unknown type left the harness");
            }
            return nullptr;
        }
    };
    pthread_attr_t attributes;
    check(pthread_attr_init(&attributes) == 0, "thread attributes");
    check(pthread_attr_setstacksize(&attributes, HarnessStack) == 0, "stack size refused");
    pthread_t thread;
    check(pthread_create(&thread, &attributes, &Call::run, &body) == 0, "thread not started");
    pthread_attr_destroy(&attributes);
    check(pthread_join(thread, nullptr) == 0, "thread not joined");
}

// A folder of this process's own, removed again when the process ends normally.
inline const TempDir& scratch() {
    static const TempDir directory;
    return directory;
}

// An input's file in the scratch folder; a write that fails is a fault of the harness.
inline void writeScratchFile(const std::string& path, std::string_view bytes) {
    check(writeFile(path, bytes), "scratch file not written");
}
