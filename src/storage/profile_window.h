#pragma once

#include <cstdint>
#include <optional>

// The platform's window-position record, field for field as the "WINDOW" record keeps it.
// Pels, origin at the lower left of the screen.
struct WindowPosition {
    std::uint32_t flags = 0;
    std::int32_t cy = 0;
    std::int32_t cx = 0;
    std::int32_t y = 0;
    std::int32_t x = 0;
    std::uint32_t behind = 0;  // the handles are stored as reported and never used
    std::uint32_t handle = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t reserved2 = 0;

    bool operator==(const WindowPosition&) const = default;
};

// The position flags the records rely on; the window maps its own state onto them.
enum PositionFlag : std::uint32_t {
    PositionShow = 0x0008,
    PositionMinimized = 0x0400,
    PositionMaximized = 0x0800,
    PositionRestore = 0x1000,
};

struct WindowRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// What the profile records need of the calculator window. The window implements it; the
// records are tested against a fake.
class ProfileWindow {
  public:
    virtual ~ProfileWindow() = default;

    // Empty when the platform cannot report it.
    virtual std::optional<WindowPosition> queryPosition() const = 0;
    // Applies the size; moves to x and y with the state flags only when move is true.
    virtual void setPosition(const WindowPosition& position, bool move) = 0;
    // Position and size the window takes when restored from being minimized.
    virtual WindowRect restoreRect() const = 0;

    // Negative while the extra pane is open / while the keypad is folded away.
    virtual int paneWidth() const = 0;
    virtual int keypadHeight() const = 0;
    // Finishes opening the pane after the window has been widened for it.
    virtual void openExtendedPane() = 0;
    // Records that the keypad is folded; the window already has the smaller height.
    virtual void markKeypadFolded() = 0;

    // Shows a message of the message table with its own style; returns the reply.
    virtual int showMessage(int messageId) = 0;
};
