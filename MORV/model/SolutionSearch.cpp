#include "MORV/model/SolutionSearch.h"

#include "MORV/model/DesignBands.h"
#include "MORV/model/DesignConditions.h"
#include "MORV/model/HeldCoefficients.h"
#include "MORV/model/ModelBalance.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/ReadingSnapshot.h"
#include "RalvoC1/numeric/Ralvo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace morv {

using platform::Variant;
using platform::VArray;

namespace {

//! The largest of the residuals F as a fraction of the duty of the vector x.
double largestShare(const Residuals& F, const VArray& x) {
    double worst = 0.0;
    for (double v : F)
        worst = std::max(worst, std::fabs(v));
    return worst / std::fabs(k::dutyScale * x(7).toDouble());
}

//! The Jacobians a Newton solve of the recorded residuals reads, the last of them noted when the
//! solve ends, whichever way it ends.
class JacobianNote {
public:
    JacobianNote(RecordingResiduals& f, const VArray& positions) : m_f(f), m_positions(positions) {}
    JacobianNote(const JacobianNote&) = delete;
    JacobianNote& operator=(const JacobianNote&) = delete;
    ~JacobianNote() { m_f.noteJacobian(m_read, m_positions); }
    ralvo::NewtonJacobian* sink() { return m_f.recordsJacobians() ? &m_read : nullptr; }

private:
    RecordingResiduals& m_f;
    const VArray& m_positions;
    ralvo::NewtonJacobian m_read;
};

} // namespace

CoefficientState CoefficientState::of(const TARMST& m) {
    return {m.Alfai, m.Alfao, m.Kprostup};
}

void CoefficientState::restore(TARMST& m) const {
    m.Alfai = Alfai;
    m.Alfao = Alfao;
    m.Kprostup = Kprostup;
}

void RecordingResiduals::newSolve() {
    m_haveBase = false;
    m_sinceBest = 0;
    m_watchBest = infiniteResidual;
}

void RecordingResiduals::Fun(VArray& X, VArray& F, Variant& n, VArray& z) {
    // The Newton method's own solve reads each evaluation as it is.
    const bool plain = !m_keep && m_settle == Settle::None && !m_keepBest && !m_watch;
    if (plain) {
        m_condenser.FUN(X, F, n, z);
        m_last = m_condenser.lastResiduals();
        if (!m_first) m_first = m_last;
        return;
    }
    // A point of the difference Jacobian moves one unknown off the point stepped to last; every
    // other point is an iterate.
    int moved = 0;
    for (int32_t i = 1; i <= k::mainQuantities; ++i)
        if (!m_haveBase || X(i).toDouble() != m_base[size_t(i)]) ++moved;
    const bool iterate = m_single || moved != 1;
    if (iterate) {
        if (m_keep) m_keep(X);
        for (int32_t i = 1; i <= k::mainQuantities; ++i)
            m_base[size_t(i)] = X(i).toDouble();
        m_haveBase = true;
    }
    m_condenser.FUN(X, F, n, z);
    m_last = m_condenser.lastResiduals();
    if (!m_first) m_first = m_last;
    if (!iterate) {
        if (m_settle == Settle::Each) settleReadings(F, X);
        return;
    }
    // Only a point with positive flows, duty and length can stand for a design.
    if (m_keepBest && X(1).toDouble() > 0.0 && X(2).toDouble() > 0.0 && X(7).toDouble() > 0.0 &&
        X(8).toDouble() > 0.0) {
        const double w = largestShare(m_last, X);
        if (!m_best || w < m_bestWorst) {
            m_best = X;
            m_bestWorst = w;
        }
    }
    if (m_settle != Settle::None) settleReadings(F, X);
    // A watched solve whose iterates no longer bring its residuals down is given up.
    if (m_watch) {
        const double w = largestShare(m_last, X);
        if (w < k::stallFall * m_watchBest) {
            m_watchBest = w;
            m_sinceBest = 0;
        } else if (++m_sinceBest >= k::stallIterates) {
            throw Stalled{};
        }
    }
}

void RecordingResiduals::noteJacobian(const ralvo::NewtonJacobian& read, const VArray& positions) noexcept {
    if (!m_recording || read.unknowns != m_unknowns.size() || read.equations < 3) return;
    Jacobian J;
    J.base.fill(std::numeric_limits<double>::quiet_NaN());
    for (size_t column = 0; column < read.at.size(); ++column) {
        const int32_t position = positions(int32_t(column) + 1).toLong();
        size_t j = 0;
        while (j < m_unknowns.size() && m_unknowns[j] != position)
            ++j;
        if (j == m_unknowns.size()) return;
        J.base[size_t(position)] = read.at[column];
        for (size_t e = 0; e < 3; ++e)
            J.dF[e][j] = read.derivative(e, column);
    }
    m_jacobian = J;
}

void RecordingResiduals::settleReadings(VArray& F, const VArray& X) {
    // The coefficients of the evaluation before are the wall temperatures' first guess: read
    // again until the residuals no longer move, stop contracting, or the readings are used up.
    const double floor = k::settleFloor * std::fabs(k::dutyScale * X(7).toDouble());
    double lastChange = infiniteResidual;
    for (int reading = 1; reading < k::settleReadings; ++reading) {
        const Residuals before = m_last;
        m_condenser.sameTrialResiduals(F);
        m_last = m_condenser.lastResiduals();
        double change = 0.0;
        for (size_t i = 0; i < m_last.size(); ++i)
            change = std::max(change, std::fabs(m_last[i] - before[i]));
        if (change <= floor || !(change < lastChange)) break;
        lastChange = change;
    }
}

const Residuals& RecordingResiduals::again() {
    if (!m_F.allocated()) m_F.redim(0, k::equations);
    m_condenser.sameTrialResiduals(m_F);
    m_last = m_condenser.lastResiduals();
    return m_last;
}

const Residuals& RecordingResiduals::at(VArray& x) {
    if (!m_F.allocated()) m_F.redim(0, k::equations);
    if (!m_z.allocated()) m_z.redim(0, k::lastAuxiliary);
    Variant n(k::equations);
    // A single evaluation is a point of its own, whatever it moved.
    m_single = true;
    try {
        Fun(x, m_F, n, m_z);
    } catch (...) {
        m_single = false;
        throw;
    }
    m_single = false;
    return m_last;
}

namespace {

//! The two heat balances alone, as the function object of a Newton solve in the two unknowns
//! other than the tube length, on which they do not depend.
class BalancesOnly final : public ralvo::Uloha {
public:
    explicit BalancesOnly(RecordingResiduals& f) : m_f(f) { m_F.redim(0, k::equations); }
    void Fun(VArray& X, VArray& F, Variant&, VArray& z) override {
        Variant equations(k::equations);
        m_f.Fun(X, m_F, equations, z);
        F(1) = m_F(1);
        F(2) = m_F(2);
    }
    using ralvo::Uloha::Fun;

private:
    RecordingResiduals& m_f;
    VArray m_F;
};

} // namespace

