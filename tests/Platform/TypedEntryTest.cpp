// The one rule for a typed text: its number and its unit, or one refusal that quotes the text
// whole, under both decimal separators.
#include "Platform/TypedEntry.h"
#include "Platform/Regional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace platform;

namespace {

struct EntryCase {
    char separator;
    const char* text;
    EntryRefusal refusal; //!< of typedNumberAlone (a box without a unit)
    double value;         //!< when read
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.separator << " [" << visibleText(c.text) << "]";
}

class NumberAlone : public ::testing::TestWithParam<EntryCase> {};

TEST_P(NumberAlone, IsReadWholeOrRefused) {
    const EntryCase& c = GetParam();
    DecimalSeparatorScope region(c.separator);
    const TypedEntry e = typedNumberAlone(c.text);
    EXPECT_EQ(e.refusal, c.refusal);
    if (c.refusal == EntryRefusal::None) {
        EXPECT_EQ(e.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberAlone,
    ::testing::Values(
        EntryCase{'.', "26.78", EntryRefusal::None, 26.78},
        EntryCase{',', "26,78", EntryRefusal::None, 26.78},
        EntryCase{',', "26.78", EntryRefusal::None, 26.78},
        // Digit groups of three after a blank, a no-break or a narrow no-break space.
        EntryCase{'.', "26 570", EntryRefusal::None, 26570},
        EntryCase{',', "1\u00A0000\u202F000,5", EntryRefusal::None, 1000000.5},
        // Pasted minus forms, in the number and in its exponent.
        EntryCase{'.', "\u22125", EntryRefusal::None, -5},
        EntryCase{',', "1,2E\u22123", EntryRefusal::None, 1.2e-3},
        EntryCase{'.', "1.2E\u20133", EntryRefusal::None, 1.2e-3},
        EntryCase{'.', "\uFF0D2", EntryRefusal::None, -2},
        // Anything else after the number is refused, never read in part.
        EntryCase{'.', "12 34", EntryRefusal::SecondNumber, 0},
        EntryCase{',', "20 30", EntryRefusal::SecondNumber, 0},
        EntryCase{'.', "1.5 2.5", EntryRefusal::SecondNumber, 0},
        EntryCase{',', "1.000,5", EntryRefusal::SecondNumber, 0},
        EntryCase{'.', "1,000", EntryRefusal::Comma, 0}, EntryCase{'.', "0x10", EntryRefusal::Rest, 0},
        EntryCase{',', "1_000", EntryRefusal::Rest, 0}, EntryCase{'.', "1e", EntryRefusal::Rest, 0},
        EntryCase{'.', "5 kg", EntryRefusal::Rest, 0}, EntryCase{'.', "--5", EntryRefusal::NoNumber, 0},
        EntryCase{',', "abc", EntryRefusal::NoNumber, 0}, EntryCase{'.', " \t", EntryRefusal::Empty, 0},
        EntryCase{'.', "1E999", EntryRefusal::OutOfRange, 0}));

// A unit after the number is the entry's, in parentheses or not; a "%" may stand where a box
// allows it.
TEST(TypedEntry, PartsTheNumberFromItsUnit) {
    DecimalSeparatorScope region(',');
    const TypedEntry e = typedEntry(" 5400 (kg/h) ");
    ASSERT_TRUE(e.read());
    EXPECT_EQ(e.value, 5400);
    EXPECT_EQ(e.unit, "kg/h");
    EXPECT_EQ(typedEntry("26 570 kg/h").value, 26570);
    EXPECT_EQ(typedNumberAlone("50 %", "%").value, 50);
    EXPECT_EQ(typedNumberAlone("50%", "%").value, 50);
    EXPECT_EQ(typedNumberAlone("50 %%", "%").refusal, EntryRefusal::Rest);
}

// The message quotes the text whole with its invisible characters written out, and what
// follows the number whole.
TEST(TypedEntry, RefusalQuotesTheTextAndTheRestWhole) {
    DecimalSeparatorScope region('.');
    EXPECT_EQ(
        entryRefusalMessage("Složení 1. složky (VODA)", EntryRefusal::Rest, "0x10"),
        "Nelze přečíst: Složení 1. složky (VODA)!\r\nV textu \"0x10\" stojí za číslem \"x10\", ale pole "
        "bere jen číslo.");
    EXPECT_EQ(entryRefusalReason(EntryRefusal::Rest, "20;30"),
              "V textu \"20;30\" stojí za číslem \";30\", ale pole bere jen číslo.");
    EXPECT_EQ(entryRefusalReason(EntryRefusal::SecondNumber, "12\u200B34"),
              "V textu \"12<U+200B>34\" stojí za číslem další číslice (skupiny číslic se oddělují po třech, "
              "např. 26 570).");
    EXPECT_EQ(entryRefusalMessage("Tkrit (K)", EntryRefusal::OutOfRange, "1E999"),
              "Mimo rozsah: Tkrit (K)!\r\nČíslo v textu \"1E999\" je mimo rozsah.");
    EXPECT_EQ(visibleText("\u200B5\r\n\u2009kg\u00AD\u1680"), "<U+200B>5<CR><LF><U+2009>kg<U+00AD><U+1680>");
}

} // namespace
