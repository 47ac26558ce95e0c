/*
 * Runs the profile record loads and saves against a real INI file in a temporary folder, with a
 * fake window standing in for the calculator's. A test sets the process-wide objects or writes raw
 * bytes with store(), calls the function under test, then compares those objects, the bytes read
 * back with stored(), or the calls the window received. The fixture resets the shared objects and
 * opens the file first. Tests that loop over cases must themselves reset or overwrite what an
 * earlier case left: the object, the window or the opened file.
 */
#include "app/profile_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "app/process.h"
#include "base/messages.h"
#include "engine/syntax_flags.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;

// What the records need of the calculator window, with the calls it received.
class FakeWindow : public ProfileWindow {
  public:
    // The fields run flags, height, width, y, x: the layout tests take the keypad height off the
    // second and add the pane width to the third, and a stored x of -10 comes out last.
    std::optional<WindowPosition> position = WindowPosition{PositionShow, 300, 200, 40, 50};
    // Ordered x, y, width, height, unlike WindowPosition: a minimized window is stored from this
    // as height 310, width 210, y 12, x 11.
    WindowRect restored{11, 12, 210, 310};
    int pane = 60;
    int keypad = 180;
    int reply = ReplyYes;

    std::vector<int> questions;
    // Stays empty until setPosition() is called, so a test can tell a missing call from one with
    // unexpected values.
    std::optional<WindowPosition> applied;
    bool moved = false;
    bool paneOpened = false;
    bool keypadFolded = false;

    std::optional<WindowPosition> queryPosition() const override { return position; }
    void setPosition(const WindowPosition& p, bool move) override {
        applied = p;
        moved = move;
    }
    WindowRect restoreRect() const override { return restored; }
    int paneWidth() const override { return pane; }
    int keypadHeight() const override { return keypad; }
    void openExtendedPane() override { paneOpened = true; }
    void markKeypadFolded() override { keypadFolded = true; }
    // Answers at once with the preset reply and keeps the id, so a test sees which questions were
    // asked and how often.
    int showMessage(int id) override {
        questions.push_back(id);
        return reply;
    }
};

class ProfileRecords : public ::testing::Test {
  protected:
    // startingUp has to be false here because saveLayout() writes nothing while it is set, and the
    // layout tests would find no records.
    void SetUp() override {
        resetProcessObjects();
        startingUp = false;
        ASSERT_TRUE(profile.open(dir.file("tallypad.ini")));
    }
    // Runs before dir is destroyed, so the process objects are reset while the profile's folder
    // still exists.
    void TearDown() override { resetProcessObjects(); }

    // size goes in as the buffer's capacity and comes back as the record's length, so the result
    // holds exactly the stored bytes. 64 bytes are enough for the records read back here, of which
    // WINDOW with 36 is the longest.
    std::optional<Bytes> stored(std::string_view key) {
        Bytes bytes(64);
        std::size_t size = bytes.size();
        if (!profile.queryData(ProfileApplication, key, bytes.data(), size)) return std::nullopt;
        bytes.resize(size);
        return bytes;
    }
    // Returns void because ASSERT_TRUE needs that; a failed write fails the test but leaves only
    // this helper, and the caller goes on.
    void store(std::string_view key, const Bytes& bytes) {
        ASSERT_TRUE(profile.writeData(ProfileApplication, key, bytes.data(), bytes.size()));
    }

    TempDir dir;
    FakeWindow window;
};

// The sizes follow from the packed fields: OPTIONS is two 16-bit and six 32-bit values, 4 + 24 =
// 28 bytes, WINDOW is nine 32-bit values, 36 bytes, and MODE is five single bytes.
TEST_F(ProfileRecords, TheTableGivesEveryRecordItsSize) {
    struct {
        ProfileRecord record;
        std::string_view key;
        std::size_t size;
    } expected[] = {
        {ProfileRecord::Version, "VERSION", 4}, {ProfileRecord::Options, "OPTIONS", 28},
        {ProfileRecord::Mode, "MODE", 5},       {ProfileRecord::Layout, "LAYOUT", 4},
        {ProfileRecord::Window, "WINDOW", 36},  {ProfileRecord::Answer, "ANSWER", 8},
        {ProfileRecord::Plot, "PLOT", 536},     {ProfileRecord::View, "VIEW", 4},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(recordInfo(e.record).key, e.key);
        EXPECT_EQ(recordInfo(e.record).size, e.size);
    }
}

