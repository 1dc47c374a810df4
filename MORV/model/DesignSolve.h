#pragma once
//! The design solve of the condenser as the calculation command sets it up: start values,
//! the Newton vector from the model's fields, the positions of the three unknowns, tolerance
//! and damping, the damped Newton method with the program's condensation model as the
//! function object, the write-back and the pressure drops. The program's windows, the
//! sensitivity analysis and the tests run it through `designSolve`; its steps are public for
//! a caller that needs one of them alone.
//!
//! Everything works on the program-wide state: `Vymenik`, `Kondenzator` (whose `he` the
//! solve sets to `Vymenik`), the arrays `VektorX`, `VektorZ`, `Nezname`, `Rezidua`, the
//! damping `TlumKonst`, `TlumAkt` and the iteration limit `MaxIter`. A run-time error (of the
//! property library, of the arithmetic) at an iterate of the search ends that try only; one in the
//! properties of the fields before the solve, where the inputs themselves cannot be evaluated,
//! ends the solve where it arises, before the write-back.

#include "MORV/model/BalanceProof.h"
#include "MORV/model/HeldCoefficients.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/TARMMORV.h"
#include "MORV/model/TARMST.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"
#include "Platform/Variant.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morv {

// ---- Steps of the set-up ---------------------------------------------------------------------

//! Conductance of the tube wall with both fouling layers, referred to the outer tube surface
//! [W/m2/K]: 1 / (Zneco + Dtrubo / Vodw / 2 ln(Dtrubo / Dtrubi) + Dtrubo / Dtrubi Zneci).
MORVMODEL_EXPORT double wallConductance(const TARMST& m);

//! Start values of the design solve: Alfakon = `wallConductance`, Alfai0 = 180 and
//! Alfao0 = 150 W/m2/K, Alfai and Alfao from them, and Kprostup = 1 / (1/Alfakon + 1/Alfao +
//! (Dtrubo/Dtrubi)/Alfai) with the sum rounded to single precision before it is inverted.
MORVMODEL_EXPORT void startCoefficients(TARMST& m);

//! The Newton vector from the model's fields: xx(1) = Tr.m, xx(2) = Pl.m, xx(3..6) = Ttrubi,
//! Tplasti, Ttrubo, Tplasto, xx(7) = Q / 10000, xx(8) = Plocha / Ntrub / 3.1415 / Dtrubo, the
//! tube length of the area. For the unknowns the fields hold the estimates.
MORVMODEL_EXPORT void vectorFromFields(TARMST& m);

//! Puts the position i + 1 of every unknown (IPOM(i) = 1, i = 0 to 7 ascending) into
//! positions(1), positions(2), ... and returns the number of unknowns, the sum of IPOM(0..7).
MORVMODEL_EXPORT int16_t unknownPositions(const TARMST& m, platform::VArray& positions);

//! True when exactly three of the eight main quantities are unknown, at least one of them
//! among the tube-side quantities and the duty (IPOM 0, 2, 4, 6) and at least one among the
//! shell-side quantities and the duty (IPOM 1, 3, 5, 6).
MORVMODEL_EXPORT bool unknownsChosenRightly(const TARMST& m);

//! Tolerance and damping of a Newton solve.
struct SolveControl {
    double Eps;             //!< largest relative correction at convergence [-]
    platform::Variant ALAM; //!< damping [-]
};

//! Tolerance and damping of the design solve: 0.0005 and the basic damping TlumKonst; with
//! inerts above 0.01 and a method above 1 the damping TlumKonst / 25; with inerts above
//! 0.05 (whatever the method) TlumKonst / 45 and the tolerance 0.0025. The method and the
//! inert fraction are those of the condensation model, the fraction compared in single
//! precision.
MORVMODEL_EXPORT SolveControl designSolveControl(const platform::Variant& TlumKonst,
                                                 const TARMMORV& condenser);

//! Writes the solved vector xx(1..8) back into the fields: Tr.m, Pl.m, the four temperatures,
//! Q = 10000 xx(7) and Plocha = xx(8) Ntrub 3.1415 Dtrubo.
MORVMODEL_EXPORT void fieldsFromVector(TARMST& m);

// ---- The whole solve -----------------------------------------------------------------------

