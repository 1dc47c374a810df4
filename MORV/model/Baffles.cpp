#include "MORV/model/Baffles.h"

#include "Platform/Checked.h"
#include "ToviC/NumberDisplay.h"

#include <cmath>

namespace morv {

namespace chk = platform::chk;
using chk::Num;

double bafflesIn(double L, double spacing) {
    return std::floor(chk::single(Num(L) / spacing) - Num(1.0));
}

std::optional<float> spacingOfBaffles(float L, double n) {
    if (!(n >= 1.0 && n == std::floor(n) && L > 0.0f && std::isfinite(L))) return std::nullopt;
    double spacing = tovi::displayRounded(static_cast<double>(L) / (n + 1.0));
    // The rounding to the box's digits may lengthen the spacing just enough to lose a baffle:
    // one unit less in the last digit keeps it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto shown = static_cast<float>(spacing);
        if (shown > 0.0f && bafflesIn(L, shown) == n) return shown;
        spacing = tovi::displayRounded(spacing - tovi::displayUnit(spacing));
    }
    return std::nullopt;
}

} // namespace morv
