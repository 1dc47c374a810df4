#pragma once
//! Conversions between numbers and between numbers and texts.

#include "Platform/PlatformExport.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

//! Rounds half to even into a 16-bit integer; outside -32768..32767 (or not finite) raises 6.
PLATFORM_EXPORT int16_t toInteger(double x);
//! Rounds half to even into a 32-bit integer; out of range raises 6.
PLATFORM_EXPORT int32_t toLong(double x);

//! Number-text form: plain decimal with one leading blank for 0 or more, "-" for negative,
//! "." as separator, no 0 before it (" 12", "-3", " .25", " 1E-05"); 7 significant digits
//! for a single-precision value, 15 otherwise. A value that is not finite raises 6, as in
//! every text below: it has no number text.
PLATFORM_EXPORT std::string numberText(double x, bool single = false);
//! General-number text: as numberText without the leading blank, with a 0 before the
//! separator and with the regional decimal separator ("12.5", "0.25", "1.5E-05").
PLATFORM_EXPORT std::string generalText(double x, bool single = false);
//! General-number text with "." whatever the region: the form numbers take in item files.
//! It has 7 (single) or 15 significant digits, more (up to 9 or 17) only where fewer would
//! not read back as the same value, so a number written to a file comes back unchanged.
PLATFORM_EXPORT std::string pointText(double x, bool single = false);

//! The length in bytes of the no-break space that begins at text[at] (2 for U+00A0, 3 for the
//! narrow U+202F with which desktops and spreadsheets group thousands); 0 when none begins
//! there or `at` lies past the text.
inline size_t noBreakSpaceAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    if (text[at] == '\xC2') return at + 1 < text.size() && text[at + 1] == '\xA0' ? 2 : 0;
    if (text[at] == '\xE2')
        return at + 2 < text.size() && text[at + 1] == '\x80' && text[at + 2] == '\xAF' ? 3 : 0;
    return 0;
}

//! The blanks of typed texts, one set for every reader of the program: the blank, tab, line
//! feed and carriage return, and beyond ASCII every character that stands for a blank or
//! shows nothing where a text pasted from a document carries it: the space separators
//! (U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F, U+3000), the line and paragraph
//! separators U+2028 and U+2029, and the invisible format characters: the soft hyphen U+00AD,
//! the combining grapheme joiner U+034F, the Arabic letter mark U+061C, the Mongolian vowel
//! separator U+180E, the zero-width space, joiners and direction marks U+200B to U+200F, the
//! direction embeddings U+202A to U+202E, the word joiner, invisible operators and direction
//! isolates U+2060 to U+206F, the variation selectors U+FE00 to U+FE0F, the byte-order mark
//! U+FEFF, the annotation characters U+FFF9 to U+FFFB, the Hangul fillers U+115F, U+1160,
//! U+3164 and U+FFA0, and the tags and further variation selectors U+E0000 to U+E0FFF. The
//! entry boxes read every one of them as they read a blank, the interpreter refuses every one
//! of them as it refuses a blank.

//! True for a character beyond ASCII that the set of blanks holds.
PLATFORM_EXPORT bool isWideBlank(char32_t c);

//! The code point of the UTF-8 sequence at text[at] and its length in bytes; length 0 when the
//! bytes there are no whole sequence (or `at` lies past the text).
PLATFORM_EXPORT std::pair<char32_t, size_t> codePointAt(std::string_view text, size_t at);

//! The bytes that may begin a blank beyond ASCII: the lead bytes of the set's UTF-8 sequences.
inline constexpr std::array<bool, 256> wideBlankLeads = [] {
    std::array<bool, 256> leads{};
    for (const unsigned char b : {0xC2, 0xCD, 0xD8, 0xE1, 0xE2, 0xE3, 0xEF, 0xF3})
        leads[b] = true;
    return leads;
}();

//! True for a byte that may begin a blank of blankAt: the blank, a control character, or the
//! lead byte of a blank beyond ASCII.
constexpr bool mayBeginBlank(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b <= ' ' || wideBlankLeads[b];
}

