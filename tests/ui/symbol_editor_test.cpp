/*
 * Drives the variables editor and the functions editor through a real window and checks their
 * fields, lists, buttons, messages and side effects. A table row or test body hands a list of step
 * strings to runEditor, which queues a callback, issues the menu command and lets the callback
 * work the dialog while it is open. The callback fills an EditorState, and the optional inspect
 * hook can look at the live dialog before it closes. Afterwards renderRecord reads the profile's
 * file afresh and submenuNames rebuilds the popup menu, so results are checked outside the dialog
 * too. Each test opens the fixture's window first and declares its symbols after that.
 */
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QTextDocument>
#include <QtTest>
#include <cstring>
#include <functional>

#include "base/messages.h"
#include "format/number_conventions.h"
#include "storage/profile.h"
#include "support/window_test.h"
#include "symbols/declarations.h"
#include "symbols/stored_symbols.h"
#include "ui/cp850_text.h"
#include "ui/help.h"
#include "ui/help_pages.h"
#include "ui/popup_menu.h"

// The two symbol editors opened from the window's menu commands and driven by keys and
// clicks; afterwards the fields, the buttons, the message shown, the profile's records and
// the popup menu's submenus tell what happened.

namespace {

constexpr int VariablesCommand = 2141;
constexpr int FunctionsCommand = 2142;

// What the editor showed when its steps were done.
struct EditorState {
    // Stays false when no modal dialog named 1100 was active as the queued callback ran; the other
    // members then hold only their defaults.
    bool opened = false;
    QString title;
    QString declaration;
    QString definition;
    bool updateEnabled = false;
    bool deleteEnabled = false;
    bool open = false;  // still open after the steps
    // Both lists are read before the first step, so they show what the editor opened with.
    QStringList declarationItems;
    QStringList definitionItems;
};

// Controls carry their numeric id as object name: 1101 is the declaration field and 1103 the
// definition field in both editors. The result is null when the dialog has no such combo box.
QComboBox* field(QDialog& editor, int id) {
    return editor.findChild<QComboBox*>(QString::number(id));
}

QPushButton* pushButton(QDialog& editor, int id) {
    return editor.findChild<QPushButton*>(QString::number(id));
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

// Writes a dot as decimal separator whatever the display convention, so a variable shown as 2,5 in
// the editor is expected as 2.5 in the record. Fifteen significant digits keep binary rounding
// noise out of the expected texts.
QString valueText(double value) {
    return QString::number(value, 'g', 15);
}

// A record as "entry entry ...": name=value or declaration=definition; "(none)" when the
// editor wrote nothing.
QString renderRecord(std::string_view key) {
    // A separate Profile reads from the path, so the check sees what reached the file and not what
    // the editor's own profile object holds.
    Profile reader;
    if (!reader.openForReading(profile.path())) return "(unreadable)";
    auto size = reader.querySize(ProfileApplication, key);
    // A missing record gives "(none)", while a record that exists with no entries gives an empty
    // string. Tests rely on the difference to tell "never written" from "written with nothing
    // left".
    if (!size) return "(none)";
    std::string bytes(*size, '\0');
    std::size_t got = bytes.size();
    reader.queryData(ProfileApplication, key, bytes.data(), got);
    QStringList entries;
    // Entries follow each other without a count. A variable is its name, a NUL and the eight raw
    // bytes of a double; a function is two NUL-terminated strings. For x and rate, x ends at
    // offset 2, its value at 10, and the next name starts there.
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::string first = bytes.c_str() + pos;
        pos += first.size() + 1;
        QString second;
        if (key == VariablesKey) {
            double value = 0;
            // A record cut off inside a value must not be read past its end.
            if (pos + 8 > bytes.size()) return "(damaged)";
            // The value starts right behind a name of any length, so it may be unaligned and has
            // to be copied out rather than read through a double pointer.
            std::memcpy(&value, bytes.data() + pos, 8);
            second = valueText(value);
            pos += 8;
        } else {
            std::string definition = bytes.c_str() + pos;
            pos += definition.size() + 1;
            second = fromCp850(definition);
        }
        entries << fromCp850(first) + "=" + second;
    }
    return entries.join(' ');
}

// Asks the window for its input line menu anew, so the names reflect the symbols as they are after
// the editor ran. They come in menu order, joined by blanks.
QString submenuNames(const CalcWindow& window, int submenu) {
    auto menu = window.popupMenu(InputLineContext);
    auto* sub = menu->findChild<QMenu*>(QString::number(submenu));
    if (!sub) return "(no submenu)";
    QStringList names;
    for (QAction* action : sub->actions()) names << action->text();
    return names.join(' ');
}

}  // namespace

class SymbolEditorTest : public WindowTest {
    Q_OBJECT

  public:
    // The tests call fixture->open() themselves, which lets one set options before the window
    // exists.
    SymbolEditorTest() : WindowTest(FixtureAtInit::Made) {}

  private slots:
    // Qt Test calls init and cleanup around each test function and, for table tests, around each
    // row, so no row sees another's profile file.
    void init();
    void cleanup();

    // A slot ending in _data supplies the rows for the slot of the same name without the ending;
    // renaming one without the other leaves the test without its rows.
    void variablesEditor_data();
    void variablesEditor();
    void functionsEditor_data();
    void functionsEditor();
    void listsAreFilledAndSorted_data();
    void listsAreFilledAndSorted();
    void fullListsAreReported_data();
    void fullListsAreReported();
    void deletingPiLastsTheRun();
    void anotherWindowsSymbolsWithoutRoomAreNamed();
    void definitionsInTheDisplayConvention();
    void templateControlsAndPlacement();
    void keyboardReachesEveryControl();
    void helpShowsEachEditorsPage_data();
    void helpShowsEachEditorsPage();
    void helpTellsTheKeysAsTheyAre_data();
    void helpTellsTheKeysAsTheyAre();

