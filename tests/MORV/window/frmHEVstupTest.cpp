// Entry of the main window's boxes as a user types them: conversion through the unit
// converter, the checks of the construction values, the marks, the logical check of the
// construction, the method window and the damping.

#include "MainWindowFixture.h"

#include "MORV/window/Vypocet.h"
#include "MORV/window/frmMetod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <tuple>

using morv::program;
using morvtest::MainWindowTest;

namespace {

// Each test of entry starts from an activated main window that is shown, so focus moves and key
// clicks reach the boxes.
class Entry : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        activateFirstTime();
        window->show();
    }
    // Looks up a line edit by object name. A wrong name gives null and the test crashes at its
    // first use.
    QLineEdit* box(const QString& name) { return control<QLineEdit>(name); }
    //! Types the text into the box (replacing what it held) and presses Enter.
    void enter(const QString& name, const QString& text) {
        // Clearing with select-all and delete goes through the editor, as a user's deletion would,
        // before the new text is typed.
        QLineEdit* b = box(name);
        b->setFocus();
        b->selectAll();
        b->del();
        // Characters beyond ASCII (a minus sign, a no-break space) come pasted.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; }))
            QTest::keyClicks(b, text);
        else
            b->insert(text);
        // Enter is what makes the box read its text, convert it and move the focus, so every check
        // of an entry follows this key.
        QTest::keyClick(b, Qt::Key_Return);
    }
    QString focusName() const {
        return window->focusWidget() ? window->focusWidget()->objectName() : QString();
    }
};

// One typed entry. The separator sets the desktop's decimal separator for the case. Texts in
// others and shown are written with a point and get the separator substituted. Focus names the
// widget expected to hold the focus afterwards.
struct EntryCase {
    const char* name;
    char sep;
    std::vector<std::pair<const char*, const char*>> others; //!< boxes filled before
    const char* box;
    const char* typed;
    const char* shown;
    const char* focus;
    const char* message; //!< "" when none
};

// Printing a case by its name and separator makes gtest's parameter output readable in failures.
std::ostream& operator<<(std::ostream& os, const EntryCase& c) {
    return os << c.name << " '" << c.sep << "'";
}

class EntryTable : public Entry, public ::testing::WithParamInterface<EntryCase> {};

} // namespace

// Fills the other boxes, types the entry with Enter, then checks the box's text, where the focus
// went, and the single message box if one is expected. A refused entry keeps its typed text and
// its focus.
TEST_P(EntryTable, BoxShowsTheConvertedValueAndFocusMovesOrStays) {
    const EntryCase& c = GetParam();
    // The scope sets the decimal separator for this case only, so texts are parsed and formatted
    // with it.
    platform::DecimalSeparatorScope scope(c.sep);
    for (const auto& [name, text] : c.others)
        box(name)->setText(QString::fromUtf8(text).replace('.', c.sep));
    // A message box expects an answer from the test's box handler, so one OK is queued before
    // typing.
    if (*c.message) boxes.answer(platform::answer::Ok);
    enter(c.box, QString::fromUtf8(c.typed));
    // The expected text gets the separator substituted, so "29.444" is checked as "29,444" under a
    // comma. Typed texts are never changed.
    EXPECT_EQ(box(c.box)->text(), QString::fromUtf8(c.shown).replace('.', c.sep));
    EXPECT_EQ(focusName(), QString::fromUtf8(c.focus));
    if (*c.message) {
        ASSERT_EQ(boxes.boxes().size(), 1u);
        // The message texts are compared as written, with CR LF line breaks and the typed text
        // quoted as it was entered.
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
    } else {
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
    }
}

