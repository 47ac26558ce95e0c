#pragma once

#include <cstdint>
#include <span>

#include "lists/linked_list.h"
#include "lists/symbol_table.h"

// One built-in function. The texts, in UTF-8, are what the manual lists (data/man).
struct BuiltinEntry {
    const char* name;
    int argumentCount;
    BuiltinRoutine routine;
    const char* parameters;  // "x", "x;y": a name for each argument, ';' between them
    const char* summary;
};

// Every built-in function, in the order they are defined.
std::span<const BuiltinEntry> builtinEntries();

// Defines the built-in functions, then "Ans", "ans" (with lastAnswer), "pi" and "e".
// Installs the math handlers first.
void defineBuiltins(SymbolTable& symbols, double lastAnswer);

// Shared with the operators '^', '²', '³', '!'.
double power(double x, double y);
double factorial(double x);

// In the angle unit of calcMode.
double reduceAngle(double x);
double toDegrees(double x);

// What "hist" and "rand" read, one each for the process (reset with the other process-wide
// objects, app/process.h).
extern NumList resultHistory;    // the results, oldest first
extern std::uint32_t randState;  // state of "rand", starts at 1