  private:
    // These helpers are kept out of the slots section because Qt Test would run a private slot
    // without parameters as a test of its own.
    void declare(const QStringList& symbols);
    EditorState runEditor(int command, const QStringList& steps, int expectedMessage = 0);
    void step(QDialog& editor, const QString& step);
    void typeInto(QComboBox* box, const QString& text);
    void choose(QComboBox* box, const QString& text);
    void runTableRow(int command, const QString& key, int submenu);
    void checkRun(int command, const QStringList& steps, int message, const QString& key,
                  const QString& stored, int submenu, const QString& menu);

    // Called only when the steps left the editor open, and after the EditorState has been filled.
    std::function<void(QDialog&)> inspect;  // runs on the open editor before it is closed
    // Text of the box shown during the last runEditor call, empty when there was none.
    QString seenMessage;
};

void SymbolEditorTest::init() {
    // A new directory means the profile starts without a file from an earlier row, which is why an
    // editor that changed nothing is expected to leave "(none)".
    home = std::make_unique<TempDir>();
    WindowTest::init();
    QVERIFY(profile.open(home->file("tallypad.ini")));
    // An inspect function left over from a finished test would hold references to that test's
    // local variables.
    inspect = nullptr;
}

void SymbolEditorTest::cleanup() {
    // The base class cleans up while the profile is still open; the profile is closed last.
    WindowTest::cleanup();
    profile.close();
}

// "v:name=definition" declares a variable, "f:declaration=definition" a function.
void SymbolEditorTest::declare(const QStringList& symbols) {
    for (const QString& symbol : symbols) {
        // Splits at the first '=' behind the two-character prefix. For "v:x=2,5" the '=' is at 3,
        // which gives the declaration "x" and the definition "2,5".
        const qsizetype equals = symbol.indexOf('=');
        const std::string declaration = toCp850(symbol.mid(2, equals - 2));
        const std::string definition = toCp850(symbol.mid(equals + 1));
        const bool declared = symbol.startsWith("v:") ? declareVariable(declaration, definition)
                                                      : declareFunction(declaration, definition);
        // A failure is recorded here but returns only from this helper; the calling test goes on.
        QVERIFY2(declared, qPrintable(symbol));
    }
}

// Clicks into the field, clears it as a user would and types the text key by key.
void SymbolEditorTest::typeInto(QComboBox* box, const QString& text) {
    // The click gives the field the focus that the following keys need. Going through keys instead
    // of setting the text makes the editor react to each intermediate text, as it does for a user.
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    if (!box->currentText().isEmpty()) {
        fixture->key(Qt::Key_A, Qt::ControlModifier);
        fixture->key(Qt::Key_Backspace);
    }
    fixture->type(text);
}