// Worked examples of the conversions below: 3600 kg/h / 3600 = 1 kg/s shown as 1.0000; 2 MW = 2000
// kW; 120 cm = 1.2 m; 1 bar = 0.1 MPa; 200000 cm2 = 20 m2; 36000 kg/h = 10 kg/s; 2 mm2*K/W = 2e-6
// m2*K/W; and a wall of -0.002 on an outer diameter of 0.025 gives 0.025 - 2 × 0.002 = 0.021. Each
// accepted box moves the focus to the next box in the window's order.
const EntryCase entryCases[] = {
    {"FlowInKgPerHour", '.', {}, "txtPar_0", "3600 kg/h", "1.0000", "txtPar_1", ""},
    {"FlowInKgPerHour", ',', {}, "txtPar_0", "3600 kg/h", "1.0000", "txtPar_1", ""},
    {"DutyInMegawatts", '.', {}, "txtPar_6", "2 MW", "2000.00", "txtPar_7", ""},
    {"DutyInMegawatts", ',', {}, "txtPar_6", "2 MW", "2000.00", "txtPar_7", ""},
    {"BareDutyIsKilowatts", '.', {}, "txtPar_6", "500", "500.00", "txtPar_7", ""},
    {"DutyInKilogramsIsRefused",
     '.',
     {},
     "txtPar_6",
     "500 kg",
     "500 kg",
     "txtPar_6",
     "Nelze přečíst: Převedené teplo (kW) na listu 'Základní'!\r\nV textu \"500 kg\" je jednotka \"kg\" jiné "
     "veličiny než kW."},
    // A temperature typed with its unit converts into the box's °C: (85 - 32) / 1.8 = 29.444,
    // 300 - 273.15 = 26.85.
    {"TemperatureInCelsius", '.', {}, "txtPar_2", "29.444 C", "29.444", "txtPar_3", ""},
    {"TemperatureInCelsius", ',', {}, "txtPar_2", "29,444 C", "29.444", "txtPar_3", ""},
    {"TemperatureInFahrenheit", '.', {}, "txtPar_3", "85 F", "29.444", "txtPar_4", ""},
    {"TemperatureInFahrenheit", ',', {}, "txtPar_3", "85 F", "29.444", "txtPar_4", ""},
    {"TemperatureInKelvin", '.', {}, "txtPar_4", "300 K", "26.850", "txtPar_5", ""},
    {"TemperatureInKelvin", ',', {}, "txtPar_5", "300 K", "26.850", "txtPar_6", ""},
    {"BareTemperatureIsCelsius", '.', {}, "txtPar_5", "85", "85.000", "txtPar_6", ""},
    {"BareTemperatureIsCelsius", ',', {}, "txtPar_2", "20,5", "20.500", "txtPar_3", ""},
    {"TemperatureInKilogramsIsRefused",
     '.',
     {},
     "txtPar_2",
     "5 kg",
     "5 kg",
     "txtPar_2",
     "Nelze přečíst: Vstupní teplota (°C) - Trubkový prostor na listu 'Základní'!\r\nV textu \"5 kg\" je "
     "jednotka \"kg\" jiné veličiny než °C."},
    {"AreaMovesToThePressure", '.', {}, "txtPar_7", "12", "12.000", "txtPtr", ""},
    {"PressureInMegapascals", '.', {}, "txtPtr", "0.2 MPa", "0.20000", "txtPpl", ""},
    {"BarePressureIsMegapascals", ',', {}, "txtPtr", "0.2", "0.20000", "txtPpl", ""},
    {"ShellPressureInBar", '.', {}, "txtPpl", "1 bar", "0.10000", "txtPar_0", ""},
    {"EmptyBoxMovesOn", '.', {}, "txtPar_3", "", "", "txtPar_4", ""},
    {"LengthInCentimetres", '.', {}, "txtPark_3", "120 cm", "1.2000", "txtPark_4", ""},
    {"WallThicknessGivesInnerDiameter",
     '.',
     {{"txtPark_1", "0.025"}},
     "txtPark_2",
     "-0.002",
     "0.021000",
     "txtPark_3",
     ""},
    {"WallThicknessGivesInnerDiameter",
     ',',
     {{"txtPark_1", "0.025"}},
     "txtPark_2",
     "-0.002",
     "0.021000",
     "txtPark_3",
     ""},
    // A negative form that gives no value is refused with its reason.
    {"WallThickerThanTheRadiusIsRefused",
     '.',
     {{"txtPark_1", "0.025"}},
     "txtPark_2",
     "-0.02",
     "-0.02",
     "txtPark_2",
     "Mimo rozsah: Průměr trubky vnitřní nebo sílu stěny záporně na listu 'Konstrukční'!\r\nStěna 0.02 m "
     "nenechá v trubce vnějšího průměru 0.025 m žádný vnitřní průměr."},
    {"WallThicknessWithoutTheOuterDiameterIsRefused",
     '.',
     {},
     "txtPark_2",
     "-0.002",
     "-0.002",
     "txtPark_2",
     "Mimo rozsah: Průměr trubky vnitřní nebo sílu stěny záporně na listu 'Konstrukční'!\r\nZáporné číslo je "
     "síla stěny; vnitřní průměr z ní nelze spočítat bez vnějšího průměru trubky."},
    {"InnerDiameterAboveTheOuterIsRefused",
     ',',
     {{"txtPark_1", "0.025"}},
     "txtPark_2",
     "0,03",
     "0.03",
     "txtPark_2",
     "Mimo rozsah: Průměr trubky vnitřní nebo sílu stěny záporně na listu 'Konstrukční'!\r\nVnitřní průměr "
     "trubky 0,03 m je větší než vnější 0,025 m."},
    {"PitchBelowTheTubeIsRefused",
     '.',
     {{"txtPark_1", "0.025"}},
     "txtPark_6",
     "0.026",
     "0.026000",
     "txtPark_6",
     "Rozteč trubek menší než průměr trubky!"},
    {"PitchAboveTheTubePasses",
     '.',
     {{"txtPark_1", "0.025"}},
     "txtPark_6",
     "0.0263",
     "0.026300",
     "txtPark_7",
     ""},
    {"LongitudinalPitchIsNotChecked",
     '.',
     {{"txtPark_1", "0.025"}},
     "txtPark_7",
     "0.026",
     "0.026000",
     "txtPark_8",
     ""},
    // -n is n baffles, a count the box keeps whatever the tube length, shown as the whole number.
    {"NegativeBafflesStayTheCount", '.', {{"txtPark_3", "6"}}, "txtPark_8", "-5", "-5", "txtPark_9", ""},
    {"NegativeBafflesStayTheCount", ',', {{"txtPark_3", "3"}}, "txtPark_8", "-10,0", "-10", "txtPark_9", ""},
    {"NegativeBafflesNeedNoLength", '.', {}, "txtPark_8", "-29000", "-29000", "txtPark_9", ""},
    {"FractionOfABaffleIsRefused",
     '.',
     {{"txtPark_3", "3"}},
     "txtPark_8",
     "-2.5",
     "-2.5",
     "txtPark_8",
     "Mimo rozsah: Rozteč mezi přepážkami na listu 'Konstrukční'!\r\nZáporné číslo je počet přepážek; v "
     "textu "
     "\"-2.5\" není celý počet od 1 do 32767."},
    {"FractionOfABaffleIsRefused",
     ',',
     {{"txtPark_3", "3"}},
     "txtPark_8",
     "-0,002",
     "-0,002",
     "txtPark_8",
     "Mimo rozsah: Rozteč mezi přepážkami na listu 'Konstrukční'!\r\nZáporné číslo je počet přepážek; v "
     "textu "
     "\"-0,002\" není celý počet od 1 do 32767."},
    {"TinyFractionOfABaffleIsRefused",
     '.',
     {{"txtPark_3", "3"}},
     "txtPark_8",
     "-1e-9",
     "-1e-9",
     "txtPark_8",
     "Mimo rozsah: Rozteč mezi přepážkami na listu 'Konstrukční'!\r\nZáporné číslo je počet přepážek; v "
     "textu "
     "\"-1e-9\" není celý počet od 1 do 32767."},
    {"BaffleSpacingAboveTheTubesIsRefused",
     '.',
     {{"txtPark_3", "6"}},
     "txtPark_8",
     "7",
     "7.0000",
     "txtPark_8",
     "Zadáváte rozteč větší než délka trubek!\r\nPočet přepážek musíte zadat záporně!"},
    {"TooManyTubesAcrossAreRefusedWithAProposal",
     '.',
     {{"txtPark_0", "0.6"}, {"txtPark_1", "0.025"}, {"txtPark_6", "0.032"}},
     "txtPark_10",
     "24",
     "24.000",
     "txtPark_10",
     "Počet trubek vedle sebe převyšuje průměr pláště!\r\nOdpovídal by počet trubek 18"},
    {"TubesAcrossThatFitPass",
     '.',
     {{"txtPark_0", "0.6"}, {"txtPark_1", "0.025"}, {"txtPark_6", "0.032"}},
     "txtPark_10",
     "23",
     "23.000",
     "txtPark_11",
     ""},
    {"ZeroPitchLeavesTheProposalOut",
     '.',
     {{"txtPark_0", "0.6"}, {"txtPark_1", "0.025"}, {"txtPark_7", "0"}},
     "txtPark_11",
     "30",
     "30.000",
     "txtPark_11",
     "Počet řad trubek za sebou převyšuje průměr pláště!"},
    {"EmptyOtherBoxesSkipTheirChecks", '.', {}, "txtPark_10", "500", "500.00", "txtPark_11", ""},
    {"LastBoxesMoveToTheCondenserType", '.', {}, "txtPark_20", "1", "1.0000", "cmbChar", ""},
    // A unit is what follows the number, whatever blanks or parentheses surround the text, and
    // a minus sign pasted as U+2212 is a minus.
    {"TemperatureWithABlankAfterItsUnit", '.', {}, "txtPar_2", "85 F ", "29.444", "txtPar_3", ""},
    {"TemperatureWithBlanksAround", ',', {}, "txtPar_3", " 85 F\u00A0", "29.444", "txtPar_4", ""},
    {"TemperatureUnitInParentheses", '.', {}, "txtPar_4", "85 (F)", "29.444", "txtPar_5", ""},
    {"KelvinWithBlanksAfter", ',', {}, "txtPar_5", "300 K  ", "26.850", "txtPar_6", ""},
    {"DutyWithABlankAfterItsUnit", ',', {}, "txtPar_6", "2 MW ", "2000.00", "txtPar_7", ""},
    {"PressureWithABlankAfterItsUnit", '.', {}, "txtPtr", "3 bar ", "0.30000", "txtPpl", ""},
    {"PastedMinusSign", ',', {}, "txtPar_2", "\u221210 C", "-10.000", "txtPar_3", ""},
    {"PastedMinusSignAlone", '.', {}, "txtPar_5", "\u22122.5", "-2.5000", "txtPar_6", ""},
    {"PastedMinusSignAlone", ',', {}, "txtPar_5", "\u22122,5", "-2.5000", "txtPar_6", ""},
    // Every box checks a typed unit against its own quantity: kg/s, m2, m, or none at all.
    {"FlowWithABlankAfterItsUnit", ',', {}, "txtPar_1", "36000 kg/h ", "10.000", "txtPar_2", ""},
    {"FlowInBarIsRefused",
     '.',
     {},
     "txtPar_0",
     "5 bar",
     "5 bar",
     "txtPar_0",
     "Nelze přečíst: Průtok (kg/s) - Trubkový prostor na listu 'Základní'!\r\nV textu \"5 bar\" je jednotka "
     "\"bar\" jiné veličiny než kg/s."},
    {"AreaInSquareCentimetres", '.', {}, "txtPar_7", "200000 cm2", "20.000", "txtPtr", ""},
    {"AreaInBarIsRefused",
     ',',
     {},
     "txtPar_7",
     "5 bar",
     "5 bar",
     "txtPar_7",
     "Nelze přečíst: Teplosměnná plocha (m2) na listu 'Základní'!\r\nV textu \"5 bar\" je jednotka \"bar\" "
     "jiné veličiny než m2."},
    {"LengthInMillimetres", ',', {}, "txtPark_3", "2200 mm", "2.2000", "txtPark_4", ""},
    {"LengthInFahrenheitIsRefused",
     '.',
     {},
     "txtPark_3",
     "85 F",
     "85 F",
     "txtPark_3",
     "Nelze přečíst: Délka trubek na listu 'Konstrukční'!\r\nV textu \"85 F\" je jednotka \"F\" jiné "
     "veličiny "
     "než m."},
    {"DiameterInKilogramsIsRefused",
     '.',
     {},
     "txtPark_13",
     "5 kg ",
     "5 kg ",
     "txtPark_13",
     "Nelze přečíst: Průměr vstupního hrdla pláště na listu 'Konstrukční'!\r\nV textu \"5 kg \" je jednotka "
     "\"kg\" jiné veličiny než m."},
    {"TubeCountWithAUnitIsRefused",
     '.',
     {},
     "txtPark_4",
     "226 m",
     "226 m",
     "txtPark_4",
     "Nelze přečíst: Počet trubek ve svazku na listu 'Konstrukční'!\r\nV textu \"226 m\" je jednotka \"m\", "
     "ale "
     "pole je bez jednotky."},
    {"WallConductivityInItsUnit", '.', {}, "txtPark_21", "45 W/m/K", "45.000", "cmbChar", ""},
    {"FoulingInItsUnit", '.', {}, "txtPark_18", "2 mm2*K/W", "2.0000E-06", "txtPark_19", ""},
    {"NumberBeyondTheRangeIsRefused",
     '.',
     {},
     "txtPar_0",
     "1E999",
     "1E999",
     "txtPar_0",
     "Mimo rozsah: Průtok (kg/s) - Trubkový prostor na listu 'Základní'!\r\nČíslo v textu \"1E999\" je mimo "
     "rozsah."},
};