//! Which caller's solve is run.
enum class DesignSolveKind {
    //! The calculation command's solve: the shell outlet estimate lowered to the dew point,
    //! the start values, the tolerance and damping of `designSolveControl` (kept in
    //! `TlumAkt`); a solution goes back into the fields with its pressure drops; after a solve
    //! that found no solution the estimates go back into the fields (nothing tried is shown as
    //! a result), while `VektorX` keeps the last point tried and `Rezidua` its residuals.
    Calculation,
    //! One point of the sensitivity analysis: the model as it stands (no start values),
    //! tolerance 0.001 and damping 0.5; the vector goes back into `xx` and the fields whether
    //! or not it is a solution, and the pressure drops of that vector follow in either case,
    //! so that an unknown flow gives its own pressure drop.
    AnalysisPoint,
};

//! What stopped a design solve before or after the Newton method.
enum class DesignSolveStatus {
    Solved,        //!< the Newton method ran; its status is in ID
    WrongUnknowns, //!< not three unknowns with one on each side: nothing was changed
    Stopped,       //!< the caller's check before the Newton method said no
};

//! Where the rate equation jumps across zero at a step of the model (the baffle count of a
//! horizontal bundle's condensate loading, the regime of the condensate film, the correlation of
//! a liquid in the tubes): two tube lengths that differ in their last digits, the residual read
//! settled below minus the bound at the one and above the bound at the other. No length between
//! satisfies the equation.
struct RateStep {
    double lengthBelow = 0.0;   //!< [m]
    double areaBelow = 0.0;     //!< [m2]
    double residualBelow = 0.0; //!< the rate equation's residual as a fraction of the duty [-]
    double lengthAbove = 0.0;   //!< [m]
    double areaAbove = 0.0;     //!< [m2]
    double residualAbove = 0.0; //!< [-]
    //! The step of the model between the two lengths.
    RateStepCause cause = RateStepCause::Unknown;
};

//! An unknown that the equations hardly fix.
struct UnfixedUnknown {
    int16_t index = 0; //!< its IPOM index
    //! How far it may move while the residuals change by no more than the bound of a solution: a
    //! temperature in K, any other unknown as a fraction of its value; infinite where no
    //! equation depends on it.
    double band = 0.0;
    //! The solution kept it at its estimate.
    bool kept = false;
    bool operator==(const UnfixedUnknown&) const = default;
};

struct DesignSolveResult {
    DesignSolveStatus status = DesignSolveStatus::Stopped;
    //! The status of the solve: 0 a solution, otherwise that of the Newton method's last
    //! solve: 0 converged (yet its point is no solution), 1 iteration limit, 2 singular step.
    platform::Variant ID;
    //! The iterations of the Newton method, of all its solves.
    platform::Variant iterations;
    //! The tolerance and damping the solve used.
    SolveControl control{};
    //! The three equations hold at the point returned: its largest residual, read once the
    //! coefficients the model keeps have settled, is at most `bound`.
    bool satisfied = false;
    //! That largest residual as a fraction of the duty [-].
    double residual = 0.0;
    //! The largest residual of a solution as a fraction of the duty [-].
    double bound = 0.0;
    //! Where no solution was found because the rate equation jumps across zero.
    std::optional<RateStep> step;
    //! Where the equations held only at points that are no physical design: the condition the
    //! last of them broke, with its values (`designBreach`); "" otherwise.
    std::string breach;
    //! No solution was found and the residuals, read again and again at the last point tried,
    //! never settled: the heat-transfer coefficients swing from one reading to the next.
    bool unsettled = false;
    //! The unknowns that the equations fix no better than to 1 K or 1 %: of a design (a
    //! calculation's), or after a singular step where none was found.
    std::vector<UnfixedUnknown> unfixed;
    //! (A calculation's design) how far each of the three unknowns may move while the residuals
    //! stay within the bound, named or not: two presses that both satisfy the equations give values
    //! no further apart than twice its band.
    std::vector<UnfixedUnknown> bands;
    //! (Calculation) The condensing stream's outlet, a known quantity, lay above its dew point
    //! and was lowered to it before the solve.
    bool outletLowered = false;
    //! Where the equations with the coefficients held had no physical solution: the condition
    //! that stopped them; None otherwise.
    HeldShortfall shortfall = HeldShortfall::None;
    //! No solution, and a balance shows that none is physical.
    std::optional<ImpossibleBalance> impossible;
    //! No point of the search could be evaluated: the error's source and description.
    std::string evaluationError;
    //! (Calculation) The search found nothing, and the coolant of the estimates takes up less than
    //! the vapour gives condensing (`estimatedCoolantShortfall`): the coolant's flow those estimates
    //! would need [kg/s].
    std::optional<double> estimatedCoolantFlow;
    //! The iteration limit of each Newton solve (`MaxIter`); `iterations` may count several solves.
    int32_t iterationLimit = 0;