Variant designNewton(ProgramState& state, RecordingResiduals& f, const SolveControl& control, Variant& ID) {
    const Variant n(k::equations);
    f.newSolve();
    JacobianNote note(f, state.Nezname);
    return ralvo::Ralvo::app().Newton(f, n, n, Variant(k::mainQuantities), state.VektorX, state.Nezname,
                                      state.VektorZ, ID, Variant(control.Eps), control.ALAM,
                                      Variant(state.MaxIter), std::nullopt, note.sink());
}

namespace {

constexpr double infinite = std::numeric_limits<double>::infinity();

//! What a reading of the residuals says of a quantity compared with the bound.
enum class Verdict {
    Open,  //!< the coefficients still move too much to tell
    Below, //!< below minus the bound
    Within,
    Above, //!< above the bound
};

//! The residuals at one point once the coefficients have settled enough to judge them.
struct Reading {
    Residuals F{};
    //! What each residual may still move [W].
    Residuals drift{infinite, infinite, infinite};
};

//! Where the model's state stands at a point of the search.
class Search {
public:
    Search(ProgramState& state, RecordingResiduals& f, const DesignLimits& limits)
        : m_state(state), m_f(f), m_m(state.Vymenik()), m_x(state.VektorX), m_limits(limits),
          m_bound(limits.bound) {}

    //! The largest residual a solution may have [W], at the duty of the vector.
    double bound() const { return m_bound * std::fabs(k::dutyScale * m_x(7).toDouble()); }

    //! value, that may still move by drift, compared with the bound.
    Verdict verdict(double value, double drift) const {
        const double b = bound();
        if (std::fabs(value) + drift <= b) return Verdict::Within;
        if (value - drift > b) return Verdict::Above;
        if (value + drift < -b) return Verdict::Below;
        return Verdict::Open;
    }
    //! The verdict on all three residuals: Within when each is, Above when one is outside.
    Verdict verdict(const Reading& r) const {
        bool open = false;
        for (size_t i = 0; i < r.F.size(); ++i) {
            const Verdict v = verdict(r.F[i], r.drift[i]);
            if (v == Verdict::Above || v == Verdict::Below) return Verdict::Above;
            open = open || v == Verdict::Open;
        }
        return open ? Verdict::Open : Verdict::Within;
    }

    //! Reads the residuals at the vector until judge says more than Open or the readings are
    //! used up. previous is the reading just before at the same point, when there is one.
    template <class Judge> Reading read(const std::optional<Residuals>& previous, Judge judge) {
        Reading r;
        std::optional<Residuals> before = previous;
        const double floor = k::settleFloor * std::fabs(k::dutyScale * m_x(7).toDouble());
        Residuals lastChange{infinite, infinite, infinite};
        int notContracting = 0;
        for (int n = 0; n < k::settleReadings; ++n) {
            // After the first reading at a point (or after the evaluation before, at the same
            // point) only the coefficients change: its properties stand.
            r.F = n == 0 && !previous ? m_f.at(m_x) : m_f.again();
            if (before) {
                // A change at the rounding of the single-precision coefficients is settled. Once
                // two changes are known, the readings move on as a geometric series of their
                // ratio: what is left of it, doubled, is the drift; a ratio of 1 or more does
                // not contract, and readings that go on so are given up.
                bool contracting = true;
                for (size_t i = 0; i < r.F.size(); ++i) {
                    const double change = std::fabs(r.F[i] - (*before)[i]);
                    const double ratio = change / lastChange[i];
                    if (change <= floor) {
                        r.drift[i] = change;
                    } else if (!std::isfinite(lastChange[i])) {
                        r.drift[i] = k::settleDrift * change;
                    } else if (ratio < k::settleContraction) {
                        r.drift[i] = change * std::max(1.0, 2.0 * ratio / (1.0 - ratio));
                    } else {
                        r.drift[i] = infinite;
                        contracting = contracting && ratio < 1.0;
                    }
                    lastChange[i] = change;
                }
                if (judge(r) != Verdict::Open) return r;
                notContracting = contracting ? 0 : notContracting + 1;
                if (notContracting >= k::settleGivenUp) return r;
            }
            before = r.F;
        }
        return r;
    }
    //! The verdict on the point in the vector, read until it is clear.
    Verdict test(const std::optional<Residuals>& previous, Reading* out = nullptr) {
        const Reading r = read(previous, [this](const Reading& x) { return verdict(x); });
        if (out) *out = r;
        return verdict(r);
    }

    //! The rate equation's residual at the tube length L with the other values of the vector,
    //! read until it is clear how it stands to the bound.
    Reading rateAt(double L) {
        m_x(8) = Variant(L);
        return read(std::nullopt, [this](const Reading& r) { return verdict(r.F[2], r.drift[2]); });
    }

    //! The area of the tube length L [m2].
    double area(double L) const { return static_cast<double>(m_m.Ntrub) * k::pi * m_m.Dtrubo * L; }

    //! Bisects the rate equation between the lengths below (residual rBelow < 0) and above
    //! (rAbove > 0). True with the vector at a length where it holds; false with the step it
    //! jumps at in step, read settled on both sides, or with unsettled set where the readings
    //! do not settle enough to tell.
    bool bisect(double below, double rBelow, double above, double rAbove, std::optional<RateStep>& step,
                bool& unsettled) {
        const double width = k::bisectionWidth * above;
        while (above - below > width) {
            const double L = 0.5 * (below + above);
            const Reading r = rateAt(L);
            switch (verdict(r.F[2], r.drift[2])) {
            case Verdict::Within:
                return true;
            case Verdict::Above:
                above = L;
                rAbove = r.F[2];
                break;
            case Verdict::Below:
                below = L;
                rBelow = r.F[2];
                break;
            case Verdict::Open:
                unsettled = true;
                return false;
            }
        }
        // A jump across zero only where both sides, read settled, lie beyond the bound.
        const Reading atBelow = rateAt(below);
        const Reading atAbove = rateAt(above);
        if (verdict(atBelow.F[2], atBelow.drift[2]) != Verdict::Below ||
            verdict(atAbove.F[2], atAbove.drift[2]) != Verdict::Above) {
            unsettled = true;
            return false;
        }
        rBelow = atBelow.F[2];
        rAbove = atAbove.F[2];
        const double duty = std::fabs(k::dutyScale * m_x(7).toDouble());
        step = RateStep{below,
                        area(below),
                        rBelow / duty,
                        above,
                        area(above),
                        rAbove / duty,
                        m_state.Kondenzator().rateStepCause(below, above)};
        return false;
    }

    //! Looks for a length at which the rate equation holds, from the vector, whose balances
    //! hold, and its rate residual rate0: the other side of its zero first, by steps that
    //! double, then the bisection between the two.
    bool bracketAndBisect(double rate0, std::optional<RateStep>& step, bool& unsettled) {
        const double L0 = m_x(8).toDouble();
        const bool down = rate0 > 0.0;
        double last = L0, rLast = rate0;
        double fraction = k::bracketStep;
        for (int n = 0; n < k::bracketTries; ++n, fraction *= 2.0) {
            const double L = down ? L0 / (1.0 + fraction) : L0 * (1.0 + fraction);
            const Reading r = rateAt(L);
            const Verdict v = verdict(r.F[2], r.drift[2]);
            if (v == Verdict::Within) return true;
            if (v == Verdict::Open) {
                unsettled = true;
                break;
            }
            if ((r.F[2] > 0.0) != down) {
                return down ? bisect(L, r.F[2], last, rLast, step, unsettled)
                            : bisect(last, rLast, L, r.F[2], step, unsettled);
            }
            last = L;
            rLast = r.F[2];
        }
        m_x(8) = Variant(L0);
        return false;
    }