// gtest requires distinct test names, so each case name may appear at most once with each
// separator. The suffix Comma or Point tells the two runs of a name apart.
INSTANTIATE_TEST_SUITE_P(Boxes, EntryTable, ::testing::ValuesIn(entryCases), [](const auto& info) {
    return std::string(info.param.name) + (info.param.sep == ',' ? "Comma" : "Point");
});

// Checking a box's mark paints that box in the colour for unknowns and moves the focus into it.
// Unchecking gives the box another background.
TEST_F(Entry, MarkColoursItsBoxAndGivesItTheFocus) {
    auto* mark = control<QCheckBox>("chkPar_6");
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(box("txtPar_6")->palette().color(QPalette::Base), morv::colour::unknown);
    EXPECT_EQ(focusName(), "txtPar_6");
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_NE(box("txtPar_6")->palette().color(QPalette::Base), morv::colour::unknown);
}

// The load button is enabled only while entry from a file is chosen.
TEST_F(Entry, FileEntryEnablesTheLoadButton) {
    control<QRadioButton>("optZadk")->click();
    EXPECT_FALSE(control<QPushButton>("cmdNactiD")->isEnabled());
    control<QRadioButton>("optZads")->click();
    EXPECT_TRUE(control<QPushButton>("cmdNactiD")->isEnabled());
}

