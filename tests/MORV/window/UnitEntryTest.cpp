// The one reader of an entry box's text: a number and a unit after it, converted into the
// box's unit or refused. First the reader alone, then the main window's boxes typed as a user
// types them: each text is shown as its value in the box's unit, or refused with one message
// that names the box and quotes the text, the text kept and the calculation refusing it with
// the same message.

#include "MainWindowFixture.h"

#include "MORV/window/UnitEntry.h"
#include "MORV/window/Vypocet.h"
#include "Platform/Conversions.h"
#include "Platform/ItemFile.h"
#include "ToviC/Tovi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using morv::BoxQuantity;
using morv::program;
using morv::Refusal;

namespace {

struct ReadCase {
    const char* text;
    BoxQuantity quantity;
    Refusal refusal;
    double value; //!< in the box's unit, when read
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) {
    return os << '[' << morv::visibleText(c.text) << "] in " << c.quantity.unit;
}

class Reader : public ::testing::TestWithParam<std::tuple<ReadCase, char>> {
protected:
    tovi::Tovi units;
};

// The values follow from the definitions of the units: 1 N/mm2 = 1 MPa, 1 kp = 9.80665 N,
// 1 cm2 = 1e-4 m2, 1 h = 3600 s, T[K] = t[degC] + 273.15, and the converter's
// T[K] = t[degF] / 1.8 + 255.37222 (its constant with five decimals).
const double degrees85F = 85 / 1.8 + 255.37222 - 273.15;
const ReadCase readCases[] = {
    {"26.78", morv::flowBox, Refusal::None, 26.78},
    // A unit whose abbreviation ends in a digit is a unit like any other; its dimension decides.
    {"1 N/mm2", morv::pressureBox, Refusal::None, 1},
    {"1 kp/cm2", morv::pressureBox, Refusal::None, 0.0980665},
    {"200000 cm2", morv::areaBox, Refusal::None, 20},
    {"5 m3", morv::areaBox, Refusal::OtherQuantity, 0},
    {"2 kg/m3", morv::flowBox, Refusal::OtherQuantity, 0},
    {"226 m2", morv::countBox, Refusal::OtherQuantity, 0},
    {"5 bar", morv::flowBox, Refusal::OtherQuantity, 0},
    // Digit groups of three are one number, with a blank or either no-break space.
    {"1 111", morv::dutyBox, Refusal::None, 1111},
    {"26 570", morv::flowBox, Refusal::None, 26570},
    {"95 652 kg/h", morv::flowBox, Refusal::None, 95652 / 3600.0},
    {"2\u00A0000", morv::flowBox, Refusal::None, 2000},
    {"2\u202F000", morv::flowBox, Refusal::None, 2000},
    // So does every space of the one set of blanks that the interpreter refuses as blanks: the
    // thin space, the zero-width space, the word joiner, the soft hyphen; each is a blank
    // between the number and its unit and at the ends of the text.
    {"26\u2009570", morv::flowBox, Refusal::None, 26570},
    {"95\u200B652 kg/h", morv::flowBox, Refusal::None, 95652 / 3600.0},
    {"1\u2060111\u00AD222", morv::dutyBox, Refusal::None, 1111222},
    {"85\u2009F", morv::temperatureBox, Refusal::None, degrees85F},
    {"\uFEFF85 F\u200B", morv::temperatureBox, Refusal::None, degrees85F},
    {"1 11", morv::dutyBox, Refusal::SecondNumber, 0},
    {"5 6 kg", morv::flowBox, Refusal::SecondNumber, 0},
    {"3.4.5", morv::numberBox, Refusal::SecondNumber, 0},
    // The minus in its pasted forms; the em dash is no minus.
    {"\u221210 C", morv::temperatureBox, Refusal::None, -10},
    {"\u201310 C", morv::temperatureBox, Refusal::None, -10},
    {"\u201210 C", morv::temperatureBox, Refusal::None, -10},
    {"\u201410 C", morv::temperatureBox, Refusal::NoNumber, 0},
    {"\u20135", morv::temperatureBox, Refusal::None, -5},
    // A unit with no number.
    {"C", morv::temperatureBox, Refusal::NoNumber, 0},
    {"F", morv::temperatureBox, Refusal::NoNumber, 0},
    // Tabs are blanks, wherever they stand.
    {"85\tF", morv::temperatureBox, Refusal::None, degrees85F},
    {"\t85 F", morv::temperatureBox, Refusal::None, degrees85F},
    {"\t100 kW", morv::dutyBox, Refusal::None, 100},
    {"\t5 bar", morv::flowBox, Refusal::OtherQuantity, 0},
    {"\t2200 mm", morv::lengthBox, Refusal::None, 2.2},
    {" 85 (F)\u00A0", morv::temperatureBox, Refusal::None, degrees85F},
    {"300 K", morv::temperatureBox, Refusal::None, 26.85},
    // A temperature box takes the unit its caption names, "°C" and "°F" as well as "C" and "F";
    // a unit that names no scale ("deg") is no temperature.
    {"20 °C", morv::temperatureBox, Refusal::None, 20},
    {"\u221210 °C", morv::temperatureBox, Refusal::None, -10},
    {"85 °F", morv::temperatureBox, Refusal::None, degrees85F},
    {"85 (°f)", morv::temperatureBox, Refusal::None, degrees85F},
    {"85 deg", morv::temperatureBox, Refusal::NoScale, 0},
    {"20 °C", morv::flowBox, Refusal::OtherQuantity, 0},
    {"0x10", morv::flowBox, Refusal::UnknownUnit, 0},
    {"12cm", morv::lengthBox, Refusal::None, 0.12},
    {"5 xyz", morv::flowBox, Refusal::UnknownUnit, 0},
    {"5 kg/", morv::flowBox, Refusal::OtherQuantity, 0},
    {"", morv::flowBox, Refusal::Empty, 0},
    {" \t\u00A0", morv::flowBox, Refusal::Empty, 0},
    // Counts are whole numbers from 1 to 32767: a fraction of a tube is refused, not rounded.
    {"-3", morv::countBox, Refusal::OutOfRange, 0},
    {"0", morv::countBox, Refusal::OutOfRange, 0},
    {"0.5", morv::countBox, Refusal::OutOfRange, 0},
    {"100.4", morv::countBox, Refusal::OutOfRange, 0},
    {"20.5", morv::countBox, Refusal::OutOfRange, 0},
    {"1.5", morv::countBox, Refusal::OutOfRange, 0},
    {"20.0", morv::countBox, Refusal::None, 20},
    {"1", morv::countBox, Refusal::None, 1},
    {"32767", morv::countBox, Refusal::None, 32767},
    {"32 768", morv::countBox, Refusal::OutOfRange, 0},
    {"-32768", morv::codeBox, Refusal::None, -32768},
    {"40000", morv::codeBox, Refusal::OutOfRange, 0},
    // Beyond single precision, or beyond the double range at all.
    {"1E39", morv::lengthBox, Refusal::OutOfRange, 0},
    {"1E999", morv::flowBox, Refusal::OutOfRange, 0},
    {"1E308 km", morv::lengthBox, Refusal::OutOfRange, 0},
    // Physical ranges, each bound itself in or out: flows, the duty and the area from 0 (an
    // unknown's estimate may be 0), temperatures from absolute zero (0 K = -273.15 °C, and
    // -460 °F = (-460 - 32) / 1.8 = -273.33 °C below it), pressures and lengths above 0, the
    // inert fraction from 0 to below 1; a value that rounds in single precision onto an open
    // bound is on it.
    {"0", morv::flowBox, Refusal::None, 0},
    {"-0.001", morv::flowBox, Refusal::Bound, 0},
    {"-1 kg/h", morv::flowBox, Refusal::Bound, 0},
    {"0", morv::dutyBox, Refusal::None, 0},
    {"-5", morv::dutyBox, Refusal::Bound, 0},
    {"0", morv::areaBox, Refusal::None, 0},
    {"-1", morv::areaBox, Refusal::Bound, 0},
    {"-273.15", morv::temperatureBox, Refusal::None, -273.15},
    {"0 K", morv::temperatureBox, Refusal::None, -273.15},
    {"-273.16", morv::temperatureBox, Refusal::Bound, 0},
    {"-1 K", morv::temperatureBox, Refusal::Bound, 0},
    {"-460 F", morv::temperatureBox, Refusal::Bound, 0},
    {"0", morv::pressureBox, Refusal::Bound, 0},
    {"-0.1", morv::pressureBox, Refusal::Bound, 0},
    {"1 Pa", morv::pressureBox, Refusal::None, 1e-6},
    {"1E-50", morv::pressureBox, Refusal::Bound, 0},
    {"0", morv::lengthBox, Refusal::Bound, 0},
    {"0.001 mm", morv::lengthBox, Refusal::None, 1e-6},
    {"0", morv::inertBox, Refusal::None, 0},
    {"0.999", morv::inertBox, Refusal::None, 0.999},
    {"1", morv::inertBox, Refusal::Bound, 0},
    {"0.99999999", morv::inertBox, Refusal::Bound, 0},
    {"-0.01", morv::inertBox, Refusal::Bound, 0},
    // A number without bounds takes any number its field holds.
    {"-1E30", morv::numberBox, Refusal::None, -1e30},
};

TEST_P(Reader, ReadsANumberAndAUnitOfTheBoxesQuantityOrRefuses) {
    const auto& [c, sep] = GetParam();
    platform::DecimalSeparatorScope region(sep);
    const morv::BoxReading r = morv::readBoxText(c.text, c.quantity, units);
    EXPECT_EQ(r.refusal, c.refusal);
    if (c.refusal != Refusal::None) {
        EXPECT_EQ(r.text, c.text);
    }
    if (c.refusal == Refusal::None) {
        EXPECT_NEAR(r.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Reader,
                         ::testing::Combine(::testing::ValuesIn(readCases), ::testing::Values('.', ',')));

TEST(ReaderSeparators, DesktopSeparatorAndThePointAreDecimalSeparators) {
    tovi::Tovi units;
    {
        platform::DecimalSeparatorScope comma(',');
        EXPECT_EQ(morv::readBoxText("2,5 kg/s", morv::flowBox, units).value, 2.5);
        EXPECT_EQ(morv::readBoxText("1 000,5", morv::flowBox, units).value, 1000.5);
    }
    // Where the point is the separator, a comma may group thousands: "2,500" is no 2.5.
    platform::DecimalSeparatorScope point('.');
    EXPECT_EQ(morv::readBoxText("2,500", morv::flowBox, units).refusal, Refusal::Comma);
    EXPECT_EQ(morv::readBoxText("2.5,", morv::flowBox, units).refusal, Refusal::Comma);
}

// A step is a difference: a typed unit's zero is no step. 1.8 °F and 1 K are 1 °C of difference,
// 0.05 MW is 50 kW.
TEST(ReaderDifference, TypedUnitsGiveDifferences) {
    tovi::Tovi units;
    platform::DecimalSeparatorScope point('.');
    EXPECT_NEAR(morv::readBoxText("1.8 F", morv::temperatureBox, units, true).value, 1.0, 1e-9);
    EXPECT_NEAR(morv::readBoxText("1 K", morv::temperatureBox, units, true).value, 1.0, 1e-9);
    EXPECT_NEAR(morv::readBoxText("0.05 MW", morv::dutyBox, units, true).value, 50.0, 1e-9);
    EXPECT_EQ(morv::readBoxText("2", morv::temperatureBox, units, true).value, 2.0);
    // The step takes the units of a temperature box, and a unit that names no scale is read
    // as the difference it can only mean: 1 deg = 1 K.
    EXPECT_NEAR(morv::readBoxText("1.8 °F", morv::temperatureBox, units, true).value, 1.0, 1e-9);
    EXPECT_NEAR(morv::readBoxText("2 °C", morv::temperatureBox, units, true).value, 2.0, 1e-9);
    EXPECT_NEAR(morv::readBoxText("5 deg", morv::temperatureBox, units, true).value, 5.0, 1e-9);
    EXPECT_NEAR(morv::readBoxText("\u22125 deg", morv::temperatureBox, units, true).value, -5.0, 1e-9);
    // A step may go down: no bound of the quantity limits a difference.
    EXPECT_EQ(morv::readBoxText("-5", morv::flowBox, units, true).value, -5.0);
    EXPECT_EQ(morv::readBoxText("-300", morv::temperatureBox, units, true).value, -300.0);
}

// Arbitrary texts of digits, signs, dashes, separators, blanks of every kind, letters and unit
// operators never break the reader: a text is read as a number its box's field holds, or
// refused with a reason that quotes it with no invisible character left in it.
TEST(ReaderArbitraryTexts, AreReadOrRefusedWithAVisibleReason) {
    const std::vector<std::string> alphabet = {
        "0",  "1",      "5",      "9",      "-",      "+",      ".", ",",    "E",   "e", " ",
        "\t", "\u00A0", "\u202F", "\u2212", "\u2013", "\u2014", "m", "k",    "g",   "/", "*",
        "2",  "(",      ")",      "C",      "F",      "s",      "h", "\xC2", "bar", "N"};
    const BoxQuantity quantities[] = {morv::flowBox,   morv::temperatureBox, morv::countBox, morv::codeBox,
                                      morv::numberBox, morv::pressureBox,    morv::inertBox};
    tovi::Tovi units;
    uint32_t seed = 2024;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        for (int n = 0; n < 3000; ++n) {
            std::string text;
            for (uint32_t i = 0, length = next() % 12; i < length; ++i)
                text += alphabet[next() % alphabet.size()];
            const BoxQuantity q = quantities[next() % std::size(quantities)];
            const morv::BoxReading r = morv::readBoxText(text, q, units);
            if (r.read()) {
                EXPECT_TRUE(std::isfinite(static_cast<float>(r.value))) << morv::visibleText(text);
                if (q.field == morv::BoxField::Count) {
                    EXPECT_GE(r.value, 1.0) << morv::visibleText(text);
                    EXPECT_EQ(static_cast<float>(r.value), std::floor(static_cast<float>(r.value)))
                        << morv::visibleText(text);
                }
                EXPECT_GE(static_cast<float>(r.value), q.lower) << morv::visibleText(text);
                continue;
            }
            const std::string reason = morv::refusalReason(r);
            EXPECT_FALSE(reason.empty()) << morv::visibleText(text);
            for (const char* hidden : {"\t", "\u00A0", "\u202F", "\xC2 "})
                EXPECT_EQ(reason.find(hidden), std::string::npos) << reason;
        }
    }
}

TEST(ReaderQuantities, EachBoxHasTheQuantityOfItsField) {
    const char* const main[] = {"kg/s", "kg/s", "C", "C", "C", "C", "kW", "m2"};
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(morv::mainQuantityBox(i).unit, main[i]) << i;
    for (int i : {0, 1, 2, 3, 6, 7, 8, 13, 14, 15, 16, 17})
        EXPECT_STREQ(morv::constructionBox(i).unit, "m") << i;
    for (int i : {4, 5, 10, 11})
        EXPECT_EQ(morv::constructionBox(i).field, morv::BoxField::Count) << i;
    EXPECT_EQ(morv::constructionBox(12).field, morv::BoxField::Choice);
    for (int i : {9, 20, 22}) {
        EXPECT_STREQ(morv::constructionBox(i).unit, "") << i;
        EXPECT_EQ(morv::constructionBox(i).field, morv::BoxField::Real) << i;
    }
    EXPECT_STREQ(morv::constructionBox(18).unit, "m2*K/W");
    EXPECT_STREQ(morv::constructionBox(21).unit, "W/m/K");
}

// The physical range of each construction box: what lies outside is refused, the edge of a
// closed range and a value just inside an open one are read. Lengths, diameters, pitches, the
// spacing and the nozzles above 0; counts whole from 1; the arrangement 0 or 1; the relative
// baffle height between 0 and 1; the roughness and the fouling factors from 0; the
// counter-current index from 0 to 1; the wall conductivity above 0; the voidage, a result,
// unbounded.
TEST(ReaderQuantities, EachConstructionBoxRefusesWhatLiesOutsideItsPhysicalRange) {
    struct Range {
        int box;
        std::vector<const char*> refused, read;
    };
    const Range ranges[] = {
        {0, {"0", "-0.6"}, {"0.001", "600 mm"}},
        {1, {"0", "-0.025"}, {"0.001"}},
        {2, {"0", "-0.002"}, {"0.001"}},
        {3, {"0", "-3"}, {"0.05"}},
        {4, {"0", "20.5", "1.5", "226.4"}, {"1", "226"}},
        {5, {"0", "2.5"}, {"1", "4"}},
        {6, {"0", "-0.032"}, {"0.001"}},
        {7, {"0"}, {"0.0277"}},
        {8, {"0", "-5"}, {"0.001"}},
        {9, {"0", "1", "-0.3", "1.2"}, {"0.001", "0.7", "0.999"}},
        {10, {"0", "16.5"}, {"1", "32767"}},
        {11, {"0", "-20"}, {"1"}},
        {12, {"2", "-1"}, {"0", "1"}},
        {13, {"0"}, {"0.2"}},
        {14, {"-0.1"}, {"0.1"}},
        {15, {"0"}, {"0.15"}},
        {16, {"0"}, {"0.15"}},
        {17, {"-1E-05", "-0.01 mm"}, {"0", "1E-05"}},
        {18, {"-0.000176"}, {"0", "0.000176"}},
        {19, {"-3", "-1E-09"}, {"0", "0.0001"}},
        {20, {"-0.5", "1.5"}, {"0", "0.5", "1"}},
        {21, {"0", "-45"}, {"0.01", "45"}},
        {22, {}, {"-5", "0", "5"}},
    };
    tovi::Tovi units;
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        for (const Range& range : ranges) {
            const BoxQuantity q = morv::constructionBox(range.box);
            for (const char* text : range.refused) {
                const morv::BoxReading r = morv::readBoxText(text, q, units);
                EXPECT_TRUE(r.refusal == Refusal::Bound || r.refusal == Refusal::OutOfRange)
                    << range.box << " " << text;
            }
            for (const char* text : range.read)
                EXPECT_TRUE(morv::readBoxText(text, q, units).read()) << range.box << " " << text;
        }
    }
}

// No stored construction is refused: every record of the shipped catalogue reads in every
// construction box (items 2 to 23 in the order of the boxes 0 to 21), with the inner diameter
// not above the outer.
TEST(ReaderQuantities, EveryCatalogueRecordLiesWithinTheRanges) {
    tovi::Tovi units;
    platform::DecimalSeparatorScope point('.');
    platform::ItemReader in(MORV_CATALOGUE);
    int records = 0;
    while (!in.atEnd()) {
        const std::string code = in.readString();
        double values[22];
        for (int i = 0; i < 22; ++i) {
            values[i] = in.readDouble();
            const morv::BoxReading r =
                morv::readBoxText(platform::pointText(values[i]), morv::constructionBox(i), units);
            EXPECT_TRUE(r.read()) << code << " box " << i << ": " << morv::refusalReason(r);
        }
        in.readDouble(); // the flow arrangement, which no construction box holds
        EXPECT_EQ(morv::innerDiameterReason(values[2], values[1]), "") << code;
        ++records;
    }
    EXPECT_EQ(records, 64);
}

// A message quotes a refused text with every character that shows nothing written out, whole
// (never cut inside a character's bytes).
TEST(ReaderMessages, QuoteTheTextWithItsInvisibleCharactersShown) {
    EXPECT_EQ(morv::visibleText("85\tF"), "85<TAB>F");
    EXPECT_EQ(morv::visibleText("2\u00A0000\u202F5"), "2<NBSP>000<NNBSP>5");
    EXPECT_EQ(morv::visibleText("\u200B5\r\n\u2009kg\u00AD"), "<U+200B>5<CR><LF><U+2009>kg<U+00AD>");
    EXPECT_EQ(morv::visibleText("\u201310 °C"), "\u201310 °C");
    EXPECT_EQ(morv::visibleText("5 \xC2"), "5 <0xC2>");

    tovi::Tovi units;
    platform::DecimalSeparatorScope point('.');
    auto message = [&](const char* text, BoxQuantity q) {
        return morv::refusalMessage("Průtok", morv::readBoxText(text, q, units));
    };
    EXPECT_EQ(message("\t5 bar", morv::flowBox),
              "Nelze přečíst: Průtok!\r\nV textu \"<TAB>5 bar\" je jednotka \"bar\" jiné veličiny než kg/s.");
    EXPECT_EQ(message("5 kg", morv::temperatureBox),
              "Nelze přečíst: Průtok!\r\nV textu \"5 kg\" je jednotka \"kg\" jiné veličiny než °C.");
    EXPECT_EQ(message("226 m", morv::countBox),
              "Nelze přečíst: Průtok!\r\nV textu \"226 m\" je jednotka \"m\", ale pole je bez jednotky.");
    EXPECT_EQ(message("5 kg/xyz", morv::flowBox),
              "Nelze přečíst: Průtok!\r\nV textu \"5 kg/xyz\" je neznámá jednotka \"xyz\".");
    EXPECT_EQ(message("\u2014"
                      "10",
                      morv::flowBox),
              "Nelze přečíst: Průtok!\r\nText \"\u201410\" nezačíná číslem.");
    EXPECT_EQ(message("2,5", morv::flowBox),
              "Nelze přečíst: Průtok!\r\nV textu \"2,5\" je čárka, ale desetinným oddělovačem je tečka.");
    EXPECT_EQ(message("1 11", morv::flowBox),
              "Nelze přečíst: Průtok!\r\nV textu \"1 11\" stojí za číslem další číslice (skupiny číslic se "
              "oddělují po třech, např. 26 570).");
    EXPECT_EQ(message("", morv::flowBox), "Nelze přečíst: Průtok!\r\nPole je prázdné.");
    // The unit is quoted whole, never cut where the unit table stopped reading it.
    EXPECT_EQ(message("0x10", morv::flowBox),
              "Nelze přečíst: Průtok!\r\nV textu \"0x10\" je neznámá jednotka \"x10\".");
    EXPECT_EQ(message("20;30", morv::flowBox),
              "Nelze přečíst: Průtok!\r\nV textu \"20;30\" je neznámá jednotka \";30\".");
    EXPECT_EQ(message("5 kg/xyz2", morv::flowBox),
              "Nelze přečíst: Průtok!\r\nV textu \"5 kg/xyz2\" je neznámá jednotka \"xyz2\".");
    EXPECT_EQ(message("85 deg", morv::temperatureBox),
              "Nelze přečíst: Průtok!\r\nV textu \"85 deg\" jednotka \"deg\" neurčuje teplotní stupnici "
              "(zadejte °C, °F nebo K).");
    EXPECT_EQ(message("-3", morv::countBox),
              "Mimo rozsah: Průtok!\r\nV textu \"-3\" není celý počet od 1 do 32767.");
    EXPECT_EQ(message("40000", morv::codeBox),
              "Mimo rozsah: Průtok!\r\nV textu \"40000\" není celé číslo od -32768 do 32767.");
    EXPECT_EQ(message("1E39", morv::flowBox),
              "Mimo rozsah: Průtok!\r\nČíslo v textu \"1E39\" je mimo rozsah.");
}

// ---- The main window's boxes ------------------------------------------------------------------

struct Typed {
    const char* box;
    const char* text;
    const char* shown;       //!< with "." for the desktop's separator; nullptr when refused
    const char* reason;      //!< the reason line of the refusal; nullptr when shown
    bool outOfRange = false; //!< refused as a number its field cannot hold
};

std::ostream& operator<<(std::ostream& os, const Typed& c) {
    return os << c.box << " [" << morv::visibleText(c.text) << ']';
}

class TypedBox : public morvtest::SampleTaskWindowTest,
                 public ::testing::WithParamInterface<std::tuple<Typed, char>> {
protected:
    QLineEdit* box(const char* name) { return control<QLineEdit>(name); }
    //! Types the text into the box, as a user types it or, beyond ASCII, pastes it.
    void type(QLineEdit& b, const QString& text) {
        b.setFocus();
        b.selectAll();
        b.del();
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128 && c != '\t'; }))
            QTest::keyClicks(&b, text);
        else
            b.insert(text);
    }
};

