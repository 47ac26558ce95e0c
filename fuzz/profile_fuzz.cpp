// libFuzzer harness for the profile as start-up meets it: any profile file (and history
// file) read in the window's start-up order, every setting written back as a session that
// changed them all would, and the result started up twice more, which must change nothing.
// See README.md for the layout.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/home_directory.h"
#include "app/input_history.h"
#include "app/process.h"
#include "app/profile_records.h"
#include "app/startup_sequence.h"
#include "base/messages.h"
#include "functions/math_error.h"
#include "fuzz_support.h"
#include "storage/profile_format.h"
#include "storage/profile_window.h"
#include "symbol_checks.h"

namespace {

// The window as the records see it: the platform reports the frame one pel smaller than
// the size it was given, as the records expect.
class FakeWindow : public ProfileWindow {
  public:
    explicit FakeWindow(std::uint8_t flags)
        : placed_((flags & 2) != 0), reply_((flags & 1) ? ReplyNo : ReplyYes) {
        if (flags & 4) position_.flags |= PositionMinimized;
    }

    std::optional<WindowPosition> queryPosition() const override {
        if (!placed_) return std::nullopt;
        return position_;
    }
    void setPosition(const WindowPosition& p, bool move) override {
        position_.cx = p.cx - 1;
        position_.cy = p.cy - 1;
        if (move) {
            position_.x = p.x;
            position_.y = p.y;
            position_.flags = p.flags;
        }
    }
    WindowRect restoreRect() const override { return {7, 9, 210, 310}; }
    int paneWidth() const override { return paneOpen_ ? -60 : 60; }
    int keypadHeight() const override { return keypadFolded_ ? -180 : 180; }
    void openExtendedPane() override { paneOpen_ = true; }
    void markKeypadFolded() override { keypadFolded_ = true; }
    int showMessage(int) override { return reply_; }

    int reply() const { return reply_; }
    bool sameState(const FakeWindow& other) const {
        return position_ == other.position_ && paneOpen_ == other.paneOpen_ &&
               keypadFolded_ == other.keypadFolded_;
    }

  private:
    WindowPosition position_{PositionShow, 300, 200, 40, 50};
    bool placed_;
    int reply_;
    bool paneOpen_ = false;
    bool keypadFolded_ = false;
};

// What a start-up leaves in memory, to compare two of them.
struct Session {
    bool ran = false;
    int baseButton = 0;
    Options options;
    int precision = 0;
    DisplayMode displayMode{};
    int displayBase = 0;
    AngleUnit angleUnit{};
    std::uint64_t toAngleUnit = 0;
    int parseBase = 0;
    std::uint32_t syntax = 0;
    std::uint64_t answer = 0;
    StoredRecords symbols;
    std::vector<std::string> history;

    bool operator==(const Session&) const = default;
};

std::vector<std::string> historyEntries() {
    std::vector<std::string> texts;
    for (auto* node = inputHistory.head(); node; node = node->next) texts.push_back(node->value);
    return texts;
}

// The window's start-up, its session saving every setting, and its shut-down.
Session runSession(FakeWindow& window) {
    resetProcessObjects();
    homeDirectory = scratch().path();
    Session session;
    check(profile.open(profilePath()), "a regular profile was not opened");
    profile.canStore();
    loadAnswer();
    defineStartupSymbols();
    session.answer = std::bit_cast<std::uint64_t>(lastAnswer);
    if (checkProfileVersion(window)) {
        loadOptions();
        session.baseButton = loadMode();
        loadLayout(window);
        applyConventionsAndSyntax();
        bool goOn = true;
        try {
            loadUserSymbols();
        } catch (const FloatingPointException&) {
            goOn = window.reply() == ReplyYes;
        }
        if (goOn) {
            loadInputHistory();
            moveInputCursorPastNewest();
            startingUp = false;
            session.ran = true;
            session.options = options;
            session.precision = calcMode.precision;
            session.displayMode = calcMode.displayMode;
            session.displayBase = calcMode.base;
            session.angleUnit = calcMode.angleUnit;
            session.toAngleUnit = std::bit_cast<std::uint64_t>(calcMode.toAngleUnit);
            session.parseBase = mainExpr.base();
            session.syntax = syntaxFlags;
            session.symbols = currentRecords();
            session.history = historyEntries();
            checkSlots();

            saveOptions();
            saveMode();
            storeUserSymbols(UserSymbolKind::Function);
            storeUserSymbols(UserSymbolKind::Variable);
            saveInputHistory();
            if (options.initialWindow != AtSavedPosition) saveLayout(window);
        }
    }
    saveAnswer();
    profile.close();
    return session;
}

ProfileRecords recordsWithout(ProfileRecords records, std::string_view key) {
    records.erase({std::string(ProfileApplication), std::string(key)});
    return records;
}

void startTwice(const std::uint8_t* data, std::size_t size) {
    scratch().clear();
    const std::uint8_t flags = takeFlagByte(data, size);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    resetProcessObjects();
    homeDirectory = scratch().path();
    const std::string path = profilePath();
    if (flags & 0x80) {
        // The part after the first NUL is the history file.
        const std::size_t zero = text.find('\0');
        if (zero != std::string_view::npos) {
            writeScratchFile(inputHistoryPath(), text.substr(zero + 1));
            text = text.substr(0, zero);
        }
    }
    writeScratchFile(path, text);

    const ProfileRecords parsed = parseProfileText(text);
    check(parseProfileText(formatProfileText(parsed)) == parsed,
          "profile records do not survive their own text");

    FakeWindow firstWindow(flags);
    const Session first = runSession(firstWindow);
    const std::string firstText = readFile(path);
    const ProfileRecords firstRecords = parseProfileText(firstText);
    if (!first.ran) {
        check(recordsWithout(firstRecords, "ANSWER") == recordsWithout(parsed, "ANSWER"),
              "a start-up that did not run changed the profile");
        return;
    }

    // The first session may complete a short record (a stored mode with no base marks a
    // base once it is saved whole) and writes the angle unit its factors stand for; what it
    // held comes back, and from then on nothing moves.
    FakeWindow secondWindow(flags);
    const Session second = runSession(secondWindow);
    check(second.ran, "a saved profile does not start up");
    check(second.options == first.options && second.answer == first.answer &&
              second.precision == first.precision && second.displayMode == first.displayMode &&
              second.toAngleUnit == first.toAngleUnit,
          "the saved settings do not come back");
    check(second.symbols == first.symbols, "the saved symbols do not come back");
    check(second.history == first.history, "the saved history does not come back");
    const std::string secondText = readFile(path);

    FakeWindow thirdWindow(flags);
    const Session third = runSession(thirdWindow);
    check(third == second, "a start-up from a saved profile differs from the one that saved it");
    check(thirdWindow.sameState(secondWindow), "a start-up placed the window elsewhere");
    check(readFile(path) == secondText, "a session that changed nothing wrote another profile");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runOnSmallStack([=] { startTwice(data, size); });
    return 0;
}