// The flow tool tips show the value in kg/h, e.g. 1.5 kg/s × 3600 = 5400.0. A text that is not a
// number gets the "not given or wrong" tip. The baffle box still shows its meaning.
TEST_F(Entry, FlowToolTipsShowKilogramsPerHour) {
    box("txtPar_1")->setText("1.5");
    window->txtPar_MouseMove(1);
    EXPECT_EQ(box("txtPar_1")->toolTip(), "5400.0 (kg/h)");
    box("txtPar_0")->setText("x");
    window->txtPar_MouseMove(0);
    EXPECT_EQ(box("txtPar_0")->toolTip(), "Nezadáno nebo špatně!");
    window->txtPark_MouseMove(8);
    EXPECT_EQ(box("txtPark_8")->toolTip(), "Záporně zadáno znamená počet přepážek");
}

// A count of baffles: the tool tip adds the spacing the count gives in the tube length its box
// holds, L / (n + 1) as a box shows it; a spacing gets the meaning of a negative number alone.
TEST_F(Entry, BaffleCountToolTipShowsItsSpacingInTheTubeLength) {
    // The meaning every tip starts with. It is also the tip the box carries before any mouse move.
    const QString meaning = QStringLiteral("Záporně zadáno znamená počet přepážek");
    const struct {
        const char* length;
        const char* baffles;
        const char* tip; //!< after the meaning, "" for none
    } cases[] = {
        {"3", "-5", "\nPočet přepážek 5: rozteč 0.50000 m v délce trubek 3.0000 m"},
        {"2.2098", "-5", "\nPočet přepážek 5: rozteč 0.36830 m v délce trubek 2.2098 m"},
        {"2.2098", "0.44196", ""},
        {"x", "-5", ""},
    };
    // The window opens with the meaning alone, in the same words.
    EXPECT_EQ(box("txtPark_8")->toolTip(), meaning);
    // Both separators are tried, and the expected spacing and length are written with the
    // separator in force.
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope scope(sep);
        for (const auto& c : cases) {
            box("txtPark_3")->setText(QString::fromUtf8(c.length).replace('.', sep));
            box("txtPark_8")->setText(QString::fromUtf8(c.baffles).replace('.', sep));
            // The tool tip is built on the mouse-move handler, so the test calls it directly
            // instead of moving the pointer.
            window->txtPark_MouseMove(8);
            EXPECT_EQ(box("txtPark_8")->toolTip(), meaning + QString::fromUtf8(c.tip).replace('.', sep))
                << c.length << " " << c.baffles;
        }
    }
}

