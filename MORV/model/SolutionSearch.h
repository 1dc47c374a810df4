#pragma once
//! The test that a design solve's result is a solution, and the search that follows when it is
//! not.
//!
//! The heat-transfer members take the wall temperatures from the coefficients of the evaluation
//! before, so the residuals at a point depend on where the model was evaluated last. The Newton
//! method stops when its correction is small, which near a step of the model (the baffle count
//! of a horizontal bundle, the film's regime) or with coefficients that lag behind the point
//! does not mean that the equations hold. The test reads the residuals at the returned point
//! again until the coefficients have settled and accepts the point only when the largest of
//! them is at most the bound, a part of the duty, and when it is a physical design
//! (`designBreach`, DesignConditions.h). The model keeps the test's reading of an accepted point.
//!
//! A point that fails is looked for further, each try only when the one before failed, each try
//! that starts from the estimates with the coefficients the first Newton solve started from (not
//! those an earlier try left), and the iterations of every solve within the iteration limit:
//!  1. the estimates themselves (a result calculated again satisfies the equations already);
//!  2. the three equations with the properties and the overall coefficient held, solved in closed
//!     form from the estimates moved into the physical region and substituted until the
//!     coefficients settle, then polished by a Newton solve kept inside the region;
//!  3. a Newton solve whose iterates are kept inside the physical region, from the estimates
//!     moved into it;
//!  4. one more Newton solve whose every iterate is read until the coefficients settle, with a
//!     ten times finer tolerance, from the returned point when it converged there and is
//!     physical, otherwise from the estimates;
//!  5. the rate equation alone on one unknown, the balances giving the other two, by secants and
//!     bisection inside the physical region;
//!  6. with the area unknown, the two balances solved alone (they do not depend on the tube
//!     length) and the rate equation bisected on the tube length;
//!  7. where the vapour's inlet is an unknown estimated above its dew point, tries 2, 3, 5 and 6
//!     once more from a saturated vapour: far above the dew point the model's heat hardly changes
//!     with the inlet, and the same knowns give the same answer whatever the estimates.
//! A run-time error of an iterate ends one try only. Where the rate equation jumps across zero at
//! a step of the model, no length satisfies it: the search names the step, read settled on both
//! sides.
//!
//! A design names every unknown that the equations fix no better than 1 K or 1 %, with its band
//! (`DesignBands`, DesignBands.h).
//!
//! With the area unknown, inputs can have two exact designs a baffle apart. The search always
//! gives the one with the shortest tube length: below an accepted length, down to two thirds
//! of it, it reads the rate equation just below each step of the model where an estimate says
//! it may reach the duty, and bisects a piece that does.

#include "MORV/model/DesignConditions.h"
#include "MORV/model/DesignSolve.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/TARMMORV.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"
#include "Platform/Variant.h"
#include "RalvoC1/numeric/Ralvo.h"
#include "RalvoC1/numeric/Uloha.h"

#include <array>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace morv {

//! The residuals [W] of the three equations of a design solve.
using Residuals = std::array<double, 3>;

//! The condensation model as the function object of the Newton method: `TARMMORV::FUN`, which
//! keeps the residuals of its last evaluation.
class RecordingResiduals final : public ralvo::Uloha {
public:
    explicit RecordingResiduals(TARMMORV& condenser) : m_condenser(condenser) {}
    void Fun(platform::VArray& X, platform::VArray& F, platform::Variant& n, platform::VArray& z) override;
    using ralvo::Uloha::Fun;

    //! The residuals of the last evaluation.
    const Residuals& last() const noexcept { return m_last; }
    //! The residuals of the first evaluation, when there was one.
    const std::optional<Residuals>& first() const noexcept { return m_first; }
    //! Evaluates the residuals at x.
    const Residuals& at(platform::VArray& x);
    //! Evaluates the residuals once more at the vector of the last evaluation, its properties
    //! kept (`TARMMORV::sameTrialResiduals`).
    const Residuals& again();
    //! A Newton solve starts: its first evaluation is an iterate.
    void newSolve();
    //! While set, every point the Newton method steps to (an iterate: not a point of its
    //! difference Jacobian, which moves one unknown off the point before) is moved by `keep`
    //! first, in the method's own vector: the iterates stay inside the region `keep` moves them
    //! into.
    void keepInside(std::function<void(platform::VArray&)> keep) {
        m_keep = std::move(keep);
        m_haveBase = false;
    }
    //! Which evaluations read the residuals again at their point until the coefficients have
    //! settled (or the readings stop contracting), so that the Newton method solves the
    //! equations as the test of its result reads them.
    enum class Settle {
        None,
        Iterates, //!< the iterates; the points of the difference Jacobian take their coefficients
        Each,     //!< every evaluation, the points of the difference Jacobian too
    };
    void settle(Settle which) { m_settle = which; }
    //! Raised by an evaluation of a watched solve whose iterates have not brought the largest
    //! residual down for `k::stallIterates` iterates in a row.
    struct Stalled {};
    //! While set, a solve whose residuals stop falling is given up (`Stalled`).
    void watch(bool watched) {
        m_watch = watched;
        m_sinceBest = 0;
        m_watchBest = infiniteResidual;
    }
    //! From now on, every evaluation whose largest residual, a fraction of its duty, is the
    //! smallest yet is kept as the best point.
    void keepBest() { m_keepBest = true; }
    //! The best point evaluated since `keepBest`, when there is one.
    const std::optional<platform::VArray>& best() const noexcept { return m_best; }

