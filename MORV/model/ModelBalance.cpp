#include "MORV/model/ModelBalance.h"

#include "MORV/model/HeatTransferCommon.h"
#include "MORV/model/MorvConstants.h"
#include "Platform/Checked.h"

#include <algorithm>
#include <cmath>

namespace morv {

using platform::Variant;
using platform::VArray;
using platform::chk::Num;

namespace {

//! The mean temperature of a stream from in to out [°C], as the residuals take it.
double mean(double in, double out) {
    return (Num(in) + out) / 2.0;
}

//! The last kelvin below an inlet over which the model's heat must still rise [K].
constexpr double risingOver = 1.0;

} // namespace

ModelBalance::ModelBalance(TARMST& m, const StreamRoles& roles)
    : m_m(m), m_roles(roles), m_dew(condensingDew(m)) {
    // The model takes the condensate of the shell where the tubes carry a liquid, else of the tubes.
    const bool condensateOfShell = m.TrubKap;
    m_exact = condensateOfShell == roles.shellCondenses && condensingDewFound(m);
}

ModelBalance::Side ModelBalance::side(bool condensing) {
    // The condensing stream flows in the shell or in the tubes, the coolant in the other.
    const bool tube = condensing != m_roles.shellCondenses;
    return {(tube ? m_m.Tr() : m_m.Pl()).properties(), m_m.compositionOf(tube),
            tube ? m_m.TrubKap : m_m.PlastKap};
}

double ModelBalance::vapourHeat(double in, double out) {
    const Side s = side(true);
    const Variant T = heat::kelvin(mean(in, out));
    double q = s.props.DHVW(T, s.r).toDouble();
    // The vapour cooled to its dew point; nothing to cool entering at it.
    if (in != m_dew)
        q += (s.liquid ? s.props.CPLW(T, s.r) : s.props.CPGW(T, s.r)).toDouble() * (Num(in) - m_dew);
    // The condensate cooled below the dew point, its heat capacity held in single precision.
    if (out < m_dew) q += static_cast<float>(s.props.CPLW(T, s.r).toDouble()) * (Num(m_dew) - out);
    return q;
}

double ModelBalance::coolantCp(double in, double out) {
    const Side s = side(false);
    const Variant T = heat::kelvin(mean(in, out));
    return (s.liquid ? s.props.CPLW(T, s.r) : s.props.CPGW(T, s.r)).toDouble();
}

bool ModelBalance::withinModel(double in, double out) {
    if (!(in > m_dew)) return true;
    // The inlet's own heat last: the properties the model takes there stay the library's kept ones.
    const double below = std::max(m_dew, in - risingOver);
    const double atBelow = vapourHeat(below, out);
    const double atDew = below == m_dew ? atBelow : vapourHeat(m_dew, out);
    const double q = vapourHeat(in, out);
    return !(q < atBelow) && !(q < atDew);
}

std::optional<double> ModelBalance::validInletLimit(double out, double above) {
    if (!(above > m_dew)) return std::nullopt;
    // The heat from the dew point up, in steps of at least a kelvin.
    constexpr int samples = 64;
    const std::optional<HeatPeak> peak =
        heatPeak(out, above, std::max(risingOver, (above - m_dew) / samples));
    if (!peak) return std::nullopt;
    return peak->inlet;
}

std::optional<ModelBalance::HeatPeak> ModelBalance::heatPeak(double out, double above, double step,
                                                             const std::function<bool(double)>& stop) {
    double before = m_dew, previous = vapourHeat(m_dew, out);
    if (stop && stop(previous)) return std::nullopt;
    double t = m_dew;
    while (t < above) {
        const double next = std::min(above, t + step);
        const double q = vapourHeat(next, out);
        if (stop && stop(q)) return std::nullopt;
        if (q < previous) {
            // The heat peaks between the inlet before the last and this one: narrowed to its
            // highest point.
            double lo = before, hi = next;
            for (int n = 0; n < 60 && hi - lo > 1e-3; ++n) {
                const double a = lo + (hi - lo) / 3.0, b = hi - (hi - lo) / 3.0;
                if (vapourHeat(a, out) < vapourHeat(b, out))
                    lo = a;
                else
                    hi = b;
            }
            return HeatPeak{0.5 * (lo + hi), std::fabs(q - previous)};
        }
        before = t;
        t = next;
        previous = q;
    }
    return std::nullopt;
}

} // namespace morv
