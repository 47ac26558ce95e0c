/*
 * Gives a QTextBrowser an accessible interface that reads as a text document with one child for
 * each link. The installed factory makes a DocumentAccess for a browser; whenever it is asked
 * about its children, it scans the document again through documentLinks and replaces its
 * LinkAccess children if the links differ from those it holds. Both classes work in document
 * positions, which selectionOf turns into a cursor and characterRectOf into screen coordinates.
 * The browser's text cursor is the shared state: selecting exactly a link's range is what makes
 * that link focused.
 */
#include "ui/document_access.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <vector>

namespace {

// A run of anchor text with one target, by document positions [start, end).
struct DocumentLink {
    int start = 0;
    int end = 0;
    QString href;
    QString text;

    // Compares the positions as well as target and text, so a link that only moved counts as a
    // different one and links() makes new children.
    bool operator==(const DocumentLink&) const = default;
};

// Fragments of one anchor that lie side by side (split by a change of format) are one link.
std::vector<DocumentLink> documentLinks(const QTextDocument& document) {
    std::vector<DocumentLink> links;
    // Blocks and the fragments in them are visited in document order, so the links come out sorted
    // by position, and that becomes the order of the children.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // An anchor without a target only marks a place to jump to and is no link.
            if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
            // A link whose second half is bold arrives as two fragments, say [10, 14) and [14,
            // 18), and is joined to [10, 18). A paragraph end takes a position of its own, so an
            // anchor that runs over two paragraphs stays two links.
            if (!links.empty() && links.back().href == format.anchorHref() &&
                links.back().end == fragment.position()) {
                links.back().end += fragment.length();
                links.back().text += fragment.text();
            } else {
                links.push_back({fragment.position(), fragment.position() + fragment.length(),
                                 format.anchorHref(), fragment.text()});
            }
        }
    return links;
}