    //! With the vector at an accepted length, whose reading was the model's last evaluation,
    //! moves it to the shortest length that satisfies the rate equation and returns the
    //! reading there; nothing when no shorter length does. Between two steps of the model the
    //! residual rises with the length, so a piece below a step holds a solution when its
    //! residual reaches zero by the step's length and starts below zero. A piece whose residual,
    //! estimated with the wall temperatures of the accepted solution, stays clearly below zero
    //! at its end is not read.
    std::optional<Reading> shortest() {
        const double accepted = m_x(8).toDouble();
        TARMMORV& condenser = m_state.Kondenzator();
        const std::vector<double> steps = condenser.rateStepsBelow(accepted, accepted / k::shorterReach);
        const double screen = -k::shorterScreen * std::fabs(k::dutyScale * m_x(7).toDouble());
        std::vector<double> ends;
        for (double step : steps) {
            // The heat the rate equation transfers is the area times the coefficient: a piece that
            // ends below the accepted length divided by `shorterReach` has too little area for
            // any step of the coefficient (a wavy film, the baffle count of the loading) to make
            // up, and no piece below it has more.
            if (step * k::shorterReach < accepted) break;
            if (condenser.rateResidualAt(step * (1.0 - k::belowStep)) > screen) ends.push_back(step);
        }
        if (ends.empty()) return std::nullopt;

        // The model as the accepted reading left it, for when nothing shorter is found.
        const ReadingSnapshot reading(m_m, condenser);
        double best = accepted;
        for (double step : ends) {
            const double top = step * (1.0 - k::belowStep);
            const Reading atTop = rateAt(top);
            const Verdict v = verdict(atTop.F[2], atTop.drift[2]);
            if (v == Verdict::Within) {
                best = top;
                continue;
            }
            if (v != Verdict::Above) continue;
            // The piece reaches more than the duty at its end: a solution lies in it when it
            // starts below the duty, at the step below or at the shortest length tried.
            std::optional<RateStep> none;
            const auto below = std::find_if(steps.begin(), steps.end(), [&](double s) { return s < step; });
            bool unsettled = false;
            if (below == steps.end()) {
                m_x(8) = Variant(top);
                if (bracketAndBisect(atTop.F[2], none, unsettled)) best = m_x(8).toDouble();
                continue;
            }
            const double bottom = *below * (1.0 + k::belowStep);
            const Reading atBottom = rateAt(bottom);
            const Verdict b = verdict(atBottom.F[2], atBottom.drift[2]);
            if (b == Verdict::Within ||
                (b == Verdict::Below && bisect(bottom, atBottom.F[2], top, atTop.F[2], none, unsettled)))
                best = m_x(8).toDouble();
        }
        if (best != accepted) {
            m_x(8) = Variant(best);
            Reading r;
            if (test(std::nullopt, &r) == Verdict::Within && !designBreach(m_state, m_x, m_limits)) return r;
        }
        reading.restore();
        m_x(8) = Variant(accepted);
        return std::nullopt;
    }

private:
    ProgramState& m_state;
    RecordingResiduals& m_f;
    TARMST& m_m;
    VArray& m_x;
    const DesignLimits& m_limits;
    double m_bound;
};

} // namespace

namespace {

//! The search for a design after the Newton method of a design solve, as the list of its tries.
class DesignSearch {
public:
    DesignSearch(ProgramState& state, RecordingResiduals& f, const VArray& start,
                 const CoefficientState& startState, const DesignLimits& limits, DesignSolveResult& result,
                 std::exception_ptr firstError, bool preferEstimates)
        : m_state(state), m_f(f), m_m(state.Vymenik()), m_condenser(state.Kondenzator()), m_x(state.VektorX),
          m_estimates(start), m_start(start), m_startState(startState), m_result(result),
          m_firstError(std::move(firstError)), m_preferEstimates(preferEstimates), m_limits(limits),
          m_reader(state, f, m_limits), m_bands(state, f, m_limits.bound) {
        m_result.bound = m_limits.bound;
    }

    //! Each try only when the one before found no design.
    void run() {
        if (newtonPoint()) return;
        // The search keeps the best point it evaluates: a search that finds no design leaves the
        // model there.
        m_f.keepBest();
        if (estimates() || heldSubstitution() || keptInside() || finerNewton() || rateAlone() ||
            lengthAlone())
            return;
        // Estimates of the vapour's inlet far above its dew point, where the model's heat hardly
        // changes with the inlet, lead the tries astray: the same tries once more from a saturated
        // vapour, so that the same knowns give the same answer whatever the estimates.
        if (saturatedStart() && (heldSubstitution() || keptInside() || rateAlone() || lengthAlone())) return;
        noDesign();
    }

private:
    // ---- The tries -------------------------------------------------------------------------

    //! The point the Newton method returned. A calculation whose estimates are a design
    //! themselves keeps them, and one whose estimates lie close to a design keeps the design
    //! nearest to them on the way to the Newton method's point: the same task gives the same
    //! design on every press.
    bool newtonPoint() {
        m_returned = m_x;
        m_firstJacobian = m_f.lastJacobian();
        m_firstIterations = m_result.iterations;
        m_firstAtLimit = !m_firstError && m_result.ID == Variant(int16_t{1});
        m_returnedSingular = !m_firstError && m_result.ID == singularID;
        Reading r;
        if (m_firstError || !holds(lastOfNewton(), r)) {
            m_returnedHolds = !m_firstError && m_breach.empty() && m_result.ID == convergedID;
            return false;
        }
        if (m_preferEstimates && startMayHold()) {
            const VArray newtonPoint = m_x;
            const Reading atNewton = r;
            m_x = m_start;
            Reading atStart;
            if (holds(std::nullopt, atStart)) return accept(atStart);
            if (nearestOnTheWay(newtonPoint)) return true;
            // The model back at the method's point, which held, read settled again.
            m_x = newtonPoint;
            m_breach.clear();
            if (!holds(std::nullopt, r)) r = atNewton;
        }
        // The model holds the test's reading of the point: its coefficients settled there.
        return accept(r, true);
    }

    //! The estimates themselves, with the coefficients settled there instead of the start
    //! values: a result calculated again is a design already.
    bool estimates() {
        if (m_triedStart) return false;
        fromEstimates();
        Reading r;
        return holds(std::nullopt, r) && accept(r);
    }

    //! The residuals at m_x, which becomes the last point evaluated; nothing where the model
    //! cannot be evaluated there, its error kept.
    std::optional<Residuals> evaluated() {
        try {
            Residuals F = m_f.at(m_x);
            m_lastGood = m_x;
            return F;
        } catch (const platform::RunTimeError&) {
            keepError();
            return std::nullopt;
        }
    }

