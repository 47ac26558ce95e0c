/*
 * Holds the process-wide calculation mode and keeps its angle unit in step with the factors from
 * and to radians.
 */
#include "format/calc_mode.h"

CalcMode calcMode;

void CalcMode::setAngleUnit(AngleUnit unit) {
    static constexpr double pi = 3.141592653589793;
    angleUnit = unit;
    switch (unit) {
        case AngleUnit::Degrees:
            toAngleUnit = 180 / pi;
            fromAngleUnit = pi / 180;
            break;
        case AngleUnit::Grads:
            toAngleUnit = 200 / pi;
            fromAngleUnit = pi / 200;
            break;
        default:
            // An unlisted value is stored as Radians, matching the factors of 1.
            angleUnit = AngleUnit::Radians;
            toAngleUnit = fromAngleUnit = 1;
            break;
    }
}