// The anchor is put at start and the caret at end. Equal positions give a bare caret without a
// selection, which is how setCursorPosition uses it. A QTextCursor does not move to a position
// outside the document, so callers pass clamped positions or those of a link.
QTextCursor selectionOf(const QTextBrowser& browser, int start, int end) {
    QTextCursor cursor(browser.document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

// The screen rectangle of the character at a document position.
QRect characterRectOf(const QTextBrowser& browser, int position) {
    // The caret's rectangle supplies the left edge, the top and the height; the width comes from
    // measuring the character that follows.
    QTextCursor cursor(browser.document());
    cursor.setPosition(position);
    QRect rect = browser.cursorRect(cursor);
    // The step over the character has to come before charFormat, which tells the format of the
    // character in front of the cursor. Without it the width would be measured in the font of the
    // character before.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QFontMetrics metrics(cursor.charFormat().font());
    // At the end of the document there is nothing to step over and the text is empty; the width of
    // 1 keeps the rectangle from being empty.
    rect.setWidth(std::max(1, metrics.horizontalAdvance(cursor.selectedText())));
    // cursorRect counts from the viewport's corner and moves with scrolling, whereas accessibility
    // clients expect screen coordinates.
    return rect.translated(browser.viewport()->mapToGlobal(QPoint(0, 0)));
}

// One link as an accessible child without a QObject behind it. Because object() is null, Qt can't
// find or release it through an object, so DocumentAccess registers it by id and deletes it. The
// link's data is a copy taken at the scan, while rect() and state() ask the browser anew at each
// call.
class LinkAccess : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    LinkAccess(QTextBrowser* browser, QAccessibleInterface* document, DocumentLink link)
        : browser_(browser), document_(document), link_(std::move(link)) {}

    const DocumentLink& link() const { return link_; }

    // The guarded pointer turns null when the browser is destroyed, so a client that still holds
    // this interface sees it become invalid.
    bool isValid() const override { return browser_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return document_->window(); }
    QAccessibleInterface* parent() const override { return document_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Link; }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return link_.text;
        if (kind == QAccessible::Value) return link_.href;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The rectangle is the union of those of its characters. A link wrapped over two lines
    // therefore gets one box around both lines, which can also take in neighbouring text.
    QRect rect() const override {
        if (!browser_) return {};
        QRect rect;
        for (int position = link_.start; position < link_.end; ++position)
            rect |= characterRectOf(*browser_, position);
        return rect;
    }

    // Focused as the browser's own Tab focuses a link: by selecting it.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.linked = true;
        if (browser_) {
            const QTextCursor cursor = browser_->textCursor();
            // The selection has to match the link's range exactly; a selection that only overlaps
            // it, or a browser without the keyboard focus, does not count.
            state.focused = browser_->hasFocus() && cursor.selectionStart() == link_.start &&
                            cursor.selectionEnd() == link_.end;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the action part lies at another address than the
        // object, and the caller gets only a void pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override {
        if (!browser_) return;
        if (name == pressAction()) {
            // The target is resolved against the page being shown, so a relative target stays
            // within its location, while one with its own scheme is used as it is.
            browser_->setSource(browser_->source().resolved(QUrl(link_.href)));
        } else if (name == setFocusAction()) {
            // Selecting the link's range is what makes state() report it as focused once the
            // browser has the keyboard.
            browser_->setTextCursor(selectionOf(*browser_, link_.start, link_.end));
            browser_->setFocus(Qt::OtherFocusReason);
        }
    }

  private:
    // Guarded because the browser may be destroyed while a client still holds this interface; the
    // methods that use it test it first.
    QPointer<QTextBrowser> browser_;
    QAccessibleInterface* document_;  // owns this face
    DocumentLink link_;
};

// The links are found again at every question, so a new page brings new children; a
// child's id stays while its link does.
class DocumentAccess : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DocumentAccess(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document) {}
    // The link interfaces are registered by id and point back at this object, so they have to go
    // before it does.
    ~DocumentAccess() override { dropLinks(); }

    int childCount() const override { return int(links().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& all = links();
        return index >= 0 && index < int(all.size()) ? QAccessible::accessibleInterface(all[index])
                                                     : nullptr;
    }
    // Looks the child up by the address of its interface; one that was replaced since the last
    // scan is no longer in the list and gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& all = links();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (QAccessible::accessibleInterface(all[i]) == child) return int(i);
        return -1;
    }
    // The point is in screen coordinates, as link->rect() is. Where the boxes of two wrapped links
    // overlap, the one earlier in the document wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessible::Id id : links())
            if (QAccessibleInterface* link = QAccessible::accessibleInterface(id);
                link->rect().contains(x, y))
                return link;
        return nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the text interface is added here; requests for the others go on to the widget's own
        // implementation.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface, over the document's positions (one character each, paragraph
    // ends included).
    void selection(int index, int* start, int* end) const override {
        // A text cursor holds a single selection, so only index 0 can have one; another index, or
        // no selection, gives 0 and 0.
        const QTextCursor cursor = browser()->textCursor();
        *start = index == 0 && cursor.hasSelection() ? cursor.selectionStart() : 0;
        *end = index == 0 && cursor.hasSelection() ? cursor.selectionEnd() : 0;
    }
    // The bool becomes the count: 0 or 1.
    int selectionCount() const override { return browser()->textCursor().hasSelection(); }
    // There is room for one selection only, so adding one replaces the present one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        // Clearing the selection leaves the caret where it was.
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        // Both ends come from the client and are clamped to the text before they reach the cursor.
        // The caret lands at the end.
        browser()->setTextCursor(selectionOf(*browser(), clamp(start), clamp(end)));
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        const int at = clamp(position);
        browser()->setTextCursor(selectionOf(*browser(), at, at));
    }
    // Document positions serve directly as string indexes, because the plain text has one newline
    // for each paragraph end.
    QString text(int start, int end) const override {
        return browser()->document()->toPlainText().mid(start, end - start);
    }
    using QAccessibleWidget::text;
    // The plain text leaves out the document's closing paragraph end, so its size is also the last
    // position where the caret can stand.
    int characterCount() const override { return int(browser()->document()->toPlainText().size()); }
    QRect characterRect(int offset) const override {
        return characterRectOf(*browser(), clamp(offset));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        // cursorForPosition gives the nearest position for points beyond the text too, so a point
        // outside the visible area is turned away first.
        if (!browser()->viewport()->rect().contains(local)) return -1;
        return browser()->cursorForPosition(local).position();
    }
    // Scrolling works through the selection: the passage becomes selected, replacing what the user
    // had selected, and the view follows the caret at its end.
    void scrollToSubstring(int start, int end) override {
        setSelection(0, start, end);
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    // The cast holds because the constructor takes nothing but a QTextBrowser.
    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }
    // In a text of 120 characters, 500 becomes 120 and -3 becomes 0.
    int clamp(int position) const { return std::clamp(position, 0, characterCount()); }

    // Brings the children up to date and returns their ids in document order. The links found now
    // are compared with those the registered children hold; if the lists are equal, the same ids
    // are returned, so a client can keep using them. With a single difference all the children are
    // replaced, not just the one that changed, and ids or interfaces obtained before must not be
    // used any more.
    const std::vector<QAccessible::Id>& links() const {
        std::vector<DocumentLink> now = documentLinks(*browser()->document());
        std::vector<DocumentLink> known;
        for (QAccessible::Id id : ids_)
            known.push_back(static_cast<LinkAccess*>(QAccessible::accessibleInterface(id))->link());
        if (now != known) {
            dropLinks();
            // The questions come through const methods, but a child's parent() has to hand out a
            // pointer that is not const.
            auto* self = const_cast<DocumentAccess*>(this);
            for (DocumentLink& link : now)
                ids_.push_back(QAccessible::registerAccessibleInterface(
                    new LinkAccess(browser(), self, std::move(link))));
        }
        return ids_;
    }

    void dropLinks() const {
        // Deleting by id both takes the interface out of Qt's registry and destroys the object.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    // Holds only ids of LinkAccess objects, which links() relies on for its cast. It is mutable
    // because const questions refresh it.
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* documentAccessFactory(const QString& className, QObject* object) {
    // Qt offers objects of many classes to the factory; nullptr leaves them to the other factories
    // and to Qt's own interfaces.
    if (className != QLatin1String("QTextBrowser")) return nullptr;
    auto* browser = qobject_cast<QTextBrowser*>(object);
    return browser ? new DocumentAccess(browser) : nullptr;
}

}  // namespace

void installDocumentAccess() {
    QAccessible::installFactory(documentAccessFactory);
}