    //! The three equations with the properties and the overall coefficient of each evaluation
    //! held, solved for the unknowns (`heldStep`), from the estimates moved into the physical
    //! region: each step's point evaluated and solved again, a step that overshoots taken in
    //! part, until the residuals hold or stop falling; then the Newton method from the best point,
    //! its iterates kept inside the region.
    bool heldSubstitution() {
        fromEstimates();
        intoRegion(m_x);
        const StreamRoles roles = StreamRoles::of(m_m);
        std::optional<VArray> best;
        double bestWorst = infinite, lastWorst = infinite, share = 1.0;
        int stalled = 0;
        for (int step = 0; step < limited(k::heldSteps); ++step) {
            const std::optional<Residuals> at = evaluated();
            if (!at) break;
            const Residuals& F = *at;
            const double worst = largest(F);
            if (worst <= k::heldSettleFrom * m_result.bound) {
                Reading r;
                if (holds(F, r)) return accept(r, true);
            }
            if (worst < bestWorst) {
                bestWorst = worst;
                best = m_x;
            }
            // A step whose residuals grew is taken in part from now on; falling ones restore it.
            share =
                worst > lastWorst ? std::max(share / 2.0, k::heldSmallestShare) : std::min(1.0, 2.0 * share);
            stalled = worst > k::heldFalling * lastWorst ? stalled + 1 : 0;
            if (stalled >= k::heldStalled) break;
            lastWorst = worst;
            VArray next = m_x;
            const HeldStep held =
                heldStep(m_m, HeldValues::of(m_m, m_condenser, roles, m_limits.vapourTop), roles, next);
            if (held.outcome == HeldOutcome::NotPosed) return false;
            // A physical bound met by the last steps is what stops the substitution.
            m_shortfall = held.shortfall;
            if (held.outcome == HeldOutcome::NoPhysical) break;
            for (int32_t i = 1; i <= k::mainQuantities; ++i)
                if (next(i).toDouble() != m_x(i).toDouble())
                    m_x(i) = Variant(m_x(i).toDouble() + share * (next(i).toDouble() - m_x(i).toDouble()));
        }
        if (!best || !(bestWorst < k::heldPolishFrom * m_result.bound)) return false;
        // The Newton method's differences read settled: the coefficients, which lag one reading
        // behind, swing more between readings than a step of its difference Jacobian moves.
        m_x = *best;
        m_f.settle(RecordingResiduals::Settle::Iterates);
        const bool found = newtonInside(searchControl());
        m_f.settle(RecordingResiduals::Settle::None);
        return found;
    }

    //! The Newton method from the estimates moved into the physical region, every iterate kept
    //! there.
    bool keptInside() {
        fromEstimates();
        intoRegion(m_x);
        return newtonInside(searchControl());
    }

    //! Once more, every evaluation read until it settles and with a tolerance ten times finer,
    //! which a point whose residual the coarser solve left above the bound needs: from the
    //! Newton method's point when it converged there and is physical, otherwise from the
    //! estimates.
    bool finerNewton() {
        SolveControl finer = m_result.control;
        finer.Eps = finer.Eps * k::finerTolerance;
        if (m_returnedHolds)
            m_x = m_returned;
        else
            fromEstimates();
        m_f.settle(RecordingResiduals::Settle::Iterates);
        const bool solved = newton(finer);
        m_f.settle(RecordingResiduals::Settle::None);
        Reading r;
        return solved && holds(lastOfNewton(), r) && accept(r, true);
    }

    //! The rate equation alone on one unknown u, the two balances solved for the two others at
    //! every value of u, with the properties of each evaluation held; u moved by secants,
    //! bisected once the rate equation's residual changes its sign, until the residual holds.
    //! This needs no Jacobian, so it finds designs where the coefficients, which lag one reading
    //! behind, or a coefficient that hardly fixes an unknown leave the Newton method without a
    //! useful step. Where two quantities of the condensing stream are unknown its balance holds
    //! only their combination, and the rate equation fixes them through the coefficients alone,
    //! hardly (with fixed coefficients not at all): one of them is u, and where the residual does
    //! not depend on it u keeps its estimate. The design names u where the equations fix it no
    //! better than to 1 K or 1 %, with how far it may move. The duty is tried as u first, then
    //! the coolant's unknown, then the condensing stream's.
    bool rateAlone() {
        const StreamRoles roles = StreamRoles::of(m_m);
        std::vector<int32_t> candidates;
        for (const int32_t i : {7, roles.coolantFlow, roles.coolantIn, roles.coolantOut, roles.vapourFlow,
                                roles.vapourIn, roles.vapourOut})
            if (unknown(i) && balancesPosedWithout(i, roles)) candidates.push_back(i);
        for (const int32_t u : candidates)
            if (rateOnOneUnknown(u, roles)) return true;
        return false;
    }

    //! Which way a condition the balances met fails: +1 the condensing stream gives more heat
    //! than the duty even at its bound (condensed at its dew point, entering at it), -1 less
    //! (its condensate cooled to the coolant's inlet), 0 neither.
    static int heatSide(HeldShortfall s) {
        switch (s) {
        case HeldShortfall::NotCondensed:
        case HeldShortfall::VapourBelowDew:
            return 1;
        case HeldShortfall::ColdEnd:
        case HeldShortfall::VapourTooHot:
            return -1;
        default:
            return 0;
        }
    }

    //! The two balances hold one of the unknowns other than u each.
    bool balancesPosedWithout(int32_t u, const StreamRoles& roles) {
        VArray probe = m_x;
        return balanceStep(m_m, HeldValues::of(m_m, m_condenser, roles, m_limits.vapourTop), roles, probe, u)
                   .outcome != HeldOutcome::NotPosed;
    }

    //! The residuals with the unknown at position u set to value and the two balances solved for
    //! the other two unknowns, the properties of each evaluation held, until the balances hold
    //! well within the bound. Nothing where the model cannot be evaluated or the balances have no
    //! physical solution.
    std::optional<Residuals> balancedAt(int32_t u, double value, const StreamRoles& roles) {
        m_x(u) = Variant(value);
        HeldShortfall clamped = HeldShortfall::None;
        for (int n = 0; n < limited(k::balanceSteps); ++n) {
            const std::optional<Residuals> at = evaluated();
            if (!at) return std::nullopt;
            const Residuals& F = *at;
            const double b = k::balanceShare * m_reader.bound();
            if (std::fabs(F[0]) <= b && std::fabs(F[1]) <= b) {
                // The rate equation's residual read until the coefficients have settled: the
                // secants on u take the residual, not the swing of the coefficients.
                try {
                    return m_reader
                        .read(F,
                              [&](const Reading& r) {
                                  return r.drift[2] <= k::balanceShare * m_reader.bound() ? Verdict::Within
                                                                                          : Verdict::Open;
                              })
                        .F;
                } catch (const platform::RunTimeError&) {
                    keepError();
                    return std::nullopt;
                }
            }
            const HeldStep s =
                balanceStep(m_m, HeldValues::of(m_m, m_condenser, roles, m_limits.vapourTop), roles, m_x, u);
            if (s.outcome != HeldOutcome::Moved) {
                if (s.outcome == HeldOutcome::NoPhysical) m_shortfall = s.shortfall;
                return std::nullopt;
            }
            clamped = s.shortfall;
        }
        // The balances did not come to hold, against a physical bound or in the steps allowed.
        if (clamped != HeldShortfall::None) m_shortfall = clamped;
        return std::nullopt;
    }

