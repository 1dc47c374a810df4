// The test of a design solve's result and the search behind it: a result counts as a solution
// only when its three equations hold once the coefficients the model keeps have settled, the
// same inputs give the same design whatever was calculated before, and a step of the model
// across which the rate equation jumps over zero is named. The residuals are read here with a
// loop of this file's own, independent of the solve's test.

#include "BuiltDatabaseSupport.h"
#include "SolveSupport.h"
#include "TestSupport.h"

#include "MORV/model/AnalyzaCitlivosti.h"
#include "MORV/model/DesignSolve.h"
#include "MORV/model/Katalog.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/SolutionSearch.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/model/Vysledky.h"
#include "Platform/ItemFile.h"
#include "Platform/Progress.h"
#include "Platform/RunTimeError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using morv::program;
using morvtest::rateResidualAt;
using morvtest::sampleTask;
using morvtest::settledResidual;
using morvtest::verticalTask;
using platform::Variant;
using platform::VArray;

namespace {

morv::TARMST& he() {
    return program().Vymenik();
}

//! True when the rate equation holds somewhere between the tube lengths a and b, where its
//! residual goes from below minus the bound to above it: each change of sign on a grid is
//! bisected down to a length where it holds, or to a jump across zero.
bool rateHoldsBetween(double a, double b, double bound) {
    double below = a, gBelow = rateResidualAt(a);
    for (int i = 1; i <= 200; ++i) {
        const double L = a + (b - a) * i / 200.0;
        const double g = rateResidualAt(L);
        if (std::fabs(g) <= bound) return true;
        if ((g > 0.0) != (gBelow > 0.0)) {
            double lo = below, hi = L;
            while (hi - lo > 1e-7 * hi) {
                const double mid = 0.5 * (lo + hi);
                const double gm = rateResidualAt(mid);
                if (std::fabs(gm) <= bound) return true;
                ((gm > 0.0) == (gBelow > 0.0) ? lo : hi) = mid;
            }
        }
        below = L;
        gBelow = g;
    }
    return false;
}

//! A tube length shorter than the solution's at which the rate equation holds as well, on a
//! horizontal bundle whose shell condenses: a piece between whole baffle spacings whose rate
//! goes from below minus the bound to above it is searched. The model's vector holds the
//! solution; it holds it again afterwards.
bool shorterDesignBelow(double bound) {
    const morv::TARMST& m = he();
    if (m.Natok != 0 || m.PlastKap || m.IPOM(7) != 1) return false;
    const double solution = m.xx(8).toDouble();
    const double spacing = m.dPrep;
    bool found = false;
    double start = 0.05 * solution;
    for (int n = 3; !found && n * spacing < solution * (1.0 - 1e-3); ++n) {
        const double end = n * spacing * (1.0 - 1e-6);
        found = rateResidualAt(start) < -bound && rateResidualAt(end) > bound &&
                rateHoldsBetween(start, end, bound);
        start = n * spacing * (1.0 + 1e-6);
    }
    rateResidualAt(solution);
    return found;
}

const std::vector<morv::CatalogueRecord>& catalogue() {
    static const std::vector<morv::CatalogueRecord> rows = [] {
        std::vector<morv::CatalogueRecord> read;
        platform::ItemReader in(morv::findCatalogue(morv::programFolders()));
        while (!in.atEnd())
            read.push_back(morv::readCatalogueRecord(in));
        return read;
    }();
    return rows;
}

//! The sweeps take every n-th of their constructions in a build with the sanitizers.
#ifdef MORV_SANITIZED
constexpr int sanitizedThinning = 8;
#else
constexpr int sanitizedThinning = 1;
#endif

//! The calculation method of a sweep: one of the methods 1 to 3, or fixed coefficients.
struct Method {
    int16_t number;
    double alfaiK = 0.0, alfaoK = 0.0;
};

//! A sweep of design solves over constructions and flows of a sample task: the file's
//! construction and every rowStep-th catalogue row, the flows of both streams scaled, and
//! either the file's unknowns or every choice of three unknowns the calculation accepts.
struct Sweep {
    std::string name;
    const char* task;
    Method method;
    float inerts;
    int rowStep;
    std::vector<double> scales;
    bool everyChoice;
    //! The solutions the design solve found on these inputs before its results were tested:
    //! those whose residuals, read as here, held. The search must find no fewer.
    int solutionsBefore;
};

void PrintTo(const Sweep& s, std::ostream* os) {
    *os << s.name;
}

//! What a sweep found.
struct Tally {
    int solves = 0;
    int solutions = 0;     //!< first solves that claimed a solution
    int again = 0;         //!< solves again from a solution that claimed one
    int disagreements = 0; //!< solves again whose area differs from the first's
    int notAgain = 0;      //!< solutions not solved again
    std::vector<std::string> falseClaims;
    std::vector<std::string> shorterMissed; //!< solutions with a shorter design below them
};

using morvtest::MainQuantities;

class SolutionSweep : public morvtest::BuiltDatabase, public ::testing::WithParamInterface<Sweep> {
protected:
    //! The task loaded, with the construction of row (none: the file's), the flows scaled and
    //! the sweep's method and inerts.
    void prepare(const std::optional<morv::CatalogueRecord>& row, double scale) {
        const Sweep& s = GetParam();
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(s.task)), 0);
        program().Kondenzator().MetodaP = s.method.number;
        program().Kondenzator().Xinert = s.inerts;
        he().AlfaiK = s.method.alfaiK;
        he().AlfaoK = s.method.alfaoK;
        if (row) morvtest::takeConstruction(he(), *row);
        he().Tr().m(scale * he().Tr().m());
        he().Pl().m(scale * he().Pl().m());
    }

    //! Solves the task as it stands and then again from its own result, as pressing the
    //! calculation twice does; a result that claims a solution is read here. The second
    //! calculation is left out after a result whose vapour enters the shell below its dew
    //! point, which the calculation refuses, or leaves it above, which the calculation lowers
    //! to the dew point before it solves: its inputs are not the result.
    void solveTwice(Tally& t, const std::string& where) {
        const double bound = GetParam().inerts > 0.05f ? 5e-4 : 1e-4;
        double firstArea = 0.0;
        for (int pass = 0; pass < 2; ++pass) {
            morv::DesignSolveResult r;
            try {
                r = morv::designSolve(program());
            } catch (const platform::RunTimeError&) {
                return;
            }
            if (!r.converged()) return;
            ++(pass == 0 ? t.solutions : t.again);
            const double residual = settledResidual();
            if (residual > bound) {
                std::ostringstream line;
                line << where << (pass == 0 ? "" : ", again") << ": residual " << residual << " of the duty";
                t.falseClaims.push_back(line.str());
            }
            // The search's own figure is the residual read here, to its settling.
            EXPECT_NEAR(r.residual, residual, 2e-5) << where;
            const morv::TARMST& m = he();
            const double dew = m.TrbP.toDouble();
            if (pass == 0) {
                if (shorterDesignBelow(bound)) t.shorterMissed.push_back(where);
                firstArea = m.Plocha;
                if (!m.PlastKap && (m.Tplasti < dew || m.Tplasto > dew)) {
                    ++t.notAgain;
                    return;
                }
            } else if (std::fabs(m.Plocha / firstArea - 1.0) > 1e-3) {
                ++t.disagreements;
            }
        }
    }
};

