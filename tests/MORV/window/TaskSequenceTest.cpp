// Commands on the sample task in the sequences an engineer walks, driven through the main
// window under both decimal separators: what one command leaves is never what the next one
// shows or starts from. An analysis starts from the calculation whatever ran before it; every
// change of what the calculation reads after it makes the analysis refuse; a loaded task
// calculates as in a new program; a calculation stopped before its solve shows what was shown.

#include "SolveSupport.h"
#include "TaskSequenceFixture.h"

#include "KWELARdll/windows/SmesOknaQt.h"
#include "MORV/model/Baffles.h"
#include "MORV/window/frmMetod.h"
#include "Platform/Conversions.h"
#include "Platform/FileSystem.h"
#include "Platform/Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using morv::program;

using morvtest::Tabulated;
using morvtest::TaskSequence;

// The README's chart task: the two flows and the area unknown, the duty analysed. The same duty
// range tabulates the same rows right after the calculation, after an analysis of the water's
// inlet temperature and after an analysis that ended with an error at a point; the window
// still shows the calculated task.
TEST_P(TaskSequence, SameAnalysisTabulatesTheSameAfterOtherAnalyses) {
    calculate({0, 1, 7});
    const std::map<std::string, std::string> calculated = morvtest::shownState(*window);
    const Tabulated first = analyse("Převedené teplo", "200", "300", "50");
    ASSERT_EQ(program().AnalPocBodu, 3);
    // The water takes the duty over its 10 K: 200 kW / (4.18 kJ/kg/K x 10 K) = 4.78 kg/s.
    for (int k = 1; k <= 3; ++k) {
        const double duty = 150e3 + 50e3 * k;
        EXPECT_NEAR(first.y[0][size_t(k)], duty / (4181.0 * 10.0), 0.01 * duty / (4181.0 * 10.0)) << k;
    }

    EXPECT_EQ(analyse("Vstupní teplota do trubek", "6", "9", "1.5").x[3], 9.0);
    EXPECT_EQ(analyse("Převedené teplo", "200", "300", "50"), first);

    // 20 to 400 °C: the water's density has no value at 400 °C and the analysis leaves the
    // point out.
    boxes.answer(platform::answer::Ok).answer(platform::answer::Ok);
    const Tabulated failed = analyse("Vstupní teplota do trubek", "20", "400", "380");
    EXPECT_NE(failed.table.find(typed("Výpočet pro hodnotu 400.00 skončil chybou").toStdString()),
              std::string::npos)
        << failed.table;
    EXPECT_EQ(analyse("Převedené teplo", "200", "300", "50"), first);

    // The window shows the calculation as it did: the tube inlet at 20 °C, the status, the
    // results; the next calculation starts from what the calculation left.
    std::map<std::string, std::string> now = morvtest::shownState(*window);
    EXPECT_EQ(box("txtPar_2")->text(), typed("20.000"));
    for (const auto& [name, shown] : calculated) {
        if (name != "box txtRes" && name != "label lblStav") {
            EXPECT_EQ(now.at(name), shown) << name;
        }
    }
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací")));
}

// A step typed with a unit is a difference: 6 to 9 °C by 1 °C, or by 1.8 °F, is four points;
// "deg", which names no scale, can only be a difference there: 1 deg is 1 K.
TEST_P(TaskSequence, TemperatureStepTypedWithAUnitIsADifference) {
    calculate({0, 6, 7});
    for (const char* step : {"1 C", "1 K", "1.8 F", "1 °C", "1.8 °F", "1 deg"}) {
        analyse("Vstupní teplota do trubek", "6", "9", step);
        ASSERT_EQ(program().AnalPocBodu, 4) << step;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(program().AnalX[size_t(k)], 5.0 + k) << step;
    }
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
}

namespace {

//! A change after the calculation of something the calculation reads, made as a user makes it,
//! and the beginning of what the analysis's refusal names as changed.
struct Change {
    const char* name;
    std::function<void()> make;
    const char* named;
};

const char* const changed = "Od posledního výpočtu se změnilo: ";

} // namespace

// Every change after a calculation of what the calculation reads, by any window, makes the
// status "Nespočteno", and the analysis refuses, saying what changed, until the task is
// calculated again; calculated again, it runs.
TEST_P(TaskSequence, EveryChangeOfTheInputsMakesTheAnalysisRefuse) {
    const Change changes[] = {
        {"construction box", [this] { enter("txtPark_4", "273"); }, "Počet trubek ve svazku."},
        {"tube pressure", [this] { enter("txtPtr", "0.5"); }, "Tlak na vstupu do trubek (MPa)."},
        {"shell pressure", [this] { enter("txtPpl", "0.1"); }, "Tlak na vstupu do pláště (MPa)."},
        {"inerts", [this] { enter("txtSl_18", "0.01"); }, "Obsah inertů (mol.zlomek)."},
        {"box left without Enter", [this] { typeAndLeave("txtPar_2", typed("60")); },
         "Vstupní teplota (°C) - Trubkový prostor."},
        {"apparatus name", [this] { typeAndLeave("txtZnac", "KM-02"); }, "Označení aparátu."},
        {"mark", [this] { QTest::mouseClick(window->chkPar[2], Qt::LeftButton); },
         "Vstupní teplota (°C) - Trubkový prostor - Dopočítat."},
        {"phase", [this] { choose("cmbSkS", "plynné"); }, "Skupenství - Trubkový prostor."},
        {"catalogue row",
         [this] {
             click("cmdNorm");
             auto* grid = control<platform::FlexGrid>("flxG2");
             grid->setCurrentCell(5, 0);
             window->flxG2_KeyPress(13);
             EXPECT_EQ(box("txtKod")->text(), "203125");
         },
         "Kódové značení, Průměr pláště"},
        {"composition entered anew",
         [this] {
             boxes.type("0");
             onModal([](QDialog& d) {
                 return morvtest::drive(d, morvtest::components({morvtest::water, morvtest::methanol}));
             });
             onModal([](QDialog& d) { return morvtest::drive(d, morvtest::composition({"9", "1"})); });
             click("cmdSloz");
         },
         // The area box keeps the calculated area: its tube length is the area's.
         "Složení média v trubkách."},
        {"tube sheet written back",
         [this] {
             onModal([](QDialog& d) {
                 return morvtest::drive(d, [](QDialog& w) {
                     QTest::mouseClick(w.findChild<QPushButton*>("cmdKonc"), Qt::LeftButton);
                 });
             });
             click("cmdTrubk");
         },
         "Počet trubek ve svazku"},
        {"condenser layout", [this] { choose("cmbChar", "vertikální"); }, "Typ kondenzátoru."},
        {"method",
         [this] {
             click("cmdMetP");
             morv::frmMetod& m = window->metod();
             m.SSTabM->setCurrentIndex(1);
             QTest::mouseClick(m.cmdMet, Qt::LeftButton);
         },
         "Metoda výpočtu."},
        {"fixed coefficients",
         [this] { QTest::mouseClick(typeFixedCoefficients("1000", "2000").cmdMet, Qt::LeftButton); },
         "Metoda výpočtu, Pevný koef. přestupu uvnitř trubek, Pevný "
         "koef. přestupu vně trubek."},
    };
    for (const Change& c : changes) {
        // Each change on the task as loaded, calculated, its report cleared away.
        load();
        program().Kondenzator().MetodaP = 1;
        click("cmdSmaz");
        calculate();
        c.make();
        EXPECT_EQ(status(), QStringLiteral("Nespočteno")) << c.name;
        expectAnalysisRefused(c.name, c.named ? changed + std::string(c.named) : std::string());
    }
    // Calculated again, the task analyses.
    calculate();
    analyse("Vstupní teplota do trubek", "18", "22", "2");
    EXPECT_EQ(program().AnalPocBodu, 3);
    // A list chosen again as it was changes nothing.
    auto* layout = control<QComboBox>("cmbChar");
    emit layout->activated(layout->currentIndex());
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací")));
}