    //! The rate equation solved on the unknown at position u alone, from its estimate moved into
    //! the physical region.
    bool rateOnOneUnknown(int32_t u, const StreamRoles& roles) {
        fromEstimates();
        intoRegion(m_x);
        const bool temperature = isTemperature(u);
        const double dew = condensingDew(m_m);
        const double estimate = m_x(u).toDouble();
        // Where u may lie: a flow or the duty above 0, the vapour's inlet above its dew point, its
        // outlet between the coolant's inlet and the dew point, the coolant's temperatures above
        // its melting point and below the condensing temperature.
        double lo = 0.0, hi = infinite;
        const double meltC = roles.shellCondenses ? m_limits.meltingTube : m_limits.meltingShell;
        if (u == roles.vapourFlow || u == roles.coolantFlow || u == 7)
            lo = k::heldFlowRange * estimate, hi = estimate / k::heldFlowRange;
        else if (u == roles.vapourIn)
            lo = dew, hi = std::min(dew + k::heldInletRange, m_limits.vapourTop);
        else if (u == roles.vapourOut)
            lo = m_x(roles.coolantIn).toDouble(), hi = std::min(dew, m_x(roles.vapourIn).toDouble());
        else if (u == roles.coolantIn)
            lo = std::max(meltC, dew - k::heldInletRange), hi = m_x(roles.coolantOut).toDouble();
        else
            lo = m_x(roles.coolantIn).toDouble(), hi = std::min(dew, m_limits.boiling);
        const auto inside = [&](double v) { return std::min(std::max(v, lo), hi); };
        const auto within = [&](const Residuals& F, double share = 1.0) {
            const double b = share * m_reader.bound();
            return std::fabs(F[0]) <= b && std::fabs(F[1]) <= b && std::fabs(F[2]) <= b;
        };
        // The design at the vector, read as F there, with how far u may move: the rate residual
        // changes by slope [W per unit of u] along the balances.
        const auto design = [&](const std::optional<Residuals>& F, double slope) {
            Reading r;
            if (!holds(F, r)) return false;
            const double value = m_x(u).toDouble();
            const double band = slope != 0.0 ? m_reader.bound() / std::fabs(slope) : infinite;
            if (temperature ? band > k::fixedTemperature : band > k::fixedShare * std::fabs(value))
                m_result.unfixed = {
                    {StreamRoles::flag(u), temperature ? band : band / std::fabs(value), value == estimate}};
            return accept(r);
        };

        double u0 = inside(estimate);
        std::optional<Residuals> r0 = balancedAt(u, u0, roles);
        if (!r0) {
            // No physical balance at the estimate: the nearest value of u that has one, towards
            // an end of u's range where the balances are physical, or where they fail the other
            // way (the condensing stream giving too little heat where it gave too much).
            const double start = u0;
            const int side = heatSide(m_shortfall);
            // Each way from the estimate: values doubling their distance from it up to the end of
            // the range, the first whose balances are physical or fail the other way.
            const auto probe = [&](double end) {
                double d = temperature ? k::heldBandTemperature : k::heldBandShare * std::fabs(start);
                for (int n = 0; n < k::feasibleProbes; ++n, d *= 4.0) {
                    const double v = end > start ? std::min(start + d, end) : std::max(start - d, end);
                    if (balancedAt(u, v, roles) || (side != 0 && heatSide(m_shortfall) == -side)) return v;
                    if (v == end) break;
                }
                return end;
            };
            for (const double limit : {lo, hi}) {
                if (!std::isfinite(limit) || limit == start) continue;
                const double end = probe(limit);
                const bool good = balancedAt(u, end, roles).has_value();
                if (!good && (side == 0 || heatSide(m_shortfall) != -side)) continue;
                double near = start, far = end, found = end;
                bool anyFound = good;
                for (int n = 0; n < k::feasibleBisections; ++n) {
                    const double mid = 0.5 * (near + far);
                    if (balancedAt(u, mid, roles)) {
                        found = far = mid;
                        anyFound = true;
                    } else if (anyFound || heatSide(m_shortfall) == side) {
                        near = mid;
                    } else {
                        far = mid;
                    }
                }
                if (!anyFound) continue;
                u0 = found;
                r0 = balancedAt(u, u0, roles);
                break;
            }
            if (!r0) return false;
        }
        const VArray atEstimate = m_x;
        // A second value of u, a step away on the side that has a physical balance.
        double u1 = u0;
        std::optional<Residuals> r1;
        for (double step = temperature ? k::heldBandTemperature : k::heldBandShare * std::fabs(u0);
             !r1 && step > k::settleFloor * (temperature ? 1.0 : std::fabs(u0)); step /= 8.0)
            for (const double direction : {1.0, -1.0}) {
                u1 = inside(u0 + direction * step);
                if (u1 != u0 && (r1 = balancedAt(u, u1, roles))) break;
            }
        if (within(*r0)) {
            const double slope = r1 ? ((*r1)[2] - (*r0)[2]) / (u1 - u0) : infinite;
            // The model was evaluated at the second value last: read the design afresh.
            m_x = atEstimate;
            return design(std::nullopt, slope);
        }
        if (!r1) return false;
        double f0 = (*r0)[2], f1 = (*r1)[2];
        std::optional<std::pair<double, double>> bracket;
        for (int n = 0; n < limited(k::rateSteps); ++n) {
            // The secants go on until the residual lies well inside the bound, where the design
            // as the window shows it holds too; the last within the bound is taken otherwise.
            if (within(*r1, k::comfortable) || (n + 1 == limited(k::rateSteps) && within(*r1)))
                return design(*r1, (f1 - f0) / (u1 - u0));
            if ((f0 < 0.0) != (f1 < 0.0)) bracket = std::minmax(u0, u1);
            if (!(std::fabs(f1 - f0) > k::settleFloor * m_reader.bound())) return false;
            double u2 = u1 - f1 * (u1 - u0) / (f1 - f0);
            if (bracket && !(u2 > bracket->first && u2 < bracket->second))
                u2 = 0.5 * (bracket->first + bracket->second);
            u2 = inside(u2);
            if (u2 == u1) return false;
            std::optional<Residuals> r2 = balancedAt(u, u2, roles);
            for (int half = 0; !r2 && half < limited(k::rateHalvings); ++half) {
                u2 = 0.5 * (u1 + u2);
                r2 = balancedAt(u, u2, roles);
            }
            if (!r2) return false;
            u0 = u1, f0 = f1;
            u1 = u2, f1 = (*r2)[2];
            r1 = r2;
        }
        return false;
    }