// Every result that claims a solution satisfies its equations, started from the estimates
// and again from its own result, and the search finds no fewer solutions than the design
// solve claimed rightly before its results were tested.
TEST_P(SolutionSweep, EveryClaimedSolutionSatisfiesItsEquations) {
    boxes->allowUnscripted(true);
    const Sweep& s = GetParam();
    std::vector<std::optional<morv::CatalogueRecord>> constructions{std::nullopt};
    for (size_t i = 0; i < catalogue().size(); i += size_t(s.rowStep * sanitizedThinning))
        constructions.push_back(catalogue()[i]);
    const std::vector<morvtest::UnknownFlags> choices = morvtest::everyChoiceOfUnknowns();

    Tally t;
    for (size_t c = 0; c < constructions.size(); ++c) {
        for (double scale : s.scales) {
            std::ostringstream where;
            where << s.task << ", " << (c == 0 ? "the file's construction" : "row " + constructions[c]->Kod)
                  << ", flows x" << scale;
            prepare(constructions[c], scale);
            if (HasFatalFailure()) return;
            ++t.solves;
            solveTwice(t, where.str());
            if (!s.everyChoice) continue;
            // Every other choice of unknowns, from the quantities the file's choice left.
            const MainQuantities solved = MainQuantities::now();
            for (const morvtest::UnknownFlags& choice : choices) {
                solved.restore();
                morvtest::chooseUnknowns(he(), choice);
                ++t.solves;
                solveTwice(t, where.str() + ", unknowns " + std::to_string(choice[0]) +
                                  std::to_string(choice[1]) + std::to_string(choice[2]));
            }
        }
    }
    for (size_t i = 0; i < t.falseClaims.size() && i < 10; ++i)
        ADD_FAILURE() << t.falseClaims[i];
    EXPECT_TRUE(t.falseClaims.empty()) << t.falseClaims.size() << " of " << t.solves << " solves";
    if (sanitizedThinning == 1) {
        EXPECT_GE(t.solutions, s.solutionsBefore);
    }
    // With the area unknown the shortest tube length is given.
    for (size_t i = 0; i < t.shorterMissed.size() && i < 10; ++i)
        ADD_FAILURE() << "a shorter design below the solution of " << t.shorterMissed[i];
    // A solution solved again is found again, and it is the same design.
    EXPECT_EQ(t.again, t.solutions - t.notAgain);
    EXPECT_EQ(t.disagreements, 0);
}

