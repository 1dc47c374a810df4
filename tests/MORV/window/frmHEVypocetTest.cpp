// The calculation started from the main window: its refusals, the solve with its progress,
// statuses and messages, the write-back and the report appended to the results.

#include "MainWindowFixture.h"

#include "FixtureProperties.h"
#include "KWELARdll/model/KwelarConstants.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/window/Vypocet.h"
#include "Platform/Conversions.h"
#include "Platform/Progress.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

using morv::program;
using morvtest::MainWindowTest;
using morvtest::WatchedBoxes;

namespace {

//! The sample task loaded and shown as the load command does, with the recording bar.
class Calculation : public morvtest::SampleTaskWindowTest {
protected:
    QLineEdit* box(const QString& name) { return control<QLineEdit>(name); }
    QString status() { return control<QLabel>("lblStav")->text(); }
    //! Presses the calculation button with the mouse.
    void calculate() { QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton); }
    //! A Newton solve that stops at an iteration limit of 1: with the area known (the unknowns
    //! the water flow, its outlet temperature and the duty) no search on the tube length
    //! follows it, and from a water flow of 60 kg/s neither the estimates nor one iteration
    //! from them satisfy the equations.
    void iterationLimitOfOne() {
        program().MaxIter = 1;
        control<QCheckBox>("chkPar_7")->setChecked(false);
        control<QCheckBox>("chkPar_4")->setChecked(true);
        box("txtPar_0")->setText("60");
    }
};

} // namespace