// Opens the list from the keyboard, moves to the item and takes it with Enter.
void SymbolEditorTest::choose(QComboBox* box, const QString& text) {
    const int row = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(row >= 0, qPrintable("no item " + text));
    // The popup is worked by keys because choosing an item by hand and setting the current index
    // from code are different events for a combo box; only the first counts as the user's choice.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    // This only moves the highlight in the open list; the Return that follows takes the item.
    view->setCurrentIndex(box->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Waits for the list to close, so that the next step's keys and clicks reach the dialog and
    // not the popup.
    QTRY_VERIFY(!view->isVisible());
}

// "decl=TEXT" / "def=TEXT" type into a field, "decl<TEXT" / "def<TEXT" choose a list item,
// "paste:decl=TEXT" / "paste:def=TEXT" paste into a field, "update", "delete", "cancel" click
// a button, "key:SEQUENCE" presses keys, "type:TEXT" types on where the focus is.
void SymbolEditorTest::step(QDialog& editor, const QString& step) {
    // Any name other than "decl" means the definition field.
    auto fieldOf = [&](const QString& name) { return field(editor, name == "decl" ? 1101 : 1103); };
    // Only the first mark separates the field from its text, so the text itself may hold further
    // '=' or '<' characters. Steps without one, such as "update", give -1.
    const qsizetype mark = step.indexOf(QRegularExpression("[=<]"));
    // The prefixed forms are tested before the plain ones because a paste step also contains '='.
    // In "paste:decl=y" the mark is at 10, so four characters from position 6 name the field.
    if (step.startsWith("paste:")) {
        QComboBox* box = fieldOf(step.mid(6, mark - 6));
        // Nothing is cleared before pasting, unlike in typeInto; the text goes in at the cursor.
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QGuiApplication::clipboard()->setText(step.mid(mark + 1));
        fixture->key(Qt::Key_V, Qt::ControlModifier);
    } else if (step.startsWith("type:")) {
        fixture->type(step.mid(5));
    } else if (step.startsWith("key:")) {
        // Keys go to the focused widget so that Tab, Backspace and Return act where a user's
        // would; the dialog itself is the fallback when nothing has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &editor;
        QTest::keySequence(target, QKeySequence(step.mid(4)));
        QTest::qWait(200);  // an accelerator clicks its button 100 ms later
    } else if (mark > 0 && step[mark] == '=') {
        typeInto(fieldOf(step.left(mark)), step.mid(mark + 1));
    } else if (mark > 0) {
        choose(fieldOf(step.left(mark)), step.mid(mark + 1));
    } else {
        // Id 2 is Cancel, and every word without a mark or prefix other than "update" and "delete"
        // ends up there, a misspelled one included.
        const int id = step == "update" ? 1104 : step == "delete" ? 1105 : 2;
        QTest::mouseClick(pushButton(editor, id), Qt::LeftButton);
    }
}

// Runs the command's editor through the steps. An expected message gets its OK; any other
// box fails the test (the fixture's guard), and the editor is closed however the steps end.
EditorState SymbolEditorTest::runEditor(int command, const QStringList& steps,
                                        int expectedMessage) {
    EditorState state;
    // Both texts are cleared so that a message from an earlier run in the same test cannot be
    // taken for this one's.
    seenMessage.clear();
    fixture->seenText.clear();
    // Has to be set before the command, since the box comes up while the command is still running.
    // The number only matters as zero or not here; the callers compare the text.
    if (expectedMessage) fixture->expect(QMessageBox::Ok);
    // The command does not return until the modal dialog closes, so the work is queued first and
    // runs inside the dialog's own event loop. Capturing by reference is possible because that
    // happens before runEditor returns.
    QTimer::singleShot(0, this, [&] {
        auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Leaves opened false, which the callers check, when another dialog or none is in front.
        if (!editor || editor->objectName() != "1100") return;
        // A failed check returns early; the editor must still close, or the run would hang.
        const std::unique_ptr<QDialog, void (*)(QDialog*)> closer(editor, [](QDialog* open) {
            // The pointer serves as a scope guard and does not delete the dialog. After an update,
            // a delete or a cancel the dialog is already hidden and is left as it closed.
            if (open->isVisible()) open->reject();
        });
        state.opened = true;
        state.title = editor->windowTitle();
        state.declarationItems = items(field(*editor, 1101));
        state.definitionItems = items(field(*editor, 1103));
        editor->activateWindow();
        // Key steps need an active window, and activation may take a few turns of the event loop.
        QTRY_COMPARE(QApplication::activeWindow(), editor);
        for (const QString& s : steps) {
            // Steps after one that closed the editor are dropped, not sent to the window behind
            // it.
            if (!editor->isVisible()) break;
            step(*editor, s);
        }
        // A closed dialog is only hidden at this point, so its fields and buttons can still be
        // read. That is why table rows give contents and button states even where the editor is
        // expected to be closed.
        state.open = editor->isVisible();
        state.declaration = field(*editor, 1101)->currentText();
        state.definition = field(*editor, 1103)->currentText();
        state.updateEnabled = pushButton(*editor, 1104)->isEnabled();
        state.deleteEnabled = pushButton(*editor, 1105)->isEnabled();
        if (inspect && editor->isVisible()) inspect(*editor);
    });
    fixture->window->command(command);
    // Withdraws the OK answer, so that it does not carry over to a box that comes up later.
    fixture->expect(QMessageBox::NoButton);
    seenMessage = fixture->seenText;
    return state;
}

// Declared before each row of both editors' tables (the stored records stay unwritten
// until an editor changes something).
const QStringList StartSymbols = {"v:x=2,5", "v:rate=3", "f:f(x;y)=x*y", "f:g(x;y)=x*2"};

// Both editors' tables: the steps, then the fields, the buttons' states, whether the dialog
// is still open, the message shown, the kind's stored record and its submenu afterwards.
static void addEditorColumns() {
    // The names and types must agree with the QFETCH calls in runTableRow and checkRun, and each
    // row must give its values in this order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("menu");
}

void SymbolEditorTest::variablesEditor_data() {
    addEditorColumns();

    // The start symbols are declared in memory only, so a row that leaves the record alone finds
    // none.
    const QString untouched = "(none)";
    const QString startMenu = "x rate";
    // Finding x fills in the definition and turns on both buttons: Update needs text in both
    // fields, Delete a name that can be deleted.
    QTest::newRow("a variable's name shows its value")
        << QStringList{"decl=x"} << "x"
        << "2,5" << true << true << true << 0 << untouched << startMenu;
    // The value is shown to twelve significant digits here, not with the fifteen that valueText
    // uses.
    QTest::newRow("pi shows in the display mode with the display separator")
        << QStringList{"decl=pi"} << "pi"
        << "3,14159265359" << true << true << true << 0 << untouched << startMenu;
    // Typing x first puts 2,5 into the definition, so the row shows that the old value is removed
    // and does not merely stay absent.
    QTest::newRow("a built-in empties the definition")
        << QStringList{"decl=x", "decl=sin"} << "sin"
        << "" << false << false << true << 0 << untouched << startMenu;
    QTest::newRow("the name is looked up untrimmed")
        << QStringList{"decl= x"} << " x"
        << "" << false << false << true << 0 << untouched << startMenu;
    QTest::newRow("a definition alone leaves Update off")
        << QStringList{"def=5"} << ""
        << "5" << false << false << true << 0 << untouched << startMenu;
    QTest::newRow("a list item fills both fields")
        << QStringList{"decl<rate"} << "rate"
        << "3" << true << true << true << 0 << untouched << startMenu;
    // 2*3+0,5 is evaluated to 6.5 on update and the value is stored, not the expression. The
    // record holds the whole list, so the start symbols appear in it for the first time. Delete is
    // off since y did not exist when its name was typed.
    QTest::newRow("a new variable is declared, stored and offered")
        << QStringList{"decl=y", "def=2*3+0,5", "update"} << "y"
        << "2*3+0,5" << true << false << false << 0 << "x=2.5 rate=3 y=6.5"
        << "x rate y";
    // The order in the record and in the menu shows the slot: x stays in front of rate.
    QTest::newRow("redefining keeps the slot")
        << QStringList{"decl=x", "def=7", "update"} << "x"
        << "7" << true << true << false << 0 << "x=7 rate=3" << startMenu;
    QTest::newRow("Alt+U updates") << QStringList{"decl=y", "def=4", "key:Alt+U"} << "y"
                                   << "4" << true << false << false << 0 << "x=2.5 rate=3 y=4"
                                   << "x rate y";
    // Update is on for any two non-empty fields; the name is checked only on the click. A refusal
    // shows the message, keeps the editor open and writes nothing.
    QTest::newRow("a name starting with a digit is refused")
        << QStringList{"decl=2x", "def=1", "update"} << "2x"
        << "1" << true << false << true << int(SymbolNotUpdated) << untouched << startMenu;
    QTest::newRow("a math error in the definition is refused")
        << QStringList{"decl=z", "def=sqrt(0-1)", "update"} << "z"
        << "sqrt(0-1)" << true << false << true << int(SymbolNotUpdated) << untouched << startMenu;
    // An engine error never hands the variable a stand-in value, new or existing.
    QTest::newRow("an engine error in the definition is refused")
        << QStringList{"decl=z", "def=1+", "update"} << "z"
        << "1+" << true << false << true << int(SymbolNotUpdated) << untouched << startMenu;
    QTest::newRow("an engine error keeps an existing value")
        << QStringList{"decl=x", "def=0,33333333333333331", "update"} << "x"
        << "0,33333333333333331" << true << true << true << int(SymbolNotUpdated) << untouched
        << startMenu;
    // The declaration ends at the line break, so z is lost. In the definition the tab turns into a
    // blank, which gives "4 +1" and the value 5.
    QTest::newRow("a pasted line break ends the text, a tab is a blank")
        << QStringList{"paste:decl=y\r\nz", "paste:def=4\t+1\n", "update"} << "y"
        << "4 +1" << true << false << false << 0 << "x=2.5 rate=3 y=5"
        << "x rate y";
    QTest::newRow("Delete removes the variable") << QStringList{"decl=rate", "delete"} << "rate"
                                                 << "3" << true << true << false << 0 << "x=2.5"
                                                 << "x";
    QTest::newRow("Alt+D deletes") << QStringList{"decl=x", "key:Alt+D"} << "x"
                                   << "2,5" << true << true << false << 0 << "rate=3"
                                   << "rate";
    QTest::newRow("Cancel changes nothing")
        << QStringList{"decl=y", "def=5", "cancel"} << "y"
        << "5" << true << false << false << 0 << untouched << startMenu;
    // Cancel is the default button, so Enter after typing a definition throws it away.
    QTest::newRow("Enter presses the default Cancel")
        << QStringList{"decl=y", "def=5", "key:Return"} << "y"
        << "5" << true << false << false << 0 << untouched << startMenu;
    QTest::newRow("Escape closes") << QStringList{"decl=y", "def=5", "key:Escape"} << "y"
                                   << "5" << true << false << false << 0 << untouched << startMenu;
    // Forty and thirty-two characters are typed, one more than each field takes; the last of each
    // is ignored.
    QTest::newRow("the fields stop at 39 and 31 characters")
        << QStringList{"decl=" + QString(40, 'a'), "def=" + QString(32, '1')} << QString(39, 'a')
        << QString(31, '1') << true << false << true << 0 << untouched << startMenu;
}

void SymbolEditorTest::checkRun(int command, const QStringList& steps, int message,
                                const QString& key, const QString& stored, int submenu,
                                const QString& menu) {
    // The remaining columns are fetched by runTableRow, so this works only inside a test whose
    // table has the editor columns.
    QFETCH(QString, declaration);
    QFETCH(QString, definition);
    QFETCH(bool, update);
    QFETCH(bool, remove);
    QFETCH(bool, open);
    EditorState state = runEditor(command, steps, message);
    // Checked first, since the defaults of a state that was never filled could match a row that
    // expects empty fields and disabled buttons.
    QVERIFY(state.opened);
    QCOMPARE(state.declaration, declaration);
    QCOMPARE(state.definition, definition);
    QCOMPARE(state.updateEnabled, update);
    QCOMPARE(state.deleteEnabled, remove);
    QCOMPARE(state.open, open);
    // Without an expected message the text seen must be empty.
    QCOMPARE(seenMessage, message ? fromCp850(findMessage(message)->text) : QString());
    QCOMPARE(renderRecord(key.toStdString()), stored);
    QCOMPARE(submenuNames(*fixture->window, submenu), menu);
    // The full marks must not stay set once the editor is done, or a later declaration could be
    // taken for a failed one.
    QVERIFY(!variableList.full && !functionList.full);
}

// One row of either editor's table, from the start symbols.
void SymbolEditorTest::runTableRow(int command, const QString& key, int submenu) {
    QFETCH(QStringList, steps);
    QFETCH(int, message);
    QFETCH(QString, stored);
    QFETCH(QString, menu);
    // The window is opened before the symbols are declared, as a user would add them to a running
    // window.
    fixture->open();
    declare(StartSymbols);
    checkRun(command, steps, message, key, stored, submenu, menu);
}

void SymbolEditorTest::variablesEditor() {
    // 2200 is the object name of the submenu that lists the variables.
    runTableRow(VariablesCommand, QString::fromLatin1(VariablesKey), 2200);
}

void SymbolEditorTest::functionsEditor_data() {
    addEditorColumns();

    const QString untouched = "(none)";
    const QString startMenu = "f g";
    // Bodies are kept with placeholders: # for the first parameter, #1 for the second. The stored
    // body of f therefore reads as a*b under the names a and b.
    QTest::newRow("the body under the typed parameter names")
        << QStringList{"decl=f(a;b)"} << "f(a;b)"
        << "a*b" << true << true << true << 0 << untouched << startMenu;
    // Three Backspaces turn f(a;b) into f(a, and the typed parenthesis completes f(a). One name is
    // too few for a body that uses two, but f still exists, so Delete stays on.
    QTest::newRow("too few parameters empty the definition")
        << QStringList{"decl=f(a;b)", "key:Backspace", "key:Backspace", "key:Backspace", "type:)"}
        << "f(a)"
        << "" << false << true << true << 0 << untouched << startMenu;
    QTest::newRow("a missing parameter after ';' empties the definition")
        << QStringList{"decl=f(a;"} << "f(a;"
        << "" << false << true << true << 0 << untouched << startMenu;
    // g is declared with two parameters, but its body x*2 uses one. Two typed names do not match
    // that count and the definition stays empty; the next row gives one name and gets t*2.
    QTest::newRow("the argument count comes from the body, not the declaration")
        << QStringList{"decl=g(x;y)"} << "g(x;y)"
        << "" << false << true << true << 0 << untouched << startMenu;
    QTest::newRow("one parameter for a body with one")
        << QStringList{"decl=g(t)"} << "g(t)"
        << "t*2" << true << true << true << 0 << untouched << startMenu;
    QTest::newRow("another name leaves the definition alone")
        << QStringList{"def=1+2", "decl=sin(x)"} << "sin(x)"
        << "1+2" << true << false << true << 0 << untouched << startMenu;
    // The list shows internal bodies. For #*#1 the name u replaces #, and the second placeholder
    // has no name to take, so a question mark stands in its place.
    QTest::newRow("a chosen body is taken over under the typed names")
        << QStringList{"decl=h(u)", "def<#*#1"} << "h(u)"
        << "u*?" << true << false << true << 0 << untouched << startMenu;
    QTest::newRow("a chosen body under enough names")
        << QStringList{"decl=h(p;q)", "def<#*#1"} << "h(p;q)"
        << "p*q" << true << false << true << 0 << untouched << startMenu;
    QTest::newRow("a chosen body without parameters to take it is dropped")
        << QStringList{"decl=h", "def<#*#1"} << "h"
        << "" << false << false << true << 0 << untouched << startMenu;
    // The typed text equals g's body in the list. Leaving the field must not turn it into a chosen
    // item, which would replace its placeholder or drop it.
    QTest::newRow("a typed body equal to an item is not a choice")
        << QStringList{"def=#*2", "key:Tab"} << ""
        << "#*2" << false << false << true << 0 << untouched << startMenu;
    QTest::newRow("a list item fills both fields")
        << QStringList{"decl<f(x;y)"} << "f(x;y)"
        << "x*y" << true << true << true << 0 << untouched << startMenu;
    // The typed '*' is stored as the internal multiplication sign, a middle dot, and the parameter
    // t as #. Names that are no parameters, like pi, stay as they are.
    QTest::newRow("a new function is declared, stored and offered")
        << QStringList{"decl=h(t)", "def=2*pi+t", "update"} << "h(t)"
        << "2*pi+t" << true << false << false << 0
        << "f(x;y)=#\u00b7#1 g(x;y)=#\u00b72 h(t)=2\u00b7pi+#"
        << "f g h";
    // The leading line break is skipped and the next one ends the text, so "=t" is lost. The
    // escape character between 2*t and +1 disappears without leaving a blank.
    QTest::newRow("a pasted line break ends the text, controls are dropped")
        << QStringList{"paste:decl=\nh(t)\n=t", "paste:def=2*t" + QString(QChar(0x1b)) + "+1\r\n",
                       "update"}
        << "h(t)"
        << "2*t+1" << true << false << false << 0
        << "f(x;y)=#\u00b7#1 g(x;y)=#\u00b72 h(t)=2\u00b7#+1"
        << "f g h";
    // In b-a the second parameter comes first, hence #1-#. The declaration is stored as typed,
    // including the blank after the semicolon.
    QTest::newRow("redeclaring keeps the slot and the new text")
        << QStringList{"decl=f(a; b)", "def=b-a", "update"} << "f(a; b)"
        << "b-a" << true << true << false << 0 << "f(a; b)=#1-# g(x;y)=#\u00b72" << startMenu;
    QTest::newRow("a declaration without parameters is refused")
        << QStringList{"decl=k", "def=1", "update"} << "k"
        << "1" << true << false << true << int(SymbolNotUpdated) << untouched << startMenu;
    QTest::newRow("empty parentheses are refused")
        << QStringList{"decl=k()", "def=1", "update"} << "k()"
        << "1" << true << false << true << int(SymbolNotUpdated) << untouched << startMenu;
    QTest::newRow("Delete removes the function")
        << QStringList{"decl=f(x;y)", "delete"} << "f(x;y)"
        << "x*y" << true << true << false << 0 << "g(x;y)=#\u00b72"
        << "g";
    // A bare name matches no parameter list, so the definition is empty and Update is off, yet
    // Delete is on.
    QTest::newRow("Delete needs only the name")
        << QStringList{"decl=g", "delete"} << "g"
        << "" << false << true << false << 0 << "f(x;y)=#\u00b7#1"
        << "f";
    QTest::newRow("Cancel changes nothing")
        << QStringList{"decl=h(t)", "def=t", "cancel"} << "h(t)"
        << "t" << true << false << false << 0 << untouched << startMenu;
    // The declaration has 132 characters typed, "k(" and 130 letters; 127 fit, which leaves 125
    // letters behind the parenthesis.
    QTest::newRow("the fields stop at 127 and 511 characters")
        << QStringList{"decl=k(" + QString(130, 'a'), "def=" + QString(512, '1')}
        << "k(" + QString(125, 'a') << QString(511, '1') << true << false << true << 0 << untouched
        << startMenu;
}

void SymbolEditorTest::functionsEditor() {
    // 2300 is the object name of the submenu that lists the functions.
    runTableRow(FunctionsCommand, QString::fromLatin1(FunctionsKey), 2300);
}

void SymbolEditorTest::listsAreFilledAndSorted_data() {
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("declarations");
    QTest::addColumn<QStringList>("definitions");

    // The two lists are sorted independently, so equal positions do not belong together: a_ is
    // second among the names while its 0,5 is first among the values.
    QTest::newRow("variables by name, values by their text")
        << QStringList{"v:b=30", "v:A=1", "v:c=2", "v:a_=0,5"} << VariablesCommand
        << "User-defined variables" << QStringList{"A", "a_", "b", "c"}
        << QStringList{"0,5", "1", "2", "30"};
    // Bodies sort by their characters: '+' comes before '-', and both before the digit in #1. The
    // blanks in "r (u; v)" are kept as declared.
    QTest::newRow("functions as declared, bodies in internal form")
        << QStringList{"f:q(x)=x+1", "f:p(a;b)=a-b", "f:r (u; v)=v"} << FunctionsCommand
        << "User-defined functions" << QStringList{"p(a;b)", "q(x)", "r (u; v)"}
        << QStringList{"#+1", "#-#1", "#1"};
    // s keeps its place in the list of variables although the name now means a function, so it is
    // offered as a declaration but only t contributes a value.
    QTest::newRow("a name the function took has no value to show")
        << QStringList{"v:s=4", "v:t=5", "f:s(x)=x"} << VariablesCommand << "User-defined variables"
        << QStringList{"s", "t"} << QStringList{"5"};
    QTest::newRow("a name the variable took has no body to show")
        << QStringList{"f:s(x)=x", "f:t(x)=-x", "v:s=4"} << FunctionsCommand
        << "User-defined functions" << QStringList{"s(x)", "t(x)"} << QStringList{"-#"};
    QTest::newRow("nothing declared") << QStringList{} << VariablesCommand
                                      << "User-defined variables" << QStringList{} << QStringList{};
}

void SymbolEditorTest::listsAreFilledAndSorted() {
    QFETCH(QStringList, symbols);
    QFETCH(int, command);
    QFETCH(QString, title);
    QFETCH(QStringList, declarations);
    QFETCH(QStringList, definitions);
    fixture->open();
    declare(symbols);
    EditorState state = runEditor(command, {});
    QVERIFY(state.opened);
    QCOMPARE(state.title, title);
    // Runs without steps, so whatever is in the lists and fields comes from opening the editor
    // alone.
    QCOMPARE(state.declarationItems, declarations);
    QCOMPARE(state.definitionItems, definitions);
    // Both fields start empty, both buttons off.
    QCOMPARE(state.declaration, QString());
    QCOMPARE(state.definition, QString());
    QVERIFY(!state.updateEnabled && !state.deleteEnabled);
}

void SymbolEditorTest::fullListsAreReported_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("entries");  // in the stored record afterwards; 0: none written

    // With all slots taken a new name is refused and nothing is written, while a name that already
    // has a slot, such as v63, is redefined and the full record of 64 entries is stored.
    QTest::newRow("a 65th variable")
        << VariablesCommand << "extra" << int(VariableSpaceExhausted) << 0;
    QTest::newRow("a known variable") << VariablesCommand << "v63" << 0 << 64;
    QTest::newRow("a 65th function")
        << FunctionsCommand << "extra(x)" << int(FunctionSpaceExhausted) << 0;
    QTest::newRow("a known function") << FunctionsCommand << "f63(y)" << 0 << 64;
}

