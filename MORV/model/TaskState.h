#pragma once
//! The state of the design task, kept beside the model: how the last calculation ended and
//! every input it read. The main window's status line shows it, and the sensitivity analysis
//! asks it whether it may start from the calculation; no text of a window decides it.
//!
//! The inputs a calculation read are recorded as the calculation leaves them shown (the solved
//! unknowns written back into their boxes), each box by the value the calculation takes from
//! it: the window holds the calculated task exactly while what it holds now equals that record,
//! however it was changed since (typed with or without Enter, written by another window, chosen
//! in a list) and whatever changed it back. A box rewritten or typed again as the same value is
//! no change.

#include "MorvModel/MorvModelExport.h"
#include "Platform/Variant.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace morv {

class ProgramState;
struct DesignSolveResult;

//! Every input of the task that a calculation reads, each under its caption, in a fixed
//! order: the window's box texts, marks and lists, then the model's own inputs
//! (`addModelInputs`).
class MORVMODEL_EXPORT TaskInputs {
public:
    //! An input under its caption; `read` false for one the calculation does not read as the
    //! task stands (a fixed coefficient under another method), whose value is kept all the same.
    void add(std::string caption, std::string value, bool read = true);
    //! The captions of the inputs whose values differ from those in `before`, in order: an
    //! input that only one of the two holds counts as changed, one that neither reads does not,
    //! and one read by only one of the two counts by its value alone.
    std::vector<std::string> changedSince(const TaskInputs& before) const;
    //! No input changed since `other` (`changedSince`).
    bool operator==(const TaskInputs& other) const { return changedSince(other).empty(); }

private:
    struct Item {
        std::string caption, value;
        bool read = true;
    };
    std::vector<Item> m_items;
};

//! Adds the inputs that the model holds and no box shows: the method of the condensing side,
//! both fixed coefficients (read only under the fixed coefficients' method) and each stream's
//! composition (its components' names with their mole and mass fractions), every number
//! exactly.
MORVMODEL_EXPORT void addModelInputs(ProgramState& state, TaskInputs& inputs);

//! How the last calculation of the task ended, or why there is none. The outcomes of a solve
//! that ran come last, from `Converged` on: only they have inputs recorded.
enum class TaskOutcome {
    None,           //!< nothing loaded or calculated since the program started
    Uncalculated,   //!< the model holds a task that no calculation has solved (loaded, entered)
    Calculating,    //!< a calculation is running
    Stopped,        //!< the last calculation stopped before its solve (refused, cancelled)
    Failed,         //!< the last calculation ended with an error
    Converged,      //!< the last solve converged
    IterationLimit, //!< the last solve reached its iteration limit
    Singular,       //!< the last solve met a singular step
    NoSolution,     //!< the last solve found no point where the equations hold
};

//! Whatever the window holds of the task now, asked only when the state needs it.
using TaskInputsNow = std::function<TaskInputs()>;

class MORVMODEL_EXPORT TaskState {
public:
    //! A calculation starts.
    void start();
    //! The calculation stopped before its solve: no solution, nothing of it counts.
    void stop();
    //! The calculation ended with an error.
    void fail();
    //! The solve ran: its outcome (converged only as `DesignSolveResult::converged` says; no
    //! solution after a Newton solve that converged to a point that is none, or where the rate
    //! equation jumps across zero), its iteration count and the inputs as the calculation
    //! leaves them shown.
    void finish(const DesignSolveResult& result, TaskInputs read);
    //! The model no longer holds a calculation: a task was loaded, the program's objects
    //! released.
    void forget();
    //! The window's inputs went into the model outside a calculation (before a composition
    //! entry). Before any solve the model now holds a task that no calculation solved: the task is
    //! uncalculated. After a solve its record stays, compared by value as ever: the task is
    //! calculated again whenever the window holds what the solve read, the window then putting
    //! the solve's model back (kept before the transfer wrote over it).
    void transferred();

    TaskOutcome outcome() const noexcept { return m_outcome; }
    //! A solve ran and the window holds what it read.
    bool current(const TaskInputsNow& now) const;
    //! The window holds what a converged calculation read: an analysis may start from it.
    bool calculated(const TaskInputsNow& now) const;
    //! The text of the status line: "" before any task, "Nespočteno" for a task not calculated
    //! (loaded, entered, or changed since its calculation), "Počítám...", "Nespočteno!" after a
    //! calculation that stopped or failed, and after a solve whose inputs the window still
    //! holds "Řešení nenalezeno!" when it found no point where the equations hold (never an
    //! iteration count), else the iteration count with "  iterací", "  it. DIVERGENCE!" or
    //! "  it. SINGULARITA!". A count is never above the iteration limit of the solve: at the limit
    //! the limit itself (" 100  it. DIVERGENCE!"), a count of several solves above it as " víc než
    //! 100".
    std::string status(const TaskInputsNow& now) const;
    //! Why an analysis may not start from the calculation: "Nejprve musí být proveden základní
    //! výpočet!" and, on a line of its own, why: that no task was calculated yet, that the task
    //! held has not been calculated, that a calculation is running, what the last calculation
    //! did, or which inputs changed since it; "" when the window holds what a converged
    //! calculation read.
    std::string analysisRefusal(const TaskInputsNow& now) const;

private:
    //! A solve ran, so the inputs it read are recorded.
    bool solved() const noexcept;

    TaskOutcome m_outcome = TaskOutcome::None;
    platform::Variant m_iterations;
    int32_t m_iterationLimit = 0; //!< of the solve; 0 for none
    TaskInputs m_read;
};

} // namespace morv
