#pragma once

class SymbolTable;

// Defines the built-in functions, then "Ans", "ans" (with lastAnswer), "pi" and "e".
// Installs the math handlers first.
void defineBuiltins(SymbolTable& symbols, double lastAnswer);

// Shared with the operators '^', '²', '³', '!'.
double power(double x, double y);
double factorial(double x);

// In the angle unit of calcMode.
double reduceAngle(double x);
double toDegrees(double x);
