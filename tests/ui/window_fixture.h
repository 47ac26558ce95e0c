#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/national_separator.h"
#include "app/process.h"
#include "functions/builtins.h"
#include "ui/calc_window.h"

// Watches for modal message boxes: one the test expects gets its reply; any other is closed
// and recorded, so that the test fails instead of hanging.
class ModalGuard {
  public:
    ModalGuard() {
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (expected_ == QMessageBox::NoButton) {
                unexpectedModal = box->windowTitle() + ": " + box->text();
                box->close();
                return;
            }
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenDetail = box->informativeText();
            box->button(expected_)->click();
            expected_ = QMessageBox::NoButton;
        });
        watch_.start(20);
    }
    void expect(QMessageBox::StandardButton reply) { expected_ = reply; }

    QString unexpectedModal;
    QString seenTitle;
    QString seenText;
    QString seenDetail;  // the informative text under the text

  private:
    QTimer watch_;
    QMessageBox::StandardButton expected_ = QMessageBox::NoButton;
};

// A calculator window, shown and active; by default over clean process-wide objects.
class WindowFixture : public ModalGuard {
  public:
    explicit WindowFixture(bool cleanStart = true) {
        if (!cleanStart) return;
        resetProcessObjects();
        options.standard = StandardAscii;
        setNationalDecimalSeparator(',');
        defineBuiltins(symbolTable, lastAnswer);
    }

    void open() {
        window = std::make_unique<CalcWindow>();
        QVERIFY(window->initialize());
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void close() { window.reset(); }

    QPushButton* button(int id) const { return window->button(id); }
    void click(int id) const { QTest::mouseClick(button(id), Qt::LeftButton); }
    // Keys go where a user's keys go: to the focus widget, through the keyboard filter.
    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : window.get();
    }
    // One character at a time, each to the widget that has the focus by then.
    void type(const QString& text) const {
        for (QChar c : text) QTest::keyClicks(keyTarget(), QString(c));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(keyTarget(), key, modifiers);
    }
    QString input() const { return window->inputLine()->text(); }
    QString result() const { return window->resultLine()->text(); }

    std::unique_ptr<CalcWindow> window;
};
