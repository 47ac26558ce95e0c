/*
 * Moves settings between the process-wide objects and small little-endian records in the profile.
 * A load first fills a buffer with the values in memory, or a fallback, and lets the record
 * overwrite it, which is how missing and short records keep what they do not hold; MODE instead
 * goes by the size that was read. Saves build the same bytes and write the record at its full
 * size. The layout functions also need the window itself, since its present measures decide both
 * what is restored and what is stored.
 */
#include "app/profile_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <optional>

#include "app/process.h"
#include "base/messages.h"
#include "base/version.h"
#include "engine/syntax_flags.h"
#include "storage/little_endian.h"

namespace {

using Bytes = std::array<unsigned char, 36>;  // room for the largest record read here

// "PLOT" has a reader of its own (app/plot_settings.h), with a buffer of its size.
static_assert(std::ranges::all_of(ProfileRecordTable,
                                  [](const ProfileRecordInfo& r) {
                                      // Plot is exempt because its 536 bytes would not fit in the
                                      // 36 of Bytes; passing it to readRecord or writeRecord would
                                      // overrun the buffer.
                                      return r.record == ProfileRecord::Plot ||
                                             r.size <= std::tuple_size_v<Bytes>;
                                  }),
              "Bytes holds every record read here");

// The order is the stored order: entry i lies at byte 4 + 4 * i, so the sixth ends at byte 28, the
// size of the record. Reordering the entries would change the meaning of profiles already written.
constexpr std::uint32_t Options::*CheckFields[] = {
    &Options::dynamicExe,         &Options::copyResultToClipboard, &Options::forceIsoCompliance,
    &Options::numLockSensitivity, &Options::buttonAnimation,       &Options::persistentInputHistory,
};

struct BaseButton {
    int base;
    int buttonId;
};
constexpr BaseButton BaseButtons[] = {{2, 1540}, {8, 1541}, {10, 1542}, {16, 1543}};

constexpr double Degrees = 57.29577951308232;  // the nearest double to 180/pi
constexpr int MinPrecision = 1;
constexpr int MaxPrecision = 17;

// Reads the record over the bytes the caller pre-filled; the bytes it held, or empty
// when the record is missing.
std::optional<std::size_t> readRecord(ProfileRecord record, Bytes& bytes) {
    std::size_t size = recordInfo(record).size;
    if (!profile.queryData(ProfileApplication, recordInfo(record).key, bytes.data(), size))
        return std::nullopt;
    return size;
}

// A failed write is ignored, as every caller of the records wants.
void writeRecord(ProfileRecord record, const Bytes& bytes) {
    profile.writeData(ProfileApplication, recordInfo(record).key, bytes.data(),
                      recordInfo(record).size);
}

// With a record of fewer than 4 bytes, the upper bytes of the result are still those of the
// fallback.
std::uint32_t readU32(ProfileRecord record, std::uint32_t fallback) {
    Bytes bytes{};
    storeLittleEndian(bytes.data(), fallback);
    readRecord(record, bytes);
    return loadLittleEndian<std::uint32_t>(bytes.data());
}

void writeU32(ProfileRecord record, std::uint32_t value) {
    Bytes bytes{};
    storeLittleEndian(bytes.data(), value);
    writeRecord(record, bytes);
}

Bytes optionsBytes(const Options& o) {
    Bytes bytes{};
    storeLittleEndian(&bytes[0], o.standard);
    storeLittleEndian(&bytes[2], o.initialWindow);
    for (std::size_t i = 0; i < std::size(CheckFields); ++i)
        storeLittleEndian(&bytes[4 + 4 * i], o.*CheckFields[i]);
    return bytes;
}

Options optionsFrom(const Bytes& bytes) {
    Options o;
    o.standard = loadLittleEndian<std::uint16_t>(&bytes[0]);
    o.initialWindow = loadLittleEndian<std::uint16_t>(&bytes[2]);
    for (std::size_t i = 0; i < std::size(CheckFields); ++i)
        o.*CheckFields[i] = loadLittleEndian<std::uint32_t>(&bytes[4 + 4 * i]);
    return o;
}

Bytes positionBytes(const WindowPosition& p) {
    Bytes bytes{};
    // The height comes before the width and y before x, and positionFrom relies on the same order:
    // x, for one, is field 4, at bytes 16 to 19. Nine fields of 4 bytes make up the 36 of the
    // record.
    const std::uint32_t fields[] = {p.flags,
                                    static_cast<std::uint32_t>(p.cy),
                                    static_cast<std::uint32_t>(p.cx),
                                    static_cast<std::uint32_t>(p.y),
                                    static_cast<std::uint32_t>(p.x),
                                    p.behind,
                                    p.handle,
                                    p.reserved1,
                                    p.reserved2};
    for (std::size_t i = 0; i < std::size(fields); ++i) storeLittleEndian(&bytes[4 * i], fields[i]);
    return bytes;
}

WindowPosition positionFrom(const Bytes& bytes) {
    auto field = [&](std::size_t i) { return loadLittleEndian<std::uint32_t>(&bytes[4 * i]); };
    auto signedField = [&](std::size_t i) { return loadLittleEndian<std::int32_t>(&bytes[4 * i]); };
    return {field(0), signedField(1), signedField(2), signedField(3), signedField(4),
            field(5), field(6),       field(7),       field(8)};
}

// The stored "WINDOW" laid over base, so that a short record keeps base's other fields.
std::optional<WindowPosition> storedPosition(const WindowPosition& base) {
    Bytes bytes = positionBytes(base);
    if (!readRecord(ProfileRecord::Window, bytes)) return std::nullopt;
    return positionFrom(bytes);
}

Bytes viewBytes(const ViewSettings& v) {
    Bytes bytes{};
    storeLittleEndian(&bytes[0], v.zoomPercent);
    storeLittleEndian(&bytes[2], std::uint16_t(v.highContrast ? HighContrast : 0));
    return bytes;
}

// Compares bit patterns, so that 2 is stored just for the exact constant; a factor that differs in
// its last bit is stored as 3, like any other value that is neither Degrees nor 1.0.
unsigned char angleByte(double toAngleUnit) {
    if (std::bit_cast<std::uint64_t>(toAngleUnit) == std::bit_cast<std::uint64_t>(Degrees))
        return 2;
    if (std::bit_cast<std::uint64_t>(toAngleUnit) == std::bit_cast<std::uint64_t>(1.0)) return 1;
    return 3;
}

void applyAngleByte(unsigned char stored) {
    calcMode.setAngleUnit(static_cast<AngleUnit>(stored));
    calcMode.angleUnit = static_cast<AngleUnit>(stored);  // kept as stored, factors or not
}

// Returns the base button to mark, or 0.
int applyBaseByte(unsigned char stored) {
    // A byte that matches no entry, such as 7, leaves the evaluator, calcMode and syntaxFlags as
    // they were. A match must set the evaluator and calcMode alike: 16 sets both to 16 and returns
    // 1543.
    for (const BaseButton& b : BaseButtons) {
        if (b.base != stored) continue;
        mainExpr.setBase(b.base);
        calcMode.base = b.base;
        syntaxFlags |= BaseSyntax;
        return b.buttonId;
    }
    return 0;
}

}  // namespace