// No message of a calculation waits over a progress bar, and no result of an earlier
// calculation is on view while a question about this one waits: a design with a message (a
// condensate's outlet above its dew point), no design, and the cooling water's question after a
// calculated task.
TEST_F(Calculation, NoBarAndNoEarlierResultBehindItsMessages) {
    calculate();
    ASSERT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
    const QString coefficient = box("txtTr_0")->text();
    ASSERT_FALSE(coefficient.isEmpty());
    std::vector<std::string> seen;
    const WatchedBoxes watched(boxes.service(), [&] {
        seen.push_back(std::string(bar.isVisible() ? "bar" : "") +
                       (box("txtTr_0")->text().isEmpty() ? "" : " results"));
    });
    // The shell outlet above the dew point, with the water, the duty and the area unknown.
    box("txtPar_5")->setText("67.6");
    box("txtPar_3")->setText("70.6");
    boxes.answer(platform::answer::Ok);
    calculate();
    ASSERT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
    EXPECT_EQ(seen, std::vector<std::string>{" results"});
    // An estimate of the water far too little and a search that finds nothing in its one
    // iteration: its message, with no bar and no result behind it.
    seen.clear();
    iterationLimitOfOne();
    box("txtPar_0")->setText("0.5");
    boxes.answer(platform::answer::Ok);
    calculate();
    EXPECT_EQ(seen, std::vector<std::string>{""});
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(Calculation, SampleTaskSolvesShowsItsResultsAndReports) {
    calculate();
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
    EXPECT_EQ(bar.values(), (std::vector<int>{1, 10, 25, 50, 70, 90}));
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
    const morv::TARMST& m = program().Vymenik();
    // The solved duty is shown in kW, the pressure drops are filled, the report is shown.
    EXPECT_NEAR(box("txtPar_6")->text().toDouble(), m.Q / 1000.0, 1e-4 * m.Q / 1000.0);
    EXPECT_FALSE(box("txtDp_14")->text().isEmpty());
    EXPECT_FALSE(box("txtDp_29")->text().isEmpty());
    const std::string report = program().Vysledky;
    EXPECT_EQ(report.rfind("VÝPOČET TRUBKOVÉHO KONDENZÁTORU\r\n\r\n", 0), 0u);
    EXPECT_EQ(report.substr(report.size() - 6), "\r\n\r\n\r\n");
    EXPECT_EQ(control<QPlainTextEdit>("txtRes")->toPlainText().toStdString().substr(0, 10),
              report.substr(0, 10));
    EXPECT_EQ(program().PosledniVysl, 0);

    // A second report follows the first after its two empty lines; the last report starts where
    // the first ended.
    calculate();
    const std::string& twice = program().Vysledky;
    EXPECT_EQ(twice.compare(0, report.size(), report), 0);
    EXPECT_EQ(twice.find("VÝPOČET TRUBKOVÉHO KONDENZÁTORU", 1), report.size());
    EXPECT_EQ(program().PosledniVysl,
              static_cast<int>(QString::fromStdString(report).remove(QChar(u'\r')).size()));
    QTest::mouseClick(control<QPushButton>("cmdVysl"), Qt::LeftButton);
    EXPECT_EQ(control<QTabWidget>("SSTab1")->currentIndex(), 6);
    EXPECT_EQ(control<QPlainTextEdit>("txtRes")->textCursor().position(), program().PosledniVysl);
}

TEST_F(Calculation, ReportOfTheSampleTaskIsTheGoldenFile) {
    calculate();
    const std::string golden = std::string(MORV_WINDOW_TEST_DATA) + "/methanol-condenser-report.txt";
    if (qEnvironmentVariableIsSet("MORV_WRITE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << program().Vysledky;
        GTEST_SKIP() << "golden file written";
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(program().Vysledky, expected.str());
}

// The report's criteria of the shell and its method are written with the desktop's decimal
// separator, as every other number of the report is: a Czech desktop reads them back with
// its own, and both desktops report the same values.
TEST_F(Calculation, ReportCriteriaTakeTheDesktopsSeparator) {
    const char* labels[] = {"Prandtlovo č. plášť (kond)", "Archimedovo č. plášť", "Kriterium K32 plášť",
                            "Metoda výpočtu"};
    std::map<char, std::vector<double>> reported;
    for (const char sep : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + sep);
        platform::DecimalSeparatorScope region(sep);
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
        morv::ZobrazData(*window);
        program().Vysledky.clear();
        calculate();
        const std::string& report = program().Vysledky;
        for (const char* label : labels) {
            const size_t at = report.find(std::string("\r\n") + label + "\t");
            ASSERT_NE(at, std::string::npos) << label;
            const size_t end = report.find("\r\n", at + 2);
            const std::string line = report.substr(at + 2, end - at - 2);
            const std::string field = line.substr(line.find_last_of('\t') + 1);
            EXPECT_EQ(field.find(sep == ',' ? '.' : ','), std::string::npos) << line;
            double x = 0;
            EXPECT_TRUE(platform::tryRegionalNumber(field, x)) << line;
            reported[sep].push_back(x);
        }
        EXPECT_NE(report.find(std::string("\t 5") + sep + "134859\r\n"), std::string::npos) << report;
    }
    EXPECT_EQ(reported['.'], reported[',']);
}

TEST_F(Calculation, ResultsTextOverItsLimitRefusesTheRun) {
    // 38000 characters (each letter one character, two bytes) still run.
    program().Vysledky.clear();
    for (int i = 0; i < 38000; ++i)
        program().Vysledky += "č";
    calculate();
    const QString calculated = status();
    EXPECT_TRUE(calculated.endsWith(QStringLiteral("  iterací")));
    program().Vysledky = std::string(38001, 'x');
    boxes.answer(platform::answer::Ok);
    calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Výsledkové okno je již přeplněno! Uložte je nebo zpracujte,\r\n"
                                     "SMAŽTE HO a potom spusťte výpočet ještě jednou!");
    EXPECT_EQ(boxes.boxes()[0].style, 48);
    // Refused before its solve, the run leaves the calculated task as it was.
    EXPECT_EQ(status(), calculated);
}

namespace {

struct Refusal {
    const char* name;
    std::function<void(morvtest::MainWindowTest&, morv::frmHE&)> setUp;
    const char* message;
    int style;
};

std::ostream& operator<<(std::ostream& os, const Refusal& r) {
    return os << r.name;
}

class Refusals : public Calculation, public ::testing::WithParamInterface<Refusal> {};

void text(morv::frmHE& w, const char* name, const char* t) {
    w.findChild<QLineEdit*>(name)->setText(t);
}

} // namespace

// Each refusal shows its message and ends as every run refused before the solve: no
// "Počítám..." behind the message, the bar ended, the window (its status line included) as it
// was at the click.
TEST_P(Refusals, ShowTheirMessageAndStop) {
    const Refusal& r = GetParam();
    r.setUp(*this, *window);
    const std::string before = program().Vysledky;
    const std::map<std::string, std::string> shown = morvtest::shownState(*window);
    const QString statusBefore = status();
    std::vector<QString> behind;
    const WatchedBoxes watched(boxes.service(), [&] { behind.push_back(status()); });
    boxes.answer(platform::answer::Ok);
    calculate();
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes()[0].text, r.message);
    EXPECT_EQ(boxes.boxes()[0].style, r.style);
    EXPECT_EQ(behind, std::vector<QString>(behind.size(), statusBefore));
    EXPECT_EQ(status(), statusBefore);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(program().Vysledky, before);
    EXPECT_EQ(morvtest::differences(morvtest::shownState(*window), shown), "");
}

