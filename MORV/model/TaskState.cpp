/*
 * Keeps how the last calculation of the task ended and the inputs it read, and turns that into the
 * status line and the reason an analysis may not start. `TaskInputs` holds each input as a caption
 * with its text, and compares two records by caption and value. `TaskState` moves between outcomes
 * through `start`, `stop`, `fail`, `finish` and `forget`; only `finish` stores the inputs read.
 * `status` and `analysisRefusal` call the `now` callback only for outcomes with a recorded solve,
 * and compare what it returns with that record.
 */
#include "MORV/model/TaskState.h"

#include "MORV/model/DesignSolve.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/ProgramState.h"
#include "Platform/Conversions.h"

#include <algorithm>
#include <cstdio>

namespace morv {

namespace {

// Puts the reason of a refusal on its own line below `noCalculation`.
const std::string Crlf = "\r\n";
const std::string noCalculation = "Nejprve musí být proveden základní výpočet!";
//! The status of a task that the window holds and no calculation solved.
const std::string uncalculated = "Nespočteno";
//! The status of a solve that found no point where the task's equations hold.
const std::string noSolution = "Řešení nenalezeno!";
//! The changed inputs a refusal names before it says there are more.
constexpr size_t namedChanges = 3;

//! A number exactly, as a hexadecimal floating-point text.
std::string exact(double x) {
    // A hexadecimal text shows every bit of a double, so two values that differ in their last bit
    // give different texts and count as a change.
    char text[40];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

std::string exact(const platform::Variant& v) {
    // An empty value gives an empty text, a number its exact text, and anything else its own text.
    if (v.isEmpty()) return {};
    return v.isNumeric() ? exact(v.toDouble()) : v.toString();
}

//! A stream's components with their mole and mass fractions.
std::string composition(Proud& stream) {
    std::string text;
    // Components are numbered from 1; a count below 1 gives an empty text.
    const int16_t n = stream.S().Nsloz().toInteger();
    for (int16_t i = 1; i <= n; ++i)
        text += stream.S().Nazev(i) + " " + exact(stream.Xm(i)) + " " + exact(stream.Xh(i)) + ";";
    return text;
}

} // namespace

void TaskInputs::add(std::string caption, std::string value, bool read) {
    m_items.push_back({std::move(caption), std::move(value), read});
}

std::vector<std::string> TaskInputs::changedSince(const TaskInputs& before) const {
    std::vector<std::string> changed;
    for (const Item& item : m_items) {
        // An input is kept when `before` holds its caption with the same value, or when neither
        // record reads it. For example, a fixed coefficient changed under another method is kept,
        // but it counts by value when only one record reads it.
        const bool kept = std::ranges::any_of(before.m_items, [&](const Item& was) {
            return was.caption == item.caption && (was.value == item.value || (!was.read && !item.read));
        });
        if (!kept) changed.push_back(item.caption);
    }
    // Captions that only `before` holds come after those of the current record.
    for (const Item& item : before.m_items)
        if (std::ranges::find(m_items, item.caption, &Item::caption) == m_items.end())
            changed.push_back(item.caption);
    return changed;
}

void addModelInputs(ProgramState& state, TaskInputs& inputs) {
    TARMST& m = state.Vymenik();
    const auto method = int16_t(state.Kondenzator().MetodaP);
    inputs.add("Metoda výpočtu", std::to_string(method));
    // Only the method of fixed coefficients reads them; under another their values stay inputs
    // of their own, so that a change of the method alone names the method alone.
    const bool read = method == k::fixedCoefficientMethod;
    inputs.add("Pevný koef. přestupu uvnitř trubek", exact(m.AlfaiK), read);
    inputs.add("Pevný koef. přestupu vně trubek", exact(m.AlfaoK), read);
    inputs.add("Složení média v trubkách", composition(m.Tr()));
    inputs.add("Složení média v plášti", composition(m.Pl()));
}

void TaskState::start() {
    m_outcome = TaskOutcome::Calculating;
    m_read = {};
}

void TaskState::stop() {
    m_outcome = TaskOutcome::Stopped;
    m_read = {};
}

void TaskState::fail() {
    m_outcome = TaskOutcome::Failed;
    m_read = {};
}

void TaskState::finish(const DesignSolveResult& result, TaskInputs read) {
    // The order of these checks decides the outcome. Unfixed unknowns make the solve Singular
    // before any other flag is looked at. After that, a step, breach, impossibility, evaluation
    // error, unsettled result or ID 0 gives NoSolution. ID 1 gives IterationLimit, ID 2 gives
    // Singular, and any other ID gives NoSolution.
    if (result.converged())
        m_outcome = TaskOutcome::Converged;
    else if (!result.unfixed.empty())
        m_outcome = TaskOutcome::Singular;
    else if (result.step || !result.breach.empty() || result.impossible || !result.evaluationError.empty() ||
             result.unsettled || result.ID == platform::Variant(int16_t{0}))
        m_outcome = TaskOutcome::NoSolution;
    else if (result.ID == platform::Variant(int16_t{1}))
        m_outcome = TaskOutcome::IterationLimit;
    else if (result.ID == platform::Variant(int16_t{2}))
        m_outcome = TaskOutcome::Singular;
    else
        m_outcome = TaskOutcome::NoSolution;
    m_iterations = result.iterations;
    m_iterationLimit = result.iterationLimit;
    m_read = std::move(read);
}

void TaskState::forget() {
    m_outcome = TaskOutcome::Uncalculated;
    m_read = {};
}

void TaskState::transferred() {
    // A solve's record stays; an outcome without one, None included, becomes Uncalculated.
    if (!solved()) forget();
}

bool TaskState::current(const TaskInputsNow& now) const {
    return solved() && now() == m_read;
}

bool TaskState::solved() const noexcept {
    // This relies on the enum's order: the four outcomes of a solve come last, from Converged on.
    return m_outcome >= TaskOutcome::Converged;
}

bool TaskState::calculated(const TaskInputsNow& now) const {
    return m_outcome == TaskOutcome::Converged && now() == m_read;
}

std::string TaskState::status(const TaskInputsNow& now) const {
    if (solved() && now() != m_read) return uncalculated;
    // A solve stopped at its limit did as many iterations as the limit; the iterations of several
    // solves above it are said as more than it.
    const double n = m_iterations.toDouble();
    // A limit of 0 is never exceeded. For example, with a limit of 100, 100 iterations show as
    // 100, and 250 show as the limit under IterationLimit, otherwise as " víc než" followed by the
    // limit.
    const bool beyond = m_iterationLimit > 0 && n > m_iterationLimit;
    const std::string iterations = !beyond ? platform::numberText(n)
                                   : m_outcome == TaskOutcome::IterationLimit
                                       ? platform::numberText(m_iterationLimit)
                                       : " víc než" + platform::numberText(m_iterationLimit);
    switch (m_outcome) {
    case TaskOutcome::None:
        return "";
    case TaskOutcome::Uncalculated:
        return uncalculated;
    case TaskOutcome::Calculating:
        return "Počítám...";
    case TaskOutcome::Stopped:
    case TaskOutcome::Failed:
        return "Nespočteno!";
    case TaskOutcome::NoSolution:
        return noSolution;
    case TaskOutcome::Converged:
        return iterations + "  iterací";
    case TaskOutcome::IterationLimit:
        return iterations + "  it. DIVERGENCE!";
    case TaskOutcome::Singular:
        return iterations + "  it. SINGULARITA!";
    }
    // Reached only by a value outside the enum.
    return "";
}

std::string TaskState::analysisRefusal(const TaskInputsNow& now) const {
    switch (m_outcome) {
    case TaskOutcome::None:
        return noCalculation + Crlf + "Dosud nebyla spočtena žádná úloha.";
    case TaskOutcome::Uncalculated:
        return noCalculation + Crlf + "Úloha v okně dosud nebyla spočtena (načtena, zadána nebo změněna).";
    case TaskOutcome::Calculating:
        return noCalculation + Crlf + "Výpočet dosud probíhá.";
    case TaskOutcome::Stopped:
        return noCalculation + Crlf + "Poslední výpočet byl zastaven před řešením.";
    case TaskOutcome::Failed:
        return noCalculation + Crlf + "Poslední výpočet skončil chybou.";
    default:
        break;
    }
    // From here only the outcomes of a solve remain, so the current inputs are compared with the
    // recorded ones.
    const std::vector<std::string> changed = now().changedSince(m_read);
    if (!changed.empty()) {
        std::string names;
        // With five changes, the first three are named, joined by ", ", followed by " a další".
        for (size_t i = 0; i < changed.size() && i < namedChanges; ++i)
            names += (i == 0 ? "" : ", ") + changed[i];
        if (changed.size() > namedChanges) names += " a další";
        return noCalculation + Crlf + "Od posledního výpočtu se změnilo: " + names + ".";
    }
    // An empty text means the analysis may start.
    if (m_outcome == TaskOutcome::Converged) return {};
    std::string shown = status(now);
    // Drops the leading spaces the status text can begin with before it goes into the parentheses.
    shown.erase(0, shown.find_first_not_of(' '));
    return noCalculation + Crlf + "Poslední výpočet nedospěl k řešení (" + shown + ").";
}

} // namespace morv
