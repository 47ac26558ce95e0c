// Mouse events go through the window system, which drops those of a blocked window.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include "support/window_test.h"
#include "symbols/declarations.h"
#include "ui/help.h"
#include "ui/help_pages.h"
#include "ui/menu_commands.h"

// F1 through real key events on the window, its menus and the dialogs, the help items of the
// window menu, and the pages themselves.
class HelpTest : public WindowTest {
    Q_OBJECT

  public:
    // The base class opens the window before each test here, so the tests use fixture->window at
    // once and call no open() themselves.
    HelpTest() : WindowTest(FixtureAtInit::Opened) {}

  private slots:
    void cleanup();

    void f1OnTheWindow_data();
    void f1OnTheWindow();
    void f1OnMenuItem_data();
    void f1OnMenuItem();
    void f1InDialogs_data();
    void f1InDialogs();
    void helpOverAModalDialogIsUsable();
    void missingPageShowsNothing();
    void helpItemsOfTheWindowMenu();
    void contentsAreUsableByKeyboard();
    void everyPanelHasAPageAndEveryLinkLeadsToOne();
    void screenReaderListsAndFollowsLinks();

  private:
    // Looks the browser up afresh on each call, since the help window may come and go within a
    // test. The result is null while there is no help window, so a caller dereferences it only
    // after a check that one is shown.
    QTextBrowser* browser() const {
        return helpWindow() ? helpWindow()->findChild<QTextBrowser*>() : nullptr;
    }
};

// The help window belongs to the calculator window and goes with it.
void HelpTest::cleanup() {
    // The base cleanup has to run first: it takes the calculator window away, and the check after
    // it then proves that the help window went too. In the other order a test that opened the help
    // would fail here.
    WindowTest::cleanup();
    QVERIFY(!helpWindow());
}

// Panel 2001 is expected as long as the input line has the focus, empty or not, and panel 1001
// once no widget has it.
void HelpTest::f1OnTheWindow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clearFocus");
    QTest::addColumn<int>("panel");
    QTest::newRow("input line") << "" << false << 2001;
    QTest::newRow("input line with text") << "2+" << false << 2001;
    // The result line passes its keys to the input line, and so does its help.
    QTest::newRow("result shown") << "2\n" << false << 2001;
    QTest::newRow("nothing focused") << "" << true << 1001;
}

void HelpTest::f1OnTheWindow() {
    QFETCH(QString, typed);
    QFETCH(bool, clearFocus);
    QFETCH(int, panel);
    // A line feed in the row stands for the Return key: "2\n" types 2 and evaluates it, which
    // brings up the result before F1 is pressed.
    for (QChar c : typed) {
        if (c == '\n')
            fixture->key(Qt::Key_Return);
        else
            fixture->type(c);
    }
    // The focus widget may be null, so it is tested before it is used.
    if (clearFocus && QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
    fixture->key(Qt::Key_F1);
    QCOMPARE(shownHelpPanel(), panel);
    QCOMPARE(helpWindow()->windowTitle(), QStringLiteral("TallyPad Help"));
    // The page's text has to begin with its own title, which shows that the browser holds the page
    // and that the panel number is not merely recorded.
    QVERIFY(browser()->toPlainText().startsWith(QString::fromUtf8(findHelpPage(panel)->title)));
    // F1 is the help key only: the input line keeps what it had.
    QCOMPARE(fixture->input(), typed.contains('\n') ? QStringLiteral("Ans") : typed);
}

// Item numbers and panel numbers are separate sets that overlap: item 2001 is "Save settings" and
// leads to panel 4019, while panel 2001 is the input line's page. A submenu's own entry can differ
// from what it holds: Base (2110) goes to 4011, but Binary (2111) inside it goes to 4014.
void HelpTest::f1OnMenuItem_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("panel");
    QTest::newRow("Normal") << 2101 << 4011;
    QTest::newRow("Sexagesimal") << 2105 << 4011;
    QTest::newRow("Base") << 2110 << 4011;
    QTest::newRow("Binary") << 2111 << 4014;
    QTest::newRow("Hexadecimal") << 2114 << 4014;
    QTest::newRow("Degrees") << 2115 << 4013;
    QTest::newRow("Grads") << 2117 << 4013;
    QTest::newRow("Precision submenu") << 2120 << 4012;
    QTest::newRow("Precision 1") << 2121 << 4012;
    QTest::newRow("Precision 15") << 2135 << 4012;
    QTest::newRow("Variables...") << 2141 << 3001;
    QTest::newRow("Functions...") << 2142 << 3001;
    QTest::newRow("Variables submenu") << 2200 << 3001;
    QTest::newRow("a variable") << 2201 << 3001;
    QTest::newRow("Functions submenu") << 2300 << 3001;
    QTest::newRow("a function") << 2301 << 3001;
    QTest::newRow("Cut") << 2401 << 1001;
    QTest::newRow("Save settings") << 2001 << 4019;
    QTest::newRow("Import symbols") << 2010 << 4020;
    QTest::newRow("Export symbols") << 2011 << 4020;
    QTest::newRow("Options") << 1400 << 4100;
    QTest::newRow("Introduction") << 2002 << 1001;
    QTest::newRow("Product information") << 1200 << 1001;
}