// The zoom percent and the contrast flag; a percent between the steps and the flags' other
// bits are read as nothing, a short record is laid over the bytes of the current view.
TEST_F(ProfileRecords, ViewIsStoredByteForByteAndReadBack) {
    view = {250, true};
    saveView();
    EXPECT_EQ(stored("VIEW"), (Bytes{0xfa, 0x00, 0x01, 0x00}));
    // Back to the defaults, so the comparison succeeds only if loadView() brings both values from
    // the record.
    view = ViewSettings{};
    loadView();
    EXPECT_EQ(view, (ViewSettings{250, true}));

    // Both fields are 16-bit little-endian: 0x2c 0x01 is 0x012c, 300 percent. In 0xfe 0xff bit 0
    // is clear, so the contrast stays off although the other bits are set, and a zoom of 0 falls
    // back to 100.
    struct {
        Bytes bytes;
        ViewSettings loaded;
    } cases[] = {
        {{0x2c, 0x01, 0x00, 0x00}, {300, false}},
        {{0x6f, 0x00, 0x01, 0x00}, {100, true}},  // 111 % is no step
        {{0x00, 0x00, 0xfe, 0xff}, {100, false}},
        {{0xc8}, {200, false}},  // laid over 100's bytes
        {{0x7d, 0x00}, {125, false}},
    };
    for (const auto& c : cases) {
        // Needed in each round because a short record keeps the bytes it does not cover: 0xc8 over
        // 100 (0x0064) gives 200, but over 300 (0x012c) it would give 0x01c8.
        view = ViewSettings{};
        store("VIEW", c.bytes);
        loadView();
        EXPECT_EQ(view, c.loaded) << int(c.bytes[0]);
    }
}

TEST_F(ProfileRecords, OptionsAreStoredByteForByteAndReadBack) {
    // 0x01020304 has four different bytes, so the stored 4, 3, 2, 1 shows the byte order, which a
    // small value could not do for the upper bytes.
    options = {StandardIso, AtSavedPosition, 1, 0, 1, 0x01020304, 0, 1};
    saveOptions();
    EXPECT_EQ(stored("OPTIONS"), (Bytes{0x83, 0x05, 0x8f, 0x05, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0,
                                        0,    0,    4,    3,    2, 1, 0, 0, 0, 0, 1, 0, 0, 0}));
    Options saved = options;
    options = Options{};
    loadOptions();
    EXPECT_EQ(options, saved);
}

TEST_F(ProfileRecords, AShortOptionsRecordReplacesOnlyItsOwnBytes) {
    store("OPTIONS", {0x8d, 0x05, 0x8e});  // standard and half of initialWindow
    loadOptions();
    EXPECT_EQ(options.standard, 0x058d);
    EXPECT_EQ(options.initialWindow, 0x058e);  // low byte stored, high byte kept from 0x058d
    EXPECT_EQ(options.persistentInputHistory, 0u);

    // Loaded over the first result without a reset: all 28 bytes are replaced, so nothing of
    // 0x058d is left and a 16-bit field reads 0x0101.
    store("OPTIONS", Bytes(40, 0x01));  // a longer record: its first 28 bytes count
    loadOptions();
    EXPECT_EQ(options.standard, 0x0101);
    EXPECT_EQ(options.persistentInputHistory, 0x01010101u);
}

// The record holds 1, yet loadOptions() leaves 0 because noAnimation is set before the load.
TEST_F(ProfileRecords, NoAnimationOnTheCommandLineWinsOverTheStoredOptions) {
    options.buttonAnimation = 1;
    saveOptions();
    noAnimation = true;
    options = Options{};
    loadOptions();
    EXPECT_EQ(options.buttonAnimation, 0u);
}

// One stored MODE record and the state loadMode() must leave. The bytes are angle unit, precision,
// display mode, base and a check byte.
struct ModeCase {
    const char* name;
    Bytes bytes;
    // An int, because an unknown angle byte such as 9 is kept as read while the factors fall back
    // to 1.
    int angleUnit;
    double toAngleUnit;
    int precision;
    DisplayMode displayMode;
    int base;  // both bases; 8 is the value before loading
    // The value loadMode() returns: 1540 to 1543 for the bases 2, 8, 10 and 16, and 0 when the
    // base byte is unsupported or absent.
    int button;
};

