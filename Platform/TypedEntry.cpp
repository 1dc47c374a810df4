/*
 * Parts a typed text into a number and a unit, or refuses it with an EntryRefusal, and words that
 * refusal as a message. typedEntry trims the text, reads the number with typedNumber, and takes
 * what follows as the unit through typedUnit. typedNumberAlone adds two more refusals on top of
 * that: a unit other than the allowed one, and an infinite value. visibleText and quotedText write
 * out invisible characters so a message can quote the text. entryRefusalReason works out the unit
 * again from the text it is given.
 */
#include "Platform/TypedEntry.h"

#include "Platform/Conversions.h"
#include "Platform/Regional.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// Only the refusal is set; value stays 0 and unit empty.
TypedEntry refused(EntryRefusal why) {
    TypedEntry e;
    e.refusal = why;
    return e;
}

//! The unit typed after a number: the rest of the text without its blanks, and without the
//! parentheses that enclose it.
std::string_view typedUnit(std::string_view rest) {
    rest = withoutEndBlanks(rest);
    // "5400 (kg/h)" gives the rest "(kg/h)" and then "kg/h"; the size check leaves a bare "()" as
    // it is.
    if (rest.size() > 2 && rest.front() == '(' && rest.back() == ')')
        rest = withoutEndBlanks(rest.substr(1, rest.size() - 2));
    return rest;
}

//! The name of a character that shows nothing, or none.
const char* invisibleName(char32_t c) {
    switch (c) {
    case U'\t':
        return "<TAB>";
    case U'\n':
        return "<LF>";
    case U'\r':
        return "<CR>";
    case U'\u00A0':
        return "<NBSP>";
    case U'\u202F':
        return "<NNBSP>";
    default:
        return nullptr;
    }
}

//! True for a character that shows nothing or not itself: a control character, or a blank of
//! the set beyond ASCII (a space other than the blank, a zero-width, joining, direction or
//! other format character, a filler).
bool invisible(char32_t c) {
    // C0 controls below 0x20, DEL and the C1 controls 0x80..0x9F, and the set of isWideBlank.
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || isWideBlank(c);
}

} // namespace

TypedEntry typedEntry(std::string_view text) {
    const std::string_view typed = withoutEndBlanks(text);
    if (typed.empty()) return refused(EntryRefusal::Empty);
    const TypedNumber number = typedNumber(typed);
    // An end of 0 is typedNumber's mark for no number.
    if (number.end == 0) return refused(EntryRefusal::NoNumber);
    const std::string_view unit =
        number.end == typed.size() ? std::string_view() : typedUnit(typed.substr(number.end));
    // "3.4.5" reads 3.4 and leaves ".5", which begins with a point; "1 11" reads 1 and leaves
    // "11", which is itself a number.
    if (!unit.empty() && (unit.front() == '.' || typedNumber(unit).end != 0))
        return refused(EntryRefusal::SecondNumber);
    // Where the point is the decimal separator, a comma may group thousands: "2,500" is no 2.5.
    if (number.end < typed.size() && typed[number.end] == ',' && Regional::decimalSeparator() == '.')
        return refused(EntryRefusal::Comma);
    TypedEntry e;
    e.value = number.value;
    // The unit is a view into the caller's text, so it is valid only as long as that text lives.
    e.unit = unit;
    return e;
}

TypedEntry typedNumberAlone(std::string_view text, std::string_view allowedUnit) {
    TypedEntry e = typedEntry(text);
    if (!e.read()) return e;
    // The unit is compared after trimming and unwrapping, so "50 %" and "50 (%)" both match "%".
    if (!e.unit.empty() && e.unit != allowedUnit) return refused(EntryRefusal::Rest);
    // typedEntry reads a number beyond the double range as an infinity.
    if (!std::isfinite(e.value)) return refused(EntryRefusal::OutOfRange);
    return e;
}

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto [c, n] = codePointAt(text, at);
        // A byte that does not begin a whole UTF-8 sequence is written in hex and passed by one,
        // so the loop always moves on.
        if (n == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "<0x%02X>", static_cast<unsigned char>(text[at]));
            out += byte;
            ++at;
            continue;
        }
        // Named characters come before the general check, so a tab becomes "<TAB>" and not
        // "<U+0009>".
        if (const char* name = invisibleName(c)) {
            out += name;
        } else if (invisible(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
            out += code;
        } else {
            out.append(text.substr(at, n));
        }
        at += n;
    }
    return out;
}

std::string quotedText(std::string_view text) {
    return "\"" + visibleText(text) + "\"";
}

std::string entryRefusalReason(EntryRefusal refusal, std::string_view text) {
    const std::string quoted = quotedText(text);
    switch (refusal) {
    case EntryRefusal::None:
        return {};
    case EntryRefusal::Empty:
        return "Pole je prázdné.";
    case EntryRefusal::NoNumber:
        return "Text " + quoted + " nezačíná číslem.";
    case EntryRefusal::SecondNumber:
        return "V textu " + quoted +
               " stojí za číslem další číslice (skupiny číslic se oddělují po třech, např. 26 570).";
    case EntryRefusal::Comma:
        return "V textu " + quoted + " je čárka, ale desetinným oddělovačem je tečka.";
    case EntryRefusal::Rest: {
        const std::string_view typed = withoutEndBlanks(text);
        return "V textu " + quoted + " stojí za číslem " +
               quotedText(typedUnit(typed.substr(typedNumber(typed).end))) + ", ale pole bere jen číslo.";
    }
    case EntryRefusal::OutOfRange:
        break;
    }
    // OutOfRange breaks out of the switch to this line.
    return "Číslo v textu " + quoted + " je mimo rozsah.";
}

std::string entryRefusalHead(const std::string& place, bool outOfRange) {
    return (outOfRange ? "Mimo rozsah: " : "Nelze přečíst: ") + place + "!";
}

std::string entryRefusalMessage(const std::string& place, EntryRefusal refusal, std::string_view text) {
    return entryRefusalHead(place, refusal == EntryRefusal::OutOfRange) + "\r\n" +
           entryRefusalReason(refusal, text);
}

} // namespace platform