namespace {

// One run of the logical check. Park lists the construction boxes to fill by index. Expected lists
// every message box in order, with its text and style, the summary last.
struct CheckCase {
    const char* name;
    std::vector<std::pair<int, const char*>> park;
    std::vector<std::pair<std::string, int>> expected; //!< text and style of each box
};

std::ostream& operator<<(std::ostream& os, const CheckCase& c) {
    return os << c.name;
}

//! A case of the check, typed with the decimal point or, on a desktop with the decimal comma,
//! with a comma.
class LogicalCheck : public Entry, public ::testing::WithParamInterface<std::tuple<CheckCase, char>> {};

const char* const summaryTitle = "HE logická kontrola konstrukčních dat";

} // namespace

// Fills the construction boxes, presses the check button and compares each message with its style.
// A lone style-16 message ends the check before any summary and carries the program's title;
// otherwise the last message is the summary.
TEST_P(LogicalCheck, ReportsEachBrokenRuleThenTheSummary) {
    const auto& [c, sep] = GetParam();
    platform::DecimalSeparatorScope scope(sep);
    // A model after a calculation: shell 0.6 m, pitches 0.032 m.
    program().Vymenik().Dplast = 0.6;
    program().Vymenik().sT = 0.032;
    program().Vymenik().sL = 0.032;
    for (const auto& [i, text] : c.park)
        box(QStringLiteral("txtPark_%1").arg(i))->setText(QString::fromUtf8(text).replace('.', QChar(sep)));
    for (size_t i = 0; i < c.expected.size(); ++i)
        boxes.answer(platform::answer::Ok);
    QTest::mouseClick(control<QPushButton>("cmdLogK"), Qt::LeftButton);
    ASSERT_EQ(boxes.boxes().size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(boxes.boxes()[i].text, c.expected[i].first);
        EXPECT_EQ(boxes.boxes()[i].style, c.expected[i].second);
    }
    const bool guarded = c.expected.size() == 1 && c.expected[0].second == 16;
    EXPECT_EQ(boxes.boxes().back().title, guarded ? "MORV" : summaryTitle);
}

const std::vector<std::pair<int, const char*>> sound = {{0, "0.6"},   {1, "0.025"}, {3, "6"},   {6, "0.032"},
                                                        {7, "0.032"}, {8, "0.5"},   {10, "16"}, {11, "16"}};
// Returns a copy of base with the text of each listed index replaced. An index not present in base
// is not added.
std::vector<std::pair<int, const char*>> with(std::vector<std::pair<int, const char*>> base,
                                              std::vector<std::pair<int, const char*>> changes) {
    for (const auto& [i, t] : changes)
        for (auto& [j, u] : base)
            if (i == j) u = t;
    return base;
}

// Each rule case runs once with a point and once with a comma. For EveryCountTooLarge, 24 tubes
// across a 0.6 m shell at a 0.032 m pitch are too many, and 18 is proposed for both directions.
INSTANTIATE_TEST_SUITE_P(
    Rules, LogicalCheck,
    ::testing::Combine(
        ::testing::Values(
            CheckCase{"AllRulesHold", sound, {{"Data jsou O.K.", 64}}},
            CheckCase{"NoShell", with(sound, {{0, ""}}), {{"Nenačtena nebo neúplná konstrukční data!", 16}}},
            CheckCase{"ShortTubes",
                      with(sound, {{3, "0.19"}, {8, "0.1"}}),
                      {{"Nereálná délka trubky!", 64}, {"Zjištěny chyby v konstrukčních datech!", 64}}},
            CheckCase{"PitchBetweenTheTwoFactorsPasses",
                      with(sound, {{6, "0.0261"}}),
                      {{"Data jsou O.K.", 64}}},
            CheckCase{"PitchBelowTheTube",
                      with(sound, {{6, "0.0259"}}),
                      {{"Rozteč trubek menší než průměr trubky!", 64},
                       {"Zjištěny chyby v konstrukčních datech!", 64}}},
            CheckCase{"BafflesLongerThanTubes",
                      with(sound, {{8, "7"}}),
                      {{"Rozteč přepážek větší než délka trubek!", 64},
                       {"Zjištěny chyby v konstrukčních datech!", 64}}},
            CheckCase{
                "EveryCountTooLarge",
                with(sound, {{10, "24"}, {11, "25"}}),
                {{"Počet trubek vedle sebe převyšuje průměr pláště!\r\nOdpovídal by počet trubek 18", 64},
                 {"Počet řad trubek za sebou převyšuje průměr pláště!\r\nOdpovídal by počet řad 18", 64},
                 {"Zjištěny chyby v konstrukčních datech!", 64}}},
            CheckCase{"UnreadableLengthIsNamedAndItsRulesSkipped",
                      with(sound, {{3, "abc"}}),
                      {{"Nelze přečíst: Délka trubek!\r\nText \"abc\" nezačíná číslem.", 64},
                       {"Zjištěny chyby v konstrukčních datech!", 64}}},
            // Beyond the single-precision range: no length or shell the data can hold.
            CheckCase{"LengthBeyondSinglePrecisionIsUnreadable",
                      with(sound, {{3, "1e39"}}),
                      {{"Nelze přečíst: Délka trubek!\r\nČíslo v textu \"1e39\" je mimo rozsah.", 64},
                       {"Zjištěny chyby v konstrukčních datech!", 64}}},
            // The boxes are read as the calculation reads them: a unit converts into the box's,
            // a count outside 1 to 32767 is named with the reason.
            CheckCase{"LengthsWithTheirUnits",
                      with(sound, {{0, "600 mm"}, {1, "25 mm"}, {3, "6000 mm"}, {6, "3.2 cm"}}),
                      {{"Data jsou O.K.", 64}}},
            CheckCase{"NegativeCount",
                      with(sound, {{10, "-3"}}),
                      {{"Nelze přečíst: Počet trub.středové řady kolmo na proud!\r\nV textu \"-3\" není celý "
                        "počet od 1 "
                        "do 32767.",
                        64},
                       {"Zjištěny chyby v konstrukčních datech!", 64}}},
            CheckCase{"ShellBeyondSinglePrecisionIsUnreadable",
                      with(sound, {{0, "1e39"}}),
                      {{"Nenačtena nebo neúplná konstrukční data!", 16}}},
            CheckCase{
                "OnlyTheDiametersGiven",
                {{0, "0.6"}, {1, "0.025"}},
                {{"Nelze přečíst: Délka trubek, Rozteč trubek napříč proudu, Rozteč trubek podél proudu, "
                  "Rozteč mezi přepážkami, Počet trub.středové řady kolmo na proud, Počet řad trubek ve "
                  "směru proudu!",
                  64},
                 {"Zjištěny chyby v konstrukčních datech!", 64}}},
            CheckCase{"UnreadableBoxBesidesABrokenRule",
                      with(sound, {{8, ""}, {6, "0.0259"}}),
                      {{"Nelze přečíst: Rozteč mezi přepážkami!", 64},
                       {"Rozteč trubek menší než průměr trubky!", 64},
                       {"Zjištěny chyby v konstrukčních datech!", 64}}}),
        ::testing::Values('.', ',')),
    [](const auto& info) {
        // The case name plus its separator suffix keeps the fourteen names distinct for each
        // separator.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == ',' ? "Comma" : "Point");
    });

