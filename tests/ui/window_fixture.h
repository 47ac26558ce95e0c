#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/national_separator.h"
#include "app/process.h"
#include "functions/builtins.h"
#include "ui/calc_window.h"

// A fresh calculator window over clean process-wide objects, shown and active. A modal box
// that a test did not ask for is closed and fails the test in cleanup() instead of hanging it.
class WindowFixture {
  public:
    WindowFixture() {
        resetProcessObjects();
        options.standard = StandardAscii;
        setNationalDecimalSeparator(',');
        defineBuiltins(symbolTable, lastAnswer);
        QObject::connect(&modalWatch_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != window.get()) {
                unexpectedModal = modal->windowTitle();
                modal->close();
            }
        });
        modalWatch_.start(20);
    }

    void open() {
        window = std::make_unique<CalcWindow>();
        QVERIFY(window->initialize());
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void close() {
        window.reset();
        modalWatch_.stop();
    }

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
    QString unexpectedModal;

  private:
    QTimer modalWatch_;
};
