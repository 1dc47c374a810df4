// The state of the design task: the status line it gives and the analysis's refusal for every
// way a calculation can end, and for what the window holds against what the calculation read.

#include "BuiltDatabaseSupport.h"

#include "MORV/model/DesignSolve.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/model/TaskState.h"

#include <cmath>
#include <functional>
#include <string>

using morv::program;
using morv::TaskInputs;
using morv::TaskOutcome;
using morv::TaskState;

namespace {

const std::string noCalculation = "Nejprve musí být proveden základní výpočet!";

//! A solve's result as the design solve returns it.
morv::DesignSolveResult solve(morv::DesignSolveStatus status, int16_t ID, int16_t iterations,
                              int32_t limit = 0) {
    morv::DesignSolveResult r;
    r.iterationLimit = limit;
    r.status = status;
    r.ID = platform::Variant(ID);
    r.iterations = platform::Variant(iterations);
    r.satisfied = status == morv::DesignSolveStatus::Solved && ID == 0;
    return r;
}

//! A solve whose Newton method converged to a point where the equations do not hold, or with
//! the rate equation jumping across zero at a step of the model.
morv::DesignSolveResult noSolution(int16_t ID, bool step) {
    morv::DesignSolveResult r = solve(morv::DesignSolveStatus::Solved, ID, 7);
    r.satisfied = false;
    if (step) r.step = morv::RateStep{1.0, 20.0, -1e-3, 1.0000001, 20.000002, 1e-2};
    return r;
}

//! Inputs of a window: the tube inlet temperature and the mark of the tube flow.
TaskInputs shown(const char* inlet, const char* mark = "1") {
    TaskInputs in;
    in.add("Vstupní teplota (°C) - Trubkový prostor", inlet);
    in.add("Průtok (kg/s) - Trubkový prostor - Dopočítat", mark);
    return in;
}

struct EndCase {
    const char* name;
    std::function<void(TaskState&)> end;
    TaskOutcome outcome;
    const char* status;
    std::string refusal; //!< "" when the analysis may start
};

std::ostream& operator<<(std::ostream& os, const EndCase& c) {
    return os << c.name;
}

class Ends : public ::testing::TestWithParam<EndCase> {};

} // namespace

// Each way the task gets where it is gives its status line and its refusal of the analysis,
// with the window holding what the calculation read.
TEST_P(Ends, GiveTheirStatusAndRefusal) {
    const EndCase& c = GetParam();
    TaskState task;
    c.end(task);
    EXPECT_EQ(task.outcome(), c.outcome);
    const auto now = [] { return shown("20.000"); };
    EXPECT_EQ(task.status(now), c.status);
    EXPECT_EQ(task.analysisRefusal(now), c.refusal);
    EXPECT_EQ(task.calculated(now), c.refusal.empty());
}

