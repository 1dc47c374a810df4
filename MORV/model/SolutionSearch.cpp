#include "MORV/model/SolutionSearch.h"

#include "MORV/model/AnalyzaCitlivosti.h"
#include "MORV/model/DesignConditions.h"
#include "MORV/model/MorvConstants.h"
#include "Platform/Format.h"
#include "RalvoC1/numeric/Ralvo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace morv {

using platform::Variant;
using platform::VArray;

namespace {

void record(Residuals& last, const VArray& F) {
    for (size_t i = 0; i < last.size(); ++i)
        last[i] = F(static_cast<int32_t>(i + 1)).toDouble();
}

} // namespace

void RecordingResiduals::Fun(VArray& X, VArray& F, Variant& n, VArray& z) {
    if (m_keep) {
        // A point of the difference Jacobian moves one unknown off the point stepped to last.
        int moved = 0;
        for (int32_t i = 1; i <= k::mainQuantities; ++i)
            if (!m_haveBase || X(i).toDouble() != m_base[size_t(i)]) ++moved;
        if (moved != 1) {
            m_keep(X);
            for (int32_t i = 1; i <= k::mainQuantities; ++i)
                m_base[size_t(i)] = X(i).toDouble();
            m_haveBase = true;
        }
    }
    m_condenser.FUN(X, F, n, z);
    record(m_last, F);
    // The coefficients of the evaluation before are the wall temperatures' first guess: read
    // again until the residuals no longer move (or the readings are used up).
    for (int reading = 1; m_settled && reading < k::settleReadings; ++reading) {
        const Residuals before = m_last;
        m_condenser.sameTrialResiduals(F);
        record(m_last, F);
        const double floor = k::settleFloor * std::fabs(k::dutyScale * X(7).toDouble());
        double change = 0.0;
        for (size_t i = 0; i < m_last.size(); ++i)
            change = std::max(change, std::fabs(m_last[i] - before[i]));
        if (change <= floor) break;
    }
}

const Residuals& RecordingResiduals::again() {
    if (!m_F.allocated()) m_F.redim(0, k::equations);
    m_condenser.sameTrialResiduals(m_F);
    record(m_last, m_F);
    return m_last;
}

const Residuals& RecordingResiduals::at(VArray& x) {
    if (!m_F.allocated()) m_F.redim(0, k::equations);
    if (!m_z.allocated()) m_z.redim(0, k::lastAuxiliary);
    Variant n(k::equations);
    Fun(x, m_F, n, m_z);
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
    return ralvo::Ralvo::app().Newton(f, n, n, Variant(k::mainQuantities), state.VektorX, state.Nezname,
                                      state.VektorZ, ID, Variant(control.Eps), control.ALAM,
                                      Variant(state.MaxIter));
}

namespace {

const Variant convergedID(int16_t{0});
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
    Search(ProgramState& state, RecordingResiduals& f, double bound)
        : m_state(state), m_f(f), m_m(state.Vymenik()), m_x(state.VektorX), m_bound(bound) {}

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
        for (int n = 0; n < k::settleReadings; ++n) {
            // After the first reading at a point (or after the evaluation before, at the same
            // point) only the coefficients change: its properties stand.
            r.F = n == 0 && !previous ? m_f.at(m_x) : m_f.again();
            if (before) {
                // A change at the rounding of the single-precision coefficients is settled.
                for (size_t i = 0; i < r.F.size(); ++i) {
                    const double change = std::fabs(r.F[i] - (*before)[i]);
                    r.drift[i] = change <= floor ? change : k::settleDrift * change;
                }
                if (judge(r) != Verdict::Open) return r;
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
        const std::vector<double> steps = condenser.rateStepsBelow(accepted);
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
        const std::unique_ptr<TARMST> exchanger = m_m.fieldCopy();
        const std::unique_ptr<TARMMORV> kept = condenser.fieldCopy();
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
            if (test(std::nullopt, &r) == Verdict::Within && !designBreach(m_state, m_x)) return r;
        }
        m_m.restoreFields(*exchanger);
        condenser.restoreFields(*kept);
        m_x(8) = Variant(accepted);
        return std::nullopt;
    }

private:
    ProgramState& m_state;
    RecordingResiduals& m_f;
    TARMST& m_m;
    VArray& m_x;
    double m_bound;
};

