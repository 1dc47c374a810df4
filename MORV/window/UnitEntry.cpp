#include "MORV/window/UnitEntry.h"

#include "Platform/Conversions.h"
#include "Platform/Regional.h"
#include "Platform/RunTimeError.h"
#include "ToviC/Tovi.h"

#include <QLineEdit>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace morv {

namespace {

//! The reading of a refused text: the text is kept for the message.
BoxReading refused(BoxReading r, std::string_view text, Refusal why) {
    r.refusal = why;
    r.text = text;
    return r;
}

//! True when the value fits the box's field: within the single-precision range (a value that
//! rounds down into it included), and for a code or a count within its 16-bit range.
bool fitsField(double value, BoxField field) {
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX) || std::isfinite(static_cast<float>(value))))
        return false;
    const auto single = static_cast<double>(static_cast<float>(value));
    switch (field) {
    case BoxField::Whole: {
        const double whole = std::nearbyint(single);
        return whole >= -32768.0 && whole <= 32767.0;
    }
    case BoxField::Count:
        return single >= 1.0 && single <= 32767.0;
    case BoxField::Real:
        break;
    }
    return true;
}

//! The unit typed after a number: the rest of the text without its blanks, and without the
//! parentheses that enclose it.
std::string_view typedUnit(std::string_view rest) {
    rest = platform::withoutEndBlanks(rest);
    if (rest.size() > 2 && rest.front() == '(' && rest.back() == ')')
        rest = platform::withoutEndBlanks(rest.substr(1, rest.size() - 2));
    return rest;
}

bool holdsBlank(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at)
        if (platform::blankAt(text, at) != 0) return true;
    return false;
}

//! The unit of a box as a message names it.
std::string unitCaption(const BoxQuantity& q) {
    return std::string_view(q.unit) == "C" ? "°C" : q.unit;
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

//! True for a character that shows nothing or not itself: a control character, a space other
//! than the blank, a zero-width, joining, direction or other format character, a filler.
bool invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

//! The code point of the UTF-8 sequence at text[at] and its length; length 0 when the bytes
//! there are no whole sequence.
std::pair<char32_t, size_t> codePointAt(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    const size_t n = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (n == 0 || at + n > text.size()) return {0, 0};
    char32_t c = lead & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (b & 0x3F);
    }
    return {c, n};
}

std::string quoted(std::string_view text) {
    return "\"" + visibleText(text) + "\"";
}

} // namespace

BoxQuantity mainQuantityBox(int i) {
    static constexpr std::array<BoxQuantity, 8> quantities = {
        flowBox, flowBox, temperatureBox, temperatureBox, temperatureBox, temperatureBox, dutyBox, areaBox};
    return quantities.at(static_cast<size_t>(i));
}

BoxQuantity constructionBox(int i) {
    constexpr BoxQuantity length = lengthBox, number = numberBox, count = countBox, fouling{"m2*K/W"};
    static constexpr std::array<BoxQuantity, 23> quantities = {
        length,  length, length, length, count,  count,  length,  length,  length, number,    count, count,
        codeBox, length, length, length, length, length, fouling, fouling, number, {"W/m/K"}, number};
    return quantities.at(static_cast<size_t>(i));
}