void SymbolEditorTest::fullListsAreReported() {
    QFETCH(int, command);
    QFETCH(QString, declaration);
    QFETCH(int, message);
    QFETCH(int, entries);
    fixture->open();
    // Fills both lists to the last slot. Each number replaces both markers: for 7 the symbols are
    // v7=7 and f7(x)=x+7.
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i)
        declare({QString("v:v%1=%1").arg(i), QString("f:f%1(x)=x+%1").arg(i)});
    EditorState state = runEditor(command, {"decl=" + declaration, "def=1", "update"}, message);
    QCOMPARE(seenMessage, message ? fromCp850(findMessage(message)->text) : QString());
    QCOMPARE(state.open, message != 0);
    QVERIFY(!variableList.full && !functionList.full);
    const std::string_view key = command == VariablesCommand ? VariablesKey : FunctionsKey;
    const QString record = renderRecord(key);
    // Counting by blanks works because none of the declarations and bodies used here contains one.
    // Rows that expect no record are checked by the next line instead.
    QCOMPARE(entries ? int(record.split(' ').size()) : 0, entries);
    if (!entries) QCOMPARE(record, "(none)");
}

// Delete takes any meaning of the name out of the table, a constant's too.
void SymbolEditorTest::deletingPiLastsTheRun() {
    fixture->open();
    runEditor(VariablesCommand, {"decl=pi", "delete"});
    QVERIFY(!symbolTable.find("pi"));
    // Empty and not "(none)": the deletion caused the record to be written although there are no
    // user variables to put into it.
    QCOMPARE(renderRecord(VariablesKey), "");
    // A second editor shows that pi stays unknown after the first has closed.
    EditorState again = runEditor(VariablesCommand, {"decl=pi"});
    QCOMPARE(again.definition, QString());
    QVERIFY(!again.deleteEnabled);
}

