// What the calculation says about heat comes from the model's own balance, driven by clicks and
// typing under both decimal separators: no refusal or "no physical design" where the program's
// own rule accepts a design, the same answer whatever the estimates, the figures a message quotes
// those of the designs, a dew or bubble point the property library cannot find said by name with
// no box of the library, one dew point on every tab, and knowns that admit no design said by
// name instead of a bare divergence or an error box.

#include "SolveSupport.h"
#include "TaskSequenceFixture.h"

#include "Platform/Conversions.h"

#include <QTabWidget>

#include <string>
#include <vector>

using morv::program;

namespace {

const char* const noSolution = "Řešení nenalezeno!";
const char* const impossible = "Rovnice výměníku nemají fyzikálně možné řešení:\r\n";

class HeatStatements : public morvtest::TaskSequence {
protected:
    //! A task file written here and opened through the window's load command.
    void loadFile(const std::string& name, const std::string& contents) {
        TaskSequence::loadFile(folder.write(name, contents));
    }
    //! No box of the property library and no run-time error among the messages.
    static void expectNoLibraryOrErrorBox(const std::vector<std::string>& texts) {
        for (const std::string& t : texts) {
            EXPECT_EQ(t.find("diverguje"), std::string::npos) << t;
            EXPECT_EQ(t.find("Chyba č."), std::string::npos) << t;
            EXPECT_EQ(t.find("Pokračovat přesto"), std::string::npos) << t;
        }
    }
    bool designed() { return status().endsWith(QStringLiteral("  iterací")); }
};

//! The held-out condenser of eleven components condensing in the shell, its shell outlet, duty and
//! area unknown (one line per line of the task file).
const char* const elevenComponents =
    "\"heldout 6174 26\",\"HO-26\",1,700,5984967.07,0,0,11.9630003,89.9489975,118.949997,118.125186\r\n"
    "1.18661937,0.0270280895,0.03,4.37049109,229.838489,6,558,0.0383838682,0.0383838682,0.000104668596,0\r\n"
    "0.576943357,0.576946781,26,28,1,#TRUE#,#FALSE#\r\n"
    "0.25397949,0.134283104,0.266576739,0.260904144,1E-05,0.5,16,0\r\n"
    "0,0,0,0,0,1,1,1,1\r\n"
    "13.325616924917334,12.020000457763672,423706.221,134917.42\r\n"
    "1\r\n"
    "1,\"Water                         \",1,1\r\n"
    "11\r\n"
    "91,\"N-nonane                      \",0.0370338743,0.025075311\r\n"
    "35,\"Ethylbenzene                  \",0.160827256,0.131552804\r\n"
    "43,\"Monochlorobenzene             \",0.170264026,0.131362861\r\n"
    "45,\"Methyl acetate                \",0.105254212,0.123386855\r\n"
    "33,\"M-xylene                      \",0.077386926,0.0633006335\r\n"
    "25,\"1-propanol                    \",0.015537297,0.0224521951\r\n"
    "66,\"2-methylhexane                \",0.076886121,0.0666336165\r\n"
    "134,\"Methylcyclopentane            \",0.0890893934,0.0919273589\r\n"
    "24,\"Ethanol                       \",0.0689970562,0.130061536\r\n"
    "18,\"N-hexane                      \",0.127578511,0.128563073\r\n"
    "48,\"Tetrahydrofuran               \",0.0711453279,0.0856837552\r\n";

// The coolant of the eleven-component condenser takes up the heat the model's balance gives: the
// calculation refuses nothing and gives the design, its condensate below the dew point.
TEST_P(HeatStatements, CoolantThatSufficesInTheModelsBalanceIsNotRefused) {
    loadFile("heldout-26.dat", elevenComponents);
    const std::vector<std::string> said = press();
    ASSERT_TRUE(designed()) << status().toStdString() << "\n" << joined(said);
    for (const std::string& t : said)
        EXPECT_EQ(t.find("nestačí"), std::string::npos) << t;
    EXPECT_LE(number("txtPar_5"), number("txtSl_9"));
}

// The sample's construction with 227 tubes of 2.99096 m and a duty of 1117.06 kW, less than its
// vapour gives condensing at its dew point: no design, said alike from the file's estimates and
// from estimates near the point where the model's heat of condensation, taken at a mean far above
// the dew point, falls as the inlet rises.
TEST_P(HeatStatements, KnownsWithoutADesignGiveTheSameAnswerFromEitherEstimates) {
    program().Kondenzator().MetodaP = 2;
    enter("txtPark_4", "227");
    enter("txtPark_3", "2.99096");
    enter("txtPar_7", "53.323");
    enter("txtPar_0", "26.7148");
    enter("txtPar_1", "1.00545");
    enter("txtPar_6", "1117.06");
    mark({2, 3, 4});
    std::vector<std::string> answers;
    for (int estimates = 0; estimates < 2; ++estimates) {
        SCOPED_TRACE(estimates == 0 ? "the file's estimates" : "estimates far above the dew point");
        if (estimates == 1) {
            enter("txtPar_2", "41.2386");
            enter("txtPar_3", "367.963");
            enter("txtPar_4", "51.2105");
        }
        const std::vector<std::string> said = press();
        EXPECT_EQ(status(), QString::fromUtf8(noSolution));
        ASSERT_EQ(said.size(), 1u) << joined(said);
        EXPECT_EQ(said[0].rfind(
                      impossible + typed("Převedené teplo 1117.06 kW je menší než teplo ").toStdString(), 0),
                  0u)
            << said[0];
        answers.push_back(said[0]);
    }
    EXPECT_EQ(answers[0], answers[1]);
}

// The sample loaded with the tube flow, the shell inlet and the area unknown: at 1111 kW no design,
// and the message quotes no heat above the 1123.70 kW that the sample's vapour gives entering at
// 64.7 °C; at 1130 kW a design.
TEST_P(HeatStatements, NoDesignMessageQuotesTheHeatOfTheModelsDesigns) {
    mark({0, 3, 7});
    std::vector<std::string> said = press();
    EXPECT_EQ(status(), QString::fromUtf8(noSolution));
    ASSERT_EQ(said.size(), 1u) << joined(said);
    const std::string head =
        impossible + typed("Převedené teplo 1111.00 kW je menší než teplo ").toStdString();
    ASSERT_EQ(said[0].rfind(head, 0), 0u) << said[0];
    const double quoted =
        platform::regionalNumber(said[0].substr(head.size(), said[0].find(' ', head.size()) - head.size()));
    EXPECT_LE(quoted, 1123.70);
    EXPECT_GT(quoted, 1111.0);
    enter("txtPar_6", "1130");
    said = press();
    EXPECT_TRUE(designed()) << status().toStdString() << "\n" << joined(said);
}

// A compressed liquid coolant that cannot boil at its pressure (water at 25 MPa) has no bubble
// point: no bound, no box of the library, and the design.
TEST_P(HeatStatements, CoolantThatCannotBoilIsNoBreach) {
    enter("txtPtr", "25");
    const std::vector<std::string> said = press();
    EXPECT_TRUE(designed()) << status().toStdString() << "\n" << joined(said);
    EXPECT_TRUE(said.empty()) << joined(said);
}

// A vapour whose dew point the library finds at no temperature (methanol at 10 MPa, above its
// critical pressure), or whose dew point lies below the coolant's inlet (methanol at 0.0025 and
// 0.005 MPa against water at 20 °C): refused by name before anything is computed with it.
TEST_P(HeatStatements, DewPointNotFoundOrBelowTheCoolantIsRefusedByName) {
    struct Case {
        const char* task;
        const char* box;
        const char* pressure;
        const char* message;
    };
    for (const Case& c :
         {Case{
              morvtest::verticalTask, "txtPtr", "10",
              "Rosný bod par v trubkách při tlaku 10.000 MPa nelze najít: při tomto tlaku páry nekondenzují"},
          Case{morvtest::sampleTask, "txtPpl", "0.0025", "Rosný bod par v plášti -7.06"},
          Case{morvtest::sampleTask, "txtPpl", "0.005", "Rosný bod par v plášti 3.65"}}) {
        SCOPED_TRACE(std::string(c.task) + " " + c.pressure);
        task = c.task;
        load();
        enter(c.box, c.pressure);
        if (task == std::string(morvtest::verticalTask)) enter("txtPar_2", "60");
        const std::vector<std::string> said = press();
        // Refused before the solve: the status of the task loaded.
        EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
        ASSERT_EQ(said.size(), 1u) << joined(said);
        EXPECT_EQ(said[0].rfind(typed(c.message).toStdString(), 0), 0u) << said[0];
        expectNoLibraryOrErrorBox(said);
        // The dew point the library did not find is said so on the tab and in the tool tip.
        if (task == std::string(morvtest::verticalTask)) {
            EXPECT_EQ(box("txtSl_8")->text(), QStringLiteral("nenalezen"));
            EXPECT_EQ(box("txtPar_4")->toolTip(), QStringLiteral("Rosný bod (°C) nenalezen"));
        }
    }
}

// The water's outlet known above its bubble point (140 °C at 0.3 MPa) or above the vapour's inlet
// (70 °C against 64.7 °C): the calculation ends saying why, naming the outlet.
TEST_P(HeatStatements, KnownCoolantOutletWithoutADesignIsNamed) {
    for (const char* outlet : {"140", "70"}) {
        SCOPED_TRACE(outlet);
        load();
        enter("txtPar_4", outlet);
        const std::vector<std::string> said = press();
        EXPECT_EQ(status(), QString::fromUtf8(noSolution));
        ASSERT_EQ(said.size(), 1u) << joined(said);
        EXPECT_EQ(said[0].rfind(impossible + std::string("Chladivo v trubkách vystupuje při ") + outlet, 0),
                  0u)
            << said[0];
    }
}

// The vertical sample with the shell outlet estimated at its inlet, the tube flow, the tube inlet
// and the shell outlet unknown: no error box, a design or the reason there is none.
TEST_P(HeatStatements, EstimateAtTheCoolantsInletShowsNoRunTimeError) {
    task = morvtest::verticalTask;
    load();
    mark({0, 2, 5});
    enter("txtPar_5", "20");
    const std::vector<std::string> said = press();
    expectNoLibraryOrErrorBox(said);
    if (!designed()) {
        EXPECT_EQ(status(), QString::fromUtf8(noSolution)) << joined(said);
    }
}

// "Složení proudů" and the tool tip of the shell's outlet show one dew point after a load, and a
// vapour typed at it is a design; a vapour typed below it is refused naming both.
TEST_P(HeatStatements, OneDewPointOnEveryTab) {
    const QString onTab = box("txtSl_9")->text();
    const QString tip = box("txtPar_5")->toolTip();
    ASSERT_TRUE(tip.startsWith(QStringLiteral("Rosný bod (°C) "))) << tip.toStdString();
    EXPECT_EQ(tip.mid(15), onTab);
    type("txtPar_3", onTab, Qt::Key_Return);
    std::vector<std::string> said = press();
    EXPECT_TRUE(designed()) << status().toStdString() << "\n" << joined(said);
    load();
    const double below = platform::regionalNumber(onTab.toStdString()) - 0.001;
    type("txtPar_3", QString::number(below, 'f', 3).replace('.', GetParam()), Qt::Key_Return);
    said = press();
    ASSERT_EQ(said.size(), 1u) << joined(said);
    EXPECT_EQ(said[0].rfind("Vstupní teplota par je pod rosným bodem!\r\nPáry v plášti vstupují při ", 0), 0u)
        << said[0];
    EXPECT_NE(said[0].find(typed(onTab.toUtf8().constData()).toStdString()), std::string::npos) << said[0];
}

// A flow or a tube length typed as the largest single-precision number, left without Enter: the
// calculation refuses it before the solve naming the box, with no error box.
TEST_P(HeatStatements, ValueBeyondAnyApparatusIsNamedNotAnErrorBox) {
    for (const char* name : {"txtPar_0", "txtPark_3"}) {
        SCOPED_TRACE(name);
        load();
        typeAndLeave(name, typed("3.4028235e38"));
        const std::vector<std::string> said = press();
        EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
        ASSERT_EQ(said.size(), 1u) << joined(said);
        EXPECT_EQ(said[0].rfind("Zadané hodnoty nelze předat knihovně vlastností:", 0), 0u) << said[0];
        const std::string place = name == std::string("txtPar_0")
                                      ? "Průtok (kg/s) - Trubkový prostor na listu 'Základní'"
                                      : "Délka trubek na listu 'Konstrukční'";
        EXPECT_NE(said[0].find("Hodnoty řádově mimo rozsah aparátu:\r\n" + place), std::string::npos)
            << said[0];
        expectNoLibraryOrErrorBox(said);
    }
}

// The vapour's flow typed as the largest single-precision number with Enter, its inlet unknown: the
// value is refused by name before the solve, with no error box.
TEST_P(HeatStatements, ResultBeyondWhatABoxReadsIsNoErrorBox) {
    mark({0, 3, 7});
    enter("txtPar_6", "1111");
    enter("txtPar_1", "3.4028235e38");
    const std::vector<std::string> said = press();
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    ASSERT_EQ(said.size(), 1u) << joined(said);
    EXPECT_EQ(said[0].rfind("Zadané hodnoty nelze předat knihovně vlastností:\r\nHodnoty řádově mimo rozsah "
                            "aparátu:\r\nPrůtok (kg/s) - Prostor pláště na listu 'Základní': ",
                            0),
              0u)
        << said[0];
    expectNoLibraryOrErrorBox(said);
}

INSTANTIATE_TEST_SUITE_P(Separators, HeatStatements, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return info.param == '.' ? "Point" : "Comma";
                         });

} // namespace