// The README's case of a box typed without Enter: the tube inlet at 60 °C, left with Tab, is not
// the task calculated at 20 °C, and the analysis refuses; typed back as it was shown, the box
// holds the calculated task again and the analysis tabulates what it tabulated.
TEST_P(TaskSequence, BoxTypedWithoutEnterIsAChangeUntilItHoldsTheCalculatedTextAgain) {
    calculate();
    const Tabulated calculated = analyse("Výstupní teplota z trubek", "29", "31", "1");
    const QString shown = typeAndLeave("txtPar_2", typed("60"));
    ASSERT_EQ(shown, typed("20.000"));
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    expectAnalysisRefused("tube inlet 60", std::string(changed) + "Vstupní teplota (°C) - Trubkový prostor.");
    typeAndLeave("txtPar_2", shown);
    EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací")));
    EXPECT_EQ(analyse("Výstupní teplota z trubek", "29", "31", "1"), calculated);
}

// The method window changes the task only by a confirmation: coefficients typed with Enter and
// left by Escape, by the close button, or after a refused confirmation leave the model, the
// status and the analysis as the calculation with the coefficients confirmed before left them.
TEST_P(TaskSequence, MethodWindowChangesTheTaskOnlyWhenConfirmed) {
    QTest::mouseClick(typeFixedCoefficients("1000", "2000").cmdMet, Qt::LeftButton);
    calculate();
    const QString area = box("txtPar_7")->text();
    const Tabulated calculated = analyse("Vstupní teplota do trubek", "18", "22", "2");
    const struct {
        const char* name;
        std::function<void(morv::frmMetod&)> leave;
    } leavings[] = {
        {"Escape", [](morv::frmMetod& m) { QTest::keyClick(m.txtOUT, Qt::Key_Escape); }},
        {"close button", [](morv::frmMetod& m) { m.close(); }},
        {"refused confirmation",
         [this](morv::frmMetod& m) {
             m.txtOUT->selectAll();
             QTest::keyClicks(m.txtOUT, typed("0.4"));
             QTest::keyClick(m.txtOUT, Qt::Key_Return);
             boxes.answer(platform::answer::Ok);
             QTest::mouseClick(m.cmdMet, Qt::LeftButton);
             ASSERT_FALSE(boxes.boxes().empty());
             EXPECT_EQ(boxes.boxes().back().text, "Koeficienty nesmí být nulové!");
             EXPECT_TRUE(m.isVisible());
             QTest::keyClick(m.txtOUT, Qt::Key_Escape);
         }},
    };
    for (const auto& l : leavings) {
        morv::frmMetod& m = typeFixedCoefficients("300", "300");
        l.leave(m);
        EXPECT_FALSE(m.isVisible()) << l.name;
        EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), 1000.0) << l.name;
        EXPECT_EQ(program().Vymenik().AlfaoK.toDouble(), 2000.0) << l.name;
        EXPECT_EQ(program().Kondenzator().MetodaP, 4) << l.name;
        // The boxes show what they showed when the window was opened.
        EXPECT_EQ(m.txtIN->text(), "1000") << l.name;
        EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << l.name;
        click("cmdSmaz");
        EXPECT_EQ(analyse("Vstupní teplota do trubek", "18", "22", "2"), calculated) << l.name;
        EXPECT_EQ(box("txtPar_7")->text(), area) << l.name;
    }
    // Confirmed, the coefficients change the task.
    QTest::mouseClick(typeFixedCoefficients("300", "300").cmdMet, Qt::LeftButton);
    EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), 300.0);
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    expectAnalysisRefused("confirmed", std::string(changed) +
                                           "Pevný koef. přestupu uvnitř trubek, Pevný koef. "
                                           "přestupu vně trubek.");
    calculate();
    EXPECT_NE(box("txtPar_7")->text(), area);
}

// A change of the method alone: after a calculation with the fixed coefficients 1000 and 3000,
// "Metoda 1" confirmed changes the method and leaves the coefficients as they were, so the
// analysis's refusal names the method alone; back from method 1 to the coefficients' method with
// the coefficients as shown, again the method alone.
TEST_P(TaskSequence, MethodChangedAloneIsNamedAloneByTheAnalysis) {
    QTest::mouseClick(typeFixedCoefficients("1000", "3000").cmdMet, Qt::LeftButton);
    calculate();
    const auto confirmMethodOnTab = [this](int tab) {
        click("cmdMetP");
        morv::frmMetod& m = window->metod();
        m.SSTabM->setCurrentIndex(tab);
        QTest::mouseClick(m.cmdMet, Qt::LeftButton);
    };
    confirmMethodOnTab(0);
    EXPECT_EQ(program().Kondenzator().MetodaP, 1);
    EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), 1000.0);
    EXPECT_EQ(program().Vymenik().AlfaoK.toDouble(), 3000.0);
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    expectAnalysisRefused("method 1", std::string(changed) + "Metoda výpočtu.");
    calculate();
    confirmMethodOnTab(3);
    EXPECT_EQ(program().Kondenzator().MetodaP, 4);
    expectAnalysisRefused("fixed coefficients' method", std::string(changed) + "Metoda výpočtu.");
}

