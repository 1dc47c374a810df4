// What the calculation says when it cannot give a design, driven by clicks and typing under both
// decimal separators: every number a message prints is the quantity it names and finite, a value
// no design or no property evaluation can take is refused by name before the solve, a search
// asks nothing after it has ended, and a status never counts past the iteration limit it names.

#include "TaskSequenceFixture.h"

#include <QRadioButton>

#include <string>
#include <vector>

using morv::program;

namespace {

const char* const noSolution = "Řešení nenalezeno!";
const char* const impossible = "Rovnice výměníku nemají fyzikálně možné řešení:\r\n";
const char* const beyondLibrary = "Zadané hodnoty nelze předat knihovně vlastností:\r\n";

class CalculationMessages : public morvtest::TaskSequence {
protected:
    //! No run-time error, no box of the property library and no question among the messages.
    static void expectNoErrorBox(const std::vector<std::string>& texts) {
        for (const std::string& t : texts)
            for (const char* error :
                 {"Chyba č.", "Overflow", "Fatální chyba", "FFce", "diverguje", "Pokračovat"})
                EXPECT_EQ(t.find(error), std::string::npos) << t;
    }
    //! A task file written here and opened through the window's load command.
    void loadFile(const std::string& name, const std::string& contents) {
        boxes->allowUnscripted(true);
        TaskSequence::loadFile(folder.write(name, contents));
    }
};

// A duty of 0 typed as the user may type it, for each choice of unknowns that keeps the duty known
// on both samples: refused by name before the solve, as the other inputs are, and never an
// overflow.
TEST_P(CalculationMessages, DutyOfZeroIsRefusedByNameBeforeTheSolve) {
    struct Case {
        const char* task;
        std::vector<int> unknowns;
        const char* duty;
    };
    const Case cases[] = {
        {morvtest::sampleTask, {1, 2, 7}, "0"},   {morvtest::sampleTask, {1, 2, 7}, "0.0"},
        {morvtest::sampleTask, {1, 2, 7}, "-0"},  {morvtest::sampleTask, {1, 2, 7}, "1e-46"},
        {morvtest::sampleTask, {0, 1, 7}, "0"},   {morvtest::sampleTask, {0, 3, 7}, "0"},
        {morvtest::sampleTask, {2, 3, 7}, "0"},   {morvtest::verticalTask, {1, 2, 7}, "0"},
        {morvtest::verticalTask, {0, 3, 7}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " duty " + c.duty);
        task = c.task;
        load();
        mark(c.unknowns);
        enter("txtPar_6", c.duty);
        const std::vector<std::string> texts = press();
        EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
        ASSERT_EQ(texts.size(), 1u) << joined(texts);
        EXPECT_EQ(texts[0], "Převedené teplo " + typed("0.0000").toStdString() + " kW není kladné.");
        EXPECT_EQ(boxes.boxes()[0].style, 16);
    }
}

// The sensitivity analysis of the duty from 0: the point of duty 0 says why it has no design, and
// the analysis goes on to the next point.
TEST_P(CalculationMessages, AnalysisPointOfZeroDutySaysWhy) {
    calculate({0, 5, 7});
    const morvtest::Tabulated t = analyse("Převedené teplo", "0", "1111", "1111");
    EXPECT_NE(t.table.find("Následující řádek výpočtu nemá fyzikálně možné řešení: Převedené teplo " +
                           typed("0.0000").toStdString() + " kW není kladné.\r\n"),
              std::string::npos)
        << t.table;
    EXPECT_EQ(t.table.find("chybou"), std::string::npos) << t.table;
    EXPECT_EQ(program().AnalPocBodu, 1);
}

// The bound a proof quotes is the quantity it names: with the coolant's inlet unknown, the lowest
// melting point of its components (water, 0 °C), never a bubble point nor the coolant's inlet.
TEST_P(CalculationMessages, BoundsAreTheQuantitiesTheMessageNames) {
    struct Case {
        const char* name;
        std::vector<int> unknowns;
        const char* box;
        const char* value;
        const char* says;
        const char* never;
    };
    const Case cases[] = {
        // 5 kg/s of water entering at 0 °C takes up 629 kW, less than the 1111 kW of the sample.
        {"tube flow 5 kg/s",
         {1, 2, 7},
         "txtPar_0",
         "5",
         "Chladivo by převedené teplo 1111.00 kW odvedlo jen při vstupu při ",
         "bodem varu 0.000"},
        {"duty 1400 kW",
         {2, 5, 7},
         "txtPar_6",
         "1400",
         "Převedené teplo 1400.00 kW je větší než teplo ",
         "vstupní teplotu chladiva 0.000"},
    };
    const std::vector<std::string> bounds = {
        ", pod nejnižším bodem tání svých složek 0.000 °C; vstupující při něm "
        "odvede nejvýše ",
        ", které páry odevzdají i s kondenzátem ochlazeným na nejnižší bod tání "
        "chladiva 0.000 °C; na studeném konci"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        load();
        mark(c.unknowns);
        enter(c.box, c.value);
        const std::vector<std::string> texts = press();
        EXPECT_EQ(status(), QString::fromUtf8(noSolution));
        ASSERT_EQ(texts.size(), 1u) << joined(texts);
        EXPECT_EQ(texts[0].rfind(impossible + typed(c.says).toStdString(), 0), 0u) << texts[0];
        EXPECT_NE(texts[0].find(typed(bounds[i].c_str()).toStdString()), std::string::npos) << texts[0];
        EXPECT_EQ(texts[0].find(typed(c.never).toStdString()), std::string::npos) << texts[0];
    }
}

// The area unknown, its tube length estimated below the smallest dimension: an estimate, not data,
// which the solve moves; the design, with no refusal.
TEST_P(CalculationMessages, ShortTubeLengthOfAnUnknownAreaIsNoRefusal) {
    mark({0, 6, 7});
    enter("txtPark_3", "0.049");
    const std::vector<std::string> texts = press();
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString() << joined(texts);
    for (const std::string& t : texts)
        EXPECT_EQ(t.find("Nerálná"), std::string::npos) << t;
}

// A search of one iteration from an estimate of the water far too little: the status counts no more
// than the limit, its message says why, with the flow those estimates would need, and asks
// nothing; from 100 iterations the design, with no word of water.
TEST_P(CalculationMessages, SearchWithoutADesignSaysWhyAndAsksNothing) {
    mark({0, 4, 6});
    enter("txtPar_0", "0.5");
    program().MaxIter = 1;
    std::vector<std::string> texts = press();
    program().MaxIter = 100;
    EXPECT_EQ(status(), QStringLiteral(" 1  it. DIVERGENCE!"));
    ASSERT_EQ(texts.size(), 1u) << joined(texts);
    EXPECT_EQ(texts[0].rfind("Překročen max.počet iterací  1\r\n", 0), 0u) << texts[0];
    EXPECT_NE(
        texts[0].find("\r\nVýpočet nenašel řešení rovnic výměníku; v posledním bodě je největší reziduum "),
        std::string::npos)
        << texts[0];
    EXPECT_NE(
        texts[0].find("\r\nChladivo v odhadech nestačí na zkondenzování par: pro dané odhady je ho potřeba "
                      "min. "),
        std::string::npos)
        << texts[0];
    expectNoErrorBox(texts);
    texts = press();
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
    for (const std::string& t : texts)
        EXPECT_EQ(t.find("nestačí"), std::string::npos) << t;
}

// The vertical sample's vapour in the tubes replaced by one with no dew point at its pressure
// (pentane at 5 MPa, water at 30 MPa, above their critical pressures): the refusal names the
// condensing stream, in the tubes, never the coolant's inlet against a dew point.
TEST_P(CalculationMessages, VapourWithoutADewPointIsNamedOnItsSide) {
    struct Case {
        const char* component;
        const char* pressure; //!< [Pa] in the file
        const char* shown;    //!< [MPa] as its box shows it
    };
    for (const Case& c : {Case{"16,\"N-pentane                     \",1,1", "5000000", "5.0000"},
                          Case{"1,\"Water                         \",1,1", "30000000", "30.000"}}) {
        SCOPED_TRACE(c.component);
        loadFile("no-dew.dat",
                 std::string("\"Bez rosného bodu\",\"KV-02\",2,700,560000,0.2,0,64.7,60,20,30\r\n"
                             "0.6,0.021,0.025,3,47.1225,1,200,0.032,0.0277,0.000176,0.0001\r\n"
                             "0.5,0.7,16,20,0,#FALSE#,#TRUE#\r\n"
                             "0.1541,0.1541,0.2027,0.1023,1E-05,0.5,45,1\r\n"
                             "0,1,0,0,0,0,1,1,0\r\n"
                             "0.5,13.4,") +
                     c.pressure + ",300000\r\n1\r\n" + c.component +
                     "\r\n1\r\n1,\"Water                         \",1,1\r\n");
        const std::vector<std::string> texts = press();
        EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
        ASSERT_EQ(texts.size(), 1u) << joined(texts);
        EXPECT_EQ(texts[0],
                  "Rosný bod par v trubkách při tlaku " + typed(c.shown).toStdString() +
                      " MPa nelze najít: při tomto tlaku páry nekondenzují (tlak je nad kritickým tlakem "
                      "směsi).");
        EXPECT_EQ(texts[0].find("rosným bodem"), std::string::npos) << texts[0];
    }
}

// Values the property library cannot evaluate, typed with Enter: the calculation and the entry of a
// composition refuse them by the box and its value before the library is asked anything, never
// with a box of the library, a fatal error or an error number.
TEST_P(CalculationMessages, ValueBeyondThePropertyLibraryIsRefusedByName) {
    struct Case {
        const char* box;
        const char* value;
        const char* button;
        const char* named;
    };
    const Case cases[] = {
        {"txtPar_4", "1000", "cmdVypoc",
         "Teploty, při nichž knihovna vlastností nemá kapalinu:\r\nVýstupní teplota (°C) - Trubkový prostor "
         "na "
         "listu 'Základní': 1000.00 °C (KWELAR - "},
        {"txtPar_2", "1000", "cmdSloz",
         "Teploty, při nichž knihovna vlastností nemá kapalinu:\r\nVstupní teplota (°C) - Trubkový prostor "
         "na "
         "listu 'Základní': 1000.00 °C (KWELAR - "},
        {"txtPar_1", "1e20", "cmdSloz",
         "Hodnoty řádově mimo rozsah aparátu:\r\nPrůtok (kg/s) - Prostor pláště na listu 'Základní': "},
        {"txtPar_1", "1e20", "cmdVypoc",
         "Hodnoty řádově mimo rozsah aparátu:\r\nPrůtok (kg/s) - Prostor pláště na listu 'Základní': "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.value + " " + c.button);
        load();
        enter(c.box, c.value);
        const std::vector<std::string> texts = said(c.button);
        // The refusal is the last message, after the warning of a tube stream entering at 1000 °C and
        // so cooled, as the shell's.
        ASSERT_FALSE(texts.empty());
        ASSERT_LE(texts.size(), 2u) << joined(texts);
        EXPECT_EQ(texts.back().rfind(beyondLibrary, 0), 0u) << texts.back();
        EXPECT_NE(texts.back().find(typed(c.named).toStdString()), std::string::npos) << texts.back();
        expectNoErrorBox(texts);
        EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    }
}

// Values at the edges typed into the boxes a user types most, with Enter and left with Tab
// alone, then "Spustit výpočet": the program keeps running, the calculation either designs or
// says why in a message of its own, never with an error number, an overflow or a box of the
// property library, and the status never claims iterations where it said why not.
TEST_P(CalculationMessages, EdgeValuesWithAndWithoutEnterAreSaidWhy) {
    struct Case {
        const char* box;
        const char* text;
    };
    const Case cases[] = {
        {"txtPar_6", "0"},     {"txtPar_6", "-0"},   {"txtPar_6", "1e-46"}, {"txtPar_1", "1e38"},
        {"txtPar_0", "1e-46"}, {"txtPar_4", "1000"}, {"txtPar_3", "1000"},  {"txtPar_2", "-0"},
        {"txtPtr", "1e-46"},   {"txtPpl", "30"},     {"txtPtr", "1e38"},    {"txtPark_3", "1e38"},
    };
    for (const bool withEnter : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.text + (withEnter ? " with Enter" : " with Tab"));
            load();
            mark({0, 1, 7});
            boxes->clear();
            boxes->allowUnscripted(true);
            if (withEnter)
                enter(c.box, c.text);
            else
                typeAndLeave(c.box, typed(c.text));
            const std::vector<std::string> texts = press();
            expectNoErrorBox(texts);
            const bool designed = status().endsWith(QStringLiteral("  iterací"));
            if (!designed) EXPECT_FALSE(texts.empty()) << status().toStdString();
            EXPECT_TRUE(window->isVisible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, CalculationMessages, ::testing::Values('.', ','),
                         [](const auto& info) { return std::string(info.param == ',' ? "Comma" : "Point"); });

} // namespace