// The proposed count is the shell diameter over the pitch as the boxes stand, whatever the
// model holds from its last transfer (a shell of 0.6 m): a shell of 0.30 m typed with Enter and
// a pitch of 32 mm hold (0.30 - 0.032) / 0.032 = 8 tubes; without a pitch there is no proposal.
TEST_F(Entry, LogicalCheckProposesTheCountOfTheBoxesAsTheyStand) {
    // The model holds a 0.6 m shell and a 0.032 m pitch, so a proposal of 8 can only come from the
    // 0.30 m in the box.
    program().Vymenik().Dplast = 0.6;
    program().Vymenik().sT = 0.032;
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope scope(sep);
        for (const auto& [i, t] : with(sound, {{10, "24"}, {11, "8"}}))
            box(QStringLiteral("txtPark_%1").arg(i))->setText(QString::fromUtf8(t).replace('.', sep));
        // The shell is entered with Enter rather than set directly, so it passes through the box's
        // own reading and conversion.
        enter("txtPark_0", QString("0.30").replace('.', sep));
        boxes.answer(platform::answer::Ok).answer(platform::answer::Ok);
        // With 24 tubes across and 8 rows along, only the count across is too large; its message
        // and the summary make two boxes.
        window->cmdLogK_Click();
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  "Počet trubek vedle sebe převyšuje průměr pláště!\r\nOdpovídal by počet trubek 8");
        // Clears the recorded boxes so the next call's messages are counted from zero.
        boxes->clear();

        // Without a pitch the check cannot read that box: it names the box, then reports the count
        // without a proposal, then the summary, three boxes in all.
        box("txtPark_6")->clear();
        boxes.answer(platform::answer::Ok).answer(platform::answer::Ok).answer(platform::answer::Ok);
        window->cmdLogK_Click();
        ASSERT_EQ(boxes.boxes().size(), 3u);
        EXPECT_EQ(boxes.boxes()[1].text, "Počet trubek vedle sebe převyšuje průměr pláště!");
        boxes->clear();
    }
}