// Coefficients typed without Enter are what "Potvrďte metodu" confirms: the model holds what
// the window shows, the task is "Nespočteno" and the analysis names the coefficients; opened
// again, the window shows them.
TEST_P(TaskSequence, MethodWindowConfirmsTheCoefficientsItShowsWithoutEnter) {
    QTest::mouseClick(typeFixedCoefficients("1000", "1500").cmdMet, Qt::LeftButton);
    calculate();
    click("cmdMetP");
    morv::frmMetod& m = window->metod();
    ASSERT_EQ(m.SSTabM->currentIndex(), 3);
    for (auto [b, text] : {std::pair{m.txtIN, "3000"}, {m.txtOUT, "4000.5"}}) {
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, typed(text));
    }
    QTest::mouseClick(m.cmdMet, Qt::LeftButton);
    EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
    EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), 3000.0);
    EXPECT_EQ(program().Vymenik().AlfaoK.toDouble(), 4000.5);
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    expectAnalysisRefused("coefficients without Enter",
                          std::string(changed) +
                              "Pevný koef. přestupu uvnitř trubek, Pevný koef. přestupu vně "
                              "trubek.");
    click("cmdMetP");
    EXPECT_EQ(m.txtIN->text(), typed("3000"));
    EXPECT_EQ(m.txtOUT->text(), typed("4000.5"));
    QTest::keyClick(m.txtIN, Qt::Key_Escape);
    calculate();
}

// A calculation that does not converge (the area known, one iteration allowed) leaves nothing
// to analyse: the analysis refuses and says so.
TEST_P(TaskSequence, NoAnalysisAfterACalculationThatDidNotConverge) {
    program().MaxIter = 1;
    for (int i = 0; i < 8; ++i)
        window->chkPar[size_t(i)]->setChecked(i == 0 || i == 4 || i == 6);
    enter("txtPar_0", "60");
    boxes->allowUnscripted(true);
    click("cmdVypoc");
    boxes->allowUnscripted(false);
    program().MaxIter = 100;
    EXPECT_FALSE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
    expectAnalysisRefused("0.06 inerts", "Poslední výpočet nedospěl k řešení");
    EXPECT_EQ(modalsShown, std::vector<std::string>{});
}

// A composition entry that changes nothing keeps the calculation: ended at its question, gone
// back from the property library's window, or entering the composition the calculation read,
// it leaves the status, every box and the results as they were, and the analysis tabulates
// what it tabulated. Another composition shows the properties it computes and no result of
// the calculation, the analysis refuses naming it, and the next calculation shows its own.
TEST_P(TaskSequence, CompositionEntryThatChangesNothingKeepsTheCalculation) {
    calculate();
    const QString velocity = box("txtTr_8")->text();
    ASSERT_EQ(velocity, typed("1.3729"));
    const std::map<std::string, std::string> calculated = morvtest::shownState(*window);
    const Tabulated analysed = analyse("Vstupní teplota do trubek", "18", "22", "2");
    const Change entries[] = {
        {"ended at its question", [this] { boxes.type(""); }, nullptr},
        {"gone back from the components",
         [this] {
             boxes.type("0").type("");
             onModal([](QDialog& d) { return morvtest::drive(d, [](QDialog& w) { w.reject(); }); });
             onModal([](QDialog& d) {
                 return morvtest::drive(d, [](QDialog& w) {
                     morvtest::child<QPushButton>(w, QStringLiteral("C_Zpet"))->click();
                 });
             });
         },
         nullptr},
        {"the same composition",
         [this] {
             boxes.type("0");
             onModal([](QDialog& d) { return morvtest::drive(d, morvtest::components({morvtest::water})); });
             onModal([](QDialog& d) { return morvtest::drive(d, morvtest::composition({"1"})); });
         },
         nullptr},
    };
    for (const Change& entry : entries) {
        entry.make();
        click("cmdSloz");
        EXPECT_TRUE(status().endsWith(QStringLiteral("  iterací")))
            << entry.name << ": " << status().toStdString();
        std::map<std::string, std::string> now = morvtest::shownState(*window);
        now.erase("box txtRes");
        std::map<std::string, std::string> before = calculated;
        before.erase("box txtRes");
        EXPECT_EQ(morvtest::differences(now, before), "") << entry.name;
        EXPECT_EQ(analyse("Vstupní teplota do trubek", "18", "22", "2"), analysed) << entry.name;
    }

    boxes.type("0");
    onModal([](QDialog& d) {
        return morvtest::drive(d, morvtest::components({morvtest::water, morvtest::methanol}));
    });
    onModal([](QDialog& d) { return morvtest::drive(d, morvtest::composition({"9", "1"})); });
    click("cmdSloz");
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    for (const auto& [name, shown] : results()) {
        if (name.rfind("box txtSl_", 0) != 0) {
            EXPECT_EQ(shown.substr(0, shown.find('|')), "") << name;
        }
    }
    EXPECT_FALSE(box("txtSl_0")->text().isEmpty()) << "the properties are shown";
    // Pictures of the heat-transfer and composition tabs after the entry, when asked for.
    if (const QByteArray shots = qgetenv("MORV_SCREENSHOTS"); !shots.isEmpty() && GetParam() == ',')
        for (int tab : {2, 3}) {
            window->resize(1180, 660);
            control<QTabWidget>("SSTab1")->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(shots) +
                                            QStringLiteral("/frmHE-composition-entered-tab%1.png").arg(tab)));
        }
    expectAnalysisRefused("composition entry", std::string(changed));
    // The water alone again, calculated: the results of the calculation are shown again.
    boxes.type("0");
    onModal([](QDialog& d) { return morvtest::drive(d, morvtest::components({morvtest::water})); });
    onModal([](QDialog& d) { return morvtest::drive(d, morvtest::composition({"1"})); });
    click("cmdSloz");
    calculate();
    EXPECT_EQ(box("txtTr_8")->text(), velocity);
}