    //! The rate equation alone on the tube length: the two balances do not depend on it, so a
    //! point whose balances hold and that is physical but for the length is bisected on it.
    bool lengthAlone() {
        if (!unknown(8)) return false;
        std::vector<VArray> from;
        // The two balances alone in the two other unknowns, kept inside the physical region, from
        // the estimates moved into it.
        VArray positions(0, k::equations);
        int16_t n = 0;
        for (int32_t kk = 1; kk <= k::equations; ++kk)
            if (m_state.Nezname(kk).toLong() != k::mainQuantities) positions(++n) = m_state.Nezname(kk);
        fromEstimates();
        intoRegion(m_x);
        BalancesOnly balances(m_f);
        m_f.keepInside([this](VArray& v) { intoRegion(v); });
        m_f.newSolve();
        try {
            Variant ID;
            const Variant two(int16_t{2});
            m_result.iterations =
                m_result.iterations +
                ralvo::Ralvo::app().Newton(balances, two, two, Variant(k::mainQuantities), m_x, positions,
                                           m_state.VektorZ, ID, Variant(m_result.control.Eps),
                                           m_result.control.ALAM, Variant(m_state.MaxIter));
            if (ID == convergedID) from.push_back(m_x);
        } catch (const platform::RunTimeError&) {
            keepError();
        }
        m_f.keepInside({});
        from.push_back(m_returned);
        for (VArray& point : from) {
            m_x = point;
            try {
                Reading r;
                if (m_reader.test(std::nullopt, &r) == Verdict::Within) {
                    m_lastGood = m_x;
                    if (physical()) return accept(r);
                    continue;
                }
                m_lastGood = m_x;
                if (!balancesHold(r)) continue;
                if (m_reader.bracketAndBisect(r.F[2], m_result.step, m_result.unsettled) &&
                    m_reader.test(std::nullopt, &r) == Verdict::Within && physical()) {
                    m_result.step.reset();
                    m_result.unsettled = false;
                    return accept(r);
                }
                if (m_result.step || m_result.unsettled) break;
            } catch (const platform::RunTimeError&) {
                keepError();
            }
        }
        return false;
    }

    //! No design: the model at the last point where it could be evaluated, and why the search
    //! found nothing.
    void noDesign() {
        if (!m_lastGood) {
            // No point of the search could be evaluated: the error is the reason.
            m_result.satisfied = false;
            m_result.ID = Variant(int16_t{1});
            m_x = m_start;
            if (m_firstError) {
                try {
                    std::rethrow_exception(m_firstError);
                } catch (const platform::RunTimeError& e) {
                    m_result.evaluationError =
                        e.source().empty() ? e.description() : e.source() + ": " + e.description();
                }
            }
            return;
        }
        // A singular step of the first Newton solve and of the last: the unknowns that the
        // equations fix no better than to 1 K or 1 % at the point the first one stopped at,
        // each with how far it may move while the residuals change by no more than the bound.
        if (m_returnedSingular) singularUnknowns();
        m_x = m_f.best() ? *m_f.best() : *m_lastGood;
        Reading r;
        try {
            r.F = m_f.at(m_x);
        } catch (const platform::RunTimeError&) {
        }
        m_result.residual = largest(r.F);
        m_result.satisfied = false;
        m_result.breach = m_breach;
        m_result.shortfall = m_shortfall;
        // How the search ended: with the unknowns the equations do not fix; with the iteration limit
        // of the first Newton solve and nothing better found, whose count the status shows against
        // that limit; or with no point that holds, its reason in the result.
        if (!m_result.unfixed.empty()) {
            m_result.ID = singularID;
        } else if (m_breach.empty() && m_firstAtLimit) {
            m_result.ID = Variant(int16_t{1});
            m_result.iterations = m_firstIterations;
        } else {
            m_result.ID = convergedID;
        }
    }

    //! The start of the tries moved to the vapour entering at its dew point, where its inlet is an
    //! unknown estimated more than a kelvin above it; false where it is not.
    bool saturatedStart() {
        const int32_t in = m_limits.roles.vapourIn;
        if (!unknown(in) || !(m_start(in).toDouble() > m_limits.dew + 1.0)) return false;
        m_start(in) = Variant(m_limits.dew);
        return true;
    }

    // ---- Helpers -----------------------------------------------------------------------------

    //! The vector at the estimates and the coefficients as the first Newton solve started from
    //! them: a try from the estimates starts from its own state, not from what a try before left.
    void fromEstimates() {
        m_x = m_start;
        m_startState.restore(m_m);
        m_restarted = true;
    }

    //! x moved into the physical region (`intoPhysicalRegion`); true when something moved.
    bool intoRegion(VArray& x) { return intoPhysicalRegion(m_state, x, m_limits); }

    bool unknown(int32_t i) const { return m_m.IPOM(StreamRoles::flag(i)) == 1; }

    static bool isTemperature(int32_t i) { return isTemperaturePosition(i); }

    //! The steps of an iteration of the search: its own limit, and no more than the iteration
    //! limit of the design solve, which bounds every iteration of it.
    int limited(int steps) const { return std::min(steps, static_cast<int>(m_state.MaxIter)); }

    //! The largest of the residuals as a fraction of the duty of the vector.
    double largest(const Residuals& F) const { return largestShare(F, m_x); }

    //! The point in the vector is a physical design; its breach is kept for the report otherwise.
    bool physical() {
        std::optional<std::string> b = designBreach(m_state, m_x, m_limits);
        if (b) m_breach = std::move(*b);
        return !b;
    }

    //! The first run-time error of the search is kept for the report.
    void keepError() {
        if (!m_firstError) m_firstError = std::current_exception();
    }

    //! The point in the vector holds: its residuals, read settled, within the bound, and it is
    //! a physical design. previous is the reading just made at the point, when there is one.
    bool holds(const std::optional<Residuals>& previous, Reading& r) {
        if (m_x == m_start) m_triedStart = true;
        try {
            const bool within = m_reader.test(previous, &r) == Verdict::Within;
            m_lastGood = m_x;
            if (!within) return false;
            if (physical()) return true;
            // A point whose equations hold just outside the physical region (the vapour's inlet a
            // little below its dew point, where the root lies when the design stands at it): the
            // point moved into the region holds where the equations' bound covers the move.
            const VArray outside = m_x;
            if (!intoRegion(m_x)) return false;
            Reading inside;
            if (m_reader.test(std::nullopt, &inside) == Verdict::Within && physical()) {
                m_lastGood = m_x;
                r = inside;
                return true;
            }
            m_x = outside;
            return false;
        } catch (const platform::RunTimeError&) {
            keepError();
            return false;
        }
    }