// Another window has stored 40 variables since this one opened with 40 of its own: the
// 41st here leaves 17 of the other's out of the record, and the window names them, once.
void SymbolEditorTest::anotherWindowsSymbolsWithoutRoomAreNamed() {
    fixture->open();
    QStringList own;
    for (int i = 0; i < 40; ++i) own << "v:a" + QString::number(i) + "=1";
    declare(own);
    {
        // Builds the record in the layout that renderRecord reads: name, NUL and eight zero bytes,
        // which are the double 0.
        std::string others;
        for (int i = 0; i < 40; ++i) {
            others += "b" + std::to_string(i) + '\0';
            others += std::string(8, '\0');
        }
        // The block ends this second profile object before the editor runs, so the record is
        // already in place when the editor stores its own.
        Profile otherWindow;
        QVERIFY(otherWindow.open(profile.path()));
        QVERIFY(
            otherWindow.writeData(ProfileApplication, VariablesKey, others.data(), others.size()));
    }
    // The 1 is no message number; any value other than zero makes runEditor answer the box with
    // OK.
    runEditor(VariablesCommand, {"decl=y", "def=1", "update"}, 1);
    QStringList unkept;
    // Of 64 slots this window's 41 variables leave 23, which b0 to b22 take. The 17 from b23 to
    // b39 find no room.
    for (int i = 23; i < 40; ++i) unkept << "b" + QString::number(i);
    QVERIFY2(seenMessage.contains(": " + unkept.join(", ") + "."), qPrintable(seenMessage));
    QVERIFY(seenMessage.contains(QString::fromStdString(profile.path())));
    QVERIFY(renderRecord(VariablesKey).endsWith(" b22=0"));
    // The other window's variables are merged into the record only; this window's own list does
    // not grow by them.
    QCOMPARE(variableList.count(), 41);

    // The same names are not told again.
    runEditor(VariablesCommand, {"decl=y", "def=2", "update"});
    QCOMPARE(seenMessage, QString());
}

