#pragma once
//! The one reader of the text of an entry box. A box holds its value in a unit of its own
//! (kg/s, °C, kW, m2, MPa, m, or none): its text is a number, as the typed-number reader reads
//! it (`platform::typedNumber`: the desktop's separator or the point, a pasted minus, digits in
//! groups of three), followed by nothing or by a unit, which is everything after the number,
//! the blanks around it aside. The unit's dimension in the unit table decides whether it fits
//! the box: "1 N/mm2" in a pressure box is 1 MPa, "5 m3" in the area is refused. Any other
//! text is refused with one message that names the box and quotes the text. Enter, the
//! transfer into the model, the checks, the tool tips, the tube-sheet sketch and the analysis
//! settings read a box only through this reader, so each of them reads the number the
//! calculation reads.

#include "MorvWindow/MorvWindowExport.h"
#include "Platform/TypedEntry.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace tovi {
class Tovi;
}

namespace morv {

//! The field a box's value goes into, which decides the numbers the box takes.
enum class BoxField {
    Real,   //!< a single-precision field: any number it can hold
    Whole,  //!< a 16-bit field, the number rounded half to even: -32768 to 32767 (a code)
    Count,  //!< a count of tubes, passes or rows: a whole number from 1 to 32767
    Choice, //!< a code that picks one of a few choices: a whole number as typed, never rounded
};

//! What a box holds: its unit, its field and the physical range of its value. A bound is
//! compared with the value the field takes (the single-precision number, the rounded code),
//! so a value that rounds onto an open bound is outside it.
struct BoxQuantity {
    //! The box's unit as the unit table spells it ("kg/s", "C" for °C, "MPa"); "" for a number
    //! without a unit, which takes only a unit of no dimension ("m/m").
    const char* unit = "";
    BoxField field = BoxField::Real;
    double lower = -std::numeric_limits<double>::infinity(); //!< in the box's unit
    bool lowerOpen = false;                                  //!< the lower bound itself is outside
    double upper = std::numeric_limits<double>::infinity();  //!< in the box's unit
    bool upperOpen = false;                                  //!< the upper bound itself is outside