// "Potvrďte metodu" reads both coefficient boxes as Enter reads them, typed with Enter or
// without: the model holds what the window shows. A box the reader refuses is named, the
// window stays and the model keeps what it held.
TEST_F(Entry, MethodWindowConfirmsWhatItsBoxesShow) {
    // Each case types both coefficients without Enter and confirms. Confirmation sets method 4 and
    // stores both values; a refusal names the box, keeps the window open and leaves the model
    // untouched.
    const struct {
        const char* name;
        const char *inside, *outside;
        const char* message; //!< nullptr: confirmed
        double AlfaiK, AlfaoK;
    } cases[] = {
        {"WithoutEnter", "2000", "1500", nullptr, 2000.0, 1500.0},
        {"DecimalsAndAUnit", "1.5 kW/m2/K", "1500.5", nullptr, 1500.0, 1500.5},
        {"TextThatIsNoNumber", "2000", "abc",
         "Nelze přečíst: Hodnota koef. přestupu tepla vně trubek (W/m2/K)!\r\nText \"abc\" nezačíná číslem.",
         0, 0},
        {"EmptyBox", "", "1500",
         "Nelze přečíst: Hodnota koef. přestupu tepla uvnitř trubek (W/m2/K)!\r\nPole je "
         "prázdné.",
         0, 0},
        {"TooSmall", "2000", "0.4", "Koeficienty nesmí být nulové!", 0, 0},
    };
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope scope(sep);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " '" + sep + "'");
            // Emptying the coefficients and setting method 1 before each case makes any stored
            // value or method change visible.
            program().Vymenik().AlfaiK = platform::Variant();
            program().Vymenik().AlfaoK = platform::Variant();
            program().Kondenzator().MetodaP = 1;
            window->cmdMetP_Click();
            morv::frmMetod& m = window->metod();
            // Tab 3 is the fixed-coefficient tab; confirming on it gives method 4.
            m.SSTabM->setCurrentIndex(3);
            for (auto [b, text] : {std::pair{m.txtIN, c.inside}, {m.txtOUT, c.outside}}) {
                b->clear();
                QTest::keyClicks(b, QString::fromUtf8(text).replace('.', sep));
            }
            boxes->clear();
            if (c.message) boxes.answer(platform::answer::Ok);
            QTest::mouseClick(m.cmdMet, Qt::LeftButton);
            if (c.message) {
                ASSERT_EQ(boxes.boxes().size(), 1u);
                EXPECT_EQ(boxes.boxes()[0].text, c.message);
                EXPECT_TRUE(m.isVisible());
                EXPECT_EQ(program().Kondenzator().MetodaP, 1);
                EXPECT_TRUE(program().Vymenik().AlfaiK.isEmpty());
                // Escape closes the method window after a refusal, so the next case opens it
                // fresh.
                QTest::keyClick(m.txtIN, Qt::Key_Escape);
            } else {
                EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
                EXPECT_FALSE(m.isVisible());
                EXPECT_EQ(program().Kondenzator().MetodaP, 4);
                EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), c.AlfaiK);
                EXPECT_EQ(program().Vymenik().AlfaoK.toDouble(), c.AlfaoK);
            }
        }
    }
    // Beside a method the coefficients need not be given: empty boxes are none.
    window->cmdMetP_Click();
    morv::frmMetod& m = window->metod();
    m.txtIN->clear();
    m.txtOUT->clear();
    // Tab 1 gives method 2 and needs no coefficients, so the empty boxes are accepted and nothing
    // is stored.
    m.SSTabM->setCurrentIndex(1);
    QTest::mouseClick(m.cmdMet, Qt::LeftButton);
    EXPECT_EQ(program().Kondenzator().MetodaP, 2);
    EXPECT_TRUE(program().Vymenik().AlfaiK.isEmpty());
    // Screenshot of the window with its fixed coefficients, when pictures are asked for.
    if (const QByteArray shots = qgetenv("MORV_SCREENSHOTS"); !shots.isEmpty()) {
        window->cmdMetP_Click();
        m.SSTabM->setCurrentIndex(3);
        m.txtIN->setText("2000");
        m.txtOUT->setText("1500");
        QApplication::processEvents();
        EXPECT_TRUE(m.grab().save(QString::fromLocal8Bit(shots) + "/frmMetod.png"));
        QTest::keyClick(m.txtIN, Qt::Key_Escape);
    }
}

// The window opens on tab 0 for the current method. Confirming on tab 1 stores method 2 and shows
// it in the button's caption. On the fixed tab, 0.4 outside is refused under the method window's
// title and 0.49 is taken. Reopened on method 4, the window shows the fixed tab with the focus in
// the inner box.
TEST_F(Entry, MethodWindowStoresTheChosenMethodAndRefusesSmallFixedCoefficients) {
    QTest::mouseClick(control<QPushButton>("cmdMetP"), Qt::LeftButton);
    morv::frmMetod& m = window->metod();
    ASSERT_TRUE(m.isVisible());
    EXPECT_EQ(m.SSTabM->currentIndex(), 0);
    m.SSTabM->setCurrentIndex(1);
    QTest::mouseClick(m.cmdMet, Qt::LeftButton);
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(program().Kondenzator().MetodaP, 2);
    EXPECT_EQ(control<QPushButton>("cmdMetP")->text(), "Metoda výpočtu ( 2 )");

    // Fixed coefficients: 0.4 outside is refused, 0.49 accepted.
    window->cmdMetP_Click();
    m.SSTabM->setCurrentIndex(3);
    QTest::keyClicks(m.txtIN, "500");
    QTest::keyClick(m.txtIN, Qt::Key_Return);
    // Enter in the inner box moves the focus to the outer one.
    EXPECT_EQ(m.focusWidget(), m.txtOUT);
    QTest::keyClicks(m.txtOUT, "0.4");
    QTest::keyClick(m.txtOUT, Qt::Key_Return);
    boxes.answer(platform::answer::Ok);
    QTest::mouseClick(m.cmdMet, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Koeficienty nesmí být nulové!");
    EXPECT_EQ(boxes.boxes()[0].title, "MORV - Metoda");
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(program().Kondenzator().MetodaP, 2);
    // The inner value of 500 was read with Enter, but the refused confirmation must not store it.
    EXPECT_TRUE(program().Vymenik().AlfaiK.isEmpty()) << "a refused confirmation stores nothing";
    m.txtOUT->setText("0.49");
    QTest::keyClick(m.txtOUT, Qt::Key_Return);
    QTest::mouseClick(m.cmdMet, Qt::LeftButton);
    EXPECT_EQ(program().Kondenzator().MetodaP, 4);
    EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), 500.0);
    // Opened again on method 4: the fixed tab with the focus in the inner coefficient.
    window->cmdMetP_Click();
    EXPECT_EQ(m.SSTabM->currentIndex(), 3);
    EXPECT_EQ(m.focusWidget(), m.txtIN);
    EXPECT_EQ(m.txtIN->text(), "500");
}