TEST_F(ProfileRecords, ModeLoadsFieldByFieldWithItsFallbacks) {
    const double deg = 180 / M_PI;
    // The factors are compared exactly, so the table must compute them with the same expressions
    // as the loaded mode; a rounded constant would miss the first branch and be taken for 200 /
    // pi.
    auto fromFactor = [&](double to) { return to == deg ? M_PI / 180 : to == 1 ? 1 : M_PI / 200; };
    // Out-of-range bytes are treated by field: precision is clamped to 1 to 17, an unknown display
    // mode becomes Normal, and an unknown base leaves the old one. Fields past the end of a short
    // record keep their values, so "two bytes" still shows the preset Engineering and base 8.
    const ModeCase cases[] = {
        {"stored", {2, 12, 5, 16, 35}, 2, deg, 12, DisplayMode::Base, 16, 1543},
        {"check byte ignored", {2, 12, 5, 16, 0}, 2, deg, 12, DisplayMode::Base, 16, 1543},
        {"binary", {1, 5, 0, 2, 0}, 1, 1, 5, DisplayMode::Normal, 2, 1540},
        {"decimal", {3, 5, 1, 10, 0}, 3, 200 / M_PI, 5, DisplayMode::Scientific, 10, 1542},
        {"bad base", {2, 12, 4, 7, 0}, 2, deg, 12, DisplayMode::Sexagesimal, 8, 0},
        {"bad angle", {9, 12, 0, 16, 0}, 9, 1, 12, DisplayMode::Normal, 16, 1543},
        {"bad display mode", {1, 12, 6, 16, 0}, 1, 1, 12, DisplayMode::Normal, 16, 1543},
        {"precision 0", {1, 0, 0, 7, 0}, 1, 1, 1, DisplayMode::Normal, 8, 0},
        {"precision 255", {1, 255, 0, 7, 0}, 1, 1, 17, DisplayMode::Normal, 8, 0},
        {"longer record", {2, 3, 3, 8, 0, 99, 99}, 2, deg, 3, DisplayMode::FixedPoint, 8, 1541},
        {"two bytes", {2, 7}, 2, deg, 7, DisplayMode::Engineering, 8, 0},
    };
    for (const ModeCase& c : cases) {
        calcMode = CalcMode{};
        // Engineering and base 8 are set beforehand so that a field loadMode() left alone can be
        // told from one it set to a fallback such as Normal.
        calcMode.displayMode = DisplayMode::Engineering;
        calcMode.base = 8;
        mainExpr.setBase(8);
        // Cleared so that the last check proves loadMode() set the flag itself, which it does only
        // together with a non-zero return.
        syntaxFlags = InitialSyntaxFlags & ~BaseSyntax;
        store("MODE", c.bytes);

        EXPECT_EQ(loadMode(), c.button) << c.name;
        EXPECT_EQ(static_cast<int>(calcMode.angleUnit), c.angleUnit) << c.name;
        EXPECT_EQ(calcMode.toAngleUnit, c.toAngleUnit) << c.name;
        EXPECT_EQ(calcMode.fromAngleUnit, fromFactor(c.toAngleUnit)) << c.name;
        EXPECT_EQ(calcMode.precision, c.precision) << c.name;
        EXPECT_EQ(calcMode.displayMode, c.displayMode) << c.name;
        EXPECT_EQ(calcMode.base, c.base) << c.name;
        EXPECT_EQ(mainExpr.base(), c.base) << c.name;
        EXPECT_EQ((syntaxFlags & BaseSyntax) != 0, c.button != 0) << c.name;
    }
}

TEST_F(ProfileRecords, AMissingModeChangesNothing) {
    // 5 differs from the default of 12, so a load that fell back to defaults would show.
    calcMode.precision = 5;
    EXPECT_EQ(loadMode(), 0);
    EXPECT_EQ(calcMode.precision, 5);
    EXPECT_EQ(syntaxFlags, InitialSyntaxFlags);
}