// Under PM signs the bodies show the display's multiplication sign and are stored with the
// internal one; a value shows the display decimal separator.
void SymbolEditorTest::definitionsInTheDisplayConvention() {
    // Set before the window opens and before the display signs are read below.
    options.standard = StandardPm;
    fixture->open();
    const QString times = fromCp850(displaySigns.times);
    // If the display sign were '*' too, the comparisons below could not tell a converted sign from
    // an unconverted one.
    QVERIFY(times != "*");
    declare({"f:f(x;y)=x" + times + "y", "f:g(x;y)=x" + times + "2"});
    EditorState state = runEditor(FunctionsCommand, {"decl=f(a;b)"});
    QCOMPARE(state.definitionItems, QStringList({"#" + times + "#1", "#" + times + "2"}));
    QCOMPARE(state.definition, "a" + times + "b");

    // The '*' key types the standard's sign, as it does in the input line.
    runEditor(FunctionsCommand, {"decl=h(t)", "def=3*t", "update"});
    // The symbol table holds the internal sign, so the expected text is built by converting the
    // display's sign instead of writing either one out.
    QCOMPARE(fromCp850(symbolTable.find("h")->definition),
             fromCp850("3" + toInternalConvention(toCp850(times)) + "#"));
}

void SymbolEditorTest::templateControlsAndPlacement() {
    fixture->open();
    fixture->window->move(100, 80);
    QRect editorFrame;
    // Taken before the editor opens; the editor's own frame can be read only while it is open,
    // inside inspect.
    QRect ownerFrame = fixture->window->frameGeometry();
    QStringList names;
    QStringList buttons;
    QStringList groups;
    // Collects into local variables and leaves most comparisons to the end, because a failing
    // check in here returns from this function only.
    inspect = [&](QDialog& editor) {
        editorFrame = editor.frameGeometry();
        for (const char* id : {"1101", "1103", "1104", "1105", "2"}) {
            auto* control = editor.findChild<QWidget*>(id);
            // A missing control leaves a marker in the list, so the comparison names its id
            // instead of crashing on a null pointer.
            names << (control ? control->accessibleName() : QString("(missing %1)").arg(id));
        }
        for (auto* button : editor.findChildren<QPushButton*>())
            buttons << button->accessibleName();
        for (auto* group : editor.findChildren<QGroupBox*>()) groups << group->title();
        auto* declaration = field(editor, 1101);
        auto* definition = field(editor, 1103);
        // The limits belong to the variables editor; the functions editor takes 127 and 511
        // characters in the same two fields.
        QCOMPARE(declaration->lineEdit()->maxLength(), 39);
        QCOMPARE(definition->lineEdit()->maxLength(), 31);
        QVERIFY(pushButton(editor, 2)->isDefault());
        // The fields lie inside their group boxes, one above the other, above the buttons.
        QVERIFY(declaration->parentWidget() != definition->parentWidget());
        // The fields have different parents, so their own positions are not comparable until both
        // are mapped to the dialog.
        QVERIFY(declaration->mapTo(&editor, QPoint()).y() <
                definition->mapTo(&editor, QPoint()).y());
        QVERIFY(definition->mapTo(&editor, QPoint(0, definition->height())).y() <
                pushButton(editor, 1104)->y());
    };
    EditorState state = runEditor(VariablesCommand, {});
    QVERIFY(state.opened);
    QCOMPARE(names, QStringList({"Declaration", "Definition", "Update", "Delete", "Cancel"}));
    QCOMPARE(buttons, QStringList({"Update", "Delete", "Cancel", "Help"}));
    // The ampersands make Alt+E and Alt+F the accelerators of the two groups.
    QCOMPARE(groups, QStringList({"D&eclaration", "De&finition"}));
    // Centred over the window in both directions (it fits on the screen).
    QVERIFY(qAbs(editorFrame.center().x() - ownerFrame.center().x()) <= 1);
    QVERIFY(qAbs(editorFrame.center().y() - ownerFrame.center().y()) <= 1);
}

