#include "Platform/Conversions.h"

#include "Platform/DecimalText.h"
#include "Platform/Regional.h"
#include "Platform/RunTimeError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

int16_t toInteger(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= -32768.0 && r <= 32767.0)) raise(err::Overflow);
    return static_cast<int16_t>(r);
}

int32_t toLong(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(err::Overflow);
    return static_cast<int32_t>(r);
}

namespace {

// The decimal text of x with at most `digits` significant digits in the general-number
// layout: fixed notation for 1e-4 <= |x| < 10^digits, otherwise mantissa and "E+nn"/"E-nn".
// `leadingZero` keeps the 0 before the separator of a magnitude below 1.
std::string decimalText(double x, int digits, char sep, bool leadingZero) {
    // A value that is not finite has no decimal text: written as a number it would be lost.
    if (!std::isfinite(x)) raise(err::Overflow);
    if (x == 0.0) return "0";
    // s: [-]d.ddddde[+-]xx
    std::string s = scientificText(x, digits - 1);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const size_t ePos = s.find('e');
    int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string mantissa = s.substr(0, 1) + (ePos > 2 ? s.substr(2, ePos - 2) : std::string());
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out;
    if (exponent < -4 || exponent >= digits) {
        out = mantissa.substr(0, 1);
        if (mantissa.size() > 1) out += sep + mantissa.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += e;
    } else if (exponent < 0) {
        out = leadingZero ? "0" : "";
        out += sep;
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += mantissa;
    } else {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (mantissa.size() <= intDigits) {
            out = mantissa + std::string(intDigits - mantissa.size(), '0');
        } else {
            out = mantissa.substr(0, intDigits) + sep + mantissa.substr(intDigits);
        }
    }
    return negative ? "-" + out : out;
}

int digitsFor(bool single) {
    return single ? 7 : 15;
}

} // namespace

std::string numberText(double x, bool single) {
    const std::string t = decimalText(x, digitsFor(single), '.', false);
    return x < 0.0 ? t : " " + t;
}

std::string generalText(double x, bool single) {
    return decimalText(x, digitsFor(single), Regional::decimalSeparator(), true);
}

std::string pointText(double x, bool single) {
    // 7 (15) digits give the value back for every number typed with that many; a value that
    // came out of a calculation may need up to 9 (17) to be read back bit for bit.
    const int most = single ? 9 : 17;
    for (int digits = digitsFor(single);; ++digits) {
        std::string t = decimalText(x, digits, '.', true);
        const double back = decimalValue(t);
        const bool same = single ? static_cast<float>(back) == static_cast<float>(x) : back == x;
        if (same || digits == most) return t;
    }
}

bool isWideBlank(char32_t c) {
    return c == 0xA0 || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F || c == 0x1160 || c == 0x1680 ||
           c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

std::pair<char32_t, size_t> codePointAt(std::string_view text, size_t at) {
    if (at >= text.size()) return {0, 0};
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

namespace {

// The text with each sequence that `lengthAt` finds (its length in bytes at a position, 0 where
// none begins) replaced by the one character `plain`: the text is written over itself from the
// front, as the result is never longer, so the cost grows with the text alone.
template <class LengthAt> std::string replaceEach(std::string text, LengthAt lengthAt, char plain) {
    size_t out = 0;
    for (size_t at = 0; at < text.size();) {
        if (const size_t n = lengthAt(text, at)) {
            text[out++] = plain;
            at += n;
        } else {
            text[out++] = text[at++];
        }
    }
    text.resize(out);
    return text;
}

} // namespace

std::string_view withoutEndBlanks(std::string_view text) {
    // A text that begins and ends with a printable ASCII character has no blank at either end.
    const auto printable = [](char c) { return static_cast<unsigned char>(c) - 0x21u < 0x5Fu; };
    if (text.empty() || (printable(text.front()) && printable(text.back()))) return text;
    size_t b = 0;
    for (size_t n; (n = blankAt(text, b)) != 0;)
        b += n;
    size_t e = text.size();
    while (e > b) {
        // The character that ends at e: one byte below 0x80, else the sequence from its lead
        // byte, at most four bytes back.
        size_t start = e - 1;
        while (start > b && e - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        const size_t n = blankAt(text, start);
        if (n == 0 || start + n != e) break;
        e = start;
    }
    return text.substr(b, e - b);
}

std::string plainSpaces(std::string text) {
    return replaceEach(std::move(text), noBreakSpaceAt, ' ');
}

std::string plainMinus(std::string text) {
    return replaceEach(std::move(text), minusAt, '-');
}

namespace {

// The characters of the leading number of a text as val reads it, blanks skipped: sign,
// digits, point and exponent; "" when the text does not begin with a number. A blank is
// recognised where it is skipped, so a text is read in place however long it is.
std::string leadingNumberText(std::string_view text) {
    std::string num;
    size_t i = 0;
    auto skipBlanks = [&] {
        for (size_t n; (n = blankAt(text, i)) != 0;)
            i += n;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        num += text[i++];
        skipBlanks();
    }
    bool digits = false, point = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
            ++i;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
            ++i;
        } else if (const size_t n = blankAt(text, i)) {
            i += n;
        } else {
            break;
        }
    }
    if (!digits) return {};
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string exp = "e";
        ++i;
        skipBlanks();
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) exp += text[i++];
        bool expDigits = false;
        while (i < text.size()) {
            if (text[i] >= '0' && text[i] <= '9') {
                exp += text[i++];
                expDigits = true;
            } else if (const size_t n = blankAt(text, i)) {
                i += n;
            } else {
                break;
            }
        }
        if (expDigits) num += exp;
    }
    return num;
}

} // namespace

