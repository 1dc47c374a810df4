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

double ModelBalance::vapourHeat(double in, double out) {
    const bool shell = m_roles.shellCondenses;
    Proud& stream = shell ? m_m.Pl() : m_m.Tr();
    const VArray& r = m_m.compositionOf(!shell);
    const bool liquid = shell ? m_m.PlastKap : m_m.TrubKap;
    StreamProperties& props = stream.properties();
    const Variant T = heat::kelvin(mean(in, out));
    double q = props.DHVW(T, r).toDouble();
    // The vapour cooled to its dew point; nothing to cool entering at it.
    if (in != m_dew) q += (liquid ? props.CPLW(T, r) : props.CPGW(T, r)).toDouble() * (Num(in) - m_dew);
    // The condensate cooled below the dew point, its heat capacity held in single precision.
    if (out < m_dew) q += static_cast<float>(props.CPLW(T, r).toDouble()) * (Num(m_dew) - out);
    return q;
}

double ModelBalance::coolantCp(double in, double out) {
    const bool shell = m_roles.shellCondenses;
    Proud& stream = shell ? m_m.Tr() : m_m.Pl();
    const VArray& r = m_m.compositionOf(shell);
    const bool liquid = shell ? m_m.TrubKap : m_m.PlastKap;
    StreamProperties& props = stream.properties();
    const Variant T = heat::kelvin(mean(in, out));
    return (liquid ? props.CPLW(T, r) : props.CPGW(T, r)).toDouble();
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
    // The heat from the dew point up, in steps of at least a kelvin, until it falls.
    constexpr int samples = 64;
    const double step = std::max(risingOver, (above - m_dew) / samples);
    double before = m_dew, previous = vapourHeat(m_dew, out);
    double t = m_dew;
    while (t < above) {
        const double next = std::min(above, t + step);
        const double q = vapourHeat(next, out);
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
            return 0.5 * (lo + hi);
        }
        before = t;
        t = next;
        previous = q;
    }
    return std::nullopt;
}

} // namespace morv