//! The unknowns of b lie within 1 % (a temperature within 1 K) of those of a.
bool closeTo(ProgramState& state, const VArray& a, const VArray& b) {
    const TARMST& m = state.Vymenik();
    for (int32_t i = 1; i <= k::mainQuantities; ++i) {
        if (m.IPOM(static_cast<int16_t>(i - 1)) != 1) continue;
        const double d = std::fabs(a(i).toDouble() - b(i).toDouble());
        const bool temperature = i >= 3 && i <= 6;
        if (!(d <= (temperature ? 1.0 : 0.01 * std::fabs(b(i).toDouble())))) return false;
    }
    return true;
}

} // namespace

void searchSolution(ProgramState& state, RecordingResiduals& f, const VArray& start,
                    DesignSolveResult& result, std::exception_ptr firstError, bool preferEstimates) {
    TARMMORV& condenser = state.Kondenzator();
    TARMST& m = state.Vymenik();
    result.bound = k::solutionResidual * (condenser.Xinert > k::manyInerts ? k::manyInertsTolerance : 1.0);
    Search search(state, f, result.bound);
    VArray& x = state.VektorX;
    const bool areaUnknown = m.IPOM(7) == 1;
    const auto largest = [&](const Reading& r) {
        double worst = 0.0;
        for (double F : r.F)
            worst = std::max(worst, std::fabs(F));
        return worst / std::fabs(k::dutyScale * x(7).toDouble());
    };
    // A point whose equations hold is a design only when it is a physical one; the first breach
    // met is what a search that finds nothing reports.
    std::string breach;
    const auto physical = [&] {
        std::optional<std::string> b = designBreach(state, x);
        if (b) breach = std::move(*b);
        return !b;
    };
    const auto accept = [&](const Reading& r) {
        result.ID = convergedID;
        result.satisfied = true;
        result.breach.clear();
        result.residual = largest(r);
        if (!areaUnknown) return;
        if (const std::optional<Reading> shorter = search.shortest()) result.residual = largest(*shorter);
    };
    // The last point at which the model was evaluated without an error, for the report of a
    // search that finds nothing.
    std::optional<VArray> lastGood;
    const auto holds = [&](const std::optional<Residuals>& previous, Reading& r) {
        try {
            const bool within = search.test(previous, &r) == Verdict::Within;
            lastGood = x;
            return within && physical();
        } catch (const platform::RunTimeError&) {
            if (!firstError) firstError = std::current_exception();
            return false;
        }
    };
    // One more Newton solve from the vector; false when it ended in a run-time error.
    const auto newton = [&](const SolveControl& control) {
        Variant ID;
        try {
            result.iterations = result.iterations + designNewton(state, f, control, ID);
        } catch (const platform::RunTimeError&) {
            if (!firstError) firstError = std::current_exception();
            result.ID = Variant(int16_t{1});
            return false;
        }
        result.ID = ID;
        return true;
    };
    // The Newton method's last evaluation was at the point it returned, unless it stopped at a
    // singular step (its last evaluation was a point of its difference Jacobian).
    const auto lastOfNewton = [&]() -> std::optional<Residuals> {
        if (result.ID == Variant(int16_t{2})) return std::nullopt;
        return f.last();
    };

    Reading r;
    if (!firstError && holds(lastOfNewton(), r)) {
        // A result calculated again: estimates close to the method's point that satisfy the
        // equations themselves are the design, so that the same task gives the same design on
        // every calculation instead of a point that wanders within the tolerance.
        if (preferEstimates && closeTo(state, start, x)) {
            const VArray newtonPoint = x;
            x = start;
            Reading atStart;
            if (holds(std::nullopt, atStart)) return accept(atStart);
            // The model back at the method's point, which held, read settled again.
            x = newtonPoint;
            breach.clear();
            search.test(std::nullopt, &r);
        }
        // The model holds the test's reading of the point: its coefficients settled there.
        accept(r);
        return;
    }
    const bool returnedHolds = !firstError && breach.empty() && result.ID == convergedID;
    const bool returnedSingular = !firstError && result.ID == Variant(int16_t{2});
    const VArray returned = x;

    // The estimates themselves, with the coefficients settled there instead of the start values:
    // they are a solution already when a result is calculated again.
    x = start;
    if (holds(std::nullopt, r)) return accept(r);

    // Once more, every evaluation read until it settles and with a tolerance ten times finer,
    // which a point whose residual the coarser solve left above the bound needs: a converged
    // solve from its point, with the coefficients as the test left them; a solve that did not
    // converge, or whose point is no physical design, from its estimates.
    SolveControl finer = result.control;
    finer.Eps = finer.Eps * k::finerTolerance;
    x = returnedHolds ? returned : start;
    f.settleEach(true);
    const bool solved = newton(finer);
    f.settleEach(false);
    if (solved && holds(lastOfNewton(), r)) return accept(r);

    // Inside the physical region: from the estimates moved into it, every iterate kept there.
    x = start;
    intoPhysicalRegion(state, x);
    f.keepInside([&state](VArray& v) { intoPhysicalRegion(state, v); });
    const bool keptSolved = newton(result.control);
    f.keepInside({});
    // A point where the kept iterates ran out against the region's edge satisfies the
    // equations only within their tolerance: the method must have converged there.
    if (keptSolved && result.ID == convergedID && holds(lastOfNewton(), r)) return accept(r);

    // The rate equation alone on the tube length: the two balances do not depend on it, so a
    // point whose balances hold and that is physical but for the length is bisected on it.
    if (areaUnknown) {
        const auto balancesHold = [&](const Reading& p) {
            return search.verdict(p.F[0], p.drift[0]) == Verdict::Within &&
                   search.verdict(p.F[1], p.drift[1]) == Verdict::Within;
        };
        std::vector<VArray> from;
        if (keptSolved) from.push_back(x);
        // The two balances alone in the two other unknowns, kept inside the physical region,
        // from the estimates moved into it.
        {
            VArray positions(0, k::equations);
            int32_t n = 0;
            for (int32_t kk = 1; kk <= k::equations; ++kk)
                if (state.Nezname(kk).toLong() != k::mainQuantities) positions(++n) = state.Nezname(kk);
            x = start;
            intoPhysicalRegion(state, x);
            BalancesOnly balances(f);
            f.keepInside([&state](VArray& v) { intoPhysicalRegion(state, v); });
            try {
                Variant ID;
                const Variant two(int16_t{2});
                result.iterations =
                    result.iterations +
                    ralvo::Ralvo::app().Newton(balances, two, two, Variant(k::mainQuantities), x, positions,
                                               state.VektorZ, ID, Variant(result.control.Eps),
                                               result.control.ALAM, Variant(state.MaxIter));
                if (ID == convergedID) from.insert(from.begin(), x);
            } catch (const platform::RunTimeError&) {
                if (!firstError) firstError = std::current_exception();
            }
            f.keepInside({});
        }
        from.push_back(returned);
        for (VArray& point : from) {
            x = point;
            try {
                if (search.test(std::nullopt, &r) == Verdict::Within) {
                    if (physical()) return accept(r);
                    continue;
                }
                lastGood = x;
                if (!balancesHold(r)) continue;
                if (search.bracketAndBisect(r.F[2], result.step, result.unsettled) &&
                    search.test(std::nullopt, &r) == Verdict::Within && physical()) {
                    result.step.reset();
                    result.unsettled = false;
                    return accept(r);
                }
                if (result.step || result.unsettled) break;
            } catch (const platform::RunTimeError&) {
                if (!firstError) firstError = std::current_exception();
            }
        }
    }

    // No solution: a point where the model can be evaluated, evaluated once more, so that the
    // model's results are those of the point written back.
    if (!lastGood) {
        if (firstError) std::rethrow_exception(firstError);
        lastGood = x;
    }
    // A singular step of the first Newton solve and of the last: the unknowns that the equations
    // fix no better than to 0.1 K or 0.1 % at the point the first one stopped at (as with fixed
    // coefficients, where the outlet of a condensing stream at its dew point leaves its balance),
    // each with how far it may move while the residuals change by no more than the bound.
    if (returnedSingular && result.ID == Variant(int16_t{2}) && breach.empty()) {
        x = returned;
        const Residuals at = f.at(x);
        const double bound = search.bound();
        for (int32_t kk = 1; kk <= k::equations; ++kk) {
            const int32_t i = state.Nezname(kk).toLong();
            const Variant kept = x(i);
            const double value = kept.toDouble();
            const double step = std::max(k::unfixedStep * std::fabs(value), k::unfixedFloor);
            x(i) = Variant(value + step);
            const Residuals moved = f.at(x);
            x(i) = kept;
            double change = 0.0;
            for (size_t e = 0; e < at.size(); ++e)
                change = std::max(change, std::fabs(moved[e] - at[e]));
            const double band =
                change > 0.0 ? bound * step / change : std::numeric_limits<double>::infinity();
            const bool temperature = i >= 3 && i <= 6;
            if (band > (temperature ? k::fixedTemperature : k::fixedShare * std::fabs(value)))
                result.unfixed.push_back(
                    {static_cast<int16_t>(i - 1), temperature ? band : band / std::fabs(value)});
        }
    }
    x = *lastGood;
    r.F = f.at(x);
    result.residual = largest(r);
    result.satisfied = false;
    result.breach = breach;
    if (!breach.empty()) result.ID = convergedID;
}