const std::vector<double> flowScales31 = [] {
    std::vector<double> v;
    for (int i = 0; i <= 30; ++i)
        v.push_back(0.5 + 0.05 * i);
    return v;
}();
const std::vector<double> flowScales11 = {0.5, 0.65, 0.8, 0.95, 1.1, 1.25, 1.4, 1.55, 1.7, 1.85, 2.0};
const std::vector<double> flowScales7 = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};

//! The solutions the design solve found rightly before its results were tested, by sweep of
//! the methods and inerts.
const std::map<std::string, int>& solutionsBefore() {
    static const std::map<std::string, int> counts = {
        {"HorizontalMethod1NoInerts", 182},
        {"VerticalMethod1NoInerts", 187},
        {"HorizontalMethod1Inerts0005", 176},
        {"VerticalMethod1Inerts0005", 187},
        {"HorizontalMethod1Inerts002", 170},
        {"VerticalMethod1Inerts002", 187},
        {"HorizontalMethod1Inerts005", 177},
        {"VerticalMethod1Inerts005", 187},
        {"HorizontalMethod1Inerts006", 3},
        {"VerticalMethod1Inerts006", 58},
        {"HorizontalMethod1Inerts01", 2},
        {"VerticalMethod1Inerts01", 58},
        {"HorizontalMethod2NoInerts", 175},
        {"VerticalMethod2NoInerts", 145},
        {"HorizontalMethod2Inerts0005", 171},
        {"VerticalMethod2Inerts0005", 145},
        {"HorizontalMethod2Inerts002", 104},
        {"VerticalMethod2Inerts002", 56},
        {"HorizontalMethod2Inerts005", 97},
        {"VerticalMethod2Inerts005", 56},
        {"HorizontalMethod2Inerts006", 62},
        {"VerticalMethod2Inerts006", 59},
        {"HorizontalMethod2Inerts01", 57},
        {"VerticalMethod2Inerts01", 59},
        {"HorizontalMethod3NoInerts", 169},
        {"VerticalMethod3NoInerts", 90},
        {"HorizontalMethod3Inerts0005", 166},
        {"VerticalMethod3Inerts0005", 90},
        {"HorizontalMethod3Inerts002", 101},
        {"VerticalMethod3Inerts002", 44},
        {"HorizontalMethod3Inerts005", 91},
        {"VerticalMethod3Inerts005", 44},
        {"HorizontalMethod3Inerts006", 62},
        {"VerticalMethod3Inerts006", 61},
        {"HorizontalMethod3Inerts01", 53},
        {"VerticalMethod3Inerts01", 61},
        {"HorizontalFixed1000And2000NoInerts", 187},
        {"VerticalFixed1000And2000NoInerts", 187},
        {"HorizontalFixed1000And2000Inerts0005", 187},
        {"VerticalFixed1000And2000Inerts0005", 187},
        {"HorizontalFixed1000And2000Inerts002", 125},
        {"VerticalFixed1000And2000Inerts002", 124},
        {"HorizontalFixed1000And2000Inerts005", 125},
        {"VerticalFixed1000And2000Inerts005", 124},
        {"HorizontalFixed1000And2000Inerts006", 80},
        {"VerticalFixed1000And2000Inerts006", 66},
        {"HorizontalFixed1000And2000Inerts01", 80},
        {"VerticalFixed1000And2000Inerts01", 66},
        {"HorizontalFixed300And300NoInerts", 187},
        {"VerticalFixed300And300NoInerts", 187},
        {"HorizontalFixed300And300Inerts0005", 187},
        {"VerticalFixed300And300Inerts0005", 187},
        {"HorizontalFixed300And300Inerts002", 86},
        {"VerticalFixed300And300Inerts002", 110},
        {"HorizontalFixed300And300Inerts005", 86},
        {"VerticalFixed300And300Inerts005", 110},
        {"HorizontalFixed300And300Inerts006", 50},
        {"VerticalFixed300And300Inerts006", 75},
        {"HorizontalFixed300And300Inerts01", 50},
        {"VerticalFixed300And300Inerts01", 75},
    };
    return counts;
}

