// The designs the main window shows are physical ones, for the choices of unknowns an engineer
// tried on the sample tasks, driven by clicks and typing under both decimal separators: a
// calculation either shows its iterations with a design that the next press calculates again
// to the same design, or says "Řešení nenalezeno!" with the condition its points break, and the
// next press is not refused. A box outside its range stops the calculation before any result,
// and the chart of an analysis plots only the points that are solutions.

#include "SolveSupport.h"
#include "TaskSequenceFixture.h"

#include "MORV/window/analysis/frmGraf.h"
#include "MORV/window/analysis/frmPreGraf.h"
#include "Platform/Conversions.h"
#include "Platform/RecordingSurface.h"

#include <QFileInfo>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using morv::program;

namespace {

const char* const noSolution = "Řešení nenalezeno!";

//! The eight main quantities as the boxes of "Základní" show them.
using Shown = std::array<double, 8>;

//! Each quantity within 0.1 % of the other's, a temperature (boxes 2 to 5) within 0.1 K; the
//! quantity of box loose, named with a band (in % or K), within twice the band.
bool sameDesign(const Shown& a, const Shown& b, int loose = -1, double band = 0.0) {
    for (size_t i = 0; i < a.size(); ++i) {
        const bool temperature = i >= 2 && i <= 5;
        double tolerance = temperature ? 0.1 : 1e-3 * std::fabs(b[i]);
        if (static_cast<int>(i) == loose)
            tolerance = std::max(tolerance, 2.0 * (temperature ? band : band / 100.0 * std::fabs(b[i])));
        if (std::fabs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

std::string text(const Shown& s) {
    std::ostringstream out;
    for (double v : s)
        out << v << " ";
    return out.str();
}

class PhysicalDesignWindow : public morvtest::TaskSequence {
protected:
    void TearDown() override {
        if (auto* choice = window->findChild<morv::frmPreGraf*>()) choice->hide();
        TaskSequence::TearDown();
    }

    Shown shown() {
        Shown s{};
        for (int i = 0; i < 8; ++i)
            s[size_t(i)] = number(("txtPar_" + std::to_string(i)).c_str());
        return s;
    }
};

//! A choice of unknowns an engineer marked on a sample task, loaded or after its calculation
//! with its own unknowns, and what the calculation gives now: a design, or no solution with the
//! condition named (its values written with a decimal point).
struct Choice {
    const char* name;
    const char* task;
    bool calculatedFirst;
    std::vector<int> unknowns;
    //! The inlet box of the condensing stream and the box of its dew point on "Složení proudů".
    const char* vapourInlet;
    const char* dewPoint;
    const char* breach; //!< nullptr: a design
    //! The box of an unknown the design names as fixed only roughly, with its caption; -1 none.
    int loose = -1;
    const char* looseCaption = nullptr;
};

const Choice choices[] = {
    // The duty of the loaded sample, 1111 kW, is less than the vapour gives condensing at its
    // dew point and cooled to 60 °C (1123.56 kW, less than the 1123.70 kW of the sample's vapour
    // entering at 64.7 °C): the model's balance holds only where it enters at 37 °C.
    {"horizontal-loaded-tube-flow-shell-inlet-area",
     morvtest::sampleTask,
     false,
     {0, 3, 7},
     "txtPar_3",
     "txtSl_9",
     "Rovnice výměníku nemají fyzikálně možné řešení:\r\nPřevedené teplo 1111.00 kW je menší než teplo "
     "1123.56 kW, které páry odevzdají kondenzací při rosném bodu a ochlazením kondenzátu na 60.000 °C; páry "
     "by "
     "musely vstupovat při 37.169 °C, pod rosným bodem 64.605 °C"},
    {"horizontal-calculated-tube-flow-shell-inlet-area",
     morvtest::sampleTask,
     true,
     {0, 3, 7},
     "txtPar_3",
     "txtSl_9",
     nullptr},
    // The loaded vertical sample's 560 kW is less than condensing at the dew point gives: the
    // same in the tubes.
    {"vertical-loaded-both-inlets-area",
     morvtest::verticalTask,
     false,
     {2, 3, 7},
     "txtPar_2",
     "txtSl_8",
     "Rovnice výměníku nemají fyzikálně možné řešení:\r\nPřevedené teplo 560.00 kW je menší než teplo "
     "561.78 kW, které páry odevzdají kondenzací při rosném bodu a ochlazením kondenzátu na 60.000 °C; páry "
     "by "
     "musely vstupovat při 56.874 °C, pod rosným bodem 64.605 °C"},
    {"vertical-loaded-tube-outlet-shell-inlet-duty",
     morvtest::verticalTask,
     false,
     {3, 4, 6},
     "txtPar_2",
     "txtSl_8",
     // The rate equation fixes the coolant's inlet through the transfer units of the known area:
     // the search finds no physical point and says so of the last point it tried, whose condensate
     // would lie below its melting point: no temperature of it is quoted as the stream's.
     "Výpočet nenašel fyzikálně možné řešení rovnic výměníku; v posledním zkoušeném bodě, kde rovnice "
     "platí:\r\nProud v trubkách by měl teplotu pod nejnižším bodem tání svých složek"},
    {"vertical-calculated-both-inlets-area",
     morvtest::verticalTask,
     true,
     {2, 3, 7},
     "txtPar_2",
     "txtSl_8",
     nullptr},
    {"vertical-calculated-tube-outlet-shell-inlet-duty",
     morvtest::verticalTask,
     true,
     {3, 4, 6},
     "txtPar_2",
     "txtSl_8",
     nullptr},
    // The rate equation fixes the water's inlet only weakly: a colder inlet widens the mean
    // difference, yet takes less water and with it a smaller coefficient in the tubes. The water's
    // flow is named with its band.
    {"horizontal-calculated-both-flows-tube-inlet",
     morvtest::sampleTask,
     true,
     {0, 1, 2},
     "txtPar_3",
     "txtSl_9",
     nullptr,
     0,
     "Hmotový průtok v trubkách"},
};

} // namespace

// Three presses of "Spustit výpočet" on each choice: a design shows its iterations, its vapour
// entering at or above the dew point the window shows, its equations holding, and the same
// design on every press; no design shows "Řešení nenalezeno!" and one message naming the
// condition with its values on every press, the boxes of the unknowns keeping their
// estimates, and the analysis refuses.
TEST_P(PhysicalDesignWindow, EachPressGivesThePhysicalDesignOrSaysWhyThereIsNone) {
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        task = c.task;
        load();
        // The results of the choices before cleared away: the results window holds a few.
        click("cmdSmaz");
        if (c.calculatedFirst) calculate();
        mark(c.unknowns);
        std::optional<Shown> first;
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE("press " + std::to_string(n));
            boxes->clear();
            const Shown before = shown();
            if (c.breach || c.looseCaption) boxes.answer(platform::answer::Ok);
            click("cmdVypoc");
            if (c.breach) {
                EXPECT_EQ(status(), QString::fromUtf8(noSolution));
                ASSERT_EQ(boxes.boxes().size(), 1u);
                const std::string expected = typed(c.breach).toStdString();
                EXPECT_EQ(boxes.boxes()[0].text.rfind(expected, 0), 0u) << boxes.boxes()[0].text;
                EXPECT_EQ(boxes.boxes()[0].style, 48);
                EXPECT_EQ(text(shown()), text(before));
                continue;
            }
            ASSERT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
            double band = 0.0;
            if (c.looseCaption) {
                ASSERT_EQ(boxes.boxes().size(), 1u);
                const std::string head = "Rovnice výměníku určují neznámou jen přibližně:\r\n" +
                                         std::string(c.looseCaption) + ": může se změnit o ";
                const std::string& named = boxes.boxes()[0].text;
                ASSERT_EQ(named.rfind(head, 0), 0u) << named;
                band = std::stod(named.substr(head.size()));
            } else {
                EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
            }
            EXPECT_LE(morvtest::settledResidual(), 1e-4);
            const double dew = number(c.dewPoint);
            EXPECT_GE(number(c.vapourInlet), dew);
            // The shell's dew point in the tool tip of its outlet, as the property box has it.
            const QString tip = box("txtPar_5")->toolTip();
            ASSERT_TRUE(tip.startsWith(QStringLiteral("Rosný bod (°C) "))) << tip.toStdString();
            EXPECT_NEAR(platform::regionalNumber(tip.mid(15).toStdString()), number("txtSl_9"), 0.05);
            const Shown now = shown();
            if (!first) first = now;
            EXPECT_TRUE(sameDesign(now, *first, c.loose, band)) << text(now) << "\n" << text(*first);
        }
        screenshot(QString::fromUtf8(c.name));
        if (c.breach) {
            expectAnalysisRefused(c.name, "Poslední výpočet nedospěl k řešení (Řešení nenalezeno!).");
        }
    }
}

// An outside fouling factor of -3 typed with Enter in the vertical sample, loaded or after its
// calculation: Enter refuses it naming the box, and "Spustit výpočet" stops before the solve
// with the same message, shows no iterations and leaves the area as it was, never negative.
TEST_P(PhysicalDesignWindow, NegativeFoulingIsRefusedByNameAndNoAreaIsCalculated) {
    task = morvtest::verticalTask;
    for (const bool calculatedFirst : {false, true}) {
        SCOPED_TRACE(calculatedFirst ? "calculated" : "loaded");
        load();
        if (calculatedFirst) calculate();
        const QString area = box("txtPar_7")->text();
        boxes->clear();
        const std::string named = "Mimo rozsah: Faktor znečištění vně trubek na listu 'Konstrukční'!";
        boxes.answer(platform::answer::Ok);
        enter("txtPark_19", "-3");
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text.rfind(named, 0), 0u) << boxes.boxes()[0].text;
        boxes.answer(platform::answer::Ok);
        click("cmdVypoc");
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[1].text.rfind(named, 0), 0u) << boxes.boxes()[1].text;
        // Refused before the solve: the status and the analysis's refusal as before the click.
        EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
        EXPECT_EQ(box("txtPar_7")->text(), area);
        EXPECT_GT(number("txtPar_7"), 0.0);
        expectAnalysisRefused(
            "fouling -3", calculatedFirst ? "Od posledního výpočtu se změnilo: Faktor znečištění vně trubek"
                                          : "Úloha v okně dosud nebyla spočtena");
    }
}