// Each item is highlighted in the menu that holds it, opened as a user opens it, and F1 goes
// to that menu.
void HelpTest::f1OnMenuItem() {
    QFETCH(int, item);
    QFETCH(int, panel);
    // The two declarations give the popup a variable and a function to list, which the rows for
    // items 2201 and 2301 look for.
    QVERIFY(declareVariable("r", "2"));
    QVERIFY(declareFunction("f(x)", "x+1"));
    // Owns the popup menus. The plain pointers in menus refer to them and to their submenus, so
    // this vector has to outlive the search and the key press.
    std::vector<std::unique_ptr<QMenu>> popups;
    std::vector<QMenu*> menus = {fixture->window->systemMenuBar()->findChild<QMenu*>("systemMenu")};
    for (int context : {0, 1}) {
        popups.push_back(fixture->window->popupMenu(context));
        menus.push_back(popups.back().get());
        // findChildren descends through all levels, so nested submenus are searched as well.
        for (QMenu* submenu : popups.back()->findChildren<QMenu*>()) menus.push_back(submenu);
    }
    QMenu* holder = nullptr;
    QAction* action = nullptr;
    // The first menu with the item wins, in the order system menu, popup 0 and its submenus, popup
    // 1 and its submenus. The holder is kept with the action because the item must be highlighted
    // in the very menu that shows it.
    for (QMenu* menu : menus) {
        for (QAction* candidate : menu->actions())
            if (candidate->data().toInt() == item) holder = menu, action = candidate;
        if (holder) break;
    }
    QVERIFY2(action, "no menu holds the item");
    // popup() returns at once, whereas exec() would block the test until the menu closed.
    holder->popup(fixture->window->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(holder));
    holder->setActiveAction(action);
    // A highlighted submenu opens, with nothing in it highlighted yet.
    QWidget* popup = QApplication::activePopupWidget();
    // The key goes to the popup on top, as a real key press would. For an item with a submenu,
    // such as 2120, this may be the opened submenu instead of the holder.
    QVERIFY(popup == holder || popup == action->menu());
    QTest::keyClick(popup, Qt::Key_F1);
    QCOMPARE(shownHelpPanel(), panel);
    // F1 must close the whole chain of menus, since a popup left open would keep grabbing the
    // input from the help window.
    QVERIFY(!QApplication::activePopupWidget());
}

// Panel 0 in a row means that F1 opens no help at all.
void HelpTest::f1InDialogs_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("panel");
    QTest::newRow("symbol editor") << "1100" << 3001;
    QTest::newRow("options") << "1400" << 4100;
    QTest::newRow("product information") << "1200" << 6001;
    QTest::newRow("a dialog without help") << "1300" << 0;
    QTest::newRow("an unnamed window") << "" << 0;
}

// The dialogs are found by their object names; any control in them asks for the dialog's
// panel.
void HelpTest::f1InDialogs() {
    QFETCH(QString, dialog);
    QFETCH(int, panel);
    QDialog box(fixture->window.get());
    box.setObjectName(dialog);
    auto* field = new QLineEdit(&box);
    box.show();
    box.activateWindow();
    // Activation comes back from the window system later, so the test waits for it before it sets
    // the focus.
    QTRY_VERIFY(box.isActiveWindow());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    QCOMPARE(shownHelpPanel(), panel);
    // shownHelpPanel() is 0 for the contents page too, so the number alone does not prove that no
    // help came up.
    if (!panel) QVERIFY(!helpWindow());
}

namespace {

// Whether a mouse press reached a widget; the window system drops those of a blocked window.
class PressWatch : public QObject {
  public:
    bool pressed = false;