//! The length in bytes of the blank beyond ASCII (isWideBlank) that begins at text[at]; 0 for
//! any other character or past the text. The bytes of the set's UTF-8 sequences are compared
//! in place, without decoding the character.
inline size_t wideBlankAt(std::string_view text, size_t at) {
    const size_t left = at < text.size() ? text.size() - at : 0;
    if (left < 2) return 0;
    const auto b = [&](size_t k) { return k < left ? static_cast<unsigned char>(text[at + k]) : 0u; };
    const unsigned b1 = b(1), b2 = b(2);
    switch (b(0)) {
    case 0xC2: // U+00A0, U+00AD
        return b1 == 0xA0 || b1 == 0xAD ? 2 : 0;
    case 0xCD: // U+034F
        return b1 == 0x8F ? 2 : 0;
    case 0xD8: // U+061C
        return b1 == 0x9C ? 2 : 0;
    case 0xE1: // U+115F, U+1160, U+1680, U+180E
        return (b1 == 0x85 && (b2 == 0x9F || b2 == 0xA0)) || (b1 == 0x9A && b2 == 0x80) ||
                       (b1 == 0xA0 && b2 == 0x8E)
                   ? 3
                   : 0;
    case 0xE2: // U+2000..U+200F, U+2028..U+202F, U+205F..U+206F
        return (b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8F) || (b2 >= 0xA8 && b2 <= 0xAF))) ||
                       (b1 == 0x81 && b2 >= 0x9F && b2 <= 0xAF)
                   ? 3
                   : 0;
    case 0xE3: // U+3000, U+3164
        return (b1 == 0x80 && b2 == 0x80) || (b1 == 0x85 && b2 == 0xA4) ? 3 : 0;
    case 0xEF: // U+FE00..U+FE0F, U+FEFF, U+FFA0, U+FFF9..U+FFFB
        return (b1 == 0xB8 && b2 >= 0x80 && b2 <= 0x8F) || (b1 == 0xBB && b2 == 0xBF) ||
                       (b1 == 0xBE && b2 == 0xA0) || (b1 == 0xBF && b2 >= 0xB9 && b2 <= 0xBB)
                   ? 3
                   : 0;
    case 0xF3: // U+E0000..U+E0FFF
        return b1 == 0xA0 && (b2 & 0xC0) == 0x80 && (b(3) & 0xC0) == 0x80 ? 4 : 0;
    default:
        return 0;
    }
}

//! The length in bytes of the space that begins at text[at]: 1 for the blank, that of
//! wideBlankAt for a blank beyond ASCII; 0 for any other character (a tab, line feed or
//! carriage return among them) or past the text. A space may part the digit groups of a
//! typed number ("26 570", "26" U+2009 "570").
inline size_t spaceAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    const auto b = static_cast<unsigned char>(text[at]);
    if (b == ' ') return 1;
    if (!wideBlankLeads[b]) return 0;
    // The no-break spaces with which desktops group digits, at a glance.
    if (const size_t n = noBreakSpaceAt(text, at)) return n;
    return wideBlankAt(text, at);
}

//! The length in bytes of the blank of the set that begins at text[at]: 1 for a blank, tab,
//! line feed or carriage return, that of spaceAt for a space; 0 for any other character or
//! past the text.
inline size_t blankAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    const char c = text[at];
    if (c == '\t' || c == '\n' || c == '\r') return 1;
    return spaceAt(text, at);
}

//! True when every byte of the text is a printable ASCII character other than the blank (no
//! control character, no blank of any kind, no byte beyond ASCII): such a text holds no blank
//! of blankAt and no minus of minusAt other than "-". Looks at eight bytes at a time, so a
//! reader tells a plain text at a glance before it looks at any character twice.
inline bool plainAscii(std::string_view text) {
    constexpr uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
    uint64_t marks = 0;
    size_t at = 0;
    // A byte below 0x21 borrows in the subtraction, a byte from 0x80 has its high bit: either
    // leaves a high bit in `marks` (a borrow into the next byte comes only after such a byte).
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        marks |= (word - 0x21 * ones) | word;
    }
    for (; at < text.size(); ++at) {
        const auto b = static_cast<unsigned char>(text[at]);
        if (b < 0x21 || b >= 0x80) return false;
    }
    return (marks & high) == 0;
}