// Catalogue row 800625 with half the sample's tube flow, calculated at a shell flow of 0.46 kg/s,
// then analysed over shell flows 0.46 to 0.52 kg/s: from 0.50 kg/s the condensate film's step
// makes the rate equation jump across zero. The table marks those rows, and the chart of the
// first result plots one marker at each row that is a solution and none elsewhere.
TEST_P(PhysicalDesignWindow, AnalysisChartPlotsOnlyTheSolutions) {
    click("cmdNorm");
    control<platform::FlexGrid>("flxG2")->setCurrentCell(55, 0);
    window->flxG2_KeyPress(13);
    ASSERT_EQ(box("txtKod")->text(), "800625");
    enter("txtPar_0", "13.285");
    enter("txtPar_1", "0.46");
    calculate();
    const morvtest::Tabulated t = analyse("Hmotový průtok v plášti", "0.46", "0.52", "0.01");

    // The rows of the table: a row after the line of a point without a solution is none.
    std::vector<double> solutions, others;
    bool marked = false;
    std::istringstream lines(t.table);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Následující řádek výpočtu nemá řešení", 0) == 0) {
            marked = true;
        } else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
            (marked ? others : solutions)
                .push_back(platform::regionalNumber(line.substr(0, line.find('\t'))));
            marked = false;
        }
    }
    EXPECT_EQ(solutions, (std::vector<double>{0.46, 0.47, 0.48, 0.49})) << t.table;
    EXPECT_EQ(others, (std::vector<double>{0.50, 0.51, 0.52})) << t.table;
    ASSERT_EQ(program().AnalPocBodu, int(solutions.size()));

    QTest::mouseClick(control<QPushButton>("cmdGraf"), Qt::LeftButton);
    auto* choice = window->findChild<morv::frmPreGraf*>();
    ASSERT_NE(choice, nullptr);
    std::vector<std::pair<double, double>> markers, expected;
    onModal([&](QDialog& d) {
        return morvtest::drive(d, [&](QDialog& w) {
            morv::GrafXY* chart = dynamic_cast<morv::frmGraf&>(w).chart();
            ASSERT_NE(chart, nullptr);
            // The chart the window drew, drawn again where its primitives are recorded: the
            // markers are the small boxes, the frame the large one.
            platform::RecordingSurface surface;
            ASSERT_TRUE(chart->Draw(surface));
            const auto all = surface.ofKind(platform::RecordingSurface::Kind::Box);
            const double frame = std::max_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
                                     return std::fabs(a.x2 - a.x1) < std::fabs(b.x2 - b.x1);
                                 })->x2;
            for (const auto& b : all)
                if (std::fabs(b.x2 - b.x1) < 0.1 * std::fabs(frame))
                    markers.emplace_back(chart->Xmin + (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
            for (size_t k = 0; k < solutions.size(); ++k)
                expected.emplace_back(solutions[k], chart->RevY(program().AnalY[0][k + 1], 1));
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(20, 20));
        });
    });
    QTest::mouseClick(choice->cmdGr, Qt::LeftButton);
    ASSERT_EQ(markers.size(), expected.size());
    std::sort(markers.begin(), markers.end());
    for (size_t k = 0; k < markers.size(); ++k) {
        EXPECT_NEAR(markers[k].first, expected[k].first, 1e-6) << k;
        EXPECT_NEAR(markers[k].second, expected[k].second, 1e-6) << k;
    }
}

