#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <cmath>

#include "app/answers.h"
#include "app/process.h"
#include "storage/input_history.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"

// The evaluation has made the value the answer and recorded it; the window shows it and
// leaves "Ans" in the input line, so that an operator key continues from it.
void CalcWindow::showValue(double, std::string_view text) {
    answerPending_ = true;
    showResult(fromCp850(text));
    inputLine_->setText(QStringLiteral("Ans"));
    noMoreResults_ = false;
}

void CalcWindow::showError(const std::string& text, int) {
    showErrorText(fromCp850(text));
}

// The whole formatted text is shown, even past the line's nominal 31 characters: a cut
// number would be a wrong number.
void CalcWindow::showResult(const QString& text) {
    resultLine_->setText(text);
    showValueColours(resultLine_);
    showResultLine();
    if (options.copyResultToClipboard) copyToClipboard(text);
    answerPending_ = false;
}

void CalcWindow::redisplayAnswer() {
    showResult(fromCp850(resultText(lastAnswer)));
}

void CalcWindow::showNoMoreResults() {
    noMoreResults_ = true;
    setAnswer(std::nan(""));
    answerPending_ = true;
    resultLine_->setText(QStringLiteral("<No More Results>"));
}

// From either end the walk passes "<No More Results>" once and then wraps around.
void CalcWindow::stepResults(int id) {
    const bool older = id == OlderKey;
    if (resultCursor.valid()) {
        if (older)
            resultCursor.previous();
        else
            resultCursor.next();
    }
    if (!resultCursor.valid() && noMoreResults_) {
        if (older)
            resultCursor.last();
        else
            resultCursor.first();
    }
    if (resultCursor.valid()) {
        noMoreResults_ = false;
        setAnswer(resultCursor.current());
        answerPending_ = true;
    } else {
        showNoMoreResults();
    }
}

void CalcWindow::deleteResult() {
    if (resultCursor.valid()) {
        resultCursor.remove();
        if (resultCursor.valid()) {
            setAnswer(resultCursor.current());
            answerPending_ = true;
        }
    }
    if (!resultCursor.valid()) showNoMoreResults();
}

void CalcWindow::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text.left(InputLineLimit));
}