// Texts an engineer types or pastes, and their neighbours, in each kind of box: flows (kg/s),
// temperatures (°C), the duty (kW), the area (m2), the pressures (MPa), a length (m), the counts,
// the arrangement code, a fouling factor and the inert fraction (no unit).
const Typed typedCases[] = {
    {"txtPar_0", "26.78", "26.780", nullptr},
    {"txtPar_0", "3600 kg/h", "1.0000", nullptr},
    {"txtPar_0", "95 652 kg/h", "26.570", nullptr},
    {"txtPar_0", "26 570", "2.6570E+04", nullptr},
    {"txtPar_0", "2\u00A0000", "2000.00", nullptr},
    {"txtPar_1", "26\u202F570", "2.6570E+04", nullptr},
    {"txtPar_2", "\u22125", "-5.0000", nullptr},
    {"txtPar_0", "\u20135", nullptr, "Číslo v textu \"\u20135\" musí být nejméně 0 kg/s.", true},
    {"txtPar_1", "2 kg/m3", nullptr, "V textu \"2 kg/m3\" je jednotka \"kg/m3\" jiné veličiny než kg/s."},
    {"txtPar_1", "\t5 bar", nullptr, "V textu \"<TAB>5 bar\" je jednotka \"bar\" jiné veličiny než kg/s."},
    {"txtPar_0", "5 xyz", nullptr, "V textu \"5 xyz\" je neznámá jednotka \"xyz\"."},
    {"txtPar_0", "abc", nullptr, "Text \"abc\" nezačíná číslem."},
    {"txtPar_2", "85 F", "29.444", nullptr},
    {"txtPar_2", "85\tF", "29.444", nullptr},
    {"txtPar_3", "\t85 F", "29.444", nullptr},
    {"txtPar_4", "\u201310 C", "-10.000", nullptr},
    {"txtPar_4", "\u201210 C", "-10.000", nullptr},
    {"txtPar_5", "\u201410 C", nullptr, "Text \"\u201410 C\" nezačíná číslem."},
    {"txtPar_2", "C", nullptr, "Text \"C\" nezačíná číslem."},
    {"txtPar_2", "20 °C", "20.000", nullptr},
    {"txtPar_3", "\u221210 °C", "-10.000", nullptr},
    {"txtPar_4", "85 °F", "29.444", nullptr},
    {"txtPar_5", "85 deg", nullptr,
     "V textu \"85 deg\" jednotka \"deg\" neurčuje teplotní stupnici (zadejte °C, °F nebo K)."},
    {"txtPar_3", "F", nullptr, "Text \"F\" nezačíná číslem."},
    {"txtPar_2", "20 C 5", nullptr, "V textu \"20 C 5\" je neznámá jednotka \"C 5\"."},
    {"txtPar_6", "1 111", "1111.00", nullptr},
    {"txtPar_6", "\t100 kW", "100.00", nullptr},
    {"txtPar_6", "2 MW", "2000.00", nullptr},
    {"txtPar_6", "1 11", nullptr,
     "V textu \"1 11\" stojí za číslem další číslice (skupiny číslic se oddělují po třech, např. 26 570)."},
    {"txtPar_6", "2 000 kg", nullptr, "V textu \"2 000 kg\" je jednotka \"kg\" jiné veličiny než kW."},
    {"txtPar_7", "200000 cm2", "20.000", nullptr},
    {"txtPar_7", "5 m3", nullptr, "V textu \"5 m3\" je jednotka \"m3\" jiné veličiny než m2."},
    {"txtPtr", "1 N/mm2", "1.0000", nullptr},
    {"txtPpl", "1 kp/cm2", "0.098067", nullptr},
    {"txtPtr", "3 bar ", "0.30000", nullptr},
    {"txtPpl", "1 kg", nullptr, "V textu \"1 kg\" je jednotka \"kg\" jiné veličiny než MPa."},
    {"txtPark_3", "\t2200 mm", "2.2000", nullptr},
    {"txtPark_3", "85 F", nullptr, "V textu \"85 F\" je jednotka \"F\" jiné veličiny než m."},
    {"txtPark_4", "226", "226.00", nullptr},
    {"txtPark_4", "226 m2", nullptr, "V textu \"226 m2\" je jednotka \"m2\", ale pole je bez jednotky."},
    {"txtPark_4", "40000", nullptr, "V textu \"40000\" není celý počet od 1 do 32767.", true},
    {"txtPark_5", "0", nullptr, "V textu \"0\" není celý počet od 1 do 32767.", true},
    {"txtPark_10", "-3", nullptr, "V textu \"-3\" není celý počet od 1 do 32767.", true},
    {"txtPark_11", "\u22123", nullptr, "V textu \"\u22123\" není celý počet od 1 do 32767.", true},
    {"txtPark_12", "40000", nullptr, "V textu \"40000\" není celé číslo od 0 do 1.", true},
    {"txtPark_18", "2 mm2*K/W", "2.0000E-06", nullptr},
    {"txtSl_18", "0.05 m/m", "0.050000", nullptr},
    {"txtSl_18", "5 %", nullptr, "V textu \"5 %\" je neznámá jednotka \"%\"."},
    {"txtPar_0", "1E999", nullptr, "Číslo v textu \"1E999\" je mimo rozsah.", true},
    // Physical ranges: a number outside is refused by the bound it passes ("#" stands for the
    // desktop's separator), the edge of a closed range is read.
    {"txtPar_0", "0", "0.0000E00", nullptr},
    {"txtPar_1", "-0.5", nullptr, "Číslo v textu \"-0.5\" musí být nejméně 0 kg/s.", true},
    {"txtPar_2", "-273.15", "-273.15", nullptr},
    {"txtPar_3", "0 K", "-273.15", nullptr},
    {"txtPar_4", "-274", nullptr, "Číslo v textu \"-274\" musí být nejméně -273#15 °C.", true},
    {"txtPar_5", "-500 F", nullptr, "Číslo v textu \"-500 F\" musí být nejméně -273#15 °C.", true},
    {"txtPar_6", "-100", nullptr, "Číslo v textu \"-100\" musí být nejméně 0 kW.", true},
    // The duty beyond what the model holds in W in single precision.
    {"txtPar_6", "3.4028235e38", nullptr, "Číslo v textu \"3.4028235e38\" musí být nejvýše 3#4E+35 kW.",
     true},
    {"txtPar_7", "-42761", nullptr, "Číslo v textu \"-42761\" musí být nejméně 0 m2.", true},
    {"txtPtr", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0 MPa.", true},
    {"txtPpl", "-1 bar", nullptr, "Číslo v textu \"-1 bar\" musí být větší než 0 MPa.", true},
    {"txtPark_0", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0 m.", true},
    {"txtPark_1", "-25 mm", nullptr, "Číslo v textu \"-25 mm\" musí být větší než 0 m.", true},
    {"txtPark_2", "0.03", nullptr, "Vnitřní průměr trubky 0#03 m je větší než vnější 0#025 m.", true},
    {"txtPark_2", "0.025", "0.025000", nullptr},
    {"txtPark_3", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0 m.", true},
    {"txtPark_4", "20.5", nullptr, "V textu \"20.5\" není celý počet od 1 do 32767.", true},
    {"txtPark_5", "1.5", nullptr, "V textu \"1.5\" není celý počet od 1 do 32767.", true},
    {"txtPark_6", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0 m.", true},
    {"txtPark_7", "-0.0277", nullptr, "Číslo v textu \"-0.0277\" musí být větší než 0 m.", true},
    {"txtPark_8", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0 m.", true},
    {"txtPark_9", "1", nullptr, "Číslo v textu \"1\" musí být menší než 1.", true},
    {"txtPark_9", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0.", true},
    {"txtPark_12", "2", nullptr, "Číslo v textu \"2\" musí být nejvýše 1.", true},
    {"txtPark_12", "1", "1.0000", nullptr},
    {"txtPark_12", "0", "0.0000E00", nullptr},
    // The arrangement is a choice: no fraction is rounded to one.
    {"txtPark_12", "0.6", nullptr, "V textu \"0.6\" není celé číslo od 0 do 1.", true},
    {"txtPark_12", "0.5", nullptr, "V textu \"0.5\" není celé číslo od 0 do 1.", true},
    {"txtPark_12", "-0.002", nullptr, "V textu \"-0.002\" není celé číslo od 0 do 1.", true},
    {"txtPark_12", "-5", nullptr, "Číslo v textu \"-5\" musí být nejméně 0.", true},
    // A negative wall thickness in the sample's tube of 25 mm; a negative baffle count stays the
    // count, shown as the whole number it is.
    {"txtPark_2", "-0.002", "0.021000", nullptr},
    {"txtPark_2", "-2 mm", "0.021000", nullptr},
    {"txtPark_8", "-5", "-5", nullptr},
    {"txtPark_8", "-4.0", "-4", nullptr},
    {"txtPark_8", "\u22129", "-9", nullptr},
    // The most baffles the sample's 3 m of tubes hold at its 32 mm pitch; a count the length cannot
    // hold is refused by the construction check.
    {"txtPark_8", "-92", "-92", nullptr},
    {"txtPark_8", "-32768", nullptr,
     "Záporné číslo je počet přepážek; v textu \"-32768\" není celý počet od 1 do 32767.", true},
    {"txtPark_8", "-2.5", nullptr,
     "Záporné číslo je počet přepážek; v textu \"-2.5\" není celý počet od 1 do 32767.", true},
    {"txtPark_8", "-0.002", nullptr,
     "Záporné číslo je počet přepážek; v textu \"-0.002\" není celý počet od 1 do 32767.", true},
    {"txtPark_8", "-1e-9", nullptr,
     "Záporné číslo je počet přepážek; v textu \"-1e-9\" není celý počet od 1 do 32767.", true},
    {"txtPark_13", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0 m.", true},
    {"txtPark_16", "-0.15", nullptr, "Číslo v textu \"-0.15\" musí být větší než 0 m.", true},
    {"txtPark_17", "-1E-05", nullptr, "Číslo v textu \"-1E-05\" musí být nejméně 0 m.", true},
    {"txtPark_17", "0", "0.0000E00", nullptr},
    // A roughness takes less than the tube's bore of 21 mm.
    {"txtPark_17", "0.5", nullptr, "Drsnost stěny 0#5 m není menší než vnitřní průměr trubky 0#021 m.", true},
    {"txtPark_17", "21 mm", nullptr, "Drsnost stěny 0#021 m není menší než vnitřní průměr trubky 0#021 m.",
     true},
    {"txtPark_17", "0.0001", "1.0000E-04", nullptr},
    {"txtPark_18", "-0.000176", nullptr, "Číslo v textu \"-0.000176\" musí být nejméně 0 m2*K/W.", true},
    {"txtPark_19", "-3", nullptr, "Číslo v textu \"-3\" musí být nejméně 0 m2*K/W.", true},
    {"txtPark_19", "0", "0.0000E00", nullptr},
    {"txtPark_20", "1.5", nullptr, "Číslo v textu \"1.5\" musí být nejvýše 1.", true},
    {"txtPark_20", "1", "1.0000", nullptr},
    {"txtPark_21", "0", nullptr, "Číslo v textu \"0\" musí být větší než 0 W/m/K.", true},
    {"txtSl_18", "1", nullptr, "Číslo v textu \"1\" musí být menší než 1.", true},
    {"txtSl_18", "-0.01", nullptr, "Číslo v textu \"-0.01\" musí být nejméně 0.", true},
    {"txtSl_18", "0", "0.0000E00", nullptr},
};

// Enter shows the value in the box's unit and moves on, or refuses the text with one message
// that names the box and quotes it; the text stays with the focus, and the calculation refuses
// the same text with the same message before it solves anything.
TEST_P(TypedBox, IsShownInTheBoxesUnitOrRefusedByEnterAndByTheCalculation) {
    const auto& [c, sep] = GetParam();
    platform::DecimalSeparatorScope region(sep);
    morv::ZobrazData(*window);
    QLineEdit& b = *box(c.box);
    const QString text = QString::fromUtf8(c.text);
    type(b, text);
    if (c.reason) boxes.answer(platform::answer::Ok);
    QTest::keyClick(&b, Qt::Key_Return);
    if (!c.reason) {
        EXPECT_EQ(b.text(), QString::fromUtf8(c.shown).replace('.', QChar(sep)));
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
        return;
    }
    std::string reason = c.reason;
    std::replace(reason.begin(), reason.end(), '#', sep);
    const std::string message = std::string(c.outOfRange ? "Mimo rozsah: " : "Nelze přečíst: ") +
                                morv::boxPlace(*window, b) + "!\r\n" + reason;
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, message);
    EXPECT_EQ(b.text(), text);
    EXPECT_EQ(window->focusWidget(), &b);

    const std::string results = program().Vysledky;
    const QString status = control<QLabel>("lblStav")->text();
    boxes.answer(platform::answer::Ok);
    QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, message);
    EXPECT_EQ(boxes.boxes()[1].style, 16);
    // Refused before the solve: the status as it was.
    EXPECT_EQ(control<QLabel>("lblStav")->text(), status);
    EXPECT_EQ(b.text(), text);
    EXPECT_EQ(program().Vysledky, results);
}

// Typed without Enter, a text is read by the calculation as Enter reads it: the value the
// calculation takes shows as Enter showed it, or the calculation refuses the text with Enter's
// reason.
TEST_P(TypedBox, IsReadAlikeWithoutEnter) {
    const auto& [c, sep] = GetParam();
    platform::DecimalSeparatorScope region(sep);
    morv::ZobrazData(*window);
    QLineEdit& b = *box(c.box);
    type(b, QString::fromUtf8(c.text));
    // A temperature may make the streams' types wrong, which the transfer says in a box.
    boxes->allowUnscripted(true);
    std::optional<platform::RunTimeError> refused;
    try {
        morv::PrevezmiZadani(*window);
    } catch (const platform::RunTimeError& e) {
        refused = e;
    }
    if (c.reason) {
        std::string reason = c.reason;
        std::replace(reason.begin(), reason.end(), '#', sep);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->source(), c.box);
        EXPECT_EQ(refused->description(), reason);
        return;
    }
    ASSERT_FALSE(refused) << refused->description();
    morv::TARMST& m = program().Vymenik();
    const std::string name = c.box;
    double taken = 0;
    if (name.rfind("txtPar_", 0) == 0) {
        const double main[] = {m.Tr().m(), m.Pl().m(), m.Ttrubi,     m.Tplasti,
                               m.Ttrubo,   m.Tplasto,  m.Q / 1000.0, m.Plocha};
        taken = main[std::stoi(name.substr(7))];
    } else if (name.rfind("txtPark_", 0) == 0) {
        const double construction[] = {m.Dplast,
                                       m.Dtrubo,
                                       m.Dtrubi,
                                       m.L,
                                       double(m.Ntrub),
                                       double(m.Chod),
                                       m.sT,
                                       m.sL,
                                       m.dPrep,
                                       m.hPrep,
                                       double(m.NstredT),
                                       m.NstredL,
                                       double(m.Uspor),
                                       m.HrdloPli,
                                       m.HrdloPlo,
                                       m.HrdloTri,
                                       m.HrdloTro,
                                       m.Drsnost,
                                       m.Zneci,
                                       m.Zneco,
                                       m.indProti,
                                       m.Vodw};
        taken = construction[std::stoi(name.substr(8))];
    } else if (name == "txtPtr" || name == "txtPpl") {
        taken = (name == "txtPtr" ? m.Tr() : m.Pl()).P() / 1e6;
    } else {
        taken = program().Kondenzator().Xinert;
    }
    const std::string shown =
        name.rfind("txtPark_", 0) == 0
            ? morv::constructionText(std::stoi(name.substr(8)), taken, program().Prevodnik())
            : morv::boxText(taken, program().Prevodnik());
    EXPECT_EQ(shown, QString::fromUtf8(c.shown).replace('.', QChar(sep)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBox, TypedBox,
                         ::testing::Combine(::testing::ValuesIn(typedCases), ::testing::Values('.', ',')));

} // namespace
