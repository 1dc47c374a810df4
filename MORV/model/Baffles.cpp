#include "MORV/model/Baffles.h"

#include "Platform/Checked.h"

#include <cmath>

namespace morv {

namespace chk = platform::chk;
using chk::Num;

double bafflesIn(double L, double spacing) {
    return std::floor(chk::single(Num(L) / spacing) - Num(1.0));
}

double baffleSpacing(double L, double dPrep) {
    if (!holdsBaffleCount(dPrep)) return dPrep;
    return chk::single(Num(L) / (1.0 - dPrep));
}

double bafflesAt(double L, double dPrep) {
    return holdsBaffleCount(dPrep) ? -dPrep : bafflesIn(L, dPrep);
}

} // namespace morv