// The angle byte is 2 or 1 only when the factor is exactly 180 / pi or 1, and 3 otherwise, even
// one representable step below 180 / pi. Precision keeps its low byte, 300 = 0x012c giving 44, and
// the last byte is the sum of the four before it, as in 2 + 12 + 5 + 16 = 35.
TEST_F(ProfileRecords, ModeIsSavedWithTheAngleByteFromTheFactorsBitPattern) {
    struct {
        double toAngleUnit;
        int precision;
        DisplayMode displayMode;
        int base;
        Bytes expected;
    } cases[] = {
        {180 / M_PI, 12, DisplayMode::Base, 16, {2, 12, 5, 16, 35}},
        {1.0, 17, DisplayMode::Normal, 10, {1, 17, 0, 10, 28}},
        {200 / M_PI, 1, DisplayMode::Sexagesimal, 2, {3, 1, 4, 2, 10}},
        {std::nextafter(180 / M_PI, 0.0), 300, DisplayMode::Scientific, 8, {3, 44, 1, 8, 56}},
    };
    for (const auto& c : cases) {
        calcMode.toAngleUnit = c.toAngleUnit;
        calcMode.precision = c.precision;
        calcMode.displayMode = c.displayMode;
        // saveMode() takes the base from mainExpr: calcMode.base is not set here, yet the stored
        // byte follows this value.
        mainExpr.setBase(c.base);
        saveMode();
        EXPECT_EQ(stored("MODE"), c.expected);
    }
}

TEST_F(ProfileRecords, AFreshProfileIsStampedAndGetsAnEmptyLayout) {
    EXPECT_TRUE(checkProfileVersion(window));
    // The version is a 32-bit little-endian number, here 0x02010208, which versionLabel() shows as
    // 2.1A8.
    EXPECT_EQ(stored("VERSION"), (Bytes{0x08, 0x02, 0x01, 0x02}));
    EXPECT_EQ(stored("LAYOUT"), (Bytes{0, 0, 0, 0}));
    EXPECT_TRUE(window.questions.empty());
    EXPECT_FALSE(stored("OPTIONS"));
    EXPECT_FALSE(stored("MODE"));
}

