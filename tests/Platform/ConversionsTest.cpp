#include "Platform/Conversions.h"
#include "Platform/Regional.h"

#include "TestSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

using namespace platform;

namespace {

//! A code point as a test's trace names it: U+ and four or more hexadecimal digits.
std::string visibleCode(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

struct RoundCase {
    double x;
    int expected; // -99999: overflow
};
void PrintTo(const RoundCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class IntegerRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(IntegerRounding, HalfGoesToEvenAndRangeIsChecked) {
    const RoundCase& c = GetParam();
    if (c.expected == -99999) {
        EXPECT_RUNTIME_ERROR(toInteger(c.x), 6);
    } else {
        EXPECT_EQ(toInteger(c.x), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerRounding,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                           RoundCase{-3.5, -4}, RoundCase{2.4999, 2},
                                           RoundCase{32767.4, 32767}, RoundCase{32767.5, -99999},
                                           RoundCase{-32768.5, -32768}, RoundCase{-32769, -99999},
                                           RoundCase{std::nan(""), -99999}));

struct TextCase {
    double x;
    bool single;
    const char* numberText;
    const char* generalText;
};
void PrintTo(const TextCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class NumberTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTexts, FollowTheGeneralNumberLayout) {
    const TextCase& c = GetParam();
    DecimalSeparatorScope point('.');
    EXPECT_EQ(numberText(c.x, c.single), c.numberText);
    EXPECT_EQ(generalText(c.x, c.single), c.generalText);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberTexts,
    ::testing::Values(TextCase{12, false, " 12", "12"}, TextCase{-3, false, "-3", "-3"},
                      TextCase{0.25, false, " .25", "0.25"}, TextCase{-0.25, false, "-.25", "-0.25"},
                      TextCase{0, false, " 0", "0"}, TextCase{1e-5, false, " 1E-05", "1E-05"},
                      TextCase{0.0001, false, " .0001", "0.0001"},
                      TextCase{1.5e16, false, " 1.5E+16", "1.5E+16"},
                      TextCase{123456789012345.0, false, " 123456789012345", "123456789012345"},
                      TextCase{1.0 / 3, false, " .333333333333333", "0.333333333333333"},
                      TextCase{double(0.1f), true, " .1", "0.1"},
                      TextCase{double(99.99f), true, " 99.99", "99.99"},
                      TextCase{double(1.0e7f), true, " 1E+07", "1E+07"},
                      TextCase{double(1234567.0f), true, " 1234567", "1234567"}));

TEST(GeneralText, UsesTheRegionalSeparator) {
    DecimalSeparatorScope comma(',');
    EXPECT_EQ(generalText(2.5), "2,5");
    EXPECT_EQ(pointText(2.5), "2.5");
    EXPECT_EQ(numberText(2.5), " 2.5");
}

TEST(PointText, KeepsTypedNumbersShortAndGivesEveryValueBack) {
    // Numbers as a user types them keep their 7 (single) or 15 significant digits at most.
    EXPECT_EQ(pointText(double(0.021f), true), "0.021");
    EXPECT_EQ(pointText(double(0.000176f), true), "0.000176");
    EXPECT_EQ(pointText(double(1e-5f), true), "1E-05");
    EXPECT_EQ(pointText(26.6), "26.6");
    EXPECT_EQ(pointText(101325.0), "101325");
    // Values out of a calculation may need more digits to come back bit for bit: the double
    // nearest 1/3 needs 16 significant digits, the float nearest 1/3 needs 8 (IEEE 754: 17
    // and 9 digits always suffice).
    EXPECT_EQ(pointText(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(pointText(double(1.0f / 3), true), "0.33333334");
    const double doubles[] = {2.0 / 3, 1e-300 / 7, 6.02214076e23 / 9, -4.0 / 7e-9, 26.59234567890123};
    for (double x : doubles)
        EXPECT_EQ(std::strtod(pointText(x).c_str(), nullptr), x) << pointText(x);
    float f = 1e-30f;
    for (int i = 0; i < 200; ++i) {
        f = std::nextafter(f * 1.37f, 2.0f * f);
        EXPECT_EQ(static_cast<float>(std::strtod(pointText(f, true).c_str(), nullptr)), f)
            << pointText(f, true);
    }
}

struct ValCase {
    const char* text;
    double expected;
};
void PrintTo(const ValCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class LenientReader : public ::testing::TestWithParam<ValCase> {};

TEST_P(LenientReader, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(val(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LenientReader,
                         ::testing::Values(ValCase{"1 000", 1000}, ValCase{"12cm", 12}, ValCase{"1D3", 1000},
                                           ValCase{"abc", 0}, ValCase{"  -2.5e2x", -250}, ValCase{".5", 0.5},
                                           ValCase{"1,5", 1}, ValCase{"", 0}, ValCase{"3.4.5", 3.4},
                                           ValCase{"7E", 7}));

// Each kind of blank, the no-break spaces U+00A0 and U+202F, the thin space, the soft hyphen,
// the zero-width space and a tag among them, is skipped wherever it stands: before and after
// the sign, among the digits, around the point and the exponent. Only the whole sequence of a
// blank is a blank: a cut one, another character of the same lead bytes (the degree sign, the
// em dash, the bullet) ends the number.
TEST(LenientReader, SkipsEveryKindOfBlankWhereverItStands) {
    const ValCase spread[] = {
        {"_-_1_2_._5_E_-_2_x", -0.125},
        {"1_000", 1000},
        {"_+_7_D_3", 7000},
        {"__", 0},
        {"_-_", 0},
        {"2_°C", 2},
    };
    for (const char* blank :
         {" ", "\t", "\n", "\r", "\u00A0", "\u202F", "\u2009", "\u00AD", "\u200B", "\u202E", "\U000E0041"}) {
        for (const ValCase& c : spread) {
            std::string text = c.text;
            for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
                text.replace(at, 1, blank);
            EXPECT_EQ(val(text), c.expected) << "[" << text << "]";
            EXPECT_EQ(beginsWithNumber(text), c.expected != 0) << "[" << text << "]";
        }
    }
    // The lead bytes of U+00A0 and U+202F alone.
    const std::string lead2 = "\xC2", lead3 = "\xE2\x80";
    for (const std::string& text : {std::string("1\u00B05"), std::string("1\u20145"), std::string("1\u20225"),
                                    std::string("1\U000E10005"), "1" + lead2, "1" + lead2 + "5", "1" + lead3,
                                    "1" + lead3 + "5", "1E" + lead2 + "5"})
        EXPECT_EQ(val(text), 1) << "[" << text << "]";
}

// Which texts val reads a number from, and which give 0 for want of one.
TEST(LenientReader, TellsWhetherATextBeginsWithANumber) {
    for (const char* number : {"0", " -2.5e2x", "- 5", ".5", "1 000", "7E", "+0"})
        EXPECT_TRUE(beginsWithNumber(number)) << "[" << number << "]";
    for (const char* none : {"", "   ", "abc", "-", "+", ".", "-.", "l,5", ",5", "E5", "- x"})
        EXPECT_FALSE(beginsWithNumber(none)) << "[" << none << "]";
}

TEST(LenientReader, CommaFormReadsCommaAsPoint) {
    EXPECT_DOUBLE_EQ(valComma("1,5"), 1.5);
    EXPECT_RUNTIME_ERROR(val("1E999"), 6);
}

TEST(RegionalReader, AcceptsOnlyTheRegionalSeparator) {
    {
        DecimalSeparatorScope comma(',');
        EXPECT_DOUBLE_EQ(regionalNumber(" 2,5 "), 2.5);
        EXPECT_RUNTIME_ERROR(regionalNumber("2.5"), 13);
    }
    DecimalSeparatorScope point('.');
    EXPECT_DOUBLE_EQ(regionalNumber("-1.5E-3"), -0.0015);
    EXPECT_RUNTIME_ERROR(regionalNumber("2,5"), 13);
    EXPECT_RUNTIME_ERROR(regionalNumber(""), 13);
    EXPECT_RUNTIME_ERROR(regionalNumber("12cm"), 13);
}

// Number texts read back whole whatever the region; anything else around the number, or a
// comma, is not one.
TEST(PointReader, ReadsNumberTextsBackUnderEitherSeparator) {
    for (const char separator : {'.', ','}) {
        DecimalSeparatorScope region(separator);
        for (const double x : {5.13346, 7.008463E+08, -0.25, 0.0, 15.06557, 1E-05})
            for (const bool single : {true, false}) {
                const std::string text = numberText(x, single);
                double read = -1;
                EXPECT_TRUE(tryPointNumber(text, read)) << text;
                EXPECT_EQ(read, val(text)) << text;
            }
        double read = 7;
        for (const char* text : {"2,5", "", " ", "-", ".", "12cm", "1.5.3", "1E", "abc", "11.12.2026"})
            EXPECT_FALSE(tryPointNumber(text, read)) << '"' << text << '"';
        EXPECT_EQ(read, 7);
    }
}

// The numbers typed into the boxes: what the reader takes as the number, where it stops, and
// the texts that begin with none. "_" stands for a no-break space U+00A0, "~" for the narrow
// U+202F with which a Czech desktop groups digits.
struct TypedCase {
    char separator;
    const char* text;
    size_t end; //!< 0: no number
    double value;
};
void PrintTo(const TypedCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class TypedNumberReader : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumberReader, ReadsTheNumberAtTheStartWholeOrNotAtAll) {
    const TypedCase& c = GetParam();
    DecimalSeparatorScope region(c.separator);
    // The marks as the spaces they stand for, the end of the number moved by their bytes.
    std::string text;
    size_t end = c.end;
    for (size_t at = 0; c.text[at] != '\0'; ++at) {
        const std::string_view space = c.text[at] == '_' ? "\u00A0" : c.text[at] == '~' ? "\u202F" : "";
        if (!space.empty() && at < c.end) end += space.size() - 1;
        text += space.empty() ? std::string(1, c.text[at]) : std::string(space);
    }
    const TypedNumber n = typedNumber(text);
    EXPECT_EQ(n.end, end) << "[" << text << "]";
    EXPECT_EQ(n.value, c.value) << "[" << text << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedNumberReader,
    ::testing::Values(
        TypedCase{'.', "26.78", 5, 26.78}, TypedCase{',', "26,78", 5, 26.78},
        // The point is the program's own separator on every desktop; a comma where the point
        // is the separator may group thousands: the number ends before it.
        TypedCase{',', "26.78", 5, 26.78}, TypedCase{'.', "2,500", 1, 2},
        TypedCase{'.', "  -1.5E-3 kg", 9, -1.5e-3}, TypedCase{'.', ".5", 2, 0.5}, TypedCase{'.', "5.", 2, 5},
        TypedCase{'.', "+7", 2, 7},
        // The exponent counts with its digits only.
        TypedCase{'.', "5e", 1, 5}, TypedCase{'.', "5 E3", 1, 5}, TypedCase{'.', "1e3m", 3, 1000},
        // Digit groups of three after a blank or a no-break space are one number; a group that
        // is no group of three ends the number before it.
        TypedCase{'.', "26 570", 6, 26570}, TypedCase{'.', "1 111", 5, 1111},
        TypedCase{'.', "2 000", 5, 2000}, TypedCase{'.', "95 652 kg/h", 6, 95652},
        TypedCase{',', "1 000 000,5", 11, 1000000.5}, TypedCase{'.', "26_570", 6, 26570},
        TypedCase{'.', "26~570 kg", 6, 26570}, TypedCase{'.', "-1 000", 6, -1000},
        TypedCase{'.', "1 11", 1, 1}, TypedCase{'.', "1 0000", 1, 1}, TypedCase{'.', "1234 567", 4, 1234},
        TypedCase{'.', "0 500", 1, 0}, TypedCase{'.', "1\t000", 1, 1}, TypedCase{'.', "1  000", 1, 1},
        TypedCase{'.', "1 000 00", 5, 1000},
        // Every space of the one set of blanks groups digits as the blank does: the thin, figure
        // and zero-width spaces, the soft hyphen, the word joiner; a tab does not (it parts the
        // cells of a table copied), nor does a character outside the set (the em dash).
        TypedCase{'.', "26\u2009570", 8, 26570}, TypedCase{',', "1\u2007000,5", 9, 1000.5},
        TypedCase{'.', "26\u200B570", 8, 26570}, TypedCase{'.', "26\u00AD570", 7, 26570},
        TypedCase{'.', "1\u2060000", 7, 1000}, TypedCase{'.', "\u2009\u200B5", 7, 5},
        TypedCase{'.', "26\u2014570", 2, 26},
        // A minus in the forms texts pasted from documents carry: U+2212, the en dash, the
        // figure dash, the hyphens, the small and full-width hyphen-minus.
        TypedCase{'.', "\u22125", 4, -5}, TypedCase{'.', "\u20135", 4, -5}, TypedCase{'.', "\u20125", 4, -5},
        TypedCase{'.', "\u20105", 4, -5}, TypedCase{'.', "\u20115", 4, -5}, TypedCase{'.', "\uFE635", 4, -5},
        TypedCase{'.', "\uFF0D5", 4, -5}, TypedCase{'.', "1E\u22123", 6, 1e-3},
        // Tabs and no-break spaces before the number are blanks.
        TypedCase{'.', "\t85 F", 3, 85}, TypedCase{'.', "_\t 7", 4, 7},
        // No number: the em dash and the horizontal bar stand between words; a sign apart
        // from its digits, a unit alone.
        TypedCase{'.', "\u201410", 0, 0}, TypedCase{'.', "\u201510", 0, 0}, TypedCase{'.', "- 5", 0, 0},
        TypedCase{'.', "C", 0, 0}, TypedCase{'.', "", 0, 0}, TypedCase{'.', ".", 0, 0},
        TypedCase{'.', "E5", 0, 0}, TypedCase{'.', "\u2212", 0, 0}));

TEST(TypedNumberReader, BeyondTheDoubleRangeIsInfinite) {
    DecimalSeparatorScope point('.');
    EXPECT_EQ(typedNumber("1E999").value, std::numeric_limits<double>::infinity());
    EXPECT_EQ(typedNumber("\u22121E999").value, -std::numeric_limits<double>::infinity());
}

// The one set of blanks: the blank, tab, line feed and carriage return, every space separator
// of Unicode (Zs), the line and paragraph separators (Zl, Zp) and the format characters that
// show nothing. Every reader takes the set alike: each character of it is a blank at either
// end of a text, each but the tab, line feed and carriage return parts digit groups, and no
// other character does either. The set's members are named here from Unicode's tables.
TEST(Blanks, AreOneSetForEveryReader) {
    DecimalSeparatorScope region('.');
    const char32_t members[] = {0x20,   0xA0,   0xAD,   0x1680, 0x2000, 0x2005, 0x200A, 0x200B, 0x200C,
                                0x200D, 0x200E, 0x200F, 0x2028, 0x2029, 0x202A, 0x202E, 0x202F, 0x205F,
                                0x2060, 0x2063, 0x2066, 0x2069, 0x3000, 0xFEFF, 0x180E, 0x061C};
    const char32_t others[] = {0x21,   0x7E,   0x7F,   0xB0,   0xB7,   0xD7,   0x2010, 0x2014,
                               0x2022, 0x2030, 0x2070, 0x2212, 0x30FB, 0xFF0D, 0xFFFD, 0x10FFFF};
    for (const char32_t c : members)
        EXPECT_TRUE(c == 0x20 || isWideBlank(c)) << std::hex << static_cast<unsigned>(c);
    for (const char32_t c : others)
        EXPECT_FALSE(isWideBlank(c)) << std::hex << static_cast<unsigned>(c);

    // Every character of the basic plane and of the plane of tags.
    for (char32_t c = 1; c < 0xE1000; c = c == 0xFFFF ? 0xE0000 : c + 1) {
        if (c >= 0xD800 && c < 0xE000) continue; // surrogates are no characters
        const std::string ch = testsupport::utf8(c);
        const bool control = c == '\t' || c == '\n' || c == '\r';
        const bool space = c == ' ' || (c >= 0x80 && isWideBlank(c));
        SCOPED_TRACE(visibleCode(c));
        ASSERT_EQ(codePointAt(ch, 0), (std::pair<char32_t, size_t>(c, ch.size())));
        ASSERT_EQ(spaceAt(ch, 0), space ? ch.size() : 0);
        ASSERT_EQ(blankAt(ch, 0), space || control ? ch.size() : 0);
        ASSERT_EQ(withoutEndBlanks(ch + "5" + ch), space || control ? "5" : ch + "5" + ch);
        ASSERT_EQ(typedNumber("1" + ch + "000").value == 1000, space);
        ASSERT_EQ(plainAscii(ch), c > ' ' && c < 0x80);
    }
}

// A plain text is told at once wherever its first special byte stands, in the words of eight
// bytes or in the tail after them.
TEST(Blanks, APlainAsciiTextHoldsNoByteThatMayBeginABlankOrAPastedMinus) {
    for (size_t length = 0; length <= 20; ++length) {
        const std::string plain(length, 'x');
        EXPECT_TRUE(plainAscii(plain)) << length;
        for (size_t at = 0; at < length; ++at)
            for (const char special : {' ', '\t', '\x01', '\x80', '\xE2', '\xFF', '\x20'}) {
                std::string text = plain;
                text[at] = special;
                EXPECT_FALSE(plainAscii(text)) << length << " " << at << " " << int(special);
            }
    }
    EXPECT_TRUE(plainAscii("X[1]+X[2]-SIN(0,5)^2/Z1*~!#"));
}

// Each minus form is one "-", each no-break space one blank, the other characters as they
// were; the ends lose their blanks of every kind.
TEST(PlainTexts, MinusFormsAndNoBreakSpacesBecomeTheirPlainCharacters) {
    EXPECT_EQ(plainMinus("\u22121 \u20132 \u20123 \u20104 \u20115 \uFE636 \uFF0D7 -8 \u20149"),
              "-1 -2 -3 -4 -5 -6 -7 -8 \u20149");
    EXPECT_EQ(plainSpaces("1\u00A0000\u202F000 \u00B0C\xC2"), "1 000 000 \u00B0C\xC2");
    EXPECT_EQ(withoutEndBlanks("\t\u00A0 5 kg\u202F\r\n"), "5 kg");
    EXPECT_EQ(withoutEndBlanks("\u00A0"), "");
    EXPECT_EQ(withoutEndBlanks("5\xC2"), "5\xC2");
}

} // namespace
