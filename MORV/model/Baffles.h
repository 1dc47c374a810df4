#pragma once
//! The baffles of the shell: how many a tube length holds at a spacing, and the spacing that
//! gives a number of baffles, as the window shows a spacing.

#include "MorvModel/MorvModelExport.h"

#include <optional>

namespace morv {

//! The largest number of baffles not above L / spacing - 1, from the single-precision ratio
//! (a length of 3 m at a spacing of 0.3 m holds 9 baffles); not clamped: a spacing beyond
//! the length gives 0 or less.
MORVMODEL_EXPORT double bafflesIn(double L, double spacing);

//! The spacing, as a box shows it (five significant digits), at which the tube length L holds
//! exactly n baffles: L / (n + 1), one unit lower in its last digit where the rounding would
//! leave a baffle out. None for an n that is not a whole number from 1 on, for a length that is
//! not positive, and where no spacing of the box's digits gives n (the digits of a spacing
//! cannot tell n from n + 1 any more).
MORVMODEL_EXPORT std::optional<float> spacingOfBaffles(float L, double n);

} // namespace morv
