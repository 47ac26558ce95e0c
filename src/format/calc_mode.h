#pragma once

enum class DisplayMode : unsigned char {
    Normal = 0,
    Scientific = 1,
    Engineering = 2,
    FixedPoint = 3,
    Sexagesimal = 4,
    Base = 5,
};

enum class AngleUnit : unsigned char { Radians = 1, Degrees = 2, Grads = 3 };

struct CalcMode {
    DisplayMode displayMode = DisplayMode::Normal;
    int base = 10;  // of the Base display
    AngleUnit angleUnit = AngleUnit::Radians;
    double toAngleUnit = 1;
    double fromAngleUnit = 1;
    int precision = 12;

    // Sets the unit together with its two factors.
    void setAngleUnit(AngleUnit unit);
};

// The mode the formatters, the angle functions and "prec" read, one for the process (reset
// with the other process-wide objects, app/process.h).
extern CalcMode calcMode;