// For version 0x00010000 checkProfileVersion() derives the layout by comparing the stored width
// with the window's current 200. Only a greater one sets the value 2, the open pane; 201 does, 200
// does not. Without a stored width or a known position the layout is 0.
TEST_F(ProfileRecords, AFileFromBeforeTheLayoutRecordKeepsItsWidePane) {
    struct {
        const char* name;
        std::optional<std::int32_t> storedWidth;
        bool queryWorks;
        Bytes layout;
    } cases[] = {
        {"wider", 201, true, {2, 0, 0, 0}},
        {"as wide", 200, true, {0, 0, 0, 0}},
        {"no window record", std::nullopt, true, {0, 0, 0, 0}},
        {"position unknown", 500, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        profile.close();
        // A file of its own for each case, so that no record of the case before is found.
        ASSERT_TRUE(profile.open(dir.file(std::string(c.name) + ".ini")));
        store("VERSION", {0x00, 0x00, 0x01, 0x00});
        if (c.storedWidth) {
            Bytes w(36);
            // The width is the third 32-bit field, after flags and height, so it starts at byte 8.
            // Two bytes hold the values used: 500 is 0x01f4, stored as 0xf4 0x01.
            w[8] = static_cast<unsigned char>(*c.storedWidth);
            w[9] = static_cast<unsigned char>(*c.storedWidth >> 8);
            store("WINDOW", w);
        }
        window.position =
            c.queryWorks ? std::optional(WindowPosition{0, 300, 200, 0, 0}) : std::nullopt;
        EXPECT_TRUE(checkProfileVersion(window)) << c.name;
        EXPECT_EQ(stored("LAYOUT"), c.layout) << c.name;
        EXPECT_EQ(stored("VERSION"), (Bytes{0x08, 0x02, 0x01, 0x02})) << c.name;
    }
}

TEST_F(ProfileRecords, ALaterOlderFileIsOnlyRestamped) {
    // Both versions, 0x00010053 and 0x02010207, are below the current 0x02010208 but already keep
    // their LAYOUT record, so the stored 1 must survive.
    for (Bytes version : {Bytes{0x53, 0x00, 0x01, 0x00}, Bytes{0x07, 0x02, 0x01, 0x02}}) {
        profile.close();
        ASSERT_TRUE(profile.open(dir.file(std::to_string(version[0]) + ".ini")));
        store("VERSION", version);
        store("LAYOUT", {1, 0, 0, 0});
        EXPECT_TRUE(checkProfileVersion(window));
        EXPECT_EQ(stored("VERSION"), (Bytes{0x08, 0x02, 0x01, 0x02}));
        EXPECT_EQ(stored("LAYOUT"), (Bytes{1, 0, 0, 0}));
    }
}

TEST_F(ProfileRecords, ANewerFileAsksAndIsNeverLowered) {
    // 0x02020000 is above the current 0x02010208. The reply decides only the return value; neither
    // answer rewrites the version or adds a layout.
    store("VERSION", {0x00, 0x00, 0x02, 0x02});
    window.reply = ReplyNo;
    EXPECT_FALSE(checkProfileVersion(window));
    window.reply = ReplyYes;
    EXPECT_TRUE(checkProfileVersion(window));
    EXPECT_EQ(window.questions, (std::vector<int>{ProfileVersionQuestion, ProfileVersionQuestion}));
    EXPECT_EQ(stored("VERSION"), (Bytes{0x00, 0x00, 0x02, 0x02}));
    EXPECT_FALSE(stored("LAYOUT"));
}

TEST_F(ProfileRecords, TheSameVersionWritesNothing) {
    store("VERSION", {0x08, 0x02, 0x01, 0x02});
    // Read after store(), so the comparison covers the whole file and not just the VERSION record.
    std::string before = readFile(dir.file("tallypad.ini"));
    EXPECT_TRUE(checkProfileVersion(window));
    EXPECT_EQ(readFile(dir.file("tallypad.ini")), before);
}

// loadLayout() applies the window's own size plus one, 301 by 201, and not the 9 by 9 in the
// record. A folded keypad takes 180 off the height, giving 121, and an open pane adds 60 to the
// width, giving 261. Flags and position come from WINDOW only when it exists and the initial
// window is not the mouse pointer.
TEST_F(ProfileRecords, LayoutLoadSizesAndPlacesTheWindow) {
    const Bytes storedWindow = {
        0x08, 0x04, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 0x20, 0, 0, 0, 0xf6, 0xff, 0xff,
        0xff, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0};  // minimized, shown; x -10, y
                                                                      // 32
    struct {
        const char* name;
        std::optional<Bytes> layout;
        bool windowRecord;
        std::uint16_t initialWindow;
        WindowPosition expected;
        bool moved;
    } cases[] = {
        {"nothing stored",
         std::nullopt,
         false,
         AtLastPosition,
         {PositionShow, 301, 201, 40, 50},
         false},
        {"pane and folded keypad",
         Bytes{3, 0, 0, 0},
         false,
         AtMousePointer,
         {PositionShow, 301 - 180, 201 + 60, 40, 50},
         false},
        {"at the pointer",
         std::nullopt,
         true,
         AtMousePointer,
         {PositionShow, 301, 201, 40, 50},
         false},
        {"at the stored position",
         Bytes{0xfc, 0xff, 0xff, 0xff},
         true,
         AtSavedPosition,
         {PositionMinimized, 301, 201, 32, -10},
         true},
    };
    for (const auto& c : cases) {
        profile.close();
        ASSERT_TRUE(profile.open(dir.file(std::string(c.name) + ".ini")));
        if (c.layout) store("LAYOUT", *c.layout);
        if (c.windowRecord) store("WINDOW", storedWindow);
        options.initialWindow = c.initialWindow;
        // A new window clears the calls recorded for the case before; otherwise its opened pane
        // and folded keypad would still count.
        window = FakeWindow{};

        loadLayout(window);
        EXPECT_EQ(window.applied, c.expected) << c.name;
        EXPECT_EQ(window.moved, c.moved) << c.name;
        // Only the values 1 and 2 of the layout matter: 0xfffffffc has every other bit set and
        // must neither open the pane nor fold the keypad. An absent layout compares unequal, so
        // both is false.
        bool both = c.layout == Bytes{3, 0, 0, 0};
        EXPECT_EQ(window.paneOpened, both) << c.name;
        EXPECT_EQ(window.keypadFolded, both) << c.name;
    }
}

// A negative pane width sets the value 2 and a negative keypad height the value 1, together 3. The
// position is written as nine 32-bit little-endian fields, so 300 becomes 0x2c 1 0 0 and -7
// becomes 0xf9 0xff 0xff 0xff.
TEST_F(ProfileRecords, LayoutSaveWritesTheSignsAndThePositionRecord) {
    options.initialWindow = AtLastPosition;
    window.pane = -60;
    window.keypad = -180;
    window.position = WindowPosition{0x0088, 300, 200, -7, 50, 3, 0x80000001, 0, 0};
    saveLayout(window);
    EXPECT_EQ(stored("LAYOUT"), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(stored("WINDOW"),
              (Bytes{0x88, 0, 0, 0, 0x2c, 1, 0, 0, 0xc8, 0, 0, 0, 0xf9, 0xff, 0xff, 0xff, 50, 0, 0,
                     0,    3, 0, 0, 0,    1, 0, 0, 0x80, 0, 0, 0, 0,    0,    0,    0,    0}));
}

TEST_F(ProfileRecords, AMinimizedWindowStoresWhereItWillBeRestored) {
    options.initialWindow = AtSavedPosition;
    // These coordinates must not reach the record: height, width, y and x are taken from
    // restoreRect() when the window is minimized.
    window.position = WindowPosition{PositionMinimized, 40, 40, 0, 0};
    saveLayout(window);
    options.initialWindow = AtLastPosition;
    // The new window is not minimized, so the flags and position applied to it can only come from
    // the record.
    window = FakeWindow{};
    loadLayout(window);
    EXPECT_EQ(window.applied, (WindowPosition{PositionMinimized, 301, 201, 12, 11}));
    Bytes w = *stored("WINDOW");
    // Joins the low two bytes of the height: 0x36 | 0x01 << 8 is 310.
    EXPECT_EQ(w[4] | w[5] << 8, 310);  // restored height and width
    EXPECT_EQ(w[8] | w[9] << 8, 210);
}

TEST_F(ProfileRecords, LayoutSaveWritesOnlyWhatTheSituationAllows) {
    options.initialWindow = AtMousePointer;
    saveLayout(window);
    EXPECT_EQ(stored("LAYOUT"), (Bytes{0, 0, 0, 0}));
    EXPECT_FALSE(stored("WINDOW"));

    options.initialWindow = AtLastPosition;
    window.position.reset();
    // The smallest negative width is enough to count as an open pane.
    window.pane = -1;
    saveLayout(window);
    EXPECT_EQ(stored("LAYOUT"), (Bytes{2, 0, 0, 0}));
    EXPECT_FALSE(stored("WINDOW"));

    // An abandoned start-up read no layout, so it must not replace the stored one.
    startingUp = true;
    // This window would store layout 0 and a WINDOW record, as its pane width is positive and its
    // position known, so the unchanged 2 proves that nothing was written.
    window = FakeWindow{};
    saveLayout(window);
    EXPECT_EQ(stored("LAYOUT"), (Bytes{2, 0, 0, 0}));
    EXPECT_FALSE(stored("WINDOW"));
}

TEST_F(ProfileRecords, TheAnswerIsAnIeeeDoubleLittleEndian) {
    lastAnswer = 2.5;
    saveAnswer();
    // 2.5 is 0x4004000000000000 as a double, so only the last two bytes are non-zero.
    EXPECT_EQ(stored("ANSWER"), (Bytes{0, 0, 0, 0, 0, 0, 0x04, 0x40}));
    lastAnswer = 0;
    loadAnswer();
    EXPECT_EQ(lastAnswer, 2.5);

    profile.close();
    ASSERT_TRUE(profile.open(dir.file("fresh.ini")));
    lastAnswer = 0;
    loadAnswer();
    EXPECT_EQ(lastAnswer, 0);
}

// Every record at every wrong size and with random contents: the loads run through, and
// what they leave is usable.
TEST_F(ProfileRecords, RecordsOfAnySizeAndContentLoadSafely) {
    // The fixed seed repeats the same contents in each run, so a failing round can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        resetProcessObjects();
        startingUp = false;
        // Four files are used in turn, so from the fifth round on records are written over those
        // of earlier rounds.
        ASSERT_TRUE(profile.open(dir.file("random" + std::to_string(round % 4) + ".ini")));
        for (const ProfileRecordInfo& info : ProfileRecordTable) {
            // Lengths run from 0 to 47, below and above the size of the records up to WINDOW's 36;
            // PLOT with 536 is only ever too short.
            Bytes bytes(random() % 48);
            for (auto& b : bytes) b = static_cast<unsigned char>(random());
            store(info.key, bytes);
        }
        window = FakeWindow{};
        // Random versions may be newer than the program's, so both answers to the question are
        // tried. The result is ignored, and the loads run after either.
        window.reply = round % 2 ? ReplyYes : ReplyNo;
        checkProfileVersion(window);
        loadOptions();
        loadMode();
        loadLayout(window);
        loadAnswer();
        EXPECT_GE(calcMode.precision, 1);
        EXPECT_LE(calcMode.precision, 17);
        EXPECT_LE(static_cast<int>(calcMode.displayMode), 5);
        EXPECT_TRUE(calcMode.base == 2 || calcMode.base == 8 || calcMode.base == 10 ||
                    calcMode.base == 16);
        EXPECT_TRUE(window.applied.has_value());
    }
}

TEST_F(ProfileRecords, AFileOfRandomBytesStartsWithTheDefaults) {
    std::mt19937 random(99);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    profile.close();
    // Written directly, since store() would produce a well-formed profile. The file is closed
    // first and opened again afterwards, so the noise is what gets parsed.
    writeFile(dir.file("noise.ini"), noise);
    ASSERT_TRUE(profile.open(dir.file("noise.ini")));
    EXPECT_TRUE(checkProfileVersion(window));
    loadOptions();
    EXPECT_EQ(loadMode(), 0);
    loadAnswer();
    EXPECT_EQ(options, Options{});
    EXPECT_EQ(calcMode.precision, 12);
    EXPECT_EQ(lastAnswer, 0);
    EXPECT_EQ(stored("VERSION"), (Bytes{0x08, 0x02, 0x01, 0x02}));  // and now a clean file
}

// The records a first run leaves: the version, an empty layout and the answer; options and
// mode appear only once the user saves them.
TEST_F(ProfileRecords, AFirstRunLeavesVersionLayoutAndAnswer) {
    ASSERT_TRUE(checkProfileVersion(window));
    loadOptions();
    loadMode();
    loadLayout(window);
    saveLayout(window);  // at exit, "At mouse pointer"
    lastAnswer = 1;
    saveAnswer();
    for (const ProfileRecordInfo& info : ProfileRecordTable) {
        // WINDOW is missing because the initial window is still the mouse pointer, and PLOT and
        // VIEW because nothing here saves them.
        bool expected = info.key == "VERSION" || info.key == "LAYOUT" || info.key == "ANSWER";
        EXPECT_EQ(stored(info.key).has_value(), expected) << info.key;
    }
}

// A home where no profile can be opened: every load keeps the defaults, every save is a
// silent no-op.
TEST_F(ProfileRecords, WithoutAProfileLoadsGiveDefaultsAndSavesDoNothing) {
    // A regular file used as a folder makes the open fail for every user, root included, which a
    // permission bit would not.
    writeFile(dir.file("plain"), "x");
    ASSERT_FALSE(profile.open(dir.file("plain/tallypad.ini")));
    EXPECT_TRUE(checkProfileVersion(window));
    loadOptions();
    EXPECT_EQ(loadMode(), 0);
    loadLayout(window);
    loadAnswer();
    EXPECT_EQ(options.standard, StandardPm);
    EXPECT_EQ(calcMode.precision, 12);
    EXPECT_EQ(lastAnswer, 0);
    // The window is still sized and shown without a profile, from its own 300 by 200 plus one.
    EXPECT_EQ(window.applied, (WindowPosition{PositionShow, 301, 201, 40, 50}));
    saveOptions();
    saveMode();
    saveLayout(window);
    saveAnswer();
    EXPECT_EQ(readFile(dir.file("plain")), "x");
}

}  // namespace
