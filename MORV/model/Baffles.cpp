/*
 * Implements the baffle helpers declared in Baffles.h. The field dPrep holds either a spacing or a
 * count stored as a negative number, and `holdsBaffleCount` decides which branch each function
 * takes. `baffleCountReason` and `shortestLengthForBaffles` both measure against
 * `smallestBaffleSpacing`, so they agree on whether a count fits.
 */
#include "MORV/model/Baffles.h"

#include "MORV/model/DesignConditions.h"
#include "Platform/Checked.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"

#include <algorithm>
#include <cmath>

namespace morv {

namespace chk = platform::chk;
using chk::Num;

double bafflesIn(double L, double spacing) {
    // The ratio is rounded to single precision before 1 is subtracted and the floor is taken, as
    // in 3 / 0.3 giving 10 and so 9 baffles.
    return std::floor(chk::single(Num(L) / spacing) - Num(1.0));
}

double baffleSpacing(double L, double dPrep) {
    if (!holdsBaffleCount(dPrep)) return dPrep;
    // For a count n held as -n, 1 - dPrep is n + 1, so -4 in 3 m gives 0.6 m.
    return chk::single(Num(L) / (1.0 - dPrep));
}

double bafflesAt(double L, double dPrep) {
    return holdsBaffleCount(dPrep) ? -dPrep : bafflesIn(L, dPrep);
}

double smallestBaffleSpacing(double sT, double sL) {
    // A plate's thickness and a passage beside it [m].
    constexpr double fewestMetres = 0.01;
    const auto pitch = [](double s) { return std::isfinite(s) && s > 0.0 ? s : 0.0; };
    return static_cast<float>(std::max({pitch(sT), pitch(sL), fewestMetres}));
}

std::string baffleCountReason(double L, double dPrep, double sT, double sL) {
    if (!holdsBaffleCount(dPrep)) return {};
    const double smallest = smallestBaffleSpacing(sT, sL);
    const double spacing = baffleSpacing(L, dPrep);
    // With the comparison negated, a NaN spacing also yields no reason.
    if (!(spacing < smallest)) return {};
    const auto [s, least] = numbersApart(spacing * 1000.0, smallest * 1000.0);
    return "Počet přepážek " + platform::generalText(-dPrep) + " se nevejde do délky trubek " +
           platform::format(L, "#0.0000") + " m: rozteč přepážek " + s + " mm je menší než nejmenší rozteč " +
           least + " mm (větší z roztečí trubek, nejméně 10 mm).";
}

double shortestLengthForBaffles(double dPrep, double sT, double sL) {
    if (!holdsBaffleCount(dPrep)) return 0.0;
    // Here 1 - dPrep is n + 1, so 4 baffles with pitches of 0.02 and 0.025 m need 5 × 0.025 =
    // 0.125 m.
    return (1.0 - dPrep) * smallestBaffleSpacing(sT, sL);
}

} // namespace morv