INSTANTIATE_TEST_SUITE_P(Driver, Refusals,
                         ::
                             testing::Values(Refusal{"BothMediaLiquid",
                                                     [](auto&, morv::frmHE& w) {
                                                         w.cmbSkT->setCurrentText("kapalné");
                                                     },
                                                     "Aspoň jedno médium musí být plynné!", 48},
                                             Refusal{
                                                 "ShortTubes",
                                                 // The area known: the tube length is data.
                                                 [](auto&, morv::frmHE& w) {
                                                     text(w, "txtPark_3", "0.049");
                                                     w.chkPar[7]->setChecked(false);
                                                     w.chkPar[4]->setChecked(true);
                                                 },
                                                 "Nerálná konstrukční data! Zkontrolujte!", 16},
                                             Refusal{
                                                 "TinyFlow",
                                                 [](auto&, morv::frmHE& w) { text(w, "txtPar_1", "0.0002"); },
                                                 "Nerálná základní data! Zkontrolujte!", 16},
                                             Refusal{"CondensingInletColderThanTheWater",
                                                     [](auto&, morv::frmHE& w) {
                                                         text(w, "txtPar_3", "15");
                                                         text(w, "txtPar_5", "10");
                                                     },
                                                     "Vstupní teplota kondenzovaného proudu musí být "
                                                     "vyšší,\r\nnež kondenzačního!",
                                                     16},
                                             Refusal{
                                                 "FourUnknowns",
                                                 [](auto&, morv::frmHE& w) { w.chkPar[2]->setChecked(true); },
                                                 "Nevybrali jste správně 3 neznámé k výpočtu!\r\nNebo "
                                                 "zadáváte přeurčené známé (Q a údaje jednoho "
                                                 "proudu)",
                                                 16},
                                             Refusal{
                                                 "NoComposition",
                                                 [](auto&, morv::frmHE& w) {
                                                     // A shell stream whose composition was never
                                                     // entered: no component, no dew point.
                                                     program().Vymenik().Pl().S(
                                                         std::make_shared<kwelar::Smes>());
                                                     program().Vymenik().TrbP = platform::Variant();
                                                     morv::showBoilingPoints(w);
                                                 },
                                                 "Zkontrolujte, zda bylo zadáno a spočteno složení proudů!",
                                                 48},
                                             Refusal{"UnreadableBox",
                                                     [](auto&, morv::frmHE& w) { text(w, "txtPar_3", ""); },
                                                     "Nelze přečíst: Vstupní teplota (°C) - Prostor pláště "
                                                     "na listu 'Základní'!\r\nPole je prázdné.",
                                                     16},
                                             // Inputs outside their physical range are named before any check
                                             // of the calculation; the window keeps them as typed.
                                             Refusal{
                                                 "OutsideFoulingNegative",
                                                 [](auto&, morv::frmHE& w) { text(w, "txtPark_19", "-3"); },
                                                 "Mimo rozsah: Faktor znečištění vně trubek na listu "
                                                 "'Konstrukční'!\r\nČíslo v textu \"-3\" "
                                                 "musí být nejméně 0 m2*K/W.",
                                                 16},
                                             Refusal{"InsideFoulingNegative",
                                                     [](auto&, morv::frmHE& w) {
                                                         text(w, "txtPark_18", "-0.0001");
                                                     },
                                                     "Mimo rozsah: Faktor znečištění uvnitř trubek na listu "
                                                     "'Konstrukční'!\r\nČíslo v textu "
                                                     "\"-0.0001\" musí být nejméně 0 m2*K/W.",
                                                     16},
                                             Refusal{"RoughnessNegative",
                                                     [](auto&, morv::frmHE& w) {
                                                         text(w, "txtPark_17", "-1E-05");
                                                     },
                                                     "Mimo rozsah: Abs.drsnost pro tlak.ztrátu na listu "
                                                     "'Konstrukční'!\r\nČíslo v textu \"-1E-05\" musí být "
                                                     "nejméně 0 m.",
                                                     16},
                                             Refusal{
                                                 "WallConductivityZero",
                                                 [](auto&, morv::frmHE& w) { text(w, "txtPark_21", "0"); },
                                                 "Mimo rozsah: Tepel.vodivost stěny trubky (W/m/K) na listu "
                                                 "'Konstrukční'!\r\nČíslo v textu \"0\" "
                                                 "musí být větší než 0 W/m/K.",
                                                 16},
                                             Refusal{"BaffleSpacingZero",
                                                     [](auto&, morv::frmHE& w) { text(w, "txtPark_8", "0"); },
                                                     "Mimo rozsah: Rozteč mezi přepážkami na listu "
                                                     "'Konstrukční'!\r\nČíslo v textu \"0\" musí být "
                                                     "větší než 0 m.",
                                                     16},
                                             // The area known, the count of baffles spaced in the
                                             // sample's 3 m closer than its larger tube pitch.
                                             Refusal{"BaffleCountBeyondTheKnownTubeLength",
                                                     [](auto&, morv::frmHE& w) {
                                                         w.chkPar[7]->setChecked(false);
                                                         w.chkPar[4]->setChecked(true);
                                                         text(w, "txtPark_8", "-32767");
                                                     },
                                                     "Počet přepážek 32767 se nevejde do délky trubek 3.0000 m: "
                                                     "rozteč přepážek 0.092 mm je menší než nejmenší rozteč "
                                                     "32.000 mm (větší z roztečí trubek, nejméně 10 mm).",
                                                     16},
                                             Refusal{
                                                 "TubePressureZero",
                                                 [](auto&, morv::frmHE& w) { text(w, "txtPtr", "0"); },
                                                 "Mimo rozsah: Tlak na vstupu do trubek (MPa) na listu "
                                                 "'Základní'!\r\nČíslo v textu \"0\" musí "
                                                 "být větší než 0 MPa.",
                                                 16},
                                             Refusal{
                                                 "FractionOfATubeCount",
                                                 [](auto&, morv::frmHE& w) { text(w, "txtPark_4", "20.5"); },
                                                 "Mimo rozsah: Počet trubek ve svazku na listu "
                                                 "'Konstrukční'!\r\nV textu \"20.5\" není celý "
                                                 "počet od 1 do 32767.",
                                                 16},
                                             Refusal{"WaterTooLittleForFixedWater",
                                                     [](auto&, morv::frmHE& w) {
                                                         for (int i = 0; i < 8; ++i)
                                                             w.chkPar[static_cast<size_t>(i)]->setChecked(
                                                                 i == 5 || i == 6 || i == 7);
                                                         text(w, "txtPar_0", "0.5");
                                                     },
                                                     "Zadané množství chladící vody nestačí na "
                                                     "zkondenzování!\r\nPotřebujete min. 26.6288 kg/s vody",
                                                     48},
                                             // Water whose outlet is unknown, too little even heated to the
                                             // condensing temperature.
                                             Refusal{"WaterTooLittleForItsOutlet",
                                                     [](auto&, morv::frmHE& w) {
                                                         for (int i = 0; i < 8; ++i)
                                                             w.chkPar[static_cast<size_t>(i)]->setChecked(
                                                                 i == 4 || i == 6 || i == 7);
                                                         text(w, "txtPar_0", "5");
                                                     },
                                                     "Zadané množství chladící vody nestačí na "
                                                     "zkondenzování!\r\nPotřebujete min. 6.0676 kg/s vody",
                                                     48}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box the transfer refuses is named with its tab, and its text quoted with the reason, as
// Enter names and quotes it; the calculation stops before its checks.
TEST_F(Calculation, BoxThatCannotBeTakenIsNamedWithItsTab) {
    struct Case {
        char sep;
        const char *box, *typed, *message;
    };
    const Case cases[] = {
        // A unit of another quantity left behind when the box was left with Tab, not Enter.
        {'.', "txtPtr", "3 kg",
         "Nelze přečíst: Tlak na vstupu do trubek (MPa) na listu 'Základní'!\r\nV textu \"3 kg\" je jednotka "
         "\"kg\" jiné veličiny než MPa."},
        {',', "txtPtr", "3 kg",
         "Nelze přečíst: Tlak na vstupu do trubek (MPa) na listu 'Základní'!\r\nV textu \"3 kg\" je jednotka "
         "\"kg\" jiné veličiny než MPa."},
        {'.', "txtPar_0", "26,78",
         "Nelze přečíst: Průtok (kg/s) - Trubkový prostor na listu 'Základní'!\r\nV textu \"26,78\" je "
         "čárka, "
         "ale desetinným oddělovačem je tečka."},
        {'.', "txtPark_4", "40000",
         "Mimo rozsah: Počet trubek ve svazku na listu 'Konstrukční'!\r\nV textu \"40000\" není celý počet "
         "od 1 "
         "do "
         "32767."},
        {',', "txtSl_18", "",
         "Nelze přečíst: Obsah inertů (mol.zlomek) na listu 'Složení proudů'!\r\nPole je prázdné."},
        {'.', "txtNum", "x", "Nelze přečíst: Číslo aparátu!\r\nText \"x\" nezačíná číslem."},
    };
    for (const Case& c : cases) {
        platform::DecimalSeparatorScope scope(c.sep);
        morv::ZobrazData(*window);
        box(c.box)->setText(QString::fromUtf8(c.typed));
        const QString before = status();
        boxes.answer(platform::answer::Ok);
        calculate();
        ASSERT_FALSE(boxes.boxes().empty()) << c.box;
        EXPECT_EQ(boxes.boxes().back().text, c.message) << c.sep;
        EXPECT_EQ(boxes.boxes().back().style, 16);
        EXPECT_EQ(status(), before);
    }
    EXPECT_EQ(boxes.boxes().size(), std::size(cases));
    EXPECT_EQ(program().Vysledky, "");
}

TEST_F(Calculation, CancelledTaskSaveSolvesNothing) {
    control<QCheckBox>("chkZap")->setChecked(true);
    dialogs.cancel();
    boxes.answer(platform::answer::Ok);
    calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Uživatel stiskl CANCEL, data neuložena!");
    EXPECT_EQ(program().Vysledky, "");
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].filterIndex, 2);
    EXPECT_TRUE(dialogs.requests()[0].save);
}