// A vapour fed at its dew point is the standard duty of a condenser. The dew point the tool tip of
// the condensing stream's outlet shows, typed as the vapour's inlet, in the shell of the sample and
// in the tubes of the vertical one, and the dew point as the model holds it, to six decimals: each
// press gives a design, the same on three presses, with no message.
TEST_P(PhysicalDesignWindow, VapourTypedAtItsDewPointIsADesign) {
    struct Case {
        const char* task;
        const char* inlet;  //!< the vapour's inlet box
        const char* outlet; //!< the condensing stream's outlet box, whose tool tip shows its dew point
    };
    for (const Case& c : {Case{morvtest::sampleTask, "txtPar_3", "txtPar_5"},
                          Case{morvtest::verticalTask, "txtPar_2", "txtPar_4"}}) {
        for (const bool asHeld : {false, true}) {
            SCOPED_TRACE(std::string(c.task) +
                         (asHeld ? ", as the model holds it" : ", as the tool tip shows it"));
            task = c.task;
            load();
            click("cmdSmaz");
            const QString tip = box(c.outlet)->toolTip();
            ASSERT_TRUE(tip.startsWith(QStringLiteral("Rosný bod (°C) "))) << tip.toStdString();
            const double dew =
                (c.inlet == std::string("txtPar_3") ? program().Vymenik().TrbP : program().Vymenik().TrbT)
                    .toDouble();
            EXPECT_NEAR(platform::regionalNumber(tip.mid(15).toStdString()), dew, 0.0005);
            const QString typedDew =
                asHeld ? QString::number(dew, 'f', 6).replace('.', GetParam()) : tip.mid(15);
            type(c.inlet, typedDew, Qt::Key_Return);
            std::optional<Shown> first;
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE("press " + std::to_string(n));
                boxes->clear();
                click("cmdVypoc");
                ASSERT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
                EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
                const Shown now = shown();
                if (!first) first = now;
                EXPECT_TRUE(sameDesign(now, *first)) << text(now) << "\n" << text(*first);
            }
            if (!asHeld) screenshot(QStringLiteral("vapour-at-dew-point-") + QFileInfo(c.task).baseName());
        }
    }
}

