#include "app/evaluation.h"

#include "app/answers.h"
#include "app/process.h"
#include "engine/error_codes.h"
#include "functions/math_error.h"

namespace {

// Restores the main evaluator's callback however the evaluation ends.
class CallbackScope {
  public:
    explicit CallbackScope(StatementCallback callback) { mainExpr.setOnStatement(callback); }
    ~CallbackScope() { mainExpr.setOnStatement({}); }
};

// The main evaluator reads a borrowed text only while it evaluates it.
class BorrowedTextScope {
  public:
    explicit BorrowedTextScope(std::string_view text) { mainExpr.borrowText(text); }
    ~BorrowedTextScope() { mainExpr.setText({}); }
};

// Evaluates the text the main evaluator holds.
EvaluationOutcome evaluateMainText(StatementSink& sink) {
    EvaluationOutcome outcome;
    auto statementDone = [&](double value) {
        // A floating-point signal ends the input at the statement it arrived in, as a trap
        // would: that statement and the ones after it are not recorded.
        takePendingFloatingPointException();
        if (int code = mainExpr.errorCode()) {
            outcome.end = EvaluationEnd::EngineError;
            outcome.errorText = errorText(code);
            outcome.errorPosition = mainExpr.errorPosition();
            sink.showError(outcome.errorText, outcome.errorPosition);
            return;
        }
        setAnswer(value);
        appendResult(value);
        NumberText text;
        resultText(value, text);
        sink.showValue(value, text.view());
    };
    CallbackScope scope(statementDone);
    try {
        mainExpr.evaluate();
        takePendingFloatingPointException();
    } catch (const FloatingPointException& e) {
        outcome = {EvaluationEnd::FloatingPoint, e.text()};
    } catch (const MathErr& e) {
        outcome = {EvaluationEnd::MathError, e.text()};
    } catch (...) {
        outcome = {EvaluationEnd::Unexpected, UnexpectedExceptionText};
    }
    return outcome;
}

}  // namespace

EvaluationOutcome evaluateInputText(std::string_view text, StatementSink& sink) {
    mainExpr.setText(text);
    return evaluateMainText(sink);
}

EvaluationOutcome evaluateInputTextInPlace(std::string_view text, StatementSink& sink) {
    BorrowedTextScope scope(text);
    return evaluateMainText(sink);
}