std::vector<Sweep> sweeps() {
    std::vector<Sweep> v = {
        {"HorizontalEveryRowFileUnknowns", sampleTask, {1}, 0.0f, 1, flowScales31, false, 1925},
        {"VerticalEveryRowFileUnknowns", verticalTask, {1}, 0.0f, 1, flowScales31, false, 2015},
        {"HorizontalEveryChoice", sampleTask, {1}, 0.0f, 1, flowScales7, true, 21695},
        {"VerticalEveryChoice", verticalTask, {1}, 0.0f, 1, flowScales7, true, 22045},
    };
    const std::array<Method, 5> methods = {Method{1}, Method{2}, Method{3}, Method{4, 1000.0, 2000.0},
                                           Method{4, 300.0, 300.0}};
    const std::array<const char*, 5> methodNames = {"Method1", "Method2", "Method3", "Fixed1000And2000",
                                                    "Fixed300And300"};
    const std::array<float, 6> inerts = {0.0f, 0.005f, 0.02f, 0.05f, 0.06f, 0.1f};
    const std::array<const char*, 6> inertNames = {"NoInerts",  "Inerts0005", "Inerts002",
                                                   "Inerts005", "Inerts006",  "Inerts01"};
    for (size_t m = 0; m < methods.size(); ++m)
        for (size_t x = 0; x < inerts.size(); ++x)
            for (const char* task : {sampleTask, verticalTask}) {
                const std::string name = std::string(task == sampleTask ? "Horizontal" : "Vertical") +
                                         methodNames[m] + inertNames[x];
                v.push_back(
                    {name, task, methods[m], inerts[x], 4, flowScales11, false, solutionsBefore().at(name)});
            }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Constructions, SolutionSweep, ::testing::ValuesIn(sweeps()),
                         [](const ::testing::TestParamInfo<Sweep>& info) { return info.param.name; });

} // namespace

namespace {

class SampleTask : public morvtest::BuiltDatabase {
protected:
    void SetUp() override {
        BuiltDatabase::SetUp();
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(sampleTask)), 0);
    }
    //! The sample task with the flows of both streams scaled.
    static void scaleFlows(double scale) {
        he().Tr().m(scale * he().Tr().m());
        he().Pl().m(scale * he().Pl().m());
    }
    //! The tube sheet the sketch lays out in the sample's shell (0.6 m, tubes of 0.025 m,
    //! pitches 0.032 and 0.0277 m), as its write-back puts it into the construction.
    static void sketchedTubeSheet() {
        he().Ntrub = 273.0;
        he().NstredT = 17.0;
        he().NstredL = 19.0;
    }
};

// The sample with the tube sheet of its shell: the baffle count of the condensate loading
// steps at 1.80 m (5 baffle spacings of 0.36 m) close to the solution. Calculated three
// times, each from the result before, as pressing the calculation again does, every
// calculation satisfies its equations and gives the same design; a task loaded anew and
// calculated once gives it too.
TEST_F(SampleTask, CalculatingAgainNearABaffleStepGivesTheSameSolution) {
    sketchedTubeSheet();
    std::vector<double> areas;
    for (int calculation = 0; calculation < 3; ++calculation) {
        const morv::DesignSolveResult r = morv::designSolve(program());
        ASSERT_TRUE(r.converged()) << "calculation " << calculation;
        EXPECT_LE(settledResidual(), 1e-4) << "calculation " << calculation;
        areas.push_back(he().Plocha);
    }
    EXPECT_NEAR(areas[1], areas[0], 1e-4 * areas[0]);
    EXPECT_NEAR(areas[2], areas[0], 1e-4 * areas[0]);
    // The solution is the shorter of two: below the step; past it the rate falls short of the
    // duty and reaches it again before 1.9 m.
    EXPECT_LT(he().xx(8).toDouble(), 1.80);
    EXPECT_LT(rateResidualAt(1.80 * (1 + 1e-6)), -1e-4);
    EXPECT_GT(rateResidualAt(1.9), 1e-4);

    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(sampleTask)), 0);
    sketchedTubeSheet();
    ASSERT_TRUE(morv::designSolve(program()).converged());
    EXPECT_NEAR(he().Plocha, areas[0], 1e-4 * areas[0]);
}

