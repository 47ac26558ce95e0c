#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Packed as major (bits 31-24), minor, stage code (stage + 5), build; versions compare
// as plain unsigned integers.
// The one definition of the version: CMake reads this line for the project version.
inline constexpr std::uint32_t VersionNumber = 0x02010208;
// Profiles stamped before this were written before the "LAYOUT" record existed.
inline constexpr std::uint32_t LayoutRecordVersion = 0x00010053;

// Writes the label of version ("2.1A8") into buffer and returns buffer; writes nothing and
// returns nullptr when the label and its terminator do not fit into size.
char* versionLabel(std::uint32_t version, char* buffer, std::size_t size);
std::string versionLabel(std::uint32_t version);

// The stage a version packs: -5 (prerelease) to -1 (gamma) before the release, 0 for the
// release, a revision number after it.
int versionStage(std::uint32_t version);

// "Alpha" for -3 and the like; the number itself up to 255; nothing above.
std::optional<std::string> stageWord(int stage);
