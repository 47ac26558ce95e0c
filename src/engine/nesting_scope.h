#pragma once

#include "engine/math_expr.h"
#include "engine/stack_floor.h"

// Holds one nesting level open for as long as a grammar level or a call runs, also when a
// math error unwinds it. The depth is shared by a top-level evaluator and every body it runs,
// so recursion through user functions counts against the same bound as parentheses do.
class MathExpr::NestingScope {
  public:
    // Shallower nesting than this fits any stack a thread can have.
    static constexpr int StackCheckDepth = 16;

    NestingScope(Budget& budget, int weight) : budget_(budget), weight_(weight) {
        budget_.depth += weight_;
    }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
    ~NestingScope() { budget_.depth -= weight_; }

    // The stack is looked at only once the nesting is deep enough to matter.
    [[gnu::always_inline]] bool tooDeep() const {
        if (budget_.depth > MaxNestingDepth) return true;
        if (budget_.depth < StackCheckDepth) return false;
        return stackPosition() < budget_.stackFloor;
    }

  private:
    Budget& budget_;
    int weight_;
};
