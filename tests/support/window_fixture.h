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
    ModalGuard();
    void expect(QMessageBox::StandardButton reply) { expected_ = reply; }
    // The unexpected-box check: fails the test function when a box came that it did not expect.
    void checkNoUnexpectedBox() const;

    QString seenTitle;
    QString seenText;
    QString seenDetail;  // the informative text under the text

  private:
    QString unexpected_;  // the title and text of the box that came unexpected
    QTimer watch_;
    QMessageBox::StandardButton expected_ = QMessageBox::NoButton;
};

// A calculator window, shown and active; by default over clean process-wide objects.
class WindowFixture : public ModalGuard {
  public:
    explicit WindowFixture(bool cleanStart = true);

    void open();
    void close() { window.reset(); }

    QPushButton* button(int id) const { return window->button(id); }
    void click(int id) const;
    // Keys go where a user's keys go: to the focus widget, through the keyboard filter.
    QWidget* keyTarget() const;
    // One character at a time, each to the widget that has the focus by then.
    void type(const QString& text) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    QString input() const { return window->inputLine()->text(); }
    QString result() const { return window->resultLine()->text(); }

    std::unique_ptr<CalcWindow> window;
};
