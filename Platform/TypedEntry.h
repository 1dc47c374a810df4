#pragma once
//! The one rule for the text typed into an entry box, shared by every window of the program
//! and of its libraries: a number, as the typed-number reader reads it (typedNumber: the
//! desktop's separator or the point, a pasted minus, digits in groups of three), followed by
//! nothing or by a unit, which is everything after the number, the blanks around it aside.
//! A text that is not so is refused, never read in part, with one message that names the box
//! and quotes the text whole, its invisible characters written out.

#include "Platform/PlatformExport.h"

#include <string>
#include <string_view>

namespace platform {

//! Why the number of a typed text is refused.
enum class EntryRefusal {
    None,         //!< read
    Empty,        //!< nothing but blanks
    NoNumber,     //!< the text does not begin with a number ("abc", "C", a unit alone)
    SecondNumber, //!< more digits follow the number ("1 11", "3.4.5", "12 34")
    Comma,        //!< a comma follows the number where the point is the decimal separator
    Rest,         //!< anything after the number in a box that takes no unit ("1_000", "0x10")
    OutOfRange,   //!< a number beyond the double range ("1E999")
};

//! A typed text parted into its number and its unit.
struct TypedEntry {
    EntryRefusal refusal = EntryRefusal::None;
    double value = 0;      //!< the number, when read
    std::string_view unit; //!< the text after the number without its blanks and enclosing
                           //!< parentheses ("5400 (kg/h)" gives "kg/h"); "" when none
    bool read() const { return refusal == EntryRefusal::None; }
};

//! Parts `text` into its number and its unit. Refuses an empty text, a text that does not
//! begin with a number, one where a unit would begin with digits or a point (a second number)
//! and, where the point is the decimal separator, a comma after the number ("2,500" may group
//! thousands there). A number beyond the double range is read as its infinity: the caller's
//! field decides its range.
PLATFORM_EXPORT TypedEntry typedEntry(std::string_view text);

//! The number of a box that takes no unit: as typedEntry, with anything after the number
//! refused (Rest) and a number beyond the double range refused (OutOfRange). `allowedUnit`,
//! when not empty, is the one text that may follow the number and is passed over ("%").
PLATFORM_EXPORT TypedEntry typedNumberAlone(std::string_view text, std::string_view allowedUnit = {});

//! The text with each character that shows nothing written out: "<TAB>", "<LF>", "<CR>",
//! "<NBSP>" (U+00A0), "<NNBSP>" (U+202F), and any other control character, space other than
//! the blank, zero-width or format character as "<U+200B>"; a byte that is no UTF-8 as
//! "<0xC2>". A message quotes a refused text so.
PLATFORM_EXPORT std::string visibleText(std::string_view text);
//! The text as visibleText shows it, in double quotes.
PLATFORM_EXPORT std::string quotedText(std::string_view text);

//! The line that says why the typed `text` was refused, quoting the text whole: Text "abc"
//! nezačíná číslem. For Rest the part after the number is quoted whole as well; OutOfRange
//! gives the plain range line. "" for None.
PLATFORM_EXPORT std::string entryRefusalReason(EntryRefusal refusal, std::string_view text);

//! The head of the message of a refused box named by `place`: "Mimo rozsah: " + place + "!"
//! for a number its field cannot hold, "Nelze přečíst: " + place + "!" otherwise.
PLATFORM_EXPORT std::string entryRefusalHead(const std::string& place, bool outOfRange);

//! The one message of a box named by `place` whose `text` was refused: its head and, on the
//! next line, the reason.
PLATFORM_EXPORT std::string entryRefusalMessage(const std::string& place, EntryRefusal refusal,
                                                std::string_view text);

} // namespace platform