    //! The solve found a solution: its equations hold at the point written back.
    bool converged() const {
        return status == DesignSolveStatus::Solved && ID == platform::Variant(int16_t{0}) && satisfied;
    }
};

//! Runs the design solve of the program's exchanger model `Vymenik` for the three unknowns
//! flagged in its IPOM(0..7), in this order:
//!  1. the positions of the unknowns into `Nezname` (a wrong choice ends here);
//!  2. (calculation) the condensing stream's outlet, in the shell or in the tubes, above its dew
//!     point (when the property library found one: the calculation command refuses to solve
//!     without) is lowered to it, then the start values of `startCoefficients`;
//!  3. the vector from the fields and the properties of both streams at the fields'
//!     temperatures (`TARMST::FyzVlast` without the trial vector), the property library's boxes
//!     shut; then the proof from the known quantities alone that no physical design exists
//!     (`impossibleDesign`, BalanceProof.h) into `impossible`;
//!  4. beforeNewton, when given: the caller's checks of these properties, estimates and the
//!     proof; false ends the solve here. A proof ends the solve as one without a solution, its
//!     residuals those of the estimates, without steps 5 and 6;
//!  5. `Kondenzator.he` = `Vymenik`; `VektorX` = xx; `Ralvo.Newton` with `Kondenzator`,
//!     3 equations in the 3 unknowns at `Nezname`, `VektorZ`, the tolerance and damping of
//!     the kind and `MaxIter` iterations;
//!  6. the test of the point returned and the search for a solution when it fails
//!     (`searchSolution`, SolutionSearch.h): a result counts as converged only when its three
//!     equations hold, read once the coefficients the model keeps have settled, and it is a
//!     physical design (`designBreach`); with the area unknown the solution of the shortest
//!     tube length is given. A run-time error of the first Newton solve's iterate ends that try
//!     only. (Calculation, no solution) the residuals at the last point tried go into `Rezidua`;
//!  7. the write-back into `xx` and the fields and the pressure drops of both sides
//!     (`Kondenzator.TlakZtrTrubky`, `TlakZtrPlast`), as the kind says.
//! A run-time error of the properties at the fields' temperatures (step 3) or of the pressure drops
//! (step 7) reaches the caller; one of an evaluation of the proof or of the search ends that
//! evaluation or that try only, and where no point could be evaluated at all it is the reason of a
//! result without a solution (`evaluationError`).
//! The vector exists in three copies, and which one counts changes with the step: up to step 3
//! the fields (flows, temperatures, duty, area) hold the estimates and `vectorFromFields` makes
//! `he.xx` from them; in step 5 `VektorX` is the Newton method's iterate and counts alone:
//! every residual evaluation copies its trial vector (an iterate or a point of the difference
//! Jacobian) into `he.xx`, so `he.xx` holds whatever was evaluated last, and the fields keep the
//! estimates; the method's last evaluation is at its last iterate, so when it returns `he.xx`
//! equals `VektorX`; step 6 leaves them equal too. In step 7 `VektorX` is copied into `he.xx` and
//! `fieldsFromVector` writes it into the fields, which from then on count. For the length of the solve each
//! stream's bubble and dew point is asked of the property library once (`FixedBoilingPoints`): they depend
//! only on the pressure and composition. The program computes the properties once before (after loading a
//! task or entering a composition, with `Kondenzator.FyzVlast`), which gives step 2 its dew point.
MORVMODEL_EXPORT DesignSolveResult
designSolve(ProgramState& state, DesignSolveKind kind = DesignSolveKind::Calculation,
            const std::function<bool(const DesignSolveResult&)>& beforeNewton = {});

} // namespace morv