namespace {

const std::string Crlf = "\r\n";

std::string length(double L) {
    return platform::format(L, "#0.00000");
}

std::string percent(double fraction) {
    return platform::format(100.0 * fraction, "#0.000");
}

} // namespace

namespace {

//! What changes in the model at a step of the rate equation.
const char* stepCause(RateStepCause cause) {
    switch (cause) {
    case RateStepCause::Baffles:
        return "mění se počet přepážek v zatížení kondenzátem";
    case RateStepCause::FilmRegime:
        return "mění se režim stékání kondenzátu";
    case RateStepCause::TubeRegime:
        return "mění se korelace přestupu tepla v trubkách v přechodové oblasti";
    case RateStepCause::Unknown:
        break;
    }
    return "skoková změna modelu";
}

} // namespace

std::string noSolutionText(const DesignSolveResult& result) {
    if (result.converged()) return {};
    if (result.step) {
        const RateStep& s = *result.step;
        return "Rovnice výměníku nemají řešení: rovnice prostupu tepla přeskakuje nulu" + Crlf +
               "při délce trubek " + length(s.lengthAbove) + " m, ploše " +
               platform::format(s.areaAbove, "#0.000") + " m2 (" + stepCause(s.cause) + ")." + Crlf +
               "Těsně pod touto délkou je reziduum " + percent(s.residualBelow) + " % tepla, těsně nad ní " +
               percent(s.residualAbove) + " % tepla." + Crlf;
    }
    if (!result.breach.empty())
        return "Rovnice výměníku platí jen v bodech, které nejsou fyzikálně možným návrhem:" + Crlf +
               result.breach + Crlf;
    if (!result.unfixed.empty()) {
        std::string lines = "Rovnice výměníku neurčují neznámou (nebo téměř nezávisí na ní):" + Crlf;
        for (const UnfixedUnknown& u : result.unfixed) {
            const bool temperature = u.index >= 2 && u.index <= 5;
            lines += analysisListCaption(u.index) + ": může se změnit " +
                     (std::isfinite(u.band) ? "o " + (temperature ? platform::format(u.band, "#0.000") + " K"
                                                                  : percent(u.band) + " %")
                                            : std::string("libovolně")) +
                     ", aniž se rezidua změní o víc, než dovoluje přesnost řešení." + Crlf;
        }
        return lines + "Zvolte jinou neznámou." + Crlf;
    }
    if (result.unsettled)
        return "Výpočet nenašel řešení: rezidua rovnic se při opakovaném čtení neustálila" + Crlf +
               "(koeficienty přestupu tepla kolísají); v posledním bodě je největší reziduum " +
               percent(result.residual) + " % tepla." + Crlf;
    return "Výpočet nenašel řešení: v posledním bodě je největší reziduum rovnic " +
           percent(result.residual) + " % tepla" + Crlf + "(řešení je splňuje do " + percent(result.bound) +
           " %)." + Crlf;
}

std::string analysisPointLine(const DesignSolveResult& result) {
    if (result.converged()) return {};
    if (result.step)
        return "Následující řádek výpočtu nemá řešení, rovnice prostupu tepla přeskakuje nulu při délce "
               "trubek " +
               length(result.step->lengthAbove) + " m:" + Crlf;
    if (!result.breach.empty())
        return "Následující řádek výpočtu nemá fyzikálně možné řešení: " + result.breach + Crlf;
    if (result.ID == convergedID)
        return "Následující řádek výpočtu nesplňuje rovnice, reziduum " + percent(result.residual) +
               " % tepla:" + Crlf;
    return "Následující řádek výpočtu nekonveroval! ID= " + platform::format(result.ID.toDouble(), "0") +
           ":" + Crlf;
}

} // namespace morv