// After a calculation Enter in any box of the task, or the value it shows typed again in
// another form and left without Enter ("20" for "20.000", "228" for "228.00"), is no change:
// the status keeps the iterations and the analysis may start. The duty and the pressures are
// written by Enter as the calculation writes them.
TEST_P(TaskSequence, EnterOrTheSameValueRetypedInAnyBoxChangesNothing) {
    calculate();
    const QString iterations = status();
    std::vector<QLineEdit*> task{box("txtZnac"), box("txtKod"), box("txtNum"),
                                 box("txtPtr"),  box("txtPpl"), box("txtSl_18")};
    for (int i = 0; i < 8; ++i)
        task.push_back(box(QStringLiteral("txtPar_%1").arg(i).toUtf8().constData()));
    for (int i = 0; i < 22; ++i)
        task.push_back(box(QStringLiteral("txtPark_%1").arg(i).toUtf8().constData()));
    const auto allowed = [this] {
        return program().task.analysisRefusal([this] { return window->taskInputs(); });
    };
    for (QLineEdit* b : task) {
        const std::string name = b->objectName().toStdString();
        const QString shown = b->text();
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_TRUE(boxes.boxes().empty()) << name << ": " << boxes.boxes()[0].text;
        EXPECT_EQ(b->text(), shown) << name << " rewritten by Enter";
        EXPECT_EQ(status(), iterations) << name;
        EXPECT_EQ(allowed(), "") << name;
        // The same value in its shortest form, typed without Enter.
        double value = 0;
        if (!platform::tryRegionalNumber(shown.toStdString(), value) || b == box("txtZnac") ||
            b == box("txtKod"))
            continue;
        const QString again = QString::fromStdString(platform::generalText(value, true));
        typeAndLeave(name.c_str(), again);
        EXPECT_EQ(status(), iterations) << name << " typed as " << again.toStdString();
        EXPECT_EQ(allowed(), "") << name << " typed as " << again.toStdString();
        typeAndLeave(name.c_str(), shown);
    }
    // The tube pressure as the calculation shows it, which Enter keeps.
    EXPECT_EQ(box("txtPtr")->text(), typed("0.30000"));
    enter("txtPar_2", "20");
    EXPECT_EQ(status(), iterations);
}

// The sample calculated with inerts, then loaded again: it has none, as in a new program, and
// calculates to the sample's own 40.283 m2.
TEST_P(TaskSequence, TaskLoadedAfterACalculationWithInertsHasNone) {
    calculate();
    EXPECT_EQ(box("txtPar_7")->text(), typed("40.283"));
    enter("txtSl_18", "0.02");
    boxes->allowUnscripted(true);
    click("cmdVypoc");
    ASSERT_NE(box("txtPar_7")->text(), typed("40.283"));
    load();
    EXPECT_EQ(float(program().Kondenzator().Xinert), 0.0f);
    const std::string inerts = box("txtSl_18")->text().toStdString();
    calculate();
    EXPECT_EQ(box("txtPar_7")->text(), typed("40.283"));
    EXPECT_EQ(status(), QStringLiteral(" 5  iterací"));

    // The inerts box shows what a new program's load shows.
    window.reset();
    morv::resetProgram();
    window = std::make_unique<morv::frmHE>(program());
    activateFirstTime();
    window->setProgress(&bar);
    load();
    EXPECT_EQ(box("txtSl_18")->text().toStdString(), inerts);
}

namespace {

//! A stop of the calculation before its solve: what the user does before pressing
//! "Spustit výpočet" (the answers to the boxes queued), what undoes it, and the beginning of the
//! first box the calculation shows.
struct Stop {
    const char* name;
    std::function<void()> cause, undo;
    const char* message;
    //! The run stops once its solve has begun (a No to going on), not refused before it.
    bool solveBegun = false;
};

} // namespace

// Every stop of a calculation ends alike: its box, the progress bar ended, every box, label, list
// and mark as before the click. A run refused before its solve never shows "Počítám..." (not
// behind its box either) and leaves the status and the analysis's refusal as the loaded task
// had them; one stopped once its solve began says "Nespočteno!" and the analysis names the stop.
// Undone, the same calculation and analysis give what they give right after the task is loaded:
// nothing of the stopped run stays in the model.
TEST_P(TaskSequence, EveryStopBeforeTheSolveEndsAlike) {
    // The window's activation, which empties the task file's label, comes first.
    QApplication::processEvents();
    load();
    click("cmdSmaz");
    calculate();
    const std::map<std::string, std::string> calculated = morvtest::shownState(*window);
    const Tabulated analysed = analyse("Vstupní teplota do trubek", "18", "22", "2");

    QString held;
    auto typeOver = [&](const char* name, const QString& text) {
        return [=, this, &held] {
            held = typeAndLeave(name, text);
            boxes.answer(platform::answer::Ok);
        };
    };
    auto typeBack = [&](const char* name) { return [=, this, &held] { typeAndLeave(name, held); }; };
    const Stop stops[] = {
        {"both media liquid",
         [this] {
             choose("cmbSkT", "kapalné");
             boxes.answer(platform::answer::Ok);
         },
         [this] { choose("cmbSkT", "plynné"); }, "Aspoň jedno médium musí být plynné!"},
        {"four unknowns",
         [this] {
             QTest::mouseClick(window->chkPar[2], Qt::LeftButton);
             boxes.answer(platform::answer::Ok);
         },
         [this] { QTest::mouseClick(window->chkPar[2], Qt::LeftButton); },
         "Nevybrali jste správně 3 neznámé k výpočtu!"},
        {"box that cannot be read", typeOver("txtPtr", "x"), typeBack("txtPtr"),
         "Nelze přečíst: Tlak na vstupu do trubek (MPa)"},
        {"results window full",
         [this] {
             program().Vysledky = std::string(38001, 'x');
             boxes.answer(platform::answer::Ok);
         },
         [this] { click("cmdSmaz"); }, "Výsledkové okno je již přeplněno!"},
        {"save dialog cancelled",
         [this] {
             QTest::mouseClick(control<QCheckBox>("chkZap"), Qt::LeftButton);
             dialogs.cancel();
             boxes.answer(platform::answer::Ok);
         },
         [this] { QTest::mouseClick(control<QCheckBox>("chkZap"), Qt::LeftButton); },
         "Uživatel stiskl CANCEL, data neuložena!"},
        // 40 tubes of 25 mm side by side are wider than the 0.6 m shell.
        {"negative shell Reynolds number", typeOver("txtPark_10", "40"), typeBack("txtPark_10"),
         "Záporné Re v plášti"},
        // The water known and too little for the vapour condensing at its dew point.
        {"too little water",
         [&] {
             QTest::mouseClick(window->chkPar[0], Qt::LeftButton);
             QTest::mouseClick(window->chkPar[5], Qt::LeftButton);
             typeOver("txtPar_0", typed("0.5"))();
         },
         [&] {
             QTest::mouseClick(window->chkPar[0], Qt::LeftButton);
             QTest::mouseClick(window->chkPar[5], Qt::LeftButton);
             typeBack("txtPar_0")();
         },
         "Zadané množství chladící vody nestačí na zkondenzování!"},
    };
    for (const Stop& stop : stops) {
        load();
        click("cmdSmaz");
        boxes->clear();
        stop.cause();
        std::map<std::string, std::string> shown = morvtest::shownState(*window);
        std::vector<QString> behind;
        {
            const morvtest::WatchedBoxes watched(boxes.service(), [&] { behind.push_back(status()); });
            click("cmdVypoc");
        }
        ASSERT_FALSE(boxes.boxes().empty()) << stop.name;
        EXPECT_EQ(boxes.boxes()[0].text.rfind(stop.message, 0), 0u)
            << stop.name << ": " << boxes.boxes()[0].text;
        EXPECT_EQ(status(), stop.solveBegun ? QStringLiteral("Nespočteno!") : QStringLiteral("Nespočteno"))
            << stop.name;
        if (!stop.solveBegun)
            EXPECT_EQ(behind, std::vector<QString>(behind.size(), QStringLiteral("Nespočteno"))) << stop.name;
        EXPECT_FALSE(bar.isVisible()) << stop.name;
        shown["label lblStav"] = status().toStdString();
        EXPECT_EQ(morvtest::differences(morvtest::shownState(*window), shown), "") << stop.name;
        expectAnalysisRefused(stop.name,
                              stop.solveBegun
                                  ? "Poslední výpočet byl zastaven před řešením."
                                  : "Úloha v okně dosud nebyla spočtena (načtena, zadána nebo změněna).");
        // A picture of the window after the stop, when pictures are asked for.
        if (const QByteArray shots = qgetenv("MORV_SCREENSHOTS"); !shots.isEmpty() && GetParam() == ',') {
            window->resize(1180, 660);
            control<QTabWidget>("SSTab1")->setCurrentIndex(0);
            QApplication::processEvents();
            EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(shots) + "/frmHE-stopped-" +
                                            QString::fromUtf8(stop.name).replace(' ', '-').remove(',') +
                                            ".png"));
        }

        stop.undo();
        calculate();
        EXPECT_EQ(morvtest::differences(morvtest::shownState(*window), calculated), "") << stop.name;
        EXPECT_EQ(analyse("Vstupní teplota do trubek", "18", "22", "2"), analysed) << stop.name;
    }
}