bool checkProfileVersion(ProfileWindow& window) {
    // A missing stamp reads as 0 and so counts as older than any stamped profile.
    std::uint32_t stored = readU32(ProfileRecord::Version, 0);
    // Going on with a newer profile writes nothing here, so its higher stamp stays and the
    // question comes again at the next start-up.
    if (stored > VersionNumber) return window.showMessage(ProfileVersionQuestion) == ReplyYes;
    if (stored == VersionNumber) return true;
    if (stored < LayoutRecordVersion) {
        // Files from before "LAYOUT" kept the pane open by storing the wider window.
        std::uint32_t layout = 0;
        if (auto current = window.queryPosition()) {
            auto position = storedPosition(*current);
            // A stored width of 700 against a present 500 means the pane was open. Without a
            // stored or a present position there is nothing to compare, and 0 is written.
            if (position && position->cx > current->cx) layout |= PaneExpanded;
        }
        writeU32(ProfileRecord::Layout, layout);
    }
    // Stamped after LAYOUT is written: from then on the conversion above is skipped.
    writeU32(ProfileRecord::Version, VersionNumber);
    return true;
}

void loadOptions() {
    Bytes bytes = optionsBytes(options);
    if (readRecord(ProfileRecord::Options, bytes)) options = optionsFrom(bytes);
    // Comes after the read, which would otherwise bring the stored setting back; it holds for a
    // missing record too.
    if (noAnimation) options.buttonAnimation = 0;
}

void saveOptions() {
    writeRecord(ProfileRecord::Options, optionsBytes(options));
}

int loadMode() {
    Bytes bytes{};
    auto size = readRecord(ProfileRecord::Mode, bytes);
    if (!size) return 0;
    // Field by field: a short record changes only what it holds.
    if (*size > 2) {
        // A value beyond the last display mode falls back to Normal instead of becoming an
        // enumerator that does not exist.
        unsigned char mode = bytes[2];
        calcMode.displayMode = mode <= static_cast<unsigned char>(DisplayMode::Base)
                                   ? DisplayMode{mode}
                                   : DisplayMode::Normal;
    }
    int button = *size > 3 ? applyBaseByte(bytes[3]) : 0;
    if (*size > 0) applyAngleByte(bytes[0]);
    // The record holds 0 to 255; the formatters work from 1 to 17.
    if (*size > 1) calcMode.precision = std::clamp<int>(bytes[1], MinPrecision, MaxPrecision);
    return button;
}

