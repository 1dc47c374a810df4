#include "ToviC/NumberDisplay.h"

#include "ToviC/ToviConstants.h"

#include "Platform/Checked.h"
#include "Platform/Format.h"

#include <cmath>

namespace tovi {

std::string displayText(double x) {
    const double a = std::fabs(platform::chk::finite(x));
    const char* pattern = a > k::bandExponent ? "0.0000E+00"
                          : a > k::bandTwo    ? "#0.00"
                          : a > k::bandThree  ? "#0.000"
                          : a > k::bandFour   ? "0.0000"
                          : a > k::bandFive   ? "0.00000"
                          : a > k::bandSix    ? "0.000000"
                                              : "0.0000E-00";
    return platform::format(x, pattern);
}

namespace {

//! The decimals of the fixed-point band of a (0 and up), or -1 for the exponent forms.
int bandDecimals(double a) {
    return a > k::bandExponent ? -1
           : a > k::bandTwo    ? 2
           : a > k::bandThree  ? 3
           : a > k::bandFour   ? 4
           : a > k::bandFive   ? 5
           : a > k::bandSix    ? 6
                               : -1;
}

//! 10 to the power n, exactly where it can be.
double power10(int n) {
    static constexpr double small[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (n >= 0 && n <= 8) return small[n];
    return std::pow(10.0, n);
}

} // namespace

double displayUnit(double x) {
    const double a = std::fabs(x);
    if (!std::isfinite(a) || a == 0.0) return 0.0;
    const int decimals = bandDecimals(a);
    if (decimals >= 0) return 1.0 / power10(decimals);
    return std::pow(10.0, std::floor(std::log10(a)) - 4.0);
}

double displayRounded(double x) {
    const double a = std::fabs(x);
    if (!std::isfinite(a) || a == 0.0) return x;
    const int decimals = bandDecimals(a);
    // The scale that makes the last digit shown a unit.
    const double scale = decimals >= 0 ? power10(decimals) : 1.0 / displayUnit(a);
    const double scaled = a * scale;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    double shown = fraction >= 0.5 ? whole + 1.0 : whole;
    // The text rounds the fifteen significant digits of x: a value within half a unit of its
    // fifteenth digit below the tie shows the tie, which rounds away from zero.
    if (fraction < 0.5 && fraction > 0.5 - 1e-9 &&
        fraction >= 0.5 - 0.5 * std::pow(10.0, std::floor(std::log10(a)) - 14.0) * scale)
        shown = whole + 1.0;
    return std::copysign(shown / scale, x);
}

} // namespace tovi