// Tab reaches the two fields and Cancel only; the accelerators reach the rest.
void SymbolEditorTest::keyboardReachesEveryControl() {
    fixture->open();
    QStringList chain;
    QString afterAccelerator;
    inspect = [&](QDialog& editor) {
        // Four rounds for three stops: the last one records that Tab has wrapped round to the
        // first field.
        for (int i = 0; i < 4; ++i) {
            // The focus may be on an unnamed inner widget such as a combo box's line edit, so the
            // search climbs to the nearest ancestor that has an object name.
            QWidget* focus = QApplication::focusWidget();
            while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
            chain << (focus ? focus->objectName() : "(none)");
            fixture->key(Qt::Key_Tab);
        }
        fixture->key(Qt::Key_F, Qt::AltModifier);
        QWidget* focus = QApplication::focusWidget();
        while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
        afterAccelerator = focus ? focus->objectName() : "(none)";
        Q_UNUSED(editor);
    };
    runEditor(FunctionsCommand, {});
    QCOMPARE(chain, QStringList({"1101", "1103", "2", "1101"}));
    QCOMPARE(afterAccelerator, "1103");
}

void SymbolEditorTest::helpShowsEachEditorsPage_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("panel");
    QTest::newRow("variables") << VariablesCommand << 3101;
    QTest::newRow("functions") << FunctionsCommand << 3102;
}