INSTANTIATE_TEST_SUITE_P(
    TaskState, Ends,
    ::testing::Values(
        // Every refusal says why on its second line.
        EndCase{"NewProgram", [](TaskState&) {}, TaskOutcome::None, "",
                noCalculation + "\r\nDosud nebyla spočtena žádná úloha."},
        EndCase{"Loaded", [](TaskState& t) { t.forget(); }, TaskOutcome::Uncalculated, "Nespočteno",
                noCalculation + "\r\nÚloha v okně dosud nebyla spočtena (načtena, zadána nebo změněna)."},
        EndCase{"Running", [](TaskState& t) { t.start(); }, TaskOutcome::Calculating, "Počítám...",
                noCalculation + "\r\nVýpočet dosud probíhá."},
        EndCase{"StoppedBeforeTheSolve",
                [](TaskState& t) {
                    t.finish(solve(morv::DesignSolveStatus::Solved, 0, 5), shown("20.000"));
                    t.start();
                    t.stop();
                },
                TaskOutcome::Stopped, "Nespočteno!",
                noCalculation + "\r\nPoslední výpočet byl zastaven před řešením."},
        EndCase{"EndedByAnError",
                [](TaskState& t) {
                    t.start();
                    t.fail();
                },
                TaskOutcome::Failed, "Nespočteno!", noCalculation + "\r\nPoslední výpočet skončil chybou."},
        EndCase{"Converged",
                [](TaskState& t) { t.finish(solve(morv::DesignSolveStatus::Solved, 0, 5), shown("20.000")); },
                TaskOutcome::Converged, " 5  iterací", ""},
        EndCase{
            "IterationLimit",
            [](TaskState& t) { t.finish(solve(morv::DesignSolveStatus::Solved, 1, 100), shown("20.000")); },
            TaskOutcome::IterationLimit, " 100  it. DIVERGENCE!",
            noCalculation + "\r\nPoslední výpočet nedospěl k řešení (100  it. DIVERGENCE!)."},
        // A count is never above the limit of the solve: a solve stopped at its limit of 100 (its
        // count one past it) did 100, and a design of several solves did more than 100.
        EndCase{"IterationLimitCountedAsTheLimit",
                [](TaskState& t) {
                    t.finish(solve(morv::DesignSolveStatus::Solved, 1, 101, 100), shown("20.000"));
                },
                TaskOutcome::IterationLimit, " 100  it. DIVERGENCE!",
                noCalculation + "\r\nPoslední výpočet nedospěl k řešení (100  it. DIVERGENCE!)."},
        EndCase{"ConvergedAfterSeveralSolvesPastTheLimit",
                [](TaskState& t) {
                    t.finish(solve(morv::DesignSolveStatus::Solved, 0, 101, 100), shown("20.000"));
                },
                TaskOutcome::Converged, " víc než 100  iterací", ""},
        EndCase{"SingularStep",
                [](TaskState& t) { t.finish(solve(morv::DesignSolveStatus::Solved, 2, 3), shown("20.000")); },
                TaskOutcome::Singular, " 3  it. SINGULARITA!",
                noCalculation + "\r\nPoslední výpočet nedospěl k řešení (3  it. SINGULARITA!)."},
        // Converged is what the result says it is: a status 0 of a solve that did not run, or of a
        // point where the equations do not hold, is no solution, and its status line shows no
        // iterations; nor does a step of the rate equation across zero after the iteration limit.
        EndCase{
            "NoSolution",
            [](TaskState& t) { t.finish(solve(morv::DesignSolveStatus::Stopped, 0, 7), shown("20.000")); },
            TaskOutcome::NoSolution, "Řešení nenalezeno!",
            noCalculation + "\r\nPoslední výpočet nedospěl k řešení (Řešení nenalezeno!)."},
        EndCase{"PointThatIsNoSolution",
                [](TaskState& t) { t.finish(noSolution(0, false), shown("20.000")); },
                TaskOutcome::NoSolution, "Řešení nenalezeno!",
                noCalculation + "\r\nPoslední výpočet nedospěl k řešení (Řešení nenalezeno!)."},
        EndCase{"RateJumpsAcrossZero", [](TaskState& t) { t.finish(noSolution(1, true), shown("20.000")); },
                TaskOutcome::NoSolution, "Řešení nenalezeno!",
                noCalculation + "\r\nPoslední výpočet nedospěl k řešení (Řešení nenalezeno!)."}),
    [](const auto& info) { return std::string(info.param.name); });

// After a solve the task is calculated exactly while the window holds what it read: any input
// changed makes it uncalculated, the refusal names what changed, and changed back it is
// calculated again.
TEST(TaskState, InputsChangedSinceTheSolveMakeItUncalculatedAndAreNamed) {
    TaskState task;
    task.finish(solve(morv::DesignSolveStatus::Solved, 0, 5), shown("20.000"));
    TaskInputs now = shown("60");
    const auto window = [&] { return now; };
    EXPECT_EQ(task.status(window), "Nespočteno");
    EXPECT_FALSE(task.calculated(window));
    EXPECT_EQ(task.analysisRefusal(window),
              noCalculation +
                  "\r\nOd posledního výpočtu se změnilo: Vstupní teplota (°C) - Trubkový prostor.");
    now = shown("60", "0");
    EXPECT_EQ(task.analysisRefusal(window),
              noCalculation + "\r\nOd posledního výpočtu se změnilo: Vstupní teplota (°C) - Trubkový "
                              "prostor, Průtok (kg/s) - Trubkový prostor - Dopočítat.");
    now = shown("20.000");
    EXPECT_EQ(task.status(window), " 5  iterací");
    EXPECT_TRUE(task.calculated(window));

    // A diverged solve whose inputs changed is as uncalculated as a converged one.
    task.finish(solve(morv::DesignSolveStatus::Solved, 1, 100), shown("20.000"));
    now = shown("21");
    EXPECT_EQ(task.status(window), "Nespočteno");
}

// The inputs go into the model outside a calculation (before a composition entry): after a solve
// its record stays and is compared by value, so an input changed and typed back leaves the task
// calculated (the window puts the solve's model back); before any solve the task is uncalculated.
TEST(TaskState, InputsTransferredKeepTheSolveComparedByValue) {
    TaskState task;
    task.finish(solve(morv::DesignSolveStatus::Solved, 0, 5), shown("20.000"));
    TaskInputs now = shown("20.000");
    const auto window = [&] { return now; };
    task.transferred();
    EXPECT_EQ(task.outcome(), TaskOutcome::Converged);
    EXPECT_TRUE(task.calculated(window));

    now = shown("60");
    task.transferred();
    EXPECT_EQ(task.status(window), "Nespočteno");
    EXPECT_FALSE(task.current(window));
    now = shown("20.000");
    EXPECT_EQ(task.outcome(), TaskOutcome::Converged);
    EXPECT_TRUE(task.calculated(window));
    EXPECT_EQ(task.status(window), " 5  iterací");

    // Before any solve there is nothing to keep.
    TaskState fresh;
    fresh.transferred();
    EXPECT_EQ(fresh.outcome(), TaskOutcome::Uncalculated);
}