// With 1.1 times the flows the sample has two exact designs a baffle apart: the rate equation
// holds below the step at 2.52 m (7 baffle spacings), jumps below zero there and holds again
// further up. Whatever the area estimate, the calculation gives the shorter one.
TEST_F(SampleTask, TwoExactDesignsGiveTheShortestWhateverTheEstimate) {
    scaleFlows(1.1);
    const double step = 7 * 0.36;
    std::vector<double> lengths;
    for (double estimate : {20.0, 40.278, 44.5, 46.0, 60.0, 90.0}) {
        he().Plocha = estimate;
        he().Tr().m(1.1 * 26.57);
        ASSERT_TRUE(morv::designSolve(program()).converged()) << "estimate " << estimate;
        EXPECT_LE(settledResidual(), 1e-4);
        lengths.push_back(he().xx(8).toDouble());
    }
    for (double L : lengths)
        EXPECT_NEAR(L, lengths[0], 1e-4 * lengths[0]);
    // The solution lies below the step; just above it the rate falls short of the duty and
    // reaches it again further up: the longer design.
    EXPECT_LT(lengths[0], step);
    EXPECT_GT(rateResidualAt(step * (1 - 1e-6)), 0.0);
    EXPECT_LT(rateResidualAt(step * (1 + 1e-6)), -1e-4);
    EXPECT_GT(rateResidualAt(step * 1.05), 1e-4);
}

//! The sample task with the construction of catalogue row 800625 and half its cooling water:
//! near a vapour flow of 0.5 kg/s the rate equation jumps across zero where the condensate film
//! changes its regime.
class RowWithAFilmStep : public morvtest::BuiltDatabase {
protected:
    void SetUp() override {
        BuiltDatabase::SetUp();
        boxes->allowUnscripted(true);
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(sampleTask)), 0);
        const auto row = std::find_if(catalogue().begin(), catalogue().end(),
                                      [](const morv::CatalogueRecord& r) { return r.Kod == "800625"; });
        ASSERT_NE(row, catalogue().end());
        morvtest::takeConstruction(he(), *row);
        he().Tr().m(0.5 * he().Tr().m());
    }
};

// Catalogue row 800625 with half the flows: the rate equation jumps across zero where the
// condensate film changes its regime, so no tube length satisfies it. The solve says so and
// names the lengths, areas and residuals on both sides of the step.
TEST_F(RowWithAFilmStep, StepAcrossZeroIsNamedWithBothSides) {
    he().Pl().m(0.5);

    const morv::DesignSolveResult r = morv::designSolve(program());
    EXPECT_FALSE(r.converged());
    EXPECT_FALSE(r.satisfied);
    ASSERT_TRUE(r.step);
    const morv::RateStep& s = *r.step;
    EXPECT_LT(s.lengthBelow, s.lengthAbove);
    EXPECT_LT(s.lengthAbove - s.lengthBelow, 1e-6 * s.lengthAbove);
    EXPECT_LT(s.residualBelow, -1e-4);
    EXPECT_GT(s.residualAbove, 1e-4);
    const double perMetre = static_cast<double>(he().Ntrub) * 3.1415 * he().Dtrubo;
    EXPECT_NEAR(s.areaBelow, perMetre * s.lengthBelow, 1e-9 * s.areaBelow);
    EXPECT_NEAR(s.areaAbove, perMetre * s.lengthAbove, 1e-9 * s.areaAbove);
    EXPECT_EQ(s.cause, morv::RateStepCause::FilmRegime);
    // Read independently at the balances' solution, the last point tried: below zero on the
    // one side, above on the other.
    for (int16_t i = 1; i <= 8; ++i)
        he().xx(i, program().VektorX(i));
    EXPECT_NEAR(rateResidualAt(s.lengthBelow), s.residualBelow, 1e-4);
    EXPECT_NEAR(rateResidualAt(s.lengthAbove), s.residualAbove, 1e-4);
}

// The steps of the rate equation below a length: on the sample's horizontal bundle where the
// baffle count changes, at whole baffle spacings from three on; none on a vertical bundle or
// with fixed coefficients.
TEST_F(SampleTask, RateStepsAreTheBaffleCountsChangesBelowTheLength) {
    ASSERT_TRUE(morv::designSolve(program()).converged());
    morv::TARMMORV& k = program().Kondenzator();
    std::vector<double> baffleSteps;
    for (double s : k.rateStepsBelow(2.2))
        if (std::fabs(s / 0.36 - std::round(s / 0.36)) < 1e-6) baffleSteps.push_back(s);
    EXPECT_EQ(baffleSteps, (std::vector<double>{6 * 0.36f, 5 * 0.36f, 4 * 0.36f, 3 * 0.36f}));
    EXPECT_TRUE(k.rateStepsBelow(1.0).empty() || k.rateStepsBelow(1.0).front() < 1.0);
    he().Natok = 1.0;
    EXPECT_TRUE(k.rateStepsBelow(2.2).empty());
    he().Natok = 0.0;
    k.MetodaP = 4;
    EXPECT_TRUE(k.rateStepsBelow(2.2).empty());
}