    //! The quantity with values from x on.
    constexpr BoxQuantity atLeast(double x) const { return withLower(x, false); }
    //! The quantity with values above x.
    constexpr BoxQuantity above(double x) const { return withLower(x, true); }
    //! The quantity with values up to x.
    constexpr BoxQuantity atMost(double x) const { return withUpper(x, false); }
    //! The quantity with values below x.
    constexpr BoxQuantity below(double x) const { return withUpper(x, true); }
    //! The quantity of the same unit and field with no bounds.
    constexpr BoxQuantity unbounded() const { return {unit, field}; }

private:
    constexpr BoxQuantity withLower(double x, bool open) const {
        BoxQuantity q = *this;
        q.lower = x;
        q.lowerOpen = open;
        return q;
    }
    constexpr BoxQuantity withUpper(double x, bool open) const {
        BoxQuantity q = *this;
        q.upper = x;
        q.upperOpen = open;
        return q;
    }
};

//! Absolute zero [°C].
inline constexpr double absoluteZero = -273.15;

//! A mass flow [kg/s]: none below 0 (an unknown's estimate may be 0).
inline constexpr BoxQuantity flowBox = BoxQuantity{"kg/s"}.atLeast(0);
//! A temperature [°C]: none below absolute zero.
inline constexpr BoxQuantity temperatureBox = BoxQuantity{"C"}.atLeast(absoluteZero);
//! The duty [kW]: none below 0 (an unknown's estimate may be 0), none above 3.4e35 kW (the model
//! holds the duty in W in single precision).
inline constexpr BoxQuantity dutyBox = BoxQuantity{"kW"}.atLeast(0).atMost(3.4e35);
//! The area [m2]: none below 0 (an unknown's estimate may be 0).
inline constexpr BoxQuantity areaBox = BoxQuantity{"m2"}.atLeast(0);
//! An absolute pressure [MPa]: above 0.
inline constexpr BoxQuantity pressureBox = BoxQuantity{"MPa"}.above(0);
//! A length, a diameter, a pitch or a spacing [m]: above 0.
inline constexpr BoxQuantity lengthBox = BoxQuantity{"m"}.above(0);
//! A heat-transfer coefficient [W/m2/K].
inline constexpr BoxQuantity coefficientBox{"W/m2/K"};
//! A ratio, a fraction or an index: a number without a unit.
inline constexpr BoxQuantity numberBox{};
//! The mole fraction of inerts in the vapour: from 0 to below 1 (all inert would condense nothing).
inline constexpr BoxQuantity inertBox = numberBox.atLeast(0).below(1);
//! A code that picks a choice: a whole number, no fraction rounded to one.
inline constexpr BoxQuantity choiceBox{"", BoxField::Choice};
//! A code or an identifying number of a 16-bit field.
inline constexpr BoxQuantity codeBox{"", BoxField::Whole};
//! A count of tubes, passes or rows.
inline constexpr BoxQuantity countBox{"", BoxField::Count};

//! What main box i holds (0 to 7, the order of the main boxes and of the analysis): the two
//! flows in kg/s, the four temperatures in °C, the duty in kW, the area in m2.
MORVWINDOW_EXPORT BoxQuantity mainQuantityBox(int i);
//! What construction box i holds (0 to 22): lengths, diameters, pitches, the baffle spacing and
//! the nozzles in m, above 0, the roughness in m from 0; the counts of tubes, passes, tubes of
//! the central row and rows; the arrangement code, 0 (staggered) or 1 (in line); the fouling
//! factors in m2*K/W from 0, the wall conductivity in W/m/K above 0; the relative baffle
//! height between 0 and 1 (bounds outside), the counter-current index from 0 to 1; the
//! voidage, a result, without a unit or bounds.
MORVWINDOW_EXPORT BoxQuantity constructionBox(int i);

//! The construction boxes that other boxes' negative forms read, and those that have one.
inline constexpr int outerDiameterBox = 1; //!< txtPark(1), the outer tube diameter
inline constexpr int innerDiameterBox = 2; //!< txtPark(2), the inner diameter or the wall
inline constexpr int tubeLengthBox = 3;    //!< txtPark(3), the tube length
inline constexpr int baffleSpacingBox = 8; //!< txtPark(8), the baffle spacing or count
inline constexpr int arrangementBox = 12;  //!< txtPark(12), the arrangement code

//! Why a box's text is refused.
enum class Refusal {
    None,          //!< read
    Empty,         //!< nothing but blanks
    NoNumber,      //!< the text does not begin with a number ("abc", "C", a unit alone)
    SecondNumber,  //!< more digits follow the number ("1 11", "3.4.5")
    Comma,         //!< a comma follows the number where the point is the decimal separator
    UnknownUnit,   //!< a unit the unit table does not hold
    OtherQuantity, //!< a unit of another dimension than the box's
    NoScale,       //!< a temperature unit that names no scale ("deg") where a temperature is meant
    OutOfRange,    //!< a number the box's field cannot hold
    Bound,         //!< a number outside the box's physical range (`BoxQuantity` bounds)
    Form,          //!< a negative form of a construction box that gives no value (`why` says why)
};

//! A box's text as the reader read it.
struct BoxReading {
    Refusal refusal = Refusal::None;
    double value = 0;    //!< the value in the box's unit, when read or outside the bounds
    std::string text;    //!< the text read, when refused
    std::string unit;    //!< the unit typed after the number; "" when none
    std::string unknown; //!< the abbreviation the unit table does not hold (UnknownUnit), or the
                         //!< whole unit where that abbreviation is no part of it as typed
    std::string why;     //!< the reason of a refused negative form (Form)
    BoxQuantity quantity;
    bool read() const { return refusal == Refusal::None; }
};

//! Reads `text` as a box of `quantity` holds it, with the units of `units`: the number, and a
//! unit after it converted into the box's unit. A unit in parentheses ("5400 (kg/h)") is the
//! unit within them. With `difference` a typed unit converts a difference, as an analysed
//! step is one: the typed value less the zero of its unit ("1.8 F" is 1 °C, "1 K" is 1 °C),
//! which no bound of the quantity limits, and a temperature unit that names no scale ("deg") is
//! a kelvin; without `difference` such a unit is refused in a box of a temperature (NoScale).
//! Shows no message.
MORVWINDOW_EXPORT BoxReading readBoxText(std::string_view text, BoxQuantity quantity, const tovi::Tovi& units,
                                         bool difference = false);
//! readBoxText of the box's text.
MORVWINDOW_EXPORT BoxReading readBox(const QLineEdit& box, BoxQuantity quantity, const tovi::Tovi& units,
                                     bool difference = false);

//! The values of the construction boxes that a negative form reads, as their boxes hold them;
//! none where a box's text is refused.
struct ConstructionContext {
    std::optional<double> outerDiameter; //!< txtPark(1) [m]
};

//! Construction box i's text as Enter, the checks and the calculation read it: `readBoxText`
//! with `constructionBox(i)`, except for a negative number where the box takes one. In the
//! inner-diameter box -s is a wall of thickness s: the inner diameter d - 2 s of the outer
//! diameter d, while that leaves a bore. In the baffle-spacing box -n is a number of baffles, a
//! whole n from 1 to 32767, and stays -n: the model's dPrep holds the count, whose spacing
//! follows the tube length (Baffles.h). A negative form that gives no value is refused
//! (`Refusal::Form`) with its reason.
MORVWINDOW_EXPORT BoxReading readConstructionText(std::string_view text, int i, const ConstructionContext& c,
                                                  const tovi::Tovi& units);

//! The text with each character that shows nothing written out (see platform::visibleText).
using platform::visibleText;

//! The text a box shows for `value` in its unit: the value rounded for display
//! (`Tovi::RoundX`: about five significant digits, the desktop's decimal separator). Every
//! writer of an entry box writes through it (the display of a task loaded or calculated,
//! Enter's rewrite, a catalogue row, the tube sheet taken back, a check's correction), so that
//! one value shows as one text whoever wrote it.
MORVWINDOW_EXPORT std::string boxText(double value, tovi::Tovi& units);
//! Writes boxText of `value` into the box.
MORVWINDOW_EXPORT void writeBox(QLineEdit& box, double value, tovi::Tovi& units);
//! The text construction box i shows for `value`, as the model holds it: boxText, except a
//! count of baffles in the baffle-spacing box, which shows as the whole negative number typed
//! for it ("-5"). The display of a task loaded or calculated, Enter's rewrite and a catalogue
//! row write a construction box through it; the tube sheet taken back from the sketch writes
//! its boxes (the counts, diameters, pitches and arrangement, never the baffle spacing) with
//! writeBox, whose text is the same for them.
MORVWINDOW_EXPORT std::string constructionText(int i, double value, tovi::Tovi& units);
//! Writes constructionText of `value` into construction box i.
MORVWINDOW_EXPORT void writeConstructionBox(QLineEdit& box, int i, double value, tovi::Tovi& units);

//! The line that says why a reading was refused, quoting its text as visibleText shows it:
//! Text "abc" nezačíná číslem. "" for a reading that was not refused.
MORVWINDOW_EXPORT std::string refusalReason(const BoxReading& r);
//! The head of the message of a refused box named by `place`: "Mimo rozsah: " + place + "!"
//! for a number the field cannot hold or outside the box's bounds, "Nelze přečíst: " + place +
//! "!" otherwise.
MORVWINDOW_EXPORT std::string refusalHead(const std::string& place, Refusal refusal);
//! The one message of a refused box: its head and, on the next line, the reason. Enter, a
//! check and the calculation show the same message for the same text.
MORVWINDOW_EXPORT std::string refusalMessage(const std::string& place, const BoxReading& r);

} // namespace morv
