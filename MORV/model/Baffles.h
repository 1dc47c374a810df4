#pragma once
//! The baffles of the shell: how many a tube length holds at a spacing, and the spacing and
//! count of the construction's field dPrep, which holds either a spacing [m] (positive) or a
//! count of baffles n as -n, the spacing then following the tube length.

#include "MorvModel/MorvModelExport.h"

namespace morv {

//! The largest number of baffles not above L / spacing - 1, from the single-precision ratio
//! (a length of 3 m at a spacing of 0.3 m holds 9 baffles); not clamped: a spacing beyond
//! the length gives 0 or less.
MORVMODEL_EXPORT double bafflesIn(double L, double spacing);

//! True when dPrep holds a count of baffles (-dPrep of them) rather than a spacing.
constexpr bool holdsBaffleCount(double dPrep) {
    return dPrep < 0.0;
}

//! The baffle spacing [m] in the tube length L [m]: dPrep, or for a count n held as -n the n + 1
//! equal parts of the length, L / (n + 1) in single precision.
MORVMODEL_EXPORT double baffleSpacing(double L, double dPrep);

//! The baffles in the tube length L [m]: the count held, else `bafflesIn`(L, dPrep).
MORVMODEL_EXPORT double bafflesAt(double L, double dPrep);

} // namespace morv