TEST_F(Calculation, SavedTaskBeforeTheSolve) {
    control<QCheckBox>("chkZap")->setChecked(true);
    const std::string file = folder.path() + "/pred.dat";
    dialogs.choose(file, 2);
    calculate();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
    EXPECT_EQ(control<QLabel>("lblFile")->text().toStdString(), file);
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací")));
}

TEST_F(Calculation, FailedTaskSaveIsShownKeepsTheFileLabelAndSolves) {
    QLabel* file = control<QLabel>("lblFile");
    file->setText(QStringLiteral("ulozena.dat"));
    control<QCheckBox>("chkZap")->setChecked(true);
    // A folder in place of the file: it cannot be written.
    dialogs.choose(folder.path(), 2);
    boxes.answer(platform::answer::Ok);
    calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.rfind("Výpočet - Chyba č.  75\r\n", 0), 0u) << boxes.boxes()[0].text;
    EXPECT_EQ(boxes.boxes()[0].style, 16);
    EXPECT_EQ(file->text(), QStringLiteral("ulozena.dat"));
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací")));
}

// A task opened from a folder the user may not write, as the installed sample tasks' folder
// is: the save before the calculation offers the same file name in the home folder, and the
// task is written there; the sample stays as it was.
TEST_F(Calculation, TaskOpenedFromAReadOnlyFolderIsOfferedForSavingInTheHomeFolder) {
    const std::string original = testsupport::readBytes(morvtest::sampleTaskPath(morvtest::sampleTask));
    const std::string sample = folder.write("tasks/methanol-condenser.dat", original);
    const std::string home = folder.file("home");
    std::filesystem::create_directory(home);
    testsupport::EnvironmentVariable homeVariable("HOME", home);
    testsupport::ReadOnly readOnly(folder.file("tasks"));
    auto* fromFile = control<QAbstractButton>("optZads");
    QTest::mouseClick(fromFile, Qt::LeftButton, {}, QPoint(8, fromFile->height() / 2));
    dialogs.choose(sample, 3);
    QTest::mouseClick(control<QPushButton>("cmdNactiD"), Qt::LeftButton);
    ASSERT_EQ(control<QLabel>("lblFile")->text().toStdString(), sample);

    control<QCheckBox>("chkZap")->setChecked(true);
    const std::string offered = home + "/methanol-condenser.dat";
    dialogs.choose(offered, 2);
    calculate();
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_TRUE(dialogs.requests()[1].save);
    EXPECT_EQ(dialogs.requests()[1].fileName, offered);
    EXPECT_EQ(dialogs.requests()[1].folder, home);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(offered)));
    EXPECT_EQ(control<QLabel>("lblFile")->text().toStdString(), offered);
    EXPECT_EQ(testsupport::readBytes(sample), original);
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
}