  protected:
    // Returning false lets the press go on to the browser; the filter only takes note of it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) pressed = true;
        return false;
    }
};

}  // namespace

// A modal dialog blocks every window but its own; the help it asks for must not be one of
// them.
void HelpTest::helpOverAModalDialogIsUsable() {
    QDialog box(fixture->window.get());
    box.setObjectName("1400");
    auto* field = new QLineEdit(&box);
    // The results are gathered in variables and checked after exec(). A failing QVERIFY inside the
    // lambda would leave just the lambda, skip reject() and keep the dialog open for good.
    bool boxActive = false;
    int shown = 0;
    PressWatch watch;
    // exec() blocks, so the steps are queued beforehand and run in its event loop, while the
    // dialog really is modal.
    QTimer::singleShot(0, &box, [&] {
        boxActive = QTest::qWaitFor([&] { return box.isActiveWindow(); });
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        shown = shownHelpPanel();
        // Without a help window the click is skipped, pressed stays false, and the dialog is still
        // closed below.
        if (browser()) {
            // The filter sits on the viewport because a scroll area gets its mouse events there
            // and not on the outer widget.
            browser()->viewport()->installEventFilter(&watch);
            QTest::mouseClick(browser()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        box.reject();
    });
    box.exec();
    QVERIFY(boxActive);
    QCOMPARE(shown, 4100);
    QVERIFY2(watch.pressed, "the help window is blocked by the dialog");
}

// An unknown panel opens no window when there is none, and leaves an open one as it was: 4242
// after 4013 keeps the window, the panel number and the text.
void HelpTest::missingPageShowsNothing() {
    showHelpPanel(fixture->window.get(), 9999);
    QVERIFY(!helpWindow());
    showHelpPanel(fixture->window.get(), 4013);
    QWidget* shown = helpWindow();
    QVERIFY(shown && shown->isVisible());
    const QString page = browser()->toPlainText();
    showHelpPanel(fixture->window.get(), 4242);
    QCOMPARE(helpWindow(), shown);
    QCOMPARE(shownHelpPanel(), 4013);
    QCOMPARE(browser()->toPlainText(), page);
    // Another page reuses the one window.
    showHelpPanel(fixture->window.get(), 4014);
    QCOMPARE(helpWindow(), shown);
    QCOMPARE(shownHelpPanel(), 4014);
}

void HelpTest::helpItemsOfTheWindowMenu() {
    fixture->window->command(2002);
    QCOMPARE(shownHelpPanel(), 1001);
    // The window must be active before the next line, because focusWidget() can be null until
    // then.
    QTRY_VERIFY(helpWindow()->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape hides the window but does not delete it, so helpWindow() can still be dereferenced
    // here.
    QVERIFY(!helpWindow()->isVisible());

    fixture->window->command(2003);
    QVERIFY(helpWindow()->isVisible());
    // The contents page has no panel of its own and reports 0.
    QCOMPARE(shownHelpPanel(), 0);
    const QString html = browser()->toHtml();
    const QString text = browser()->toPlainText();
    for (const HelpPage& page : helpPages()) {
        QVERIFY2(text.contains(QString::fromUtf8(page.title)), page.title);
        // A link carries the panel number after "help:", so the page of panel 4013 has to appear
        // as href="help:4013".
        QVERIFY2(html.contains(QStringLiteral("href=\"help:%1\"").arg(page.panel)), page.title);
    }
}

// Tab reaches a link, Enter follows it, Alt+Left goes back.
void HelpTest::contentsAreUsableByKeyboard() {
    showHelpContents(fixture->window.get());
    QTRY_VERIFY(helpWindow()->isActiveWindow());
    // The browser has the focus as soon as the window opens; otherwise the Tab below would go
    // elsewhere.
    QCOMPARE(QApplication::focusWidget(), browser());
    QTest::keyClick(browser(), Qt::Key_Tab);
    QTest::keyClick(browser(), Qt::Key_Return);
    // The first Tab lands on the first link, and the contents list the pages in the order of
    // helpPages(), so Enter opens the front one.
    QCOMPARE(shownHelpPanel(), helpPages().front().panel);
    QTest::keyClick(browser(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(shownHelpPanel(), 0);
    QVERIFY(browser()->toPlainText().startsWith("Help contents"));
}

void HelpTest::everyPanelHasAPageAndEveryLinkLeadsToOne() {
    for (int panel :
         {1001, 2001, 3001, 3101, 3102, 4011, 4012, 4013, 4014, 4019, 4020, 4100, 6001}) {
        const HelpPage* page = findHelpPage(panel);
        // A page counts as present only if it is found and neither its title nor its text is
        // empty; the null test comes first because the others dereference the pointer.
        QVERIFY2(page && *page->title && *page->text, qPrintable(QString::number(panel)));
    }
    // A row whose helpPanel is 0 names no page and passes.
    for (const MenuRow& row : menuRows())
        QVERIFY2(!row.helpPanel || findHelpPage(row.helpPanel),
                 qPrintable(QString::number(row.id)));
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    for (const HelpPage& page : helpPages()) {
        for (const QRegularExpressionMatch& match : link.globalMatch(page.text)) {
            const QString target = match.captured(1);
            QVERIFY2(target.startsWith("help:"), qPrintable(target));
            // Cuts off the five characters of "help:": "help:4012" leaves "4012", which is looked
            // up as a number, while "contents" is accepted as it is.
            const QString name = target.mid(5);
            QVERIFY2(name == "contents" || findHelpPage(name.toInt()),
                     qPrintable(QString("%1 links to %2").arg(page.panel).arg(target)));
        }
    }
}

namespace {

// Searches depth first and returns the first match, which can be the start itself. A null start
// gives null, so a caller has to check the result.
QAccessibleInterface* findRole(QAccessibleInterface* face, QAccessible::Role role) {
    if (!face || face->role() == role) return face;
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface* found = findRole(face->child(i), role)) return found;
    return nullptr;
}

// Returns the names in child order, or a list with one entry that tells what is wrong. The callers
// compare the list with the names they expect, so the reason shows up in the failure message.
QStringList linkNames(QAccessibleInterface* document) {
    QStringList names;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* link = document->child(i);
        if (link->role() != QAccessible::Link)
            return {"not a link: " + link->text(QAccessible::Name)};
        // Going from a link to its parent and back must give the same index, or a screen reader
        // would lose its place.
        if (link->parent() != document || document->indexOfChild(link) != i) return {"lost"};
        const QPoint centre = link->rect().center();
        if (link->rect().isEmpty()) return {"nowhere: " + link->text(QAccessible::Name)};
        // A link scrolled out of view is not under the pointer.
        if (document->rect().contains(centre) && document->childAt(centre.x(), centre.y()) != link)
            return {"not found where it shows: " + link->text(QAccessible::Name)};
        names << link->text(QAccessible::Name);
    }
    return names;
}

}  // namespace

// What a screen reader meets: a window titled for the help, in it a document whose text it
// reads and whose links it lists, focuses and follows; a new page brings its own links.
void HelpTest::screenReaderListsAndFollowsLinks() {
    showHelpContents(fixture->window.get());
    QTRY_VERIFY(helpWindow()->isActiveWindow());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(helpWindow());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "TallyPad Help");
    QCOMPARE(helpWindow()->windowTitle(), "TallyPad Help");
    QAccessibleInterface* document = findRole(window, QAccessible::Document);
    QVERIFY(document);
    QVERIFY(document->textInterface());
    // "Help contents" has 13 characters, and the end offset 13 is exclusive.
    QVERIFY(document->textInterface()->text(0, 13) == "Help contents");

    QStringList titles;
    // The order matters as well: link i of the contents belongs to helpPages()[i], which the
    // choice of child 1 below relies on.
    for (const HelpPage& page : helpPages()) titles << QString::fromUtf8(page.title);
    QCOMPARE(linkNames(document), titles);

    // The second page is taken because the first could be reached without the focus action having
    // any effect.
    const HelpPage& second = helpPages()[1];
    QAccessibleInterface* link = document->child(1);
    link->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(link->state().focused);
    QTest::keyClick(browser(), Qt::Key_Return);
    QCOMPARE(shownHelpPanel(), second.panel);
    // The same document interface is read after the page has changed, so it must follow the
    // browser's content and not keep the old text.
    QVERIFY(document->textInterface()->text(0, 100).startsWith(QString::fromUtf8(second.title)));
    QVERIFY(linkNames(document).endsWith("Help contents"));

    // The last link of a page leads back to the contents. It is pressed through the accessibility
    // action alone, without a key.
    document->child(document->childCount() - 1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(shownHelpPanel(), 0);
    QCOMPARE(linkNames(document), titles);
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