//! The length in bytes of the minus that begins at text[at] as a typed number may carry it: 1
//! for the hyphen-minus "-", 3 for the minus sign U+2212 and for the dashes that texts pasted
//! from documents carry in its place: the en dash U+2013 (a word processor's automatic
//! correction of a hyphen), the figure dash U+2012, the hyphens U+2010 and U+2011, the small
//! and the full-width hyphen-minus U+FE63 and U+FF0D. 0 for any other character, the em dash
//! U+2014 and the horizontal bar U+2015 among them: they stand between words, not before a
//! number.
inline size_t minusAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    if (text[at] == '-') return 1;
    if (at + 2 >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]), second = static_cast<unsigned char>(text[at + 1]),
               third = static_cast<unsigned char>(text[at + 2]);
    const bool dash = lead == 0xE2 && second == 0x80 && third >= 0x90 && third <= 0x93; // U+2010..U+2013
    const bool minus = lead == 0xE2 && second == 0x88 && third == 0x92;                 // U+2212
    const bool hyphenMinus =
        lead == 0xEF && ((second == 0xB9 && third == 0xA3) || (second == 0xBC && third == 0x8D));
    return dash || minus || hyphenMinus ? 3 : 0;
}

//! The text without the blanks of blankAt at its two ends.
PLATFORM_EXPORT std::string_view withoutEndBlanks(std::string_view text);

//! The text with every no-break space (those of noBreakSpaceAt) turned into a blank, in one
//! pass over it.
PLATFORM_EXPORT std::string plainSpaces(std::string text);
//! The text with every minus of minusAt as "-", in one pass over it.
PLATFORM_EXPORT std::string plainMinus(std::string text);

//! The lenient leading-number reader: the blanks of blankAt are skipped wherever they stand,
//! "." is the only decimal separator, "E" or "D" starts an exponent, reading stops at the
//! first character that cannot continue the number; 0 when the text does not begin with one
//! ("1 000" is 1000, "12cm" 12, "1D3" 1000, "abc" 0). A magnitude beyond the double range
//! raises 6.
PLATFORM_EXPORT double val(std::string_view text);
//! True when val finds a number at the start of the text (after blanks and a sign), false
//! when it gives 0 for want of one ("", "abc", "-", ".").
PLATFORM_EXPORT bool beginsWithNumber(std::string_view text);
//! As val, after every "," has become ".".
PLATFORM_EXPORT double valComma(std::string_view text);

//! The regional reader of boxes: the whole text (blanks around it allowed) must be one number
//! with the regional decimal separator and an optional exponent; otherwise raises 13.
PLATFORM_EXPORT double regionalNumber(std::string_view text);
//! As regionalNumber, reporting failure instead of raising.
PLATFORM_EXPORT bool tryRegionalNumber(std::string_view text, double& out);
//! As tryRegionalNumber with "." as the separator whatever the region: reads a number text
//! (" 5.13346", " 7.008463E+08", "-.25") back.
PLATFORM_EXPORT bool tryPointNumber(std::string_view text, double& out);

//! The number at the start of a text typed into a box, as the program's entry boxes read it.
struct TypedNumber {
    size_t end = 0;   //!< bytes read, the blanks before the number included; 0: no number
    double value = 0; //!< its value; an infinity of its sign beyond the double range
};
//! The typed-number reader: blanks (blankAt) before the number are skipped; then a sign ("+"
//! or a minus of minusAt), digits with the regional decimal separator or "." (a desktop's
//! separator or the program's own point; a comma where the point is the separator may group
//! thousands, and is no separator), and an exponent ("E" or "e", a sign, digits). The digits
//! before the separator may stand in groups of three after a space of spaceAt (a blank, a
//! no-break or narrow no-break space as a Czech desktop groups them, a thin space, a zero-width
//! space ...: "26 570", "1 000 000,5"), but not after a tab: a group is
//! taken only after a first one of one to three digits that does not begin with 0, and only
//! with three digits and no fourth, so a number is read whole or, where a group does not fit,
//! ends before it ("1 11" is 1 followed by " 11"). Reading stops at the first character that
//! cannot continue the number: what follows it is the caller's (a unit).
PLATFORM_EXPORT TypedNumber typedNumber(std::string_view text);

} // namespace platform
