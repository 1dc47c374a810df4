#pragma once
//! The text a window or the report shows for a number: about five significant digits, in
//! fixed-point form between 0.01 and 9999 and in exponent form outside, with the regional
//! decimal separator.

#include "Tovicls/ToviclsExport.h"

#include <string>

namespace tovi {

//! x formatted with the pattern of its magnitude band (each limit exclusive):
//! above 9999 "0.0000E+00", above 99.99 "#0.00", above 9.999 "#0.000", above 0.9999 "0.0000",
//! above 0.09999 "0.00000", above 0.009999 "0.000000", otherwise "0.0000E-00".
//! A value that is not finite raises 6.
TOVICLS_EXPORT std::string displayText(double x);

//! The number displayText(x) shows, computed without the text: x to fifteen significant digits,
//! then half away from zero to the decimals of its band (five significant digits in the
//! exponent forms). Not finite: x itself.
TOVICLS_EXPORT double displayRounded(double x);

//! One unit in the last digit displayText(x) shows [the unit of x]; 0 for 0 and for a value
//! that is not finite.
TOVICLS_EXPORT double displayUnit(double x);

} // namespace tovi