// The coefficient boxes read their texts as every box does: a unit of a heat-transfer
// coefficient converts, any other text is refused with one message that names the box and
// quotes the text, nothing is taken, the text stays and the focus with it.
TEST_F(Entry, MethodWindowReadsItsCoefficientsAsEveryBox) {
    window->cmdMetP_Click();
    morv::frmMetod& m = window->metod();
    m.SSTabM->setCurrentIndex(3);
    // Enter in the inner box reads it. A group of three digits after a blank joins the number, so
    // "1 500" = 1500. A tab in the text is quoted as <TAB> in the refusal.
    const struct {
        const char* typed;
        const char* refusal; //!< the message's second line; nullptr: taken
        double taken;
    } cases[] = {
        {"2 kW/m2/K", nullptr, 2000.0},
        {"1 500", nullptr, 1500.0},
        {"abc", "Text \"abc\" nezačíná číslem.", 0.0},
        {"500 m", "V textu \"500 m\" je jednotka \"m\" jiné veličiny než W/m2/K.", 0.0},
        {"500\t7",
         "V textu \"500<TAB>7\" stojí za číslem další číslice (skupiny číslic se oddělují po třech, např. "
         "26 570).",
         0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        m.txtIN->setText(c.typed);
        m.txtIN->setFocus();
        if (c.refusal) boxes.answer(platform::answer::Ok);
        QTest::keyClick(m.txtIN, Qt::Key_Return);
        if (c.refusal) {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text,
                      std::string("Nelze přečíst: Hodnota koef. přestupu tepla uvnitř trubek (W/m2/K)!\r\n") +
                          c.refusal);
            EXPECT_EQ(m.txtIN->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(m.focusWidget(), m.txtIN);
        } else {
            EXPECT_TRUE(boxes.boxes().empty());
            EXPECT_EQ(m.focusWidget(), m.txtOUT);
            // The outer box needs a valid value before confirming, so that the inner value alone
            // decides what is stored.
            m.txtOUT->setText("300");
            QTest::keyClick(m.txtOUT, Qt::Key_Return);
            QTest::mouseClick(m.cmdMet, Qt::LeftButton);
            EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), c.taken);
            // Confirming closes the window, so it is reopened for the next case.
            window->cmdMetP_Click();
        }
    }
}

TEST_F(Entry, MethodWindowDoesNotOpenForCondensationInHorizontalTubes) {
    // A liquid in the shell with Natok 0 makes the method button refuse with a message and leave
    // the window closed.
    program().Vymenik().PlastKap = true;
    program().Vymenik().Natok = 0;
    boxes.answer(platform::answer::Ok);
    window->cmdMetP_Click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Pro kondenzaci v horizontálních trubkách nejsou varianntní metody!");
    EXPECT_FALSE(window->metod().isVisible());
}

// The damping button asks for a value, showing the current 0.4 formatted with the separator in
// force. A usable answer sets the constant and the button's caption and moves the focus to the
// calculation button. Zero, negative, empty or non-numeric answers leave 0.2 in place. The next
// activation restores 0.4.
TEST_F(Entry, DampingIsAskedForAndLastsUntilTheNextActivation) {
    for (char sep : {'.', ','}) {
        platform::DecimalSeparatorScope scope(sep);
        program().TlumKonst = platform::Variant(0.4);
        // Queues the text that the input box will return when the button asks.
        boxes.type("0.2");
        QTest::mouseClick(control<QPushButton>("cmdTlum"), Qt::LeftButton);
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes().back().title, "Dočasně");
        EXPECT_EQ(boxes.boxes().back().def, "0.4");
        EXPECT_EQ(boxes.boxes().back().text,
                  sep == ',' ? "Hodnotu zákl.tlum.konst. (0,40000):" : "Hodnotu zákl.tlum.konst. (0.40000):");
        EXPECT_EQ(program().TlumKonst.toDouble(), 0.2);
        EXPECT_EQ(control<QPushButton>("cmdTlum")->text(),
                  sep == ',' ? "Tlum.konst. (0,2000 )" : "Tlum.konst. (0.2000 )");
        EXPECT_EQ(focusName(), "cmdVypoc");
        // Each unusable answer leaves the damping constant at 0.2.
        for (const char* unusable : {"0", "-1", ""}) {
            boxes.type(unusable);
            window->cmdTlum_Click();
            EXPECT_EQ(program().TlumKonst.toDouble(), 0.2) << unusable;
        }
        // The answer is read as a box is: a text that is no number is named in a message.
        boxes.type("abc");
        // Only a text that is no number produces a message box, so only it gets a queued OK.
        boxes.answer(platform::answer::Ok);
        window->cmdTlum_Click();
        EXPECT_EQ(boxes.boxes().back().text,
                  "Nelze přečíst: Tlumící konstanta!\r\nText \"abc\" nezačíná číslem.");
        EXPECT_EQ(program().TlumKonst.toDouble(), 0.2);
    }
    window->Form_Activate();
    EXPECT_EQ(program().TlumKonst.toDouble(), 0.4);
    // The last pass of the loop ran with a comma, so the caption keeps its comma form. Activation
    // resets the constant but does not rewrite this caption.
    EXPECT_EQ(control<QPushButton>("cmdTlum")->text(), "Tlum.konst. (0,2000 )"); // the caption stays
}
