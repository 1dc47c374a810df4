#pragma once
//! Reading a typed value with units: a number alone, a number and a source unit (into SI base
//! units), a target unit and a number (from SI base units), or a target unit, a number and a
//! source unit (from the source into the target unit). A lone C, F or R is a temperature in
//! degrees Celsius, Fahrenheit or Rankine, converted with its offset.

#include "ToviC/DimensionCode.h"
#include "ToviC/UnitTable.h"

#include "Platform/Variant.h"

#include <cstdint>
#include <string>

namespace tovi {

//! The units of the last evaluated statement, kept for the SI text of the source unit.
struct LastConversion {
    std::string target;      //!< target unit text as typed
    std::string source;      //!< source unit text as typed
    double targetFactor = 1; //!< factor of the target unit to SI base units
    double sourceFactor = 1; //!< factor of the source unit to SI base units
    Exponents targetExponents{};
    Exponents sourceExponents{};
};

//! How a unit fits the unit it is to be converted into.
enum class UnitFit {
    Fits,          //!< a unit of the same dimension: the value is converted
    Unknown,       //!< an abbreviation the unit table does not hold
    OtherQuantity, //!< a unit of another dimension
    NoScale,       //!< two temperatures, one in a unit that names no scale ("deg"): the value is
                   //!< converted as from or into kelvin, right for a difference only
};

//! A value converted from one unit text into another.
struct UnitConversion {
    UnitFit fit = UnitFit::Fits;
    double value = 0;    //!< the value in the target unit, when the units fit
    std::string unknown; //!< the abbreviation the table does not hold (Unknown)
};

//! `value` in the unit text `from` converted into the unit text `to`, as the statement of a
//! target unit, a number and a source unit converts it (temperatures in C, F and R with their
//! offsets), but without a message: the dimensions of the two units decide whether they fit.
//! Two temperatures fit only where both units name their scale (C, °C, F, °F, R, K); a unit
//! of a temperature that names none ("deg", a user's unit) gives NoScale.
//! An empty `to` is a number without a unit, which a unit of no dimension fits. Arithmetic
//! beyond the double range raises 6, as in a statement.
UnitConversion convertUnits(const UnitTable& table, double value, const std::string& from,
                            const std::string& to);

//! Reads `text` as at most two statements ended by ";" or ":" and returns the value of the
//! first as a double, or empty when the text holds none. CH receives the code of the last
//! problem found (each also shown in a message box); `rozmer`, when given, the target unit
//! text of the last evaluated statement. Statements after the second are not read.
platform::Variant readTypedValue(const UnitTable& table, std::string text, int16_t& CH, std::string* rozmer,
                                 LastConversion& last);

} // namespace tovi