TEST(TaskInputs, ChangesAreNamedInOrderThreeAtMost) {
    TaskInputs before, after;
    for (const char* caption : {"A", "B", "C", "D", "E"}) {
        before.add(caption, "1");
        after.add(caption, std::string(caption) < "B" ? "1" : "2");
    }
    EXPECT_EQ(after.changedSince(before), (std::vector<std::string>{"B", "C", "D", "E"}));
    EXPECT_TRUE(before.changedSince(before).empty());
    // An input held by only one of the two is changed.
    TaskInputs fewer;
    fewer.add("A", "1");
    EXPECT_EQ(fewer.changedSince(before), (std::vector<std::string>{"B", "C", "D", "E"}));

    TaskState task;
    task.finish(solve(morv::DesignSolveStatus::Solved, 0, 5), before);
    EXPECT_EQ(task.analysisRefusal([&] { return after; }),
              noCalculation + "\r\nOd posledního výpočtu se změnilo: B, C, D a další.");
}

namespace {

using ModelInputs = morvtest::BuiltDatabase;

TaskInputs modelInputs() {
    TaskInputs in;
    morv::addModelInputs(program(), in);
    return in;
}

} // namespace

// The inputs the model holds are every one a calculation reads and no box shows: the method, a
// fixed coefficient under the method that reads it, a fraction of a composition, down to its last
// bit.
TEST_F(ModelInputs, MethodCoefficientsAndCompositionsAreInputs) {
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    // Methods 1 to 3 read no fixed coefficient.
    program().Kondenzator().MetodaP = 1;
    const TaskInputs methodOne = modelInputs();
    program().Vymenik().AlfaiK = 300.0;
    program().Vymenik().AlfaoK = 300.0;
    EXPECT_EQ(modelInputs(), methodOne);
    program().Kondenzator().MetodaP = 2;
    EXPECT_EQ(modelInputs().changedSince(methodOne), std::vector<std::string>{"Metoda výpočtu"});
    program().Vymenik().AlfaiK = platform::Variant();
    program().Vymenik().AlfaoK = platform::Variant();
    program().Kondenzator().MetodaP = 4;
    const TaskInputs loaded = modelInputs();
    EXPECT_EQ(modelInputs(), loaded);
    const struct {
        const char* caption;
        std::function<void()> change, undo;
    } changes[] = {
        {"Pevný koef. přestupu uvnitř trubek", [] { program().Vymenik().AlfaiK = 300.0; },
         [] { program().Vymenik().AlfaiK = platform::Variant(); }},
        {"Pevný koef. přestupu vně trubek", [] { program().Vymenik().AlfaoK = 300.0; },
         [] { program().Vymenik().AlfaoK = platform::Variant(); }},
        {"Složení média v trubkách",
         [] { program().Vymenik().Tr().Xm(1, std::nextafter(program().Vymenik().Tr().Xm(1), 0.0)); },
         [] { program().Vymenik().Tr().Xm(1, std::nextafter(program().Vymenik().Tr().Xm(1), 2.0)); }},
        {"Složení média v plášti", [] { program().Vymenik().Pl().Xh(1, 0.5); },
         [] { program().Vymenik().Pl().Xh(1, 1.0); }},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(modelInputs().changedSince(loaded), std::vector<std::string>{c.caption});
        c.undo();
        EXPECT_EQ(modelInputs(), loaded) << c.caption;
    }
}

// A change of the method alone names the method alone, either way between the fixed
// coefficients and another method: the coefficients keep their values. A coefficient whose value
// changed as well is named with it.
TEST_F(ModelInputs, MethodChangedAloneIsNamedAlone) {
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    program().Kondenzator().MetodaP = 4;
    program().Vymenik().AlfaiK = 1000.0;
    program().Vymenik().AlfaoK = 3000.0;
    const TaskInputs fixed = modelInputs();
    program().Kondenzator().MetodaP = 1;
    const TaskInputs methodOne = modelInputs();
    const std::vector<std::string> method{"Metoda výpočtu"};
    EXPECT_EQ(methodOne.changedSince(fixed), method);
    EXPECT_EQ(fixed.changedSince(methodOne), method);
    EXPECT_FALSE(methodOne == fixed);
    program().Vymenik().AlfaiK = 2000.0;
    EXPECT_EQ(modelInputs().changedSince(fixed),
              (std::vector<std::string>{"Metoda výpočtu", "Pevný koef. přestupu uvnitř trubek"}));
    EXPECT_EQ(fixed.changedSince(modelInputs()),
              (std::vector<std::string>{"Metoda výpočtu", "Pevný koef. přestupu uvnitř trubek"}));
}