// The sample with the tube sheet the sketch lays out in its shell (273 tubes, 17 in the
// central row, 19 rows): the baffle count of the condensate loading steps at 1.80 m, close to
// the solution. Each calculation that shows its iterations satisfies its equations, pressed
// again it gives the same design, and the task loaded anew gives it at once.
TEST_P(TaskSequence, CalculationsNearABaffleStepAreSolutionsOfOneDesign) {
    const auto takeTubeSheet = [this] {
        onModal([](QDialog& d) {
            return morvtest::drive(d, [](QDialog& w) {
                QTest::mouseClick(w.findChild<QPushButton*>("cmdKonc"), Qt::LeftButton);
            });
        });
        click("cmdTrubk");
        // Written back as every box is written.
        EXPECT_EQ(box("txtPark_4")->text(), typed("273.00"));
        EXPECT_EQ(box("txtPark_10")->text(), typed("17.000"));
        EXPECT_EQ(box("txtPark_11")->text(), typed("19.000"));
    };
    calculate();
    takeTubeSheet();
    std::vector<double> areas;
    for (int calculation = 0; calculation < 3; ++calculation) {
        calculate();
        EXPECT_LE(morvtest::settledResidual(), 1e-4) << calculation;
        areas.push_back(platform::regionalNumber(box("txtPar_7")->text().toStdString()));
        // The shorter of the two designs: its tube length is below the step.
        EXPECT_LT(program().Vymenik().xx(8).toDouble(), 1.80) << calculation;
    }
    for (double area : areas)
        EXPECT_NEAR(area, areas[0], 1e-4 * areas[0]);

    // A task loaded anew gives the same design, within what the equations fix.
    load();
    takeTubeSheet();
    calculate();
    EXPECT_NEAR(platform::regionalNumber(box("txtPar_7")->text().toStdString()), areas[0], 1e-4 * areas[0]);
}

// Catalogue row 800625 with half the sample's flows: the rate equation jumps across zero where
// the condensate film changes its regime, so no tube length meets the duty. The calculation
// shows no iterations: the status says that no solution was found, a message and the results
// name the length, the area, what changes there and the residual on both sides of the step, no
// pressure drop or other result is shown, the unknowns keep their estimates, and the analysis
// refuses.
TEST_P(TaskSequence, CalculationWithoutASolutionSaysWhyAndShowsNoIterations) {
    click("cmdNorm");
    control<platform::FlexGrid>("flxG2")->setCurrentCell(55, 0);
    window->flxG2_KeyPress(13);
    ASSERT_EQ(box("txtKod")->text(), "800625");
    enter("txtPar_0", "13.285");
    enter("txtPar_1", "0.5");
    // The boxes of the unknowns as the calculation found them: its estimates (the area's is that
    // of the tube length).
    std::vector<QString> estimates;
    for (int i = 0; i < 7; ++i)
        estimates.push_back(box(("txtPar_" + std::to_string(i)).c_str())->text());
    const QString length = box("txtPark_3")->text();
    boxes.answer(platform::answer::Ok);
    click("cmdVypoc");
    EXPECT_EQ(status(), QStringLiteral("Řešení nenalezeno!"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const std::string& message = boxes.boxes()[0].text;
    // One length, what changes there, and the residual just below and just above it.
    EXPECT_EQ(message.rfind("Rovnice výměníku nemají řešení: rovnice prostupu tepla přeskakuje nulu\r\n"
                            "při délce trubek " +
                                typed("0.62369").toStdString() + " m, ploše " +
                                typed("20.475").toStdString() +
                                " m2 (mění se režim stékání kondenzátu).\r\n"
                                "Těsně pod touto délkou je reziduum " +
                                typed("-1.394").toStdString() + " % tepla, těsně nad ní " +
                                typed("0.172").toStdString() + " % tepla.",
                            0),
              0u)
        << message;
    EXPECT_EQ(boxes.boxes()[0].style, 48);
    // The results hold the same lines after the report's heading.
    const std::string results = control<QPlainTextEdit>("txtRes")->toPlainText().toStdString();
    EXPECT_NE(results.find("VÝPOČET TRUBKOVÉHO KONDENZÁTORU"), std::string::npos);
    EXPECT_NE(results.find("při délce trubek " + typed("0.62369").toStdString()), std::string::npos)
        << results;
    EXPECT_TRUE(box("txtDp_29")->text().isEmpty());
    // Nothing tried is shown as a result: the unknowns keep their estimates, the heat-transfer
    // results stay empty.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(box(("txtPar_" + std::to_string(i)).c_str())->text(), estimates[size_t(i)]) << i;
    EXPECT_EQ(box("txtPark_3")->text(), length);
    EXPECT_TRUE(box("txtTr_0")->text().isEmpty());
    // Pictures of the main tab and of the results, when pictures are asked for.
    if (const QByteArray shots = qgetenv("MORV_SCREENSHOTS"); !shots.isEmpty() && GetParam() == ',') {
        window->resize(1180, 660);
        for (const int tab : {0, 6}) {
            control<QTabWidget>("SSTab1")->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(shots) +
                                            QStringLiteral("/frmHE-no-solution-%1.png").arg(tab)));
        }
    }
    expectAnalysisRefused("no solution", "Poslední výpočet nedospěl k řešení (Řešení nenalezeno!).");
}