// An estimate of the water short of the vapour's heat says nothing where the calculation finds
// the design; a search that found none says, in its own message, what water the estimates would
// need, and asks nothing after it has ended.
TEST_F(Calculation, ShortEstimateOfWaterIsSaidOnlyWhereNoDesignIsFound) {
    box("txtPar_0")->setText("0.5");
    calculate();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
    EXPECT_EQ(box("txtPar_0")->text(), "26.786");

    // In one iteration nothing is found: the reason with the flow the estimates would need.
    program().Vysledky.clear();
    iterationLimitOfOne();
    box("txtPar_0")->setText("0.5");
    boxes.answer(platform::answer::Ok);
    calculate();
    EXPECT_EQ(status(), QStringLiteral(" 1  it. DIVERGENCE!"));
    // The estimate shown back, nothing tried a result.
    EXPECT_EQ(box("txtPar_0")->text(), "0.50000");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].style, 64);
    const std::string line = "\r\nChladivo v odhadech nestačí na zkondenzování par: pro dané odhady je ho "
                             "potřeba min. ";
    const size_t at = boxes.boxes()[0].text.find(line);
    ASSERT_NE(at, std::string::npos) << boxes.boxes()[0].text;
    // The sample's water, 26.57 kg/s, takes up its vapour's heat: the estimates need about as much.
    const double needed = std::stod(boxes.boxes()[0].text.substr(at + line.size()));
    EXPECT_GT(needed, 20.0);
    EXPECT_LT(needed, 30.0);
    EXPECT_EQ(boxes.boxes()[0].text.find("Pokračovat"), std::string::npos);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(Calculation, InertsSetTheDampingAndTolerance) {
    struct Case {
        const char* inerts;
        int method;
        double damping;
    };
    for (const Case& c : {Case{"0.05", 2, 0.4 / 25}, Case{"0.06", 1, 0.4 / 45}, Case{"0.02", 1, 0.4}}) {
        box("txtSl_18")->setText(c.inerts);
        program().Kondenzator().MetodaP = c.method;
        boxes.service().allowUnscripted(true);
        calculate();
        EXPECT_DOUBLE_EQ(program().TlumAkt.toDouble(), c.damping) << c.inerts;
    }
}