// The base is taken from mainExpr and not from calcMode.base. Byte 4 is the sum of the four before
// it, cut to 8 bits: 2, 10, 0 and 16 give 28.
void saveMode() {
    Bytes bytes{};
    bytes[0] = angleByte(calcMode.toAngleUnit);
    bytes[1] = static_cast<unsigned char>(calcMode.precision & 0xFF);
    bytes[2] = static_cast<unsigned char>(calcMode.displayMode);
    bytes[3] = static_cast<unsigned char>(mainExpr.base() & 0xFF);
    bytes[4] = static_cast<unsigned char>(bytes[0] + bytes[1] + bytes[2] + bytes[3]);
    writeRecord(ProfileRecord::Mode, bytes);
}

void loadLayout(ProfileWindow& window) {
    // Both measures are taken before the pane is opened or the keypad marked as folded, because
    // their signs tell that state: saveLayout reads a negative width as an open pane and a
    // negative height as a folded keypad.
    const int paneWidth = window.paneWidth();
    const int keypadHeight = window.keypadHeight();
    const std::uint32_t layout = readU32(ProfileRecord::Layout, 0);
    if (auto position = window.queryPosition()) {
        position->cx += 1;
        position->cy += 1;
        // The size is worked out from the present window, not from the stored one: a width of 300
        // with a pane of 200 becomes 300 + 1 + 200 = 501.
        if (layout & PaneExpanded) position->cx += paneWidth;
        if (layout & KeypadHidden) position->cy -= keypadHeight;
        bool move = false;
        if (options.initialWindow != AtMousePointer) {
            // Just the place and the flags come from the record; its cx and cy are passed over.
            // Without a record, or with AtMousePointer, move stays false.
            if (auto stored = storedPosition(*position)) {
                position->x = stored->x;
                position->y = stored->y;
                position->flags = stored->flags & ~PositionShow;
                move = true;
            }
        }
        window.setPosition(*position, move);
    }
    // Done even when the window gave no position, and after the resizing that already made room
    // for the pane.
    if (layout & PaneExpanded) window.openExtendedPane();
    if (layout & KeypadHidden) window.markKeypadFolded();
}

void saveLayout(ProfileWindow& window) {
    if (startingUp) return;
    std::uint32_t layout = (window.paneWidth() < 0 ? PaneExpanded : 0u) |
                           (window.keypadHeight() < 0 ? KeypadHidden : 0u);
    writeU32(ProfileRecord::Layout, layout);
    // WINDOW is left untouched here, so the place stored earlier is still there if the option is
    // changed back.
    if (options.initialWindow == AtMousePointer) return;
    auto position = window.queryPosition();
    if (!position) return;
    // For a minimized window the restored rectangle is stored instead, so that the next run gets
    // its normal place; the flags stay as queried.
    if (position->flags & PositionMinimized) {
        WindowRect restored = window.restoreRect();
        position->x = restored.x;
        position->y = restored.y;
        position->cx = restored.cx;
        position->cy = restored.cy;
    }
    writeRecord(ProfileRecord::Window, positionBytes(*position));
}

void loadView() {
    Bytes bytes = viewBytes(view);
    if (!readRecord(ProfileRecord::View, bytes)) return;
    const auto percent = loadLittleEndian<std::uint16_t>(&bytes[0]);
    // The two fields are judged apart: a percent that is refused does not keep the contrast bit
    // from being applied.
    if (isZoomStep(percent)) view.zoomPercent = percent;
    view.highContrast = loadLittleEndian<std::uint16_t>(&bytes[2]) & HighContrast;
}

void saveView() {
    writeRecord(ProfileRecord::View, viewBytes(view));
}

void loadAnswer() {
    Bytes bytes{};
    storeLittleEndian(bytes.data(), std::bit_cast<std::uint64_t>(lastAnswer));
    if (readRecord(ProfileRecord::Answer, bytes))
        lastAnswer = std::bit_cast<double>(loadLittleEndian<std::uint64_t>(bytes.data()));
}

// The window writes the answer as it closes, and shut-down after it: the second write is
// left out when the profile holds the answer already.
void saveAnswer() {
    Bytes bytes{};
    storeLittleEndian(bytes.data(), std::bit_cast<std::uint64_t>(lastAnswer));
    Bytes stored{};
    // The size must match as well, because stored starts as zeros: with an answer of 0, a missing
    // or short record would otherwise look equal and never be written in full.
    if (readRecord(ProfileRecord::Answer, stored) == recordInfo(ProfileRecord::Answer).size &&
        stored == bytes)
        return;
    writeRecord(ProfileRecord::Answer, bytes);
}