// Pressing "Spustit výpočet" again on the program's own result shows the same figures: the
// sample's " 5  iterací" with 26.786 kg/s, 1123.70 kW and 40.283 m2, then the same boxes on
// every later press.
TEST_P(TaskSequence, PressesFromTheShownResultShowTheSameFigures) {
    calculate();
    EXPECT_EQ(status(), QStringLiteral(" 5  iterací"));
    const auto figures = [this] {
        std::vector<QString> shown;
        for (int i = 0; i < 8; ++i)
            shown.push_back(box(("txtPar_" + std::to_string(i)).c_str())->text());
        shown.push_back(box("txtPark_3")->text());
        return shown;
    };
    const std::vector<QString> first = figures();
    EXPECT_EQ(first[0], typed("26.786"));
    EXPECT_EQ(first[6], typed("1123.70"));
    EXPECT_EQ(first[7], typed("40.283"));
    for (int press = 2; press <= 4; ++press) {
        calculate();
        EXPECT_EQ(status(), QStringLiteral(" 3  iterací")) << press;
        EXPECT_EQ(figures(), first) << press;
    }
}

// Methods 1 to 3 read no fixed coefficient: after a calculation with method 1, coefficients
// typed on the method window's fourth tab and "Metoda 1" confirmed leave the task calculated, and
// the analysis runs.
TEST_P(TaskSequence, FixedCoefficientsConfirmedWithMethodOneKeepTheTaskCalculated) {
    program().Kondenzator().MetodaP = 1;
    calculate();
    const QString calculated = status();
    morv::frmMetod& m = typeFixedCoefficients("1000", "2000");
    m.SSTabM->setCurrentIndex(0);
    QTest::mouseClick(m.cmdMet, Qt::LeftButton);
    EXPECT_EQ(program().Kondenzator().MetodaP, 1);
    EXPECT_EQ(program().Vymenik().AlfaiK.toDouble(), 1000.0);
    EXPECT_EQ(status(), calculated);
    click("cmdSmaz");
    EXPECT_FALSE(analyse("Vstupní teplota do trubek", "18", "22", "2").x.empty());
}

namespace {

//! A spacing or a count typed into "Rozteč mezi přepážkami" of a sample task whose area is
//! unknown, the tube length typed before it where `length` is given, and the baffles the report
//! must name after the tube length is solved ("" for a spacing: those the solved length holds).
struct BaffleCase {
    const char* task;
    const char* length;
    const char* typed;
    Qt::Key last;
    const char* baffles;
};

} // namespace

