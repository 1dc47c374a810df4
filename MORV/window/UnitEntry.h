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

#include <string>
#include <string_view>

class QLineEdit;

namespace tovi {
class Tovi;
}

namespace morv {

//! The field a box's value goes into, which decides the numbers the box takes.
enum class BoxField {
    Real,  //!< a single-precision field: any number it can hold
    Whole, //!< a 16-bit field, the number rounded half to even: -32768 to 32767 (a code)
    Count, //!< a count of tubes, passes or rows: 1 to 32767
};

//! What a box holds: its unit and its field.
struct BoxQuantity {
    //! The box's unit as the unit table spells it ("kg/s", "C" for °C, "MPa"); "" for a number
    //! without a unit, which takes only a unit of no dimension ("m/m").
    const char* unit = "";
    BoxField field = BoxField::Real;
};

inline constexpr BoxQuantity flowBox{"kg/s"};
inline constexpr BoxQuantity temperatureBox{"C"};
inline constexpr BoxQuantity dutyBox{"kW"};
inline constexpr BoxQuantity areaBox{"m2"};
inline constexpr BoxQuantity pressureBox{"MPa"};
inline constexpr BoxQuantity lengthBox{"m"};
//! A heat-transfer coefficient [W/m2/K].
inline constexpr BoxQuantity coefficientBox{"W/m2/K"};
//! A ratio, a fraction or an index: a number without a unit.
inline constexpr BoxQuantity numberBox{};
//! A code or an identifying number of a 16-bit field.
inline constexpr BoxQuantity codeBox{"", BoxField::Whole};
//! A count of tubes, passes or rows.
inline constexpr BoxQuantity countBox{"", BoxField::Count};

//! What main box i holds (0 to 7, the order of the main boxes and of the analysis): the two
//! flows in kg/s, the four temperatures in °C, the duty in kW, the area in m2.
MORVWINDOW_EXPORT BoxQuantity mainQuantityBox(int i);
//! What construction box i holds (0 to 22): lengths and diameters in m; the counts of tubes,
//! passes, tubes of the central row and rows; the arrangement code; the fouling factors in
//! m2*K/W, the wall conductivity in W/m/K; the ratios, the index and the voidage without a unit.
MORVWINDOW_EXPORT BoxQuantity constructionBox(int i);

//! Why a box's text is refused.
enum class Refusal {
    None,          //!< read
    Empty,         //!< nothing but blanks
    NoNumber,      //!< the text does not begin with a number ("abc", "C", a unit alone)
    SecondNumber,  //!< more digits follow the number ("1 11", "3.4.5")
    Comma,         //!< a comma follows the number where the point is the decimal separator
    UnknownUnit,   //!< a unit the unit table does not hold
    OtherQuantity, //!< a unit of another dimension than the box's
    OutOfRange,    //!< a number the box's field cannot hold
};

//! A box's text as the reader read it.
struct BoxReading {
    Refusal refusal = Refusal::None;
    double value = 0;    //!< the value in the box's unit, when read
    std::string text;    //!< the text read, when refused
    std::string unit;    //!< the unit typed after the number; "" when none
    std::string unknown; //!< the abbreviation the unit table does not hold (UnknownUnit)
    BoxQuantity quantity;
    bool read() const { return refusal == Refusal::None; }
};

//! Reads `text` as a box of `quantity` holds it, with the units of `units`: the number, and a
//! unit after it converted into the box's unit. A unit in parentheses ("5400 (kg/h)") is the
//! unit within them. With `difference` a typed unit converts a difference, as an analysed
//! step is one: the typed value less the zero of its unit ("1.8 F" is 1 °C, "1 K" is 1 °C).
//! Shows no message.
MORVWINDOW_EXPORT BoxReading readBoxText(std::string_view text, BoxQuantity quantity, const tovi::Tovi& units,
                                         bool difference = false);
//! readBoxText of the box's text.
MORVWINDOW_EXPORT BoxReading readBox(const QLineEdit& box, BoxQuantity quantity, const tovi::Tovi& units,
                                     bool difference = false);

//! The text a box shows for `value` in its unit: the value rounded for display
//! (`Tovi::RoundX`: about five significant digits, the desktop's decimal separator). Every
//! writer of an entry box writes through it (the display of a task loaded or calculated,
//! Enter's rewrite, a catalogue row, the tube sheet taken back, a check's correction), so that
//! one value shows as one text whoever wrote it.
MORVWINDOW_EXPORT std::string boxText(double value, tovi::Tovi& units);
//! Writes boxText of `value` into the box.
MORVWINDOW_EXPORT void writeBox(QLineEdit& box, double value, tovi::Tovi& units);

//! The text with each character that shows nothing written out: "<TAB>", "<LF>", "<CR>",
//! "<NBSP>" (U+00A0), "<NNBSP>" (U+202F), and any other control character, space other than
//! the blank, zero-width or format character as "<U+200B>"; a byte that is no UTF-8 as
//! "<0xC2>". A message quotes a refused text so.
MORVWINDOW_EXPORT std::string visibleText(std::string_view text);

//! The line that says why a reading was refused, quoting its text as visibleText shows it:
//! Text "abc" nezačíná číslem. "" for a reading that was not refused.
MORVWINDOW_EXPORT std::string refusalReason(const BoxReading& r);
//! The head of the message of a refused box named by `place`: "Mimo rozsah: " + place + "!"
//! for a number the field cannot hold, "Nelze přečíst: " + place + "!" otherwise.
MORVWINDOW_EXPORT std::string refusalHead(const std::string& place, Refusal refusal);
//! The one message of a refused box: its head and, on the next line, the reason. Enter, a
//! check and the calculation show the same message for the same text.
MORVWINDOW_EXPORT std::string refusalMessage(const std::string& place, const BoxReading& r);

} // namespace morv