TEST_F(Calculation, IterationLimitShowsTheResidualsAndWritesNoReport) {
    iterationLimitOfOne();
    boxes.answer(platform::answer::Ok);
    calculate();
    // The count of a Newton solve past its limit of one against that limit, whatever the search
    // tried after it.
    EXPECT_EQ(status(), QStringLiteral(" 1  it. DIVERGENCE!"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.rfind("Překročen max.počet iterací  1\r\nSuma Abs reziduí = ", 0), 0u);
    // With why the search found nothing after the limit.
    EXPECT_NE(boxes.boxes()[0].text.find("\r\nVýpočet nenašel řešení rovnic výměníku; v posledním bodě je "
                                         "největší reziduum "),
              std::string::npos)
        << boxes.boxes()[0].text;
    EXPECT_EQ(boxes.boxes()[0].style, 64);
    EXPECT_EQ(bar.values(), (std::vector<int>{1, 10, 25, 50}));
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(program().Vysledky, "");
    // The last iterate is shown all the same.
    EXPECT_NE(box("txtPar_6")->text(), "1111.0");
}

// Pressure drops are shown only by a calculation that converged: a solve that did not
// converge leaves their boxes empty and uncoloured, not showing those of the calculation
// before; a calculation refused before its solve leaves them as they were shown, colours
// included.
TEST_F(Calculation, PressureDropsAreThoseOfTheConvergedSolveTheWindowShows) {
    const struct {
        const char* what;
        std::function<void()> setUp;
        bool kept;
    } cases[] = {{"no convergence", [this] { iterationLimitOfOne(); }, false},
                 {"refused",
                  [this] { control<QComboBox>("cmbSkT")->setCurrentText(QStringLiteral("kapalné")); }, true}};
    const QColor plain = QLineEdit().palette().color(QPalette::Text);
    for (const char sep : {'.', ','})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + sep);
            platform::DecimalSeparatorScope region(sep);
            ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
            morv::ZobrazData(*window);
            program().MaxIter = 100;
            calculate();
            ASSERT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
            ASSERT_FALSE(box("txtDp_14")->text().isEmpty());
            // A result outside its usual range is shown red.
            morv::setTextColour(*box("txtDp_7"), morv::colour::outOfRange);
            std::vector<std::pair<QString, QColor>> shown;
            for (int i = 0; i < 30; ++i) {
                QLineEdit* b = box(QStringLiteral("txtDp_%1").arg(i));
                shown.emplace_back(b->text(), b->palette().color(QPalette::Text));
            }

            c.setUp();
            boxes.answer(platform::answer::Ok);
            calculate();
            ASSERT_EQ(boxes.boxes().size(), 1u);
            for (int i = 0; i < 30; ++i) {
                QLineEdit* b = box(QStringLiteral("txtDp_%1").arg(i));
                EXPECT_EQ(b->text(), c.kept ? shown[size_t(i)].first : QString()) << i;
                EXPECT_EQ(b->palette().color(QPalette::Text), c.kept ? shown[size_t(i)].second : plain) << i;
            }
            boxes->clear();
        }
}

