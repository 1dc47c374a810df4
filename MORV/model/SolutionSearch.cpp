#include "MORV/model/SolutionSearch.h"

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
    m_inputs.take(m_condenser.he());
    m_condenser.FUN(X, F, n, z);
    record(m_last, F);
}

const Residuals& RecordingResiduals::again() {
    if (!m_F.allocated()) m_F.redim(0, k::equations);
    m_inputs.take(m_condenser.he());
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
    //! (rAbove > 0). True with the vector at a length where it holds; false with the step
    //! it jumps at in step.
    bool bisect(double below, double rBelow, double above, double rAbove, std::optional<RateStep>& step) {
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
            default:
                below = L;
                rBelow = r.F[2];
                break;
            }
        }
        const double duty = std::fabs(k::dutyScale * m_x(7).toDouble());
        step = RateStep{below, area(below), rBelow / duty, above, area(above), rAbove / duty};
        return false;
    }

    //! Looks for a length at which the rate equation holds, from the vector, whose balances
    //! hold, and its rate residual rate0: the other side of its zero first, by steps that
    //! double, then the bisection between the two.
    bool bracketAndBisect(double rate0, std::optional<RateStep>& step) {
        const double L0 = m_x(8).toDouble();
        const bool down = rate0 > 0.0;
        double last = L0, rLast = rate0;
        double fraction = k::bracketStep;
        for (int n = 0; n < k::bracketTries; ++n, fraction *= 2.0) {
            const double L = down ? L0 / (1.0 + fraction) : L0 * (1.0 + fraction);
            const Reading r = rateAt(L);
            const Verdict v = verdict(r.F[2], r.drift[2]);
            if (v == Verdict::Within) return true;
            if ((r.F[2] > 0.0) != down) {
                return down ? bisect(L, r.F[2], last, rLast, step) : bisect(last, rLast, L, r.F[2], step);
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
        for (double step : steps)
            if (condenser.rateResidualAt(step * (1.0 - k::belowStep)) > screen) ends.push_back(step);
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
            if (below == steps.end()) {
                m_x(8) = Variant(top);
                if (bracketAndBisect(atTop.F[2], none)) best = m_x(8).toDouble();
                continue;
            }
            const double bottom = *below * (1.0 + k::belowStep);
            const Reading atBottom = rateAt(bottom);
            const Verdict b = verdict(atBottom.F[2], atBottom.drift[2]);
            if (b == Verdict::Within ||
                (b == Verdict::Below && bisect(bottom, atBottom.F[2], top, atTop.F[2], none)))
                best = m_x(8).toDouble();
        }
        if (best != accepted) {
            m_x(8) = Variant(best);
            Reading r;
            if (test(std::nullopt, &r) == Verdict::Within) return r;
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

} // namespace

void searchSolution(ProgramState& state, RecordingResiduals& f, const VArray& start,
                    DesignSolveResult& result) {
    TARMMORV& condenser = state.Kondenzator();
    result.bound = k::solutionResidual * (condenser.Xinert > k::manyInerts ? k::manyInertsTolerance : 1.0);
    Search search(state, f, result.bound);
    VArray& x = state.VektorX;
    const bool areaUnknown = state.Vymenik().IPOM(7) == 1;
    const auto largest = [&](const Reading& r) {
        double worst = 0.0;
        for (double F : r.F)
            worst = std::max(worst, std::fabs(F));
        return worst / std::fabs(k::dutyScale * x(7).toDouble());
    };
    const auto accept = [&](const Reading& r) {
        result.ID = convergedID;
        result.satisfied = true;
        result.residual = largest(r);
        if (!areaUnknown) return;
        if (const std::optional<Reading> shorter = search.shortest()) result.residual = largest(*shorter);
    };
    // The Newton method's last evaluation was at the point it returned, unless it stopped at a
    // singular step (its last evaluation was a point of its difference Jacobian).
    const auto lastOfNewton = [&]() -> std::optional<Residuals> {
        if (result.ID == Variant(int16_t{2})) return std::nullopt;
        return f.last();
    };

    // A point the test accepts at once stays as the Newton method left it: its last evaluation
    // is made once more from the coefficients it started from, so that the model holds what the
    // method computed there, not the test's reading (and a following solve, such as the next
    // point of an analysis, starts from the same state as without the test).
    const KeptCoefficients newtonInputs = f.lastInputs();
    const std::optional<Residuals> newtonEnded = lastOfNewton();
    Reading r;
    if (search.test(newtonEnded, &r) == Verdict::Within) {
        const Variant length = x(8);
        accept(r);
        if (newtonEnded && x(8).sameBits(length)) {
            newtonInputs.restore(state.Vymenik());
            f.again();
        }
        return;
    }
    const VArray returned = x;
    const Reading atReturned = r;

    // Once more: a converged solve from its point, with the coefficients as the test left
    // them; a solve that did not converge from its estimates, with the coefficients settled
    // there instead of the start values (the estimates may be a solution already, as when a
    // result is calculated again).
    if (result.ID != convergedID) {
        x = start;
        if (search.test(std::nullopt, &r) == Verdict::Within) return accept(r);
    }
    Variant ID;
    result.iterations = result.iterations + designNewton(state, f, result.control, ID);
    result.ID = ID;
    if (search.test(lastOfNewton(), &r) == Verdict::Within) return accept(r);
    const VArray last = x;

    // The rate equation alone on the tube length, from a point whose balances hold.
    if (areaUnknown) {
        const auto balancesHold = [&](const Reading& p) {
            return search.verdict(p.F[0], p.drift[0]) == Verdict::Within &&
                   search.verdict(p.F[1], p.drift[1]) == Verdict::Within;
        };
        const bool fromLast = balancesHold(r);
        if (fromLast || balancesHold(atReturned)) {
            x = fromLast ? last : returned;
            if (search.bracketAndBisect((fromLast ? r : atReturned).F[2], result.step) &&
                search.test(std::nullopt, &r) == Verdict::Within)
                return accept(r);
        }
    }

    // No solution: the point of the last Newton solve, evaluated once more, so that the
    // model's results are those of the point written back.
    x = last;
    r.F = f.at(x);
    result.residual = largest(r);
    result.satisfied = false;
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

std::string noSolutionText(const DesignSolveResult& result) {
    if (result.converged()) return {};
    if (result.step) {
        const RateStep& s = *result.step;
        const auto side = [](const char* where, double L, double A, double r) {
            return std::string(where) + ": délka " + length(L) + " m, plocha " +
                   platform::format(A, "#0.000") + " m2, reziduum " + percent(r) + " % tepla" + Crlf;
        };
        return "Rovnice výměníku nemají řešení: rovnice prostupu tepla přeskakuje nulu" + Crlf +
               "při délce trubek " + length(s.lengthAbove) +
               " m (změna počtu přepážek nebo režimu stékání kondenzátu)." + Crlf +
               side("Pod skokem", s.lengthBelow, s.areaBelow, s.residualBelow) +
               side("Nad skokem", s.lengthAbove, s.areaAbove, s.residualAbove);
    }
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
    if (result.ID == convergedID)
        return "Následující řádek výpočtu nesplňuje rovnice, reziduum " + percent(result.residual) +
               " % tepla:" + Crlf;
    return "Následující řádek výpočtu nekonveroval! ID= " + platform::format(result.ID.toDouble(), "0") +
           ":" + Crlf;
}

} // namespace morv