// "-n" in the baffle spacing is n baffles however long the tubes are solved: typed with Enter or
// without, the sample's calculation (the tube flow, the duty and the area unknown) reports n
// baffles, the box keeps the count, and a second press, the task saved and loaded again and an
// analysis keep it too. A positive spacing stays a spacing, and its count follows the length.
TEST_P(TaskSequence, NegativeBaffleSpacingStaysTheCountThroughTheSolvedTubeLength) {
    const BaffleCase cases[] = {
        {morvtest::sampleTask, nullptr, "-5", Qt::Key_Return, "5"},
        {morvtest::sampleTask, nullptr, "-5", Qt::Key_Tab, "5"},
        {morvtest::sampleTask, nullptr, "-4", Qt::Key_Return, "4"},
        {morvtest::sampleTask, nullptr, "-4", Qt::Key_Tab, "4"},
        {morvtest::sampleTask, nullptr, "-3", Qt::Key_Return, "3"},
        {morvtest::sampleTask, nullptr, "-3", Qt::Key_Tab, "3"},
        {morvtest::sampleTask, nullptr, "-1", Qt::Key_Return, "1"},
        {morvtest::sampleTask, nullptr, "-1", Qt::Key_Tab, "1"},
        {morvtest::sampleTask, "0.3", "-5", Qt::Key_Return, "5"},
        {morvtest::verticalTask, nullptr, "-5", Qt::Key_Tab, "5"},
        {morvtest::sampleTask, nullptr, "0.5", Qt::Key_Return, ""},
    };
    // The baffles of the last report, as its line "Počet přepážek v plášti" shows them.
    const auto reportedBaffles = [] {
        const std::string& report = program().Vysledky;
        const size_t at = report.rfind("Počet přepážek v plášti");
        if (at == std::string::npos) return std::string();
        const std::string line = report.substr(at, report.find('\r', at) - at);
        return line.substr(line.find_last_of(" \t") + 1);
    };
    // The design as the boxes show it: the tube flow, the duty, the area, the tube length and the
    // shell's pressure drop.
    const auto design = [this] {
        std::vector<double> shown;
        for (const char* name : {"txtPar_0", "txtPar_6", "txtPar_7", "txtPark_3", "txtDp_29"})
            shown.push_back(platform::regionalNumber(box(name)->text().toStdString()));
        return shown;
    };
    // The same design within what the equations fix (1e-4 of the duty): pressed again from a result
    // solved from far estimates, the last digit shown may move, a spacing's as a count's.
    const auto expectSameDesign = [&](const std::vector<double>& first) {
        const std::vector<double> now = design();
        for (size_t i = 0; i < now.size(); ++i)
            EXPECT_NEAR(now[i], first[i], 1e-4 * std::fabs(first[i])) << i;
    };
    int saved = 0;
    for (const BaffleCase& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " " + (c.length ? c.length : "") + " " + c.typed +
                     (c.last == Qt::Key_Return ? " with Enter" : " without Enter"));
        task = c.task;
        load();
        click("cmdSmaz");
        const QString loadedLength = box("txtPark_3")->text();
        if (c.length) enter("txtPark_3", c.length);
        type("txtPark_8", typed(c.typed), c.last);
        calculate();
        ASSERT_NE(box("txtPark_3")->text(), c.length ? typed(c.length) : loadedLength);
        const double L = program().Vymenik().L;
        const std::string count =
            *c.baffles ? std::string(c.baffles) : std::to_string(static_cast<int>(morv::bafflesIn(L, 0.5)));
        const std::string reported = typed((count + ".0000").c_str()).toStdString();
        EXPECT_EQ(reportedBaffles(), reported);
        EXPECT_EQ(box("txtPark_8")->text(), *c.baffles ? QString::fromUtf8(c.typed) : typed("0.50000"));
        if (*c.baffles) {
            // The tool tip gives the spacing of the count in the tube length solved.
            window->txtPark_MouseMove(8);
            EXPECT_TRUE(box("txtPark_8")
                            ->toolTip()
                            .endsWith(QStringLiteral(" m v délce trubek ") + box("txtPark_3")->text() +
                                      QStringLiteral(" m")))
                << box("txtPark_8")->toolTip().toStdString();
        }

        // Pressed again from its own result, the task keeps its design and its count.
        const std::vector<double> first = design();
        const QString shownCount = box("txtPark_8")->text();
        calculate();
        expectSameDesign(first);
        EXPECT_EQ(box("txtPark_8")->text(), shownCount);
        EXPECT_EQ(reportedBaffles(), reported);

        // Saved before the next calculation and loaded again, it holds the count.
        const std::string file = folder.file("baffles-" + std::to_string(++saved) + ".dat");
        QTest::mouseClick(control<QCheckBox>("chkZap"), Qt::LeftButton);
        dialogs.choose(file, 2);
        calculate();
        QTest::mouseClick(control<QCheckBox>("chkZap"), Qt::LeftButton);
        // The file holds the count as a negative spacing, the spacing as it is.
        EXPECT_NE(
            platform::readWholeFile(file).find("\r\n" + std::string(*c.baffles ? c.typed : "0.5") + ",0.7,"),
            std::string::npos);
        dialogs.choose(file, 3);
        click("cmdNactiD");
        EXPECT_EQ(box("txtPark_8")->text(), shownCount);
        calculate();
        expectSameDesign(first);
        EXPECT_EQ(reportedBaffles(), reported);
    }

    // The analysis solves each point with the count: at the inlet calculated, the area and the
    // shell's pressure drop of the calculation; the box keeps the count after it.
    task = morvtest::sampleTask;
    load();
    click("cmdSmaz");
    enter("txtPark_8", "-5");
    calculate();
    // As the README tells it.
    EXPECT_EQ(box("txtPark_3")->text(), typed("2.2695"));
    window->txtPark_MouseMove(8);
    EXPECT_EQ(box("txtPark_8")->toolTip(),
              QStringLiteral("Záporně zadáno znamená počet přepážek\nPočet přepážek 5: "
                             "rozteč ") +
                  typed("0.37825 m v délce trubek 2.2695 m"));
    // A picture of the construction tab with the tool tip shown over it, when pictures are asked for.
    if (const QByteArray shots = qgetenv("MORV_SCREENSHOTS"); !shots.isEmpty() && GetParam() == ',') {
        window->resize(1180, 660);
        control<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QLineEdit* count = box("txtPark_8");
        QToolTip::showText(count->mapToGlobal(QPoint(8, count->height())), count->toolTip(), count);
        QApplication::processEvents();
        QImage picture = window->grab().toImage();
        QPainter painter(&picture);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                painter.drawPixmap(window->mapFromGlobal(top->pos()), top->grab());
        painter.end();
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(shots) + QStringLiteral("/frmHE-baffle-count.png")));
        QToolTip::hideText();
    }
    const double area = program().Vymenik().Plocha, drop = program().Vymenik().dPpl.toDouble();
    const Tabulated analysed = analyse("Vstupní teplota do trubek", "20", "22", "2");
    ASSERT_EQ(program().AnalPocBodu, 2);
    EXPECT_NEAR(analysed.y[2][1], area, 1e-3 * area);
    EXPECT_NEAR(analysed.y[6][1], drop, 1e-3 * drop);
    EXPECT_EQ(box("txtPark_8")->text(), QStringLiteral("-5"));
    EXPECT_EQ(program().Vymenik().dPrep, -5.0f);
}

namespace {

//! What the sample's construction allows of a count of baffles: its larger tube pitch, 32 mm,
//! is the smallest spacing, so 3 m of tubes hold 92 baffles (3 / 93 = 32.26 mm) and not 93
//! (3 / 94 = 31.91 mm).
std::string baffleRefusal(const char* count, const char* length, const char* spacing) {
    return std::string("Počet přepážek ") + count + " se nevejde do délky trubek " + length +
           " m: rozteč přepážek " + spacing +
           " mm je menší než nejmenší rozteč 32.000 mm (větší z roztečí "
           "trubek, nejméně 10 mm).";
}

//! A picture of the window on a tab, when pictures are asked for.
void picture(QWidget& window, QTabWidget& tabs, int tab, const char* name) {
    const QByteArray shots = qgetenv("MORV_SCREENSHOTS");
    if (shots.isEmpty()) return;
    window.resize(1180, 660);
    tabs.setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(shots) + "/" + name + ".png"));
}

} // namespace

