/*
 * Drives a calculator window through simulated clicks and keys while a timer deals with the
 * message boxes it raises. The timer fires inside a modal box's own event loop, so a box is
 * handled even while the test is blocked in the call that raised it. Call open() before any input,
 * as it creates the window.
 */
#include "support/window_fixture.h"

ModalGuard::ModalGuard() {
    QObject::connect(&watch_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (expected_ == QMessageBox::NoButton) {
            unexpected_ = box->windowTitle() + ": " + box->text();
            box->close();
            return;
        }
        // The texts are copied before the click, which ends the box and may destroy it.
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenDetail = box->informativeText();
        box->button(expected_)->click();
        // One expect() covers one box; a later box without a new call is unexpected.
        expected_ = QMessageBox::NoButton;
    });
    watch_.start(20);
}

void ModalGuard::checkNoUnexpectedBox() const {
    QVERIFY2(unexpected_.isEmpty(), qPrintable("unexpected message box: " + unexpected_));
}

WindowFixture::WindowFixture(bool cleanStart) {
    if (!cleanStart) return;
    resetProcessObjects();
    options.standard = StandardAscii;
    setNationalDecimalSeparator(',');
    defineBuiltins(symbolTable, lastAnswer);
}

void WindowFixture::open() {
    window = std::make_unique<CalcWindow>();
    QVERIFY(window->initialize());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowFixture::click(int id) const {
    QTest::mouseClick(button(id), Qt::LeftButton);
}

QWidget* WindowFixture::keyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window.get();
}

void WindowFixture::type(const QString& text) const {
    for (QChar c : text) QTest::keyClicks(keyTarget(), QString(c));
}

void WindowFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(keyTarget(), key, modifiers);
}