// A count of baffles held (dPrep = -n) stays the count at every tube length the solve evaluates:
// each evaluation spaces the n baffles L / (n + 1) apart in the shell's velocity, counts n in the
// condensate loading, and the rate equation has no step of the baffle count; the solved design's
// pressure drop counts n.
TEST_F(SampleTask, HeldBaffleCountIsSpacedOverEveryTubeLengthEvaluated) {
    constexpr double n = 5.0;
    he().dPrep = -n;
    ASSERT_TRUE(morv::designSolve(program()).converged());
    EXPECT_EQ(he().Nprep.toDouble(), n);
    morv::TARMST& m = he();
    morv::TARMMORV& k = program().Kondenzator();
    VArray x(0, 9), F(0, 3), z(0, 10);
    for (int16_t i = 1; i <= 8; ++i)
        x(i) = m.xx(i);
    Variant calls(int16_t{3});
    const double flow = x(2).toDouble();
    for (double L : {1.5, 3.0}) {
        x(8) = Variant(L);
        k.FUN(x, F, calls, z);
        // m / (w s rho) through the free width w of the centre row, s = L / (n + 1).
        const double width = static_cast<float>(m.Dplast - m.NstredT * static_cast<double>(m.Dtrubo));
        const double spacing = static_cast<float>(L / (n + 1.0));
        const double velocity = flow / width / spacing / m.HustPl.toDouble();
        EXPECT_NEAR(m.vplaststr.toDouble(), velocity, 1e-6 * velocity) << L;
        // The film Reynolds number of the loading xx(2) n / (L Ntrub) [kg/s/m].
        const double reynolds = flow * n / L / m.Ntrub / k.Viskko;
        EXPECT_NEAR(k.Reko, reynolds, 1e-5 * reynolds) << L;
        m.TlakZtrPlast();
        EXPECT_EQ(m.Nprep.toDouble(), n) << L;
        for (double step : k.rateStepsBelow(L))
            EXPECT_NE(k.rateStepCause(step * (1.0 - 1e-6), step * (1.0 + 1e-6)), morv::RateStepCause::Baffles)
                << L << " " << step;
        EXPECT_NE(k.rateStepCause(0.5 * L, L), morv::RateStepCause::Baffles) << L;
    }
}

// The estimate of the rate equation at another tube length is what an evaluation there makes
// from the wall temperatures of the last one: the overall coefficient with the shell's
// coefficient scaled by its dependence on the condensate loading.
TEST_F(SampleTask, RateEstimateIsTheEvaluationWithTheWallTemperaturesHeld) {
    ASSERT_TRUE(morv::designSolve(program()).converged());
    morv::TARMST& m = he();
    morv::TARMMORV& k = program().Kondenzator();
    const Variant alfai = m.Alfai, alfao = m.Alfao;
    const float Kprostup = m.Kprostup;
    VArray x(0, 9), F(0, 3), z(0, 10);
    for (int16_t i = 1; i <= 8; ++i)
        x(i) = m.xx(i);
    Variant n(int16_t{3});
    const double duty = 1e4 * x(7).toDouble();
    const Variant solution = x(8);
    for (double L : {0.9, 1.2, 1.5, 1.79, 1.81, 2.1, 2.17}) {
        const double estimate = k.rateResidualAt(L);
        m.Alfai = alfai, m.Alfao = alfao, m.Kprostup = Kprostup;
        x(8) = Variant(L);
        k.FUN(x, F, n, z);
        EXPECT_NEAR(estimate, F(3).toDouble(), 1e-5 * duty) << L;
        // Back at the solution, whose evaluation the next estimate starts from.
        m.Alfai = alfai, m.Alfao = alfao, m.Kprostup = Kprostup;
        x(8) = solution;
        k.FUN(x, F, n, z);
        m.Alfai = alfai, m.Alfao = alfao, m.Kprostup = Kprostup;
    }
}

} // namespace

