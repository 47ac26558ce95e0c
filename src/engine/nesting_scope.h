#pragma once

#include "engine/math_expr.h"
#include "engine/stack_floor.h"

// Holds one nesting level open for as long as a grammar level or a call runs, also when a
// math error unwinds it. The depth is shared by a top-level evaluator and every body it runs,
// so recursion through user functions counts against the same bound as parentheses do.
class MathExpr::NestingScope {
  public:
    NestingScope(Budget& budget, int weight) : budget_(budget), weight_(weight) {
        budget_.depth += weight_;
    }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    ~NestingScope() { budget_.depth -= weight_; }

    [[gnu::always_inline]] bool tooDeep() const {
        return budget_.depth > MaxNestingDepth || stackPosition() < budget_.stackFloor;
    }

  private:
    Budget& budget_;
    int weight_;
};
