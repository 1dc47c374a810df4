#include "MORV/model/ModelBalance.h"

#include "MORV/model/HeatTransferCommon.h"
#include "MORV/model/MorvConstants.h"
#include "Platform/Checked.h"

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
    // Condensing from the dew point (or a colder inlet) to the outlet.
    const Variant Tc = in > m_dew ? heat::kelvin(heat::condensingTemperature(in, out, m_dew)) : T;
    double q = s.props.DHVW(Tc, s.r).toDouble();
    // The vapour cooled to its dew point; nothing to cool entering at it.
    if (in != m_dew)
        q += (s.liquid ? s.props.CPLW(T, s.r) : s.props.CPGW(T, s.r)).toDouble() * (Num(in) - m_dew);
    // The condensate cooled below the dew point, its heat capacity held in single precision.
    if (out < m_dew) q += static_cast<float>(s.props.CPLW(Tc, s.r).toDouble()) * (Num(m_dew) - out);
    return q;
}

double ModelBalance::coolantCp(double in, double out) {
    const Side s = side(false);
    const Variant T = heat::kelvin(mean(in, out));
    return (s.liquid ? s.props.CPLW(T, s.r) : s.props.CPGW(T, s.r)).toDouble();
}

} // namespace morv