namespace {

// What the program says of a solve without a solution: the step with both its sides, a balance
// that shows that no physical design exists, where the search stopped, or the residual against
// the bound (never a residual within it); the analysis's line before such a point's row.
TEST(SolutionSearchStep, NoSolutionIsSaidWithTheStepOrTheResidual) {
    morv::DesignSolveResult r;
    r.status = morv::DesignSolveStatus::Solved;
    r.ID = Variant(int16_t{0});
    r.residual = 3.2e-4;
    r.bound = 1e-4;
    EXPECT_EQ(morv::noSolutionText(r),
              "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je největší reziduum 0.032 % "
              "tepla\r\n(řešení je splňuje do 0.010 %).\r\n");
    EXPECT_EQ(morv::analysisPointLine(r),
              "Následující řádek výpočtu nesplňuje rovnice, reziduum 0.032 % tepla:\r\n");
    // Just above the bound: as many digits as tell the residual from it.
    r.residual = 1.00004e-4;
    EXPECT_EQ(morv::noSolutionText(r),
              "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je největší reziduum 0.0100004 % "
              "tepla\r\n(řešení je splňuje do 0.0100000 %).\r\n");
    r.residual = 1.0004e-4;
    EXPECT_EQ(morv::noSolutionText(r),
              "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je největší reziduum 0.010004 % "
              "tepla\r\n(řešení je splňuje do 0.010000 %).\r\n");
    // A reading within the bound that is no solution says why: read settled, no point held.
    r.residual = 0.2e-4;
    EXPECT_EQ(morv::noSolutionText(r),
              "Výpočet nenašel řešení rovnic výměníku: žádný zkoušený bod je nesplňuje při ustálených\r\n"
              "koeficientech přestupu tepla; v posledním bodě je největší reziduum 0.002 % tepla (řešení je "
              "splňuje do 0.010 %).\r\n");
    // A share of a duty of 0 is no number: said in words, never an overflow.
    for (const double share :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        r.residual = share;
        EXPECT_EQ(morv::noSolutionText(r),
                  "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je největší "
                  "reziduum nelze vyjádřit v % tepla (převedené teplo je nulové).\r\n");
        EXPECT_EQ(morv::analysisPointLine(r),
                  "Následující řádek výpočtu nesplňuje rovnice, největší reziduum nelze vyjádřit v % tepla "
                  "(převedené teplo je nulové):\r\n");
    }
    // The estimates' coolant short: the flow they would need follows the reason.
    r.residual = 3.2e-4;
    r.estimatedCoolantFlow = 26.6288;
    EXPECT_EQ(morv::noSolutionText(r),
              "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je největší reziduum 0.032 % "
              "tepla\r\n(řešení je splňuje do 0.010 %).\r\nChladivo v odhadech nestačí na zkondenzování par: "
              "pro dané odhady je ho potřeba min. 26.6288 kg/s.\r\n");
    r.estimatedCoolantFlow.reset();
    r.residual = 3.2e-4;
    r.unsettled = true;
    EXPECT_EQ(morv::noSolutionText(r),
              "Výpočet nenašel řešení: rezidua rovnic se při opakovaném čtení neustálila\r\n"
              "(koeficienty přestupu tepla kolísají); v posledním bodě je největší reziduum 0.032 % "
              "tepla.\r\n");
    r.unsettled = false;
    // Where the search stopped, without claiming that no design exists.
    r.breach = "Vstupní teplota par v plášti 37.169 °C je pod rosným bodem 64.600 °C.";
    EXPECT_EQ(
        morv::noSolutionText(r),
        "Výpočet nenašel fyzikálně možné řešení rovnic výměníku; v posledním zkoušeném bodě, kde rovnice "
        "platí:\r\nVstupní teplota par v plášti 37.169 °C je pod rosným bodem 64.600 °C.\r\n");
    EXPECT_EQ(morv::analysisPointLine(r),
              "Následující řádek výpočtu: fyzikálně možné řešení nenalezeno, v posledním zkoušeném bodě: "
              "Vstupní teplota par v plášti 37.169 °C je pod rosným bodem 64.600 °C.\r\n");
    // A balance that shows that none exists.
    morv::ImpossibleBalance coldEnd;
    coldEnd.shortfall = morv::HeldShortfall::ColdEnd;
    coldEnd.duty = 1348330.0;
    coldEnd.limit = 1171000.0;
    coldEnd.bound = 20.0;
    r.impossible = coldEnd;
    EXPECT_EQ(morv::noSolutionText(r),
              "Rovnice výměníku nemají fyzikálně možné řešení:\r\nPřevedené teplo 1348.33 kW je větší než "
              "teplo 1171.00 kW, které páry odevzdají i s kondenzátem ochlazeným na vstupní teplotu chladiva "
              "20.000 °C; na studeném konci by teplo přecházelo ze studeného proudu do teplého.\r\n");
    EXPECT_EQ(
        morv::analysisPointLine(r),
        "Následující řádek výpočtu nemá fyzikálně možné řešení: Převedené teplo 1348.33 kW je větší než "
        "teplo 1171.00 kW, které páry odevzdají i s kondenzátem ochlazeným na vstupní teplotu chladiva "
        "20.000 °C; na studeném konci by teplo přecházelo ze studeného proudu do teplého.\r\n");
    r.impossible.reset();
    r.breach.clear();
    // No point could be evaluated: the error is the reason.
    r.evaluationError = "KWELAR - ETAL; T(K)= 0.6: Chyba při výpočtu vlastnosti!";
    EXPECT_EQ(morv::noSolutionText(r),
              "Výpočet nenašel řešení: model nelze vyhodnotit v žádném zkoušeném bodě\r\n(KWELAR - ETAL; "
              "T(K)= 0.6: Chyba při výpočtu vlastnosti!).\r\n");
    EXPECT_EQ(morv::analysisPointLine(r),
              "Následující řádek výpočtu: model nelze vyhodnotit v žádném zkoušeném bodě (KWELAR - ETAL; "
              "T(K)= 0.6: Chyba při výpočtu vlastnosti!):\r\n");
    r.evaluationError.clear();
    r.breach.clear();
    // One length, the residual just below and just above it, and what changes there.
    const std::pair<morv::RateStepCause, const char*> causes[] = {
        {morv::RateStepCause::Baffles, "mění se počet přepážek v zatížení kondenzátem"},
        {morv::RateStepCause::FilmRegime, "mění se režim stékání kondenzátu"},
        {morv::RateStepCause::TubeRegime, "mění se korelace přestupu tepla v trubkách v přechodové oblasti"},
        {morv::RateStepCause::Unknown, "skoková změna modelu"}};
    for (const auto& [cause, text] : causes) {
        r.step = morv::RateStep{1.1446949, 38.4271, -1.0e-3, 1.1446951, 38.4272, 1.6e-2, cause};
        EXPECT_EQ(morv::noSolutionText(r),
                  "Rovnice výměníku nemají řešení: rovnice prostupu tepla přeskakuje nulu\r\n"
                  "při délce trubek 1.14470 m, ploše 38.427 m2 (" +
                      std::string(text) +
                      ").\r\n"
                      "Těsně pod touto délkou je reziduum -0.100 % tepla, těsně nad ní 1.600 % tepla.\r\n");
    }
    EXPECT_EQ(morv::analysisPointLine(r),
              "Následující řádek výpočtu nemá řešení, rovnice prostupu tepla přeskakuje "
              "nulu při délce trubek 1.14470 m:\r\n");
    r.step.reset();
    r.ID = Variant(int16_t{1});
    EXPECT_EQ(morv::analysisPointLine(r), "Následující řádek výpočtu nekonveroval! ID= 1:\r\n");
    r.ID = Variant(int16_t{0});
    r.satisfied = true;
    EXPECT_EQ(morv::noSolutionText(r), "");
    EXPECT_EQ(morv::analysisPointLine(r), "");
}

} // namespace