// The sample calculated, then a duty the vapour can give only with its condensate cooled below the
// water's inlet of 20 °C, the condensate's outlet, the water and the area the unknowns: heat would
// flow from the cold stream to the warm one at the cold end. Each press says so and shows no
// iterations; the boxes of the unknowns keep their estimates.
TEST_P(PhysicalDesignWindow, DutyBeyondWhatTheVapourGivesAboveTheCoolantsInletHasNoDesign) {
    for (const char* duty : {"1348.33", "1292.15"}) {
        SCOPED_TRACE(duty);
        load();
        calculate();
        enter("txtPar_6", duty);
        mark({0, 5, 7});
        for (int n = 1; n <= 2; ++n) {
            boxes->clear();
            const Shown before = shown();
            boxes.answer(platform::answer::Ok);
            click("cmdVypoc");
            EXPECT_EQ(status(), QString::fromUtf8(noSolution));
            ASSERT_EQ(boxes.boxes().size(), 1u);
            const std::string& why = boxes.boxes()[0].text;
            EXPECT_EQ(why.rfind("Rovnice výměníku nemají fyzikálně možné řešení:\r\nPřevedené teplo " +
                                    typed(duty).toStdString() + " kW je větší než teplo ",
                                0),
                      0u)
                << why;
            EXPECT_NE(why.find("vstupní teplotu chladiva " + typed("20.000").toStdString() +
                               " °C; na studeném konci"),
                      std::string::npos)
                << why;
            EXPECT_EQ(text(shown()), text(before));
        }
        screenshot(QStringLiteral("duty-beyond-the-vapour-") + duty);
    }
}