    //! The derivatives of the three residuals in the unknowns [W per unit], as a Newton solve's
    //! difference Jacobian read them: at an iterate (its base) and at one point each that moves
    //! one unknown off it.
    struct Jacobian {
        std::array<double, 9> base{}; //!< the iterate x(1..8)
        //! dF_e / dx_u for the unknowns in the order of `unknowns`.
        std::array<std::array<double, 3>, 3> dF{};
    };
    //! From now on the Jacobians of the Newton solves are recorded, their columns those of the
    //! unknowns at positions.
    void recordJacobians(const std::array<int32_t, 3>& positions) {
        m_unknowns = positions;
        m_recording = true;
    }
    bool recordsJacobians() const noexcept { return m_recording; }
    //! Takes the last Jacobian a Newton solve in the unknowns at positions(1..n) read, when it has
    //! a column for each recorded unknown.
    void noteJacobian(const ralvo::NewtonJacobian& read, const platform::VArray& positions) noexcept;
    //! The last complete Jacobian of the Newton solves, when there is one.
    const std::optional<Jacobian>& lastJacobian() const noexcept { return m_jacobian; }

private:
    //! Reads the residuals of the last evaluation, at X, again until they settle.
    void settleReadings(platform::VArray& F, const platform::VArray& X);

    TARMMORV& m_condenser;
    Residuals m_last{};
    std::optional<Residuals> m_first;
    std::function<void(platform::VArray&)> m_keep;
    //! The last point the Newton method stepped to, while the iterates are kept inside.
    std::array<double, 9> m_base{};
    bool m_haveBase = false;
    Settle m_settle = Settle::None;
    bool m_single = false; //!< an evaluation of `at`, an iterate whatever it moved
    bool m_keepBest = false;
    static constexpr double infiniteResidual = std::numeric_limits<double>::infinity();
    bool m_watch = false;
    int m_sinceBest = 0;
    double m_watchBest = infiniteResidual;
    std::optional<platform::VArray> m_best;
    double m_bestWorst = 0.0;
    //! The arrays of the evaluations the search makes, made at its first.
    platform::VArray m_F, m_z;
    std::array<int32_t, 3> m_unknowns{};
    bool m_recording = false;
    std::optional<Jacobian> m_jacobian;
};

//! The heat-transfer coefficients of the model, from which each evaluation takes its wall
//! temperatures: what a try of the search that starts from the estimates starts from too.
struct CoefficientState {
    platform::Variant Alfai, Alfao;
    float Kprostup = 0.0f;

    MORVMODEL_EXPORT static CoefficientState of(const TARMST& m);
    MORVMODEL_EXPORT void restore(TARMST& m) const;
};

//! The damped Newton method of a design solve on the program's vector `VektorX`, the unknowns
//! at `Nezname`, with the tolerance and damping of control and `MaxIter` iterations; returns
//! the iteration count and sets ID (0 converged, 1 iteration limit, 2 singular step).
platform::Variant designNewton(ProgramState& state, RecordingResiduals& f, const SolveControl& control,
                               platform::Variant& ID);

//! Tests the point the Newton method left in `VektorX` (its status in result.ID, its iteration
//! count in result.iterations, result.control its tolerance and damping) and looks for a
//! solution when it fails, as this file's introduction says. Sets result.residual,
//! result.bound, result.satisfied, result.step, result.breach, result.unsettled and
//! result.unfixed; a solution found sets ID 0 and adds the iterations of the further Newton
//! solves. Ends with the solution in `VektorX` and the model's last evaluation at it or, when
//! there is none, with the last point at which the model could be evaluated, evaluated once
//! more. start holds the vector the first Newton solve started from.
//! firstError is the run-time error that ended the first Newton solve, when one did: the search
//! then goes on from the estimates, and raises the error again only when it finds no point at
//! all at which the model can be evaluated. With preferEstimates (a calculation, not a point of
//! an analysis) estimates that lie close to an accepted point and satisfy the equations and
//! the physical conditions themselves are given instead of it: a result calculated again stays
//! as it was.
//! startState holds the coefficients the first Newton solve started from: every try that starts
//! from the estimates starts from them again, not from what an earlier try left.
//! limits are those of the model for this solve (`DesignLimits::of`).
void searchSolution(ProgramState& state, RecordingResiduals& f, const platform::VArray& start,
                    const CoefficientState& startState, const DesignLimits& limits, DesignSolveResult& result,
                    std::exception_ptr firstError = nullptr, bool preferEstimates = false);

} // namespace morv