BoxReading readBoxText(std::string_view text, BoxQuantity quantity, const tovi::Tovi& units,
                       bool difference) {
    BoxReading r;
    r.quantity = quantity;
    const std::string_view typed = platform::withoutEndBlanks(text);
    if (typed.empty()) return refused(std::move(r), text, Refusal::Empty);
    const platform::TypedNumber number = platform::typedNumber(typed);
    if (number.end == 0) return refused(std::move(r), text, Refusal::NoNumber);
    const std::string_view unit = typedUnit(typed.substr(number.end));
    if (!unit.empty() && (unit.front() == '.' || platform::typedNumber(unit).end != 0))
        return refused(std::move(r), text, Refusal::SecondNumber);
    // Where the point is the decimal separator, a comma may group thousands: "2,500" is no 2.5.
    if (number.end < typed.size() && typed[number.end] == ',' &&
        platform::Regional::decimalSeparator() == '.')
        return refused(std::move(r), text, Refusal::Comma);
    r.unit = unit;
    double value = number.value;
    if (!unit.empty() && unit != quantity.unit) {
        try {
            tovi::UnitConversion c = units.convertUnits(value, r.unit, quantity.unit);
            if (c.fit == tovi::UnitFit::Unknown) {
                // The abbreviation the table does not hold, or the whole unit where that is none
                // or holds a blank (a unit of two words).
                r.unknown = c.unknown.empty() || holdsBlank(c.unknown) ? r.unit : std::move(c.unknown);
                return refused(std::move(r), text, Refusal::UnknownUnit);
            }
            if (c.fit == tovi::UnitFit::OtherQuantity)
                return refused(std::move(r), text, Refusal::OtherQuantity);
            value = c.value;
            if (difference) value -= units.convertUnits(0.0, r.unit, quantity.unit).value;
        } catch (const platform::RunTimeError&) {
            // A conversion beyond the double range.
            return refused(std::move(r), text, Refusal::OutOfRange);
        }
    }
    if (!fitsField(value, quantity.field)) return refused(std::move(r), text, Refusal::OutOfRange);
    r.value = value;
    return r;
}

BoxReading readBox(const QLineEdit& box, BoxQuantity quantity, const tovi::Tovi& units, bool difference) {
    return readBoxText(box.text().toStdString(), quantity, units, difference);
}

std::string boxText(double value, tovi::Tovi& units) {
    return units.RoundX(platform::Variant(value)).toString();
}

void writeBox(QLineEdit& box, double value, tovi::Tovi& units) {
    box.setText(QString::fromStdString(boxText(value, units)));
}

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto [c, n] = codePointAt(text, at);
        if (n == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "<0x%02X>", static_cast<unsigned char>(text[at]));
            out += byte;
            ++at;
            continue;
        }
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

std::string refusalReason(const BoxReading& r) {
    const std::string text = quoted(r.text);
    switch (r.refusal) {
    case Refusal::None:
        return {};
    case Refusal::Empty:
        return "Pole je prázdné.";
    case Refusal::NoNumber:
        return "Text " + text + " nezačíná číslem.";
    case Refusal::SecondNumber:
        return "V textu " + text +
               " stojí za číslem další číslice (skupiny číslic se oddělují po třech, např. 26 570).";
    case Refusal::Comma:
        return "V textu " + text + " je čárka, ale desetinným oddělovačem je tečka.";
    case Refusal::UnknownUnit:
        return "V textu " + text + " je neznámá jednotka " + quoted(r.unknown) + ".";
    case Refusal::OtherQuantity:
        if (*r.quantity.unit == '\0')
            return "V textu " + text + " je jednotka " + quoted(r.unit) + ", ale pole je bez jednotky.";
        return "V textu " + text + " je jednotka " + quoted(r.unit) + " jiné veličiny než " +
               unitCaption(r.quantity) + ".";
    case Refusal::OutOfRange:
        break;
    }
    switch (r.quantity.field) {
    case BoxField::Count:
        return "V textu " + text + " není počet od 1 do 32767.";
    case BoxField::Whole:
        return "V textu " + text + " není celé číslo od -32768 do 32767.";
    case BoxField::Real:
        break;
    }
    return "Číslo v textu " + text + " je mimo rozsah.";
}

std::string refusalHead(const std::string& place, Refusal refusal) {
    return (refusal == Refusal::OutOfRange ? "Mimo rozsah: " : "Nelze přečíst: ") + place + "!";
}

std::string refusalMessage(const std::string& place, const BoxReading& r) {
    return refusalHead(place, r.refusal) + "\r\n" + refusalReason(r);
}

} // namespace morv