double val(std::string_view text) {
    const std::string num = leadingNumberText(text);
    if (num.empty()) return 0.0;
    const double r = decimalValue(num);
    if (!std::isfinite(r)) raise(err::Overflow);
    return r;
}

bool beginsWithNumber(std::string_view text) {
    return !leadingNumberText(text).empty();
}

double valComma(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    return val(s);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

//! How a reader writes a number: its decimal separators, and whether it takes the forms typed
//! into the boxes, the minus signs of minusAt and digit groups.
struct NumberSyntax {
    char separator;     //!< the decimal separator
    char alsoSeparator; //!< a second decimal separator, or the first once more
    bool typed;         //!< minus signs and digit groups as typed
};

//! The length of the separator of a digit group at text[at]: a space of spaceAt (the blank, a
//! no-break space, a thin space, a zero-width space ...); 0 for any other character, a tab
//! among them, which parts the cells of a table copied.
size_t groupSeparatorAt(std::string_view text, size_t at) {
    return spaceAt(text, at);
}

//! Where a number ends, and whether its characters are already in the form decimalValue reads
//! (no digit group, no minus other than "-", "." as its separator).
struct NumberSpan {
    size_t end;
    bool plain;
};

//! The number that begins at text[at]: [sign] digits [separator digits] [exponent]; it ends at
//! `at` when none begins there (no digit before the exponent). Nothing is copied.
NumberSpan scanNumber(std::string_view text, size_t at, const NumberSyntax& syntax) {
    size_t i = at;
    bool plain = true;
    // The sign at text[i], if one stands there.
    auto sign = [&] {
        if (i < text.size() && text[i] == '+') {
            ++i;
        } else if (const size_t n =
                       syntax.typed ? minusAt(text, i) : size_t{i < text.size() && text[i] == '-'}) {
            plain = plain && n == 1;
            i += n;
        }
    };
    // The digits from text[i] on; how many.
    auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i - from;
    };
    sign();
    const size_t first = i;
    const size_t whole = digits();
    if (syntax.typed && whole >= 1 && whole <= 3 && text[first] != '0') {
        for (size_t n; (n = groupSeparatorAt(text, i)) != 0;) {
            const size_t g = i + n;
            const bool group = g + 3 <= text.size() && isDigit(text[g]) && isDigit(text[g + 1]) &&
                               isDigit(text[g + 2]) && !(g + 3 < text.size() && isDigit(text[g + 3]));
            if (!group) break;
            plain = false;
            i = g + 3;
        }
    }
    size_t fraction = 0;
    if (i < text.size() && (text[i] == syntax.separator || text[i] == syntax.alsoSeparator)) {
        plain = plain && text[i] == '.';
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0) return {at, true};
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        // The exponent counts only with its digits: "5e" is 5 followed by "e".
        const size_t mantissaEnd = i;
        const bool plainMantissa = plain;
        ++i;
        sign();
        if (digits() == 0) {
            i = mantissaEnd;
            plain = plainMantissa;
        }
    }
    return {i, plain};
}

//! The value of the number text[at, span.end) that scanNumber found: read in place when it is
//! plain, otherwise from a copy without its group separators, with "-" for its minus and "."
//! for its separator.
double numberValue(std::string_view text, size_t at, const NumberSpan& span) {
    const std::string_view number = text.substr(at, span.end - at);
    if (span.plain) return decimalValue(number);
    std::string num;
    for (size_t k = 0; k < number.size();) {
        if (isDigit(number[k])) {
            num += number[k++];
        } else if (const size_t n = minusAt(number, k)) {
            num += '-';
            k += n;
        } else if (const size_t g = groupSeparatorAt(number, k)) {
            k += g;
        } else {
            num += number[k] == ',' ? '.' : number[k];
            ++k;
        }
    }
    return decimalValue(num);
}

//! One number, blanks and tabs around it allowed, with `sep` as its decimal separator and an
//! optional exponent.
bool tryWholeNumber(std::string_view text, char sep, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    text = text.substr(0, e);
    const NumberSpan span = scanNumber(text, b, {sep, sep, false});
    if (span.end != e || b == e) return false;
    const double r = numberValue(text, b, span);
    if (!std::isfinite(r)) return false;
    out = r;
    return true;
}

} // namespace

bool tryRegionalNumber(std::string_view text, double& out) {
    return tryWholeNumber(text, Regional::decimalSeparator(), out);
}

bool tryPointNumber(std::string_view text, double& out) {
    return tryWholeNumber(text, '.', out);
}

double regionalNumber(std::string_view text) {
    double r;
    if (!tryRegionalNumber(text, r)) raise(err::TypeMismatch);
    return r;
}

TypedNumber typedNumber(std::string_view text) {
    size_t at = 0;
    while (const size_t n = blankAt(text, at))
        at += n;
    const NumberSpan span = scanNumber(text, at, {Regional::decimalSeparator(), '.', true});
    if (span.end == at) return {};
    return {span.end, numberValue(text, at, span)};
}

} // namespace platform
