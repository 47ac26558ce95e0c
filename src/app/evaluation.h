#pragma once

#include <string>
#include <string_view>

// One EXE: the text goes to the main evaluator; every statement value becomes the answer and
// enters the result history; the first failure ends the input. The window and the terminal
// calculator both evaluate through here, so they record and report alike.

class StatementSink {
  public:
    virtual ~StatementSink() = default;
    // After the value became the answer and entered the result history.
    virtual void showValue(double value, std::string_view text) = 0;
    // A statement failed with an engine error code.
    virtual void showError(const std::string& text, int position) = 0;
};

enum class EvaluationEnd { Completed, EngineError, MathError, FloatingPoint, Unexpected };

struct EvaluationOutcome {
    EvaluationEnd end = EvaluationEnd::Completed;
    std::string errorText;   // empty when completed
    int errorPosition = -1;  // engine errors only
};

// Math errors, floating-point exceptions and anything else thrown are caught here and come
// back as the outcome (not through the sink), as they leave the evaluation at once.
EvaluationOutcome evaluateInputText(std::string_view text, StatementSink& sink);
// The same for a text that stays alive and unchanged until this returns, with a NUL after its
// end: the main evaluator reads it in place, so that a long line of a script is held once.
EvaluationOutcome evaluateInputTextInPlace(std::string_view text, StatementSink& sink);