// Both editors share one template, but each answers a help request with its own page.
void SymbolEditorTest::helpShowsEachEditorsPage() {
    QFETCH(int, command);
    QFETCH(int, panel);
    fixture->open();
    // Zero is no help page of either row, so the comparison also fails if the inspect function
    // never ran.
    int byKey = 0;
    int byButton = 0;
    inspect = [&](QDialog& editor) {
        fixture->key(Qt::Key_F1);
        byKey = shownHelpPanel();
        // Closing the window in between makes the second reading depend on the button and not on
        // the page F1 left open.
        if (QWidget* help = helpWindow()) help->close();
        for (QPushButton* button : editor.findChildren<QPushButton*>())
            if (button->accessibleName() == "Help") button->click();
        byButton = shownHelpPanel();
        if (QWidget* help = helpWindow()) help->close();
    };
    runEditor(command, {});
    QCOMPARE(byKey, panel);
    QCOMPARE(byButton, panel);
}

void SymbolEditorTest::helpTellsTheKeysAsTheyAre_data() {
    // Takes over the same rows, so both tests must keep using the columns command and panel.
    helpShowsEachEditorsPage_data();
}

// The keys as the open editor answers them, written as its page says them: the Tab stops by
// their names, each accelerator with its button, and what Enter presses.
void SymbolEditorTest::helpTellsTheKeysAsTheyAre() {
    QFETCH(int, command);
    QFETCH(int, panel);
    fixture->open();
    QStringList claims;
    inspect = [&](QDialog& editor) {
        QStringList stops;
        // Starts from the control that has the focus when the editor opens and records one name
        // before each Tab.
        for (int i = 0; i < 3; ++i) {
            stops << QApplication::focusWidget()->accessibleName();
            fixture->key(Qt::Key_Tab);
        }
        claims << "Tab moves between " + stops.mid(0, 2).join(", ") + " and " + stops[2] + ";";
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            // The letter behind the ampersand is the accelerator: a button marked at its U gives
            // "Alt+U Update". Buttons without a mark contribute no such claim.
            const qsizetype mark = button->text().indexOf('&');
            if (mark >= 0)
                claims << QStringLiteral("Alt+%1 %2")
                              .arg(button->text()[mark + 1].toUpper(), button->accessibleName());
            if (button->isDefault())
                claims << "Enter presses " + button->accessibleName() + ", the default button";
        }
    };
    runEditor(command, {});
    QTextDocument page;
    page.setHtml(QString::fromUtf8(findHelpPage(panel)->text));
    // The page's HTML is reduced to plain text with every run of white space made one blank, so
    // line breaks in the page do not split a phrase that is searched for.
    const QString text = page.toPlainText().simplified();
    // One sentence on Tab, three accelerators and the default button. Without this count an empty
    // list would pass the loop below.
    QCOMPARE(claims.size(), 5);
    for (const QString& claim : claims) QVERIFY2(text.contains(claim), qPrintable(claim));
}

// Supplies a main function with a QApplication, which the widgets need. The .moc file is included
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(SymbolEditorTest)
#include "symbol_editor_test.moc"