TEST_F(Calculation, NoToTheReportQuestionWritesNoReport) {
    control<QCheckBox>("chkVysl")->setChecked(true);
    boxes.answer(platform::answer::No);
    calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Zapsat výsledky do okna výsledků?");
    EXPECT_EQ(boxes.boxes()[0].title, "HE");
    EXPECT_EQ(program().Vysledky, "");
}

TEST_F(Calculation, ClearingTheResultsEmptiesTextAndBox) {
    calculate();
    QTest::mouseClick(control<QPushButton>("cmdSmaz"), Qt::LeftButton);
    EXPECT_EQ(program().Vysledky, "");
    EXPECT_EQ(control<QPlainTextEdit>("txtRes")->toPlainText(), "");
    window->cmdVysl_Click();
    EXPECT_EQ(control<QPlainTextEdit>("txtRes")->textCursor().position(), 0);
}

TEST_F(Calculation, StreamWithoutComponentsStillReports) {
    calculate();
    program().Vymenik().Tr().S().Nsloz(platform::Variant(int16_t{0}));
    morv::ReportBoxes b = window->reportBoxes();
    morv::VypisVysledky(program(), b);
    const std::string& r = program().Vysledky;
    EXPECT_NE(r.find("Trubkový prostor\t\t\tXhmot\tXmol\r\nStřední hustota (kg/m3)\t\t\t"),
              std::string::npos);
}

