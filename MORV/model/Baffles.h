#pragma once
//! The baffles of the shell: how many a tube length holds at a spacing, and the spacing and
//! count of the construction's field dPrep, which holds either a spacing [m] (positive) or a
//! count of baffles n as -n, the spacing then following the tube length.

#include "MorvModel/MorvModelExport.h"

#include <string>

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

//! The smallest spacing two baffles can have [m]: the larger of the tube pitches across and along
//! the flow, sT and sL [m], and 1 cm. The shell stream crosses the bundle between two baffles;
//! closer than one tube pitch the passage between them is narrower than the gap of a single row
//! of tubes, and closer than 1 cm a baffle plate of a few millimetres leaves no passage at all.
//! A pitch that is not a positive number counts as none, so the bound is never below 1 cm.
MORVMODEL_EXPORT double smallestBaffleSpacing(double sT, double sL);

//! Why the count of baffles dPrep holds does not fit the tube length L [m] with the tube
//! pitches sT, sL [m]: the spacing L / (n + 1) below `smallestBaffleSpacing`, said with the
//! count, the length, both spacings in mm and how the smallest is taken ("Počet přepážek 32767 se
//! nevejde do délky trubek 8.2256 m: rozteč přepážek 0.251 mm je menší než nejmenší rozteč
//! 32.000 mm (větší z roztečí trubek, nejméně 10 mm)."). "" for a spacing held, and for a count
//! whose spacing is at least the smallest.
MORVMODEL_EXPORT std::string baffleCountReason(double L, double dPrep, double sT, double sL);

//! The shortest tube length [m] that holds the count of baffles dPrep at the smallest spacing
//! (n + 1 spacings of `smallestBaffleSpacing`); 0 for a spacing held.
MORVMODEL_EXPORT double shortestLengthForBaffles(double dPrep, double sT, double sL);

} // namespace morv