    //! The point in the vector, read as r, is the design: with the area unknown, the shortest
    //! tube length that satisfies the equations. A calculation's design that a Newton solve
    //! found (polish) and whose residual lies near the bound is solved once more with a finer
    //! tolerance from where it stands: as the window shows it, rounded, it would otherwise lie
    //! beyond the bound, and the next press from it would move it.
    bool accept(Reading r, bool polish = false) {
        if (polish && m_preferEstimates && largest(r.F) > k::comfortable * m_result.bound) heldPolish(r);
        if (polish && m_preferEstimates && largest(r.F) > k::comfortable * m_result.bound) {
            const VArray accepted = m_x;
            const Variant iterations = m_result.iterations;
            SolveControl finer = searchControl();
            finer.Eps = finer.Eps * k::finerTolerance;
            // The design as the window shows it must hold: its differences read settled too.
            m_f.settle(RecordingResiduals::Settle::Each);
            const bool solved = newton(finer);
            m_f.settle(RecordingResiduals::Settle::None);
            Reading polished;
            if (solved && holds(lastOfNewton(), polished) && largest(polished.F) < largest(r.F)) {
                r = polished;
            } else {
                m_x = accepted;
                m_result.iterations = iterations;
                if (!holds(std::nullopt, polished)) return false;
                r = polished;
            }
        }
        nearerFromEstimates(r);
        m_result.ID = convergedID;
        m_result.satisfied = true;
        m_result.breach.clear();
        m_result.residual = largest(r.F);
        Residuals drift = r.drift, settled = r.F;
        if (unknown(8))
            if (const std::optional<Reading> shorter = m_reader.shortest()) {
                m_result.residual = largest(shorter->F);
                drift = shorter->drift;
                settled = shorter->F;
            }
        const VArray design = m_x;
        if (m_preferEstimates)
            m_bands.name(settled, m_result, m_estimates, [this]() -> std::optional<double> {
                Reading at;
                if (!holds(std::nullopt, at)) return std::nullopt;
                return largest(at.F);
            });
        // The claim read on where its reading started from coefficients far from settled (a try
        // from the estimates' start values) and may still move by more than it shows.
        const double unsettled = *std::max_element(drift.begin(), drift.end());
        if (!(m_x == design) || (m_restarted && !(unsettled <= k::claimSettled * m_reader.bound())))
            settleClaim();
        return true;
    }

    //! The residual a design claims, read at it until the coefficients no longer move: the
    //! acceptance's reading stops as soon as it is clear, which from coefficients far from settled
    //! can lie a part of its drift away from where the readings end.
    void settleClaim() {
        // Settled to a twentieth of the bound: the figure of the claim, not its test.
        const double floor = std::max(k::settleFloor * std::fabs(k::dutyScale * m_x(7).toDouble()),
                                      k::claimSettled * m_reader.bound());
        try {
            Residuals before = m_f.again();
            for (int reading = 1; reading < k::claimReadings; ++reading) {
                const Residuals& now = m_f.again();
                double change = 0.0;
                for (size_t e = 0; e < now.size(); ++e)
                    change = std::max(change, std::fabs(now[e] - before[e]));
                before = now;
                if (change <= floor) break;
            }
            m_result.residual = largest(before);
        } catch (const platform::RunTimeError&) {
        }
    }

    //! The design in the vector, read as r, moved by Newton steps of the equations with the
    //! properties and the overall coefficient held, each step read settled and kept only while
    //! it brings the largest residual down; r and the model end at the last step kept. A step
    //! costs one settled reading where a Newton solve costs a difference Jacobian an iteration.
    void heldPolish(Reading& r) {
        const std::array<int32_t, 3> at = unknownPositions();
        bool modelThere = true;
        for (int step = 0; step < k::polishSteps && largest(r.F) > k::comfortable * m_result.bound; ++step) {
            const HeldJacobian J = heldJacobian(
                HeldValues::of(m_m, m_condenser, m_limits.roles, m_limits.vapourTop), m_limits.roles, m_x);
            const std::optional<Matrix3> inverse = inverted(columns(J, at));
            if (!inverse) break;
            const VArray before = m_x;
            for (size_t j = 0; j < 3; ++j) {
                double d = 0.0;
                for (size_t e = 0; e < 3; ++e)
                    d += (*inverse)[j][e] * r.F[e];
                m_x(at[j]) = Variant(m_x(at[j]).toDouble() - d);
            }
            Reading next;
            if (!holds(std::nullopt, next) || !(largest(next.F) < largest(r.F))) {
                m_x = before;
                modelThere = false;
                break;
            }
            r = next;
        }
        // The model holds the reading of the point kept.
        if (!modelThere) {
            Reading again;
            if (holds(std::nullopt, again)) r = again;
        }
    }

    //! The tolerance and damping of the search's own Newton solves: the solve's, its damping no
    //! smaller than the basic one. With many inerts the solve damps every step to a fortieth of
    //! the basic damping, which in its iterations cannot carry an estimate that is off by a
    //! factor to its design; the iterates of the search stay inside the physical region.
    SolveControl searchControl() const {
        SolveControl c = m_result.control;
        if (std::fabs(c.ALAM.toDouble()) < k::basicDamping) c.ALAM = Variant(k::basicDamping);
        return c;
    }

    //! One more Newton solve from the vector; false when it ended in a run-time error or its
    //! residuals stopped falling.
    bool newton(const SolveControl& control) {
        Variant ID;
        const Variant before = m_result.iterations;
        bool solved = false;
        m_f.watch(true);
        try {
            m_result.iterations = m_result.iterations + designNewton(m_state, m_f, control, ID);
            solved = true;
        } catch (const platform::RunTimeError&) {
            keepError();
        } catch (const RecordingResiduals::Stalled&) {
            m_result.iterations = before + Variant(int16_t{k::stallIterates});
        }
        m_f.watch(false);
        m_result.ID = solved ? ID : Variant(int16_t{1});
        return solved;
    }

    //! A Newton solve from the vector with every iterate kept inside the physical region; true
    //! with the design accepted where its point holds, however the method ended.
    bool newtonInside(const SolveControl& control) {
        m_f.keepInside([this](VArray& v) { intoRegion(v); });
        const bool solved = newton(control);
        m_f.keepInside({});
        Reading r;
        return solved && holds(lastOfNewton(), r) && accept(r, true);
    }

    //! After an accepted Newton point, with the estimates close to a design but not one: the
    //! point nearest the estimates on the way to it whose residuals hold, bisected on the share
    //! of the way.
    bool nearestOnTheWay(const VArray& newtonPoint) {
        if (sameDesign(newtonPoint, m_start)) return false;
        if (!wayPoint(m_start, newtonPoint)) return false;
        Reading r;
        return holds(std::nullopt, r) && accept(r);
    }

    //! With estimates close to a design, the design in the vector, read as r, found far from them:
    //! the smallest steps from the estimates that the derivatives there say bring every residual
    //! well within the bound (each step damped until it is no longer than it needs be, in kelvins
    //! and parts of each unknown, from the residuals read settled where it starts), where the
    //! equations hardly fix the way along them and the search leapt to another design. True with
    //! that design in the vector and r its reading, where it holds and lies nearer the estimates.
    bool nearerFromEstimates(Reading& r) {
        if (m_followingEstimates || !m_preferEstimates || !startMayHold() || sameDesign(m_x, m_start))
            return false;
        m_followingEstimates = true;
        const VArray found = m_x;
        const ReadingSnapshot reading(m_m, m_condenser);
        const std::array<int32_t, 3> at = unknownPositions();
        bool nearer = false;
        Reading near;
        fromEstimates();
        if (m_reader.test(std::nullopt, &near) != Verdict::Open)
            if (const std::optional<DesignBands::Differences> d =
                    m_bands.differences(at, m_bands.defaultSteps(at))) {
                std::optional<Residuals> F = d->base;
                for (int n = 0; n < k::nearerSteps && F; ++n) {
                    const std::optional<std::array<double, 3>> step =
                        smallestStep(d->J, *F, at, m_x, m_reader.bound());
                    if (!step) break;
                    for (size_t j = 0; j < 3; ++j)
                        m_x(at[j]) = Variant(m_x(at[j]).toDouble() + (*step)[j]);
                    if (holds(std::nullopt, near)) {
                        nearer = distance(m_x, m_start) < distance(found, m_start);
                        break;
                    }
                    F = settledHere();
                }
            }
        m_followingEstimates = false;
        if (nearer) {
            r = near;
            return true;
        }
        m_x = found;
        reading.restore();
        return false;
    }