namespace {

//! The sample task with steam-like fixture properties on the shell side, so that a test can
//! make one property fail or vanish.
class CalculationOnFixtureShell : public Calculation {
protected:
    void SetUp() override {
        Calculation::SetUp();
        shell->dhvw = morvtest::FixtureProperties::constant(1.0e6);  // about methanol's [J/kg]
        shell->cpgw = morvtest::FixtureProperties::constant(1470.0); // [J/kg/K]
        // Methanol's dew point at 1 atm [K], below the sample's vapour inlet of 64.7 °C.
        shell->trb = morvtest::FixtureProperties::constant(337.75);
        program().Vymenik().Pl().properties(shell);
        // The window shows the points of these properties, as a load of the task would.
        morv::refreshBoilingPoints(program().Vymenik());
        morv::showBoilingPoints(*window);
    }
    std::shared_ptr<morvtest::FixtureProperties> shell = std::make_shared<morvtest::FixtureProperties>();
};

} // namespace

TEST_F(CalculationOnFixtureShell, PropertyLibraryErrorIsFatalAndWritesNothingBack) {
    shell->etag = [](double) -> double { platform::raise(kwelar::ChybaVypoctu, "KWELAR - ETAG"); };
    std::map<std::string, std::string> shown = morvtest::shownState(*window);
    const double Q = program().Vymenik().Q;
    boxes.answer(platform::answer::Ok);
    calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Fatální chyba pro daná data!\r\nKWELAR - ETAG\r\nZměňte zadání!");
    EXPECT_EQ(boxes.boxes()[0].style, 16);
    EXPECT_EQ(boxes.boxes()[0].title, "MORV - výpočet");
    EXPECT_FALSE(bar.isVisible());
    // The calculation ended without a result: the window shows what it showed, the start
    // estimates of the solve (an area of the tubes) included.
    shown["label lblStav"] = "Nespočteno!";
    EXPECT_EQ(morvtest::differences(morvtest::shownState(*window), shown), "");
    EXPECT_EQ(program().Vymenik().Q, Q);
    EXPECT_EQ(program().Vysledky, "");
}

TEST_F(CalculationOnFixtureShell, OtherErrorInTheSolveIsNoConvergedResult) {
    // A division by zero inside the model used to resume as a converged solve.
    shell->etag = [](double) -> double { platform::raise(11); };
    const QString duty = box("txtPar_6")->text();
    boxes.answer(platform::answer::Ok);
    calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // No error box: the message says that the model cannot be evaluated, and why.
    EXPECT_EQ(boxes.boxes()[0].text,
              "Výpočet nelze provést: model nelze při zadaných hodnotách vyhodnotit (Division by zero).");
    EXPECT_EQ(status(), "Nespočteno!");
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(box("txtPar_6")->text(), duty);
    EXPECT_EQ(program().Vysledky, "");
}

TEST_F(CalculationOnFixtureShell, SingularStepShowsItsStatusAndTheUnknownNotFixed) {
    // With a vanishing condensate conductivity the shell coefficient is all but zero: the area
    // then changes no residual by a measurable amount and the Newton step is singular.
    shell->alal = morvtest::FixtureProperties::constant(1e-30);
    // A message and the results name the unknown the equations do not fix.
    const std::string why = "Rovnice výměníku neurčují neznámou (nebo téměř nezávisí na ní):\r\n"
                            "Teplosměnná plocha: rovnice ji neurčují.\r\nZvolte jinou neznámou.";
    boxes.answer(platform::answer::Ok);
    calculate();
    EXPECT_TRUE(QRegularExpression("^ \\d+  it\\. SINGULARITA!$").match(status()).hasMatch())
        << status().toStdString();
    EXPECT_FALSE(bar.isVisible());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, why);
    EXPECT_EQ(boxes.boxes()[0].style, 48);
    EXPECT_NE(program().Vysledky.find(why + "\r\n"), std::string::npos) << program().Vysledky;
    // The analysis has no solution to start from, and says so.
    boxes.answer(platform::answer::Ok);
    QTest::mouseClick(control<QPushButton>("cmdAnal"), Qt::LeftButton);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text,
              "Nejprve musí být proveden základní výpočet!\r\nPoslední výpočet nedospěl k "
              "řešení (" +
                  status().trimmed().toStdString() + ").");
    EXPECT_TRUE(modalsShown.empty());
}