// A condensate's outlet typed above its dew point, the vapour entering above that: in the tubes of
// the vertical sample as in the shell of the sample, the calculation lowers it to the dew point,
// solves, and warns that it did.
TEST_P(PhysicalDesignWindow, CondensateOutletTypedAboveItsDewPointIsLoweredWithAWarning) {
    struct Case {
        const char* task;
        const char* inlet;
        const char* outlet;
        std::initializer_list<int> unknowns; //!< the coolant's flow, the duty and the area
    };
    for (const Case& c : {Case{morvtest::verticalTask, "txtPar_2", "txtPar_4", {1, 6, 7}},
                          Case{morvtest::sampleTask, "txtPar_3", "txtPar_5", {0, 6, 7}}}) {
        SCOPED_TRACE(c.task);
        task = c.task;
        load();
        calculate(c.unknowns);
        enter(c.inlet, "70.6");
        enter(c.outlet, "67.6");
        boxes->clear();
        boxes.answer(platform::answer::Ok);
        click("cmdVypoc");
        ASSERT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  "Výst.teplota kondenzátu vyšší než ros.bod : " + typed("64.6").toStdString());
        EXPECT_EQ(boxes.boxes()[0].style, 48);
        // The outlet stands at the dew point its tool tip shows.
        EXPECT_EQ(box(c.outlet)->text(), box(c.outlet)->toolTip().mid(15));
        screenshot(QStringLiteral("condensate-outlet-lowered-") + QFileInfo(c.task).baseName());
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, PhysicalDesignWindow, ::testing::Values('.', ','),
                         [](const auto& info) { return std::string(info.param == ',' ? "Comma" : "Point"); });