    //! The residuals at the vector read until the coefficients have settled; nothing where the
    //! model cannot be evaluated there.
    std::optional<Residuals> settledHere() {
        m_f.settle(RecordingResiduals::Settle::Iterates);
        std::optional<Residuals> F;
        try {
            F = m_f.at(m_x);
        } catch (const platform::RunTimeError&) {
            keepError();
        }
        m_f.settle(RecordingResiduals::Settle::None);
        return F;
    }

    //! How far the unknowns of a lie from those of b: the largest of their differences, a
    //! temperature's in kelvins, any other's as a part of b's value.
    double distance(const VArray& a, const VArray& b) const {
        double d = 0.0;
        for (int32_t i = 1; i <= k::mainQuantities; ++i) {
            if (!unknown(i)) continue;
            const double diff = std::fabs(a(i).toDouble() - b(i).toDouble());
            d = std::max(d, isTemperature(i) ? diff : diff / std::max(std::fabs(b(i).toDouble()), 1e-12));
        }
        return d;
    }

    //! The point nearest from on the straight way to to whose residuals hold and that is a
    //! physical design, bisected on the share of the way; true with it in the vector.
    bool wayPoint(const VArray& from, const VArray& to) {
        double lo = 0.0, hi = 1.0;
        std::optional<VArray> found;
        for (int n = 0; n < k::wayBisections; ++n) {
            const double share = 0.5 * (lo + hi);
            for (int32_t i = 1; i <= k::mainQuantities; ++i)
                m_x(i) = Variant(from(i).toDouble() + share * (to(i).toDouble() - from(i).toDouble()));
            Reading r;
            if (holds(std::nullopt, r)) {
                found = m_x;
                hi = share;
            } else {
                lo = share;
            }
        }
        if (found) m_x = *found;
        return found.has_value();
    }

    //! The positions of the three unknowns in the vector, in the order of the solve.
    std::array<int32_t, 3> unknownPositions() const { return solvedPositions(m_state); }

    //! The derivatives of the three equations in the unknowns at the positions at.
    static Matrix3 columns(const HeldJacobian& J, const std::array<int32_t, 3>& at) {
        Matrix3 A{};
        for (size_t e = 0; e < 3; ++e)
            for (size_t j = 0; j < 3; ++j)
                A[e][j] = J[e][size_t(at[j])];
        return A;
    }

    //! The unknowns of point lie within 0.05 % (a temperature within 0.05 K) of those of other.
    bool sameDesign(const VArray& point, const VArray& other) const {
        for (int32_t i = 1; i <= k::mainQuantities; ++i) {
            if (!unknown(i)) continue;
            const double d = std::fabs(point(i).toDouble() - other(i).toDouble());
            const bool temperature = isTemperature(i);
            if (!(d <= (temperature ? k::sameTemperature : k::sameShare * std::fabs(other(i).toDouble()))))
                return false;
        }
        return true;
    }

    //! Estimates whose balances held at the first evaluation of the solve may be a design
    //! themselves: the balances do not depend on the coefficients, which that evaluation took
    //! from the start values. Not when the Newton method's point is the estimates.
    bool startMayHold() const {
        const std::optional<Residuals>& first = m_f.first();
        if (!first) return false;
        const double duty = std::fabs(k::dutyScale * m_start(7).toDouble());
        for (size_t e = 0; e < 2; ++e)
            if (!(std::fabs((*first)[e]) <= k::startMayHold * m_result.bound * duty)) return false;
        for (int32_t i = 1; i <= k::mainQuantities; ++i)
            if (m_start(i).toDouble() != m_x(i).toDouble()) return true;
        return false;
    }

    //! The Newton method's last evaluation was at the point it returned, unless it stopped at a
    //! singular step (its last evaluation was a point of its difference Jacobian).
    std::optional<Residuals> lastOfNewton() const {
        if (m_result.ID == singularID) return std::nullopt;
        return m_f.last();
    }

    //! Both balances of the reading hold.
    bool balancesHold(const Reading& p) const {
        return m_reader.verdict(p.F[0], p.drift[0]) == Verdict::Within &&
               m_reader.verdict(p.F[1], p.drift[1]) == Verdict::Within;
    }

    //! The unknowns the equations fix no better than to 1 K or 1 % at the point the first
    //! Newton solve stopped at.
    void singularUnknowns() {
        m_x = m_returned;
        m_bands.nameSingular(m_firstJacobian, m_result.unfixed);
    }

    static inline const Variant convergedID{int16_t{0}};
    static inline const Variant singularID{int16_t{2}};

    ProgramState& m_state;
    RecordingResiduals& m_f;
    TARMST& m_m;
    TARMMORV& m_condenser;
    VArray& m_x;
    //! The estimates, and the start of the tries: the estimates, or a start of their own once
    //! those from the estimates found nothing.
    const VArray& m_estimates;
    VArray m_start;
    const CoefficientState& m_startState;
    DesignSolveResult& m_result;
    std::exception_ptr m_firstError;
    const bool m_preferEstimates;
    //! The limits of the model; the top of the model's validity for the vapour's inlet once read.
    DesignLimits m_limits;
    Search m_reader;
    DesignBands m_bands;

    //! The point the Newton method returned; it holds its equations but is no physical design;
    //! it stopped at a singular step.
    VArray m_returned;
    bool m_returnedHolds = false, m_returnedSingular = false;
    //! The last Jacobian of the first Newton solve, at the point it returned.
    std::optional<RecordingResiduals::Jacobian> m_firstJacobian;
    //! Small steps from the estimates are following the equations (`nearerFromEstimates`).
    bool m_followingEstimates = false;
    //! A try started from the estimates with the start values of the coefficients.
    bool m_restarted = false;
    //! The first Newton solve's iterations, and whether it ended at its iteration limit.
    Variant m_firstIterations;
    bool m_firstAtLimit = false;
    //! The estimates were read settled.
    bool m_triedStart = false;
    //! The first breach met, for the report of a search that finds nothing.
    std::string m_breach;
    //! Where the held equations had no physical solution.
    HeldShortfall m_shortfall = HeldShortfall::None;
    //! The last point at which the model was evaluated without an error.
    std::optional<VArray> m_lastGood;
};

} // namespace

void searchSolution(ProgramState& state, RecordingResiduals& f, const VArray& start,
                    const CoefficientState& startState, const DesignLimits& limits, DesignSolveResult& result,
                    std::exception_ptr firstError, bool preferEstimates) {
    DesignSearch(state, f, start, startState, limits, result, std::move(firstError), preferEstimates).run();
}

} // namespace morv