// A count of baffles that the tube length cannot hold at the spacing a baffle can have is
// refused by name alike by Enter in its box, by the logical check and by the calculation, the
// last with the area known before its solve and with the tube length solved as no design; the
// counts the length holds pass all three.
TEST_P(TaskSequence, BaffleCountTheTubeLengthCannotHoldIsRefusedEverywhere) {
    // The decimal points of the numbers under the test's separator.
    const auto sep = [this](std::string text) {
        for (size_t at = 0; at + 1 < text.size(); ++at)
            if (text[at] == '.' && std::isdigit(static_cast<unsigned char>(text[at + 1])))
                text[at] = GetParam();
        return text;
    };
    struct Case {
        const char* typed;
        std::string message; //!< "" where the count fits
    };
    const Case cases[] = {
        {"-92", ""},
        {"-93", baffleRefusal("93", "3.0000", "31.915")},
        {"-32767", baffleRefusal("32767", "3.0000", "0.092")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        load();
        boxes->clear();
        const std::string message = sep(c.message);
        // Enter in the box: refused with the focus kept, or taken and the focus on.
        if (!message.empty()) boxes.answer(platform::answer::Ok);
        enter("txtPark_8", c.typed);
        if (message.empty()) {
            EXPECT_TRUE(boxes.boxes().empty());
            EXPECT_EQ(window->focusWidget(), box("txtPark_9"));
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, message);
            EXPECT_EQ(window->focusWidget(), box("txtPark_8"));
        }
        EXPECT_EQ(box("txtPark_8")->text(), QString::fromUtf8(c.typed));
        if (std::string(c.typed) == "-32767")
            picture(*window, *control<QTabWidget>("SSTab1"), 1, "frmHE-baffle-count-refused");

        // The logical check: the rule in a box of its own before the summary.
        boxes->clear();
        boxes.answer(platform::answer::Ok);
        if (!message.empty()) boxes.answer(platform::answer::Ok);
        click("cmdLogK");
        ASSERT_EQ(boxes.boxes().size(), message.empty() ? 1u : 2u);
        if (!message.empty()) EXPECT_EQ(boxes.boxes()[0].text, message);
        EXPECT_EQ(boxes.boxes().back().text,
                  message.empty() ? "Data jsou O.K." : "Zjištěny chyby v konstrukčních datech!");

        // The calculation with the area known: refused before its solve.
        boxes->clear();
        window->chkPar[7]->setChecked(false);
        window->chkPar[4]->setChecked(true);
        if (message.empty()) {
            calculate();
            continue;
        }
        const QString before = status();
        boxes.answer(platform::answer::Ok);
        click("cmdVypoc");
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, message);
        EXPECT_EQ(boxes.boxes()[0].style, 16);
        EXPECT_EQ(status(), before);
    }

    // The tube length solved (the sample's unknowns): 32767 baffles in the length of the design
    // leave no room between them, and the calculation says so by name; no design is shown.
    load();
    click("cmdSmaz");
    boxes->clear();
    type("txtPark_8", "-32767", Qt::Key_Tab);
    boxes->allowUnscripted(true);
    click("cmdVypoc");
    boxes->allowUnscripted(false);
    EXPECT_EQ(status(), QStringLiteral("Řešení nenalezeno!"));
    const std::string report = program().Vysledky;
    EXPECT_NE(report.find("Počet přepážek 32767 se nevejde do délky trubek "), std::string::npos) << report;
    EXPECT_EQ(report.find("Rozteč mezi přepážkami"), std::string::npos) << report;
}

// Where the baffle box holds a count, the report gives on its spacing line the spacing the count
// gives at the tube length of the design, and the count on the line of the baffles.
TEST_P(TaskSequence, ReportGivesTheSpacingOfACountAtTheDesignsTubeLength) {
    click("cmdSmaz");
    enter("txtPark_8", "-5");
    calculate();
    const std::string report = program().Vysledky;
    const float L = program().Vymenik().L;
    const std::string spacing =
        program().Prevodnik().RoundX(platform::Variant(morv::baffleSpacing(L, -5.0))).toString();
    EXPECT_EQ(spacing, typed(platform::format(L / 6.0, "0.00000").c_str()).toStdString());
    EXPECT_NE(report.find("Rozteč mezi přepážkami\t\t\t" + spacing + "\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Počet přepážek v plášti\t\t\t" + typed("5.0000").toStdString() + "\r\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("-5"), std::string::npos) << report;
}

// The bubble and dew points on the composition tab and in the outlets' tool tips follow a
// pressure confirmed with Enter before any calculation: the water in the tubes at 25 MPa, above
// its critical pressure, has none ("nenalezen"), and at 0.3 MPa its 133.57 °C again; the tabs
// keep them, and the model keeps the points of its own pressure for the next calculation.
TEST_P(TaskSequence, BoilingPointsFollowThePressureConfirmedWithEnter) {
    const QString atLoad = box("txtSl_8")->text();
    ASSERT_EQ(atLoad, typed("133.57"));
    const double modelDew = program().Vymenik().TrbT.toDouble();
    const auto shown = [this] {
        return std::vector<QString>{box("txtSl_6")->text(), box("txtSl_8")->text(),
                                    box("txtPar_4")->toolTip()};
    };
    enter("txtPtr", "25");
    EXPECT_EQ(shown(),
              (std::vector<QString>{"nenalezen", "nenalezen", QStringLiteral("Rosný bod (°C) nenalezen")}));
    EXPECT_EQ(program().Vymenik().TrbT.toDouble(), modelDew);
    control<QTabWidget>("SSTab1")->setCurrentIndex(3);
    picture(*window, *control<QTabWidget>("SSTab1"), 3, "frmHE-dew-point-at-25MPa");
    control<QTabWidget>("SSTab1")->setCurrentIndex(0);
    EXPECT_EQ(shown()[1], QStringLiteral("nenalezen"));
    // The shell's vapour keeps its own.
    EXPECT_TRUE(box("txtPar_5")->toolTip().startsWith(QStringLiteral("Rosný bod (°C) 64")));

    enter("txtPtr", "0.3");
    EXPECT_EQ(shown(), (std::vector<QString>{atLoad, atLoad, QStringLiteral("Rosný bod (°C) ") + atLoad}));
}

// A composition changed and entered again as the calculation read it leaves the task calculated:
// the vertical sample's methanol in the tubes mixed 9 : 1 with water, then alone again; the status,
// every box and the results are those of the calculation, and the analysis tabulates what it
// tabulated.
TEST_P(TaskSequence, CompositionEnteredBackAsItWasKeepsTheCalculation) {
    task = morvtest::verticalTask;
    load();
    click("cmdSmaz");
    calculate();
    const QString calculated = status();
    std::map<std::string, std::string> before = morvtest::shownState(*window);
    const Tabulated analysed = analyse("Vstupní teplota do trubek", "64.7", "66.7", "1");
    before.erase("box txtRes");

    boxes.type("0");
    onModal([](QDialog& d) {
        return morvtest::drive(d, morvtest::components({morvtest::methanol, morvtest::water}));
    });
    onModal([](QDialog& d) { return morvtest::drive(d, morvtest::composition({"9", "1"})); });
    click("cmdSloz");
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));

    boxes.type("0");
    onModal([](QDialog& d) { return morvtest::drive(d, morvtest::components({morvtest::methanol})); });
    onModal([](QDialog& d) { return morvtest::drive(d, morvtest::composition({"1"})); });
    click("cmdSloz");
    EXPECT_EQ(status(), calculated);
    std::map<std::string, std::string> now = morvtest::shownState(*window);
    now.erase("box txtRes");
    EXPECT_EQ(morvtest::differences(now, before), "");
    EXPECT_EQ(analyse("Vstupní teplota do trubek", "64.7", "66.7", "1"), analysed);
}

INSTANTIATE_TEST_SUITE_P(Separators, TaskSequence, ::testing::Values('.', ','),
                         [](const auto& info) { return std::string(info.param == ',' ? "Comma" : "Point"); });