namespace {

// An analysis over shell flows of catalogue row 800625 at half the sample's flows: the point
// at 0.5 kg/s has no solution (the rate equation jumps across zero); its row is marked so and
// the next point starts from the estimates again.
TEST_F(RowWithAFilmStep, AnalysisMarksThePointWithoutASolution) {
    he().Pl().m(0.46);
    ASSERT_TRUE(morv::designSolve(program()).converged());
    program().AnalProm = 1;
    program().AnalNazev = morv::analysisListCaption(1);
    program().AnalPoc = Variant(0.48f);
    program().AnalKon = Variant(0.52f);
    program().AnalKrok = Variant(0.01f);
    platform::RecordingProgress bar;
    const morv::AnalysisOutcome out = morv::analyzaCitlivosti(program(), bar);
    EXPECT_FALSE(out.error);
    // The rows of 0.48 and 0.49 kg/s are solutions; the one of 0.50 kg/s follows its line.
    const std::string marker =
        "Následující řádek výpočtu nemá řešení, rovnice prostupu tepla přeskakuje nulu při "
        "délce trubek ";
    const size_t at = out.table.find(marker);
    ASSERT_NE(at, std::string::npos) << out.table;
    EXPECT_EQ(out.table.find("0.49000"), out.table.rfind("\r\n", at - 3) + 2) << out.table;
    EXPECT_EQ(out.table.compare(out.table.find("\r\n", at) + 2, 7, "0.50000"), 0) << out.table;
    // The film's step moves with the flow: 0.51 and 0.52 kg/s jump across zero too. The charts
    // plot the two solutions only.
    EXPECT_EQ(program().AnalPocBodu, 2) << out.table;
}

} // namespace
