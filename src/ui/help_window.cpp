#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>
#include <utility>

#include "ui/calc_template.h"
#include "ui/document_access.h"
#include "ui/help.h"
#include "ui/help_pages.h"
#include "ui/help_table.h"
#include "ui/placement.h"

namespace {

const QString HelpScheme = QStringLiteral("help");
const QString ContentsPath = QStringLiteral("contents");

QUrl panelUrl(int panel) {
    return QUrl(HelpScheme + u':' + QString::number(panel));
}

QString contentsTitle() {
    return QCoreApplication::translate("Help", "Help contents");
}

// The pages' texts are UTF-8, so their translations are looked up as they are.
QString helpText(const char* text) {
    return QCoreApplication::translate("Help", text);
}

QString contentsLink() {
    return QStringLiteral("<p><a href=\"help:contents\">%1</a></p>").arg(contentsTitle());
}

QString pageHtml(const HelpPage& page) {
    return QStringLiteral("<h2>%1</h2>%2%3")
        .arg(helpText(page.title), helpText(page.text), contentsLink());
}

QString contentsHtml() {
    QString html = QStringLiteral("<h2>%1</h2><ul>").arg(contentsTitle());
    for (const HelpPage& page : helpPages())
        html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                    .arg(panelUrl(page.panel).toString(), helpText(page.title));
    return html + QStringLiteral("</ul>");
}

// The pages come from the table, so the browser's own history, links and keyboard
// navigation work as they do for files.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() != HelpScheme) return QTextBrowser::loadResource(type, name);
        if (name.path() == ContentsPath) return contentsHtml();
        bool number = false;
        const int panel = name.path().toInt(&number);
        const HelpPage* page = number ? findHelpPage(panel) : nullptr;
        return page ? pageHtml(*page) : QString();
    }
};

// A main window, so that assistive tools meet a window and in it the page as a document.
class HelpWindow : public QMainWindow {
  public:
    explicit HelpWindow(QWidget* owner) : QMainWindow(owner) {
        setObjectName(QStringLiteral("helpWindow"));
        setWindowTitle(QCoreApplication::translate("Help", "TallyPad Help"));
        setAccessibleName(windowTitle());
        installDocumentAccess();
        browser_ = new HelpBrowser(this);
        browser_->setObjectName(QStringLiteral("helpText"));
        browser_->setAccessibleName(QCoreApplication::translate("Help", "Help text"));
        setCentralWidget(browser_);
        resize(560, 480);
    }

    void open(const QUrl& url) {
        browser_->setSource(url, QTextDocument::HtmlResource);
        browser_->setFocus();
        // A reader that is on the page reads the new one from its start.
        QAccessibleEvent loaded(browser_, QAccessible::DocumentLoadComplete);
        QAccessible::updateAccessibility(&loaded);
    }

    int panel() const {
        if (!isVisible()) return 0;
        return browser_->source().path().toInt();
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
            close();
        else
            QMainWindow::keyPressEvent(event);
    }

  private:
    HelpBrowser* browser_ = nullptr;
};

// The one help window. It belongs to the window that is modal now, if any, so that a modal
// dialog does not block it, else to the window asking; it goes when its owner goes.
QPointer<HelpWindow> theHelpWindow;

void openHelp(QWidget* context, const QUrl& url) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && context) owner = context->window();
    bool place = false;
    if (!theHelpWindow) {
        theHelpWindow = new HelpWindow(owner);
        place = true;
    } else if (theHelpWindow->parentWidget() != owner) {
        theHelpWindow->setParent(owner, theHelpWindow->windowFlags());
        place = true;
    }
    if (place && owner)
        placeNearOwner(*theHelpWindow, *owner, CenterHorizontally | CenterVertically);
    theHelpWindow->open(url);
    theHelpWindow->show();
    theHelpWindow->raise();
    theHelpWindow->activateWindow();
}

// Where F1 was pressed: the window to show the help over, and its panel (0: no help). An
// open menu asks for its highlighted item, or for the submenu itself when nothing in it is
// highlighted; otherwise the focused control asks.
std::pair<QWidget*, int> helpForFocus() {
    QWidget* window = QApplication::activeWindow();
    if (!window) return {nullptr, 0};
    if (const QVariant own = window->property(HelpPanelProperty); own.isValid())
        return {window, own.toInt()};
    bool named = false;
    const int windowId = window->objectName().toInt(&named);
    if (!named) return {window, 0};
    int item = 0;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QAction* action = menu->activeAction() ? menu->activeAction() : menu->menuAction();
        item = action->data().toInt();
    } else if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window) {
        item = focus->objectName().toInt();
    }
    // The keyboard filter hands the result line's keys to the input line.
    if (windowId == CalculatorWindowId && item == ResultLineId) item = InputLineId;
    return {window, helpPanelFor(windowId, item)};
}

class HelpKey : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !event->spontaneous()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier)) return false;
        // The platform window hands the key on to a widget; take it there.
        if (!watched->isWidgetType()) return false;
        auto [window, panel] = helpForFocus();
        if (!panel) return false;
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!popup->close()) break;
        showHelpPanel(window, panel);
        return true;
    }
};

QPointer<HelpKey> theHelpKey;

}  // namespace

void showHelpPanel(QWidget* context, int panelId) {
    if (!findHelpPage(panelId)) return;
    openHelp(context, panelUrl(panelId));
}

void showHelpContents(QWidget* context) {
    openHelp(context, QUrl(HelpScheme + u':' + ContentsPath));
}

void installHelpKey() {
    if (theHelpKey || !qApp) return;
    theHelpKey = new HelpKey(qApp);
    qApp->installEventFilter(theHelpKey);
}

QWidget* helpWindow() {
    return theHelpWindow;
}

int shownHelpPanel() {
    return theHelpWindow ? theHelpWindow->panel() : 0;
}
