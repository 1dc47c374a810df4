#include "MORV/model/HeldCoefficients.h"

#include "MORV/model/MorvConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morv {

using platform::Variant;
using platform::VArray;

HeldValues HeldValues::of(const TARMST& m, const TARMMORV& condenser, const StreamRoles& roles,
                          double vapourTop) {
    HeldValues h;
    const bool shell = roles.shellCondenses;
    h.dew = (shell ? m.TrbP : m.TrbT).toDouble();
    h.cpCoolant = (shell ? m.CpTr : m.CpPl).toDouble();
    h.latent = (shell ? m.dHPl : m.dHTr).toDouble();
    h.cpVapour = (shell ? m.CpPl : m.CpTr).toDouble();
    h.cpCondensate = condenser.Cpko;
    h.k = m.Kprostup;
    h.perLength = static_cast<double>(m.Ntrub) * k::pi * m.Dtrubo;
    h.inletTop = std::min(h.dew + k::heldInletRange, vapourTop);
    return h;
}

namespace {

//! The root of an increasing function g of W > 0 at the value target, found on ln W from the
//! guess: the bracket widened by factors of four, then bisected to the last digits. NaN when no
//! bracket is found.
template <class G> double increasingRoot(G g, double target, double guess) {
    double lo = guess, hi = guess;
    for (int n = 0; g(lo) > target; ++n) {
        if (n > 200) return std::numeric_limits<double>::quiet_NaN();
        lo /= 4.0;
    }
    for (int n = 0; g(hi) < target; ++n) {
        if (n > 200) return std::numeric_limits<double>::quiet_NaN();
        hi *= 4.0;
    }
    for (int n = 0; n < 200 && hi - lo > 1e-14 * hi; ++n) {
        const double mid = std::sqrt(lo * hi);
        if (!(mid > lo && mid < hi)) break;
        (g(mid) < target ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

//! The condensing stream's balance at the duty [W] for its unknown (flow, inlet or outlet): a
//! value outside its physical bounds (the inlet below the dew point, the outlet above it or
//! below the coolant's inlet coolantIn) is set to the bound it crossed, and the condition it
//! crossed returned; None when the balance holds inside them, NotPositive when it has no flow.
HeldShortfall condensingBalance(const HeldValues& h, bool uFlow, bool uIn, bool uOut, double duty,
                                double coolantIn, double& flow, double& in, double& out) {
    const double dew = h.dew;
    HeldShortfall clamped = HeldShortfall::None;
    if (uFlow) {
        const double heat = h.vapourHeat(in, out);
        if (!(heat > 0.0)) return HeldShortfall::NotPositive;
        flow = duty / heat;
    } else if (uIn) {
        in = dew + (duty / flow - h.latent - h.cpCondensate * std::max(0.0, dew - out)) / h.cpVapour;
        if (!(in >= dew)) in = dew, clamped = HeldShortfall::VapourBelowDew;
        if (!(in <= h.inletTop)) in = std::max(dew, h.inletTop), clamped = HeldShortfall::VapourTooHot;
    } else if (uOut) {
        // The condensate leaves at the dew point at the most, and no warmer than the vapour enters.
        const double subcooling = duty / flow - h.latent - h.cpVapour * (in - dew);
        out = std::min(dew - std::max(0.0, subcooling) / h.cpCondensate, in);
        if (!(subcooling >= 0.0)) clamped = HeldShortfall::NotCondensed;
        if (!(out >= coolantIn)) out = coolantIn, clamped = HeldShortfall::ColdEnd;
    }
    if (!(out >= coolantIn) && clamped == HeldShortfall::None) clamped = HeldShortfall::ColdEnd;
    return clamped;
}

//! The quantities of the held equations, read from the vector and written back.
struct Point {
    double coolantFlow, coolantIn, coolantOut, length, duty, vapourFlow, vapourIn, vapourOut;
};

} // namespace

HeldStep heldStep(const TARMST& m, const HeldValues& h, const StreamRoles& r, VArray& x) {
    const auto unknown = [&](int32_t i) { return m.IPOM(static_cast<int16_t>(i - 1)) == 1; };
    const auto at = [&](int32_t i) { return x(i).toDouble(); };
    Point p{at(r.coolantFlow),    at(r.coolantIn),  at(r.coolantOut), at(8),
            k::dutyScale * at(7), at(r.vapourFlow), at(r.vapourIn),   at(r.vapourOut)};
    const bool uFlowC = unknown(r.coolantFlow), uInC = unknown(r.coolantIn), uOutC = unknown(r.coolantOut);
    const bool uLength = unknown(8), uDuty = unknown(7);
    const bool uFlowV = unknown(r.vapourFlow), uInV = unknown(r.vapourIn), uOutV = unknown(r.vapourOut);
    const int coolantSide = int(uFlowC) + int(uInC) + int(uOutC) + int(uLength);
    const int vapourSide = int(uFlowV) + int(uInV) + int(uOutV);
    if (vapourSide > 1 || coolantSide + vapourSide + int(uDuty) != k::equations) return {};
    if (!(h.k > 0.0 && h.cpCoolant > 0.0 && h.perLength > 0.0)) return {};

    const auto fail = [&](HeldShortfall why) { return HeldStep{HeldOutcome::NoPhysical, why}; };
    const double dew = h.dew;
    // The duty from the condensing side when it holds no unknown.
    if (uDuty && vapourSide == 0) p.duty = p.vapourFlow * h.vapourHeat(p.vapourIn, p.vapourOut);

    // The coolant's side: W (t_out - t_in) = Q and ln((dew - t_in) / (dew - t_out)) = k A / W.
    double W = p.coolantFlow * h.cpCoolant;
    const auto ntuOfTemperatures = [&] { return std::log((dew - p.coolantIn) / (dew - p.coolantOut)); };
    const auto temperaturesHeld = [&] {
        if (!(p.coolantOut < dew)) return HeldShortfall::CoolantAtCondensing;
        if (!(p.coolantIn < p.coolantOut)) return HeldShortfall::CoolantNotHeated;
        return HeldShortfall::None;
    };
    if (uDuty && vapourSide == 1) {
        // The duty and one unknown of the coolant's side from its two equations.
        if (uFlowC || uLength) {
            if (const HeldShortfall s = temperaturesHeld(); s != HeldShortfall::None) return fail(s);
            const double ntu = ntuOfTemperatures();
            if (uFlowC)
                W = h.k * h.perLength * p.length / ntu;
            else
                p.length = ntu * W / (h.k * h.perLength);
        } else if (uInC) {
            if (!(p.coolantOut < dew)) return fail(HeldShortfall::CoolantAtCondensing);
            p.coolantIn = dew - (dew - p.coolantOut) * std::exp(h.k * h.perLength * p.length / W);
        } else {
            if (!(p.coolantIn < dew)) return fail(HeldShortfall::CoolantAtCondensing);
            p.coolantOut = dew - (dew - p.coolantIn) * std::exp(-h.k * h.perLength * p.length / W);
        }
        p.duty = W * (p.coolantOut - p.coolantIn);
    } else if (coolantSide == 2) {
        // Two unknowns of the coolant's side at the duty known.
        if (!(p.duty > 0.0)) return fail(HeldShortfall::NotPositive);
        if (uLength) {
            if (uFlowC) {
                if (const HeldShortfall s = temperaturesHeld(); s != HeldShortfall::None) return fail(s);
                W = p.duty / (p.coolantOut - p.coolantIn);
            } else if (uInC) {
                p.coolantIn = p.coolantOut - p.duty / W;
            } else {
                p.coolantOut = p.coolantIn + p.duty / W;
            }
            if (const HeldShortfall s = temperaturesHeld(); s != HeldShortfall::None) return fail(s);
            p.length = ntuOfTemperatures() * W / (h.k * h.perLength);
        } else {
            const double kA = h.k * h.perLength * p.length;
            if (uInC && uOutC) {
                const double effectiveness = -std::expm1(-kA / W);
                p.coolantIn = dew - p.duty / (W * effectiveness);
                p.coolantOut = p.coolantIn + p.duty / W;
            } else if (uOutC) {
                // Q = W (dew - t_in) (1 - exp(-kA / W)) rises with W towards kA (dew - t_in).
                if (!(p.coolantIn < dew)) return fail(HeldShortfall::CoolantAtCondensing);
                const double target = p.duty / (dew - p.coolantIn);
                if (!(target < kA)) return fail(HeldShortfall::AreaTooSmall);
                W = increasingRoot([&](double w) { return -w * std::expm1(-kA / w); }, target,
                                   std::max(W, target));
                p.coolantOut = p.coolantIn + p.duty / W;
            } else {
                // Q = W (dew - t_out) (exp(kA / W) - 1) falls with W towards kA (dew - t_out).
                if (!(p.coolantOut < dew)) return fail(HeldShortfall::CoolantAtCondensing);
                const double target = p.duty / (dew - p.coolantOut);
                if (!(target > kA)) return fail(HeldShortfall::AreaTooSmall);
                W = increasingRoot([&](double w) { return -w * std::expm1(kA / w); }, -target, W);
                p.coolantIn = p.coolantOut - p.duty / W;
            }
        }
    } else if (coolantSide != 0) {
        return {};
    }
    if (!(W > 0.0 && std::isfinite(W) && p.length > 0.0 && std::isfinite(p.length) && p.duty > 0.0 &&
          std::isfinite(p.duty)))
        return fail(HeldShortfall::NotPositive);
    if (const HeldShortfall s = temperaturesHeld(); s != HeldShortfall::None) return fail(s);

    // The condensing side at the duty.
    const HeldShortfall clamped =
        condensingBalance(h, uFlowV, uInV, uOutV, p.duty, p.coolantIn, p.vapourFlow, p.vapourIn, p.vapourOut);
    if (clamped == HeldShortfall::NotPositive) return fail(clamped);

    const auto put = [&](int32_t i, double v) {
        if (unknown(i)) x(i) = Variant(v);
    };
    put(r.coolantFlow, W / h.cpCoolant);
    put(r.coolantIn, p.coolantIn);
    put(r.coolantOut, p.coolantOut);
    put(8, p.length);
    put(7, p.duty / k::dutyScale);
    put(r.vapourFlow, p.vapourFlow);
    put(r.vapourIn, p.vapourIn);
    put(r.vapourOut, p.vapourOut);
    return {HeldOutcome::Moved, clamped};
}

HeldStep balanceStep(const TARMST& m, const HeldValues& h, const StreamRoles& r, VArray& x, int32_t kept) {
    const auto unknown = [&](int32_t i) { return i != kept && m.IPOM(static_cast<int16_t>(i - 1)) == 1; };
    const auto at = [&](int32_t i) { return x(i).toDouble(); };
    const auto fail = [&](HeldShortfall why) { return HeldStep{HeldOutcome::NoPhysical, why}; };
    const bool uFlowC = unknown(r.coolantFlow), uInC = unknown(r.coolantIn), uOutC = unknown(r.coolantOut);
    const bool uDuty = unknown(7);
    const bool uFlowV = unknown(r.vapourFlow), uInV = unknown(r.vapourIn), uOutV = unknown(r.vapourOut);
    const int coolantSide = int(uFlowC) + int(uInC) + int(uOutC);
    const int vapourSide = int(uFlowV) + int(uInV) + int(uOutV);
    // One unknown for each balance: the duty counts for the coolant's when the condensing
    // stream holds an unknown, else for the condensing stream's.
    if (unknown(8) || coolantSide + vapourSide + int(uDuty) != 2 || coolantSide > 1 || vapourSide > 1)
        return {};
    if (!(h.cpCoolant > 0.0)) return {};

    const double dew = h.dew;
    double W = at(r.coolantFlow) * h.cpCoolant, cIn = at(r.coolantIn), cOut = at(r.coolantOut);
    double vFlow = at(r.vapourFlow), vIn = at(r.vapourIn), vOut = at(r.vapourOut);
    double duty = k::dutyScale * at(7);
    const bool dutyOfVapour = uDuty && vapourSide == 0;
    if (dutyOfVapour) duty = vFlow * h.vapourHeat(vIn, vOut);
    // The coolant's balance W (t_out - t_in) = Q.
    if (uDuty && !dutyOfVapour) {
        duty = W * (cOut - cIn);
    } else if (uFlowC) {
        if (!(cOut > cIn)) return fail(HeldShortfall::CoolantNotHeated);
        W = duty / (cOut - cIn);
    } else if (uInC) {
        cIn = cOut - duty / W;
    } else {
        cOut = cIn + duty / W;
    }
    if (!(duty > 0.0 && W > 0.0 && std::isfinite(duty) && std::isfinite(W)))
        return fail(HeldShortfall::NotPositive);
    if (!(cOut < dew)) return fail(HeldShortfall::CoolantAtCondensing);
    if (!(cIn < cOut)) return fail(HeldShortfall::CoolantNotHeated);
    // A coolant's inlet the balance moved above the condensate's outlet crosses at the cold end.
    if (uInC && !uOutV && !(vOut >= cIn)) return fail(HeldShortfall::ColdEnd);

    // The condensing stream's balance.
    const HeldShortfall clamped = condensingBalance(h, uFlowV, uInV, uOutV, duty, cIn, vFlow, vIn, vOut);
    if (clamped == HeldShortfall::NotPositive) return fail(clamped);

    const auto put = [&](int32_t i, double v) {
        if (unknown(i)) x(i) = Variant(v);
    };
    put(r.coolantFlow, W / h.cpCoolant);
    put(r.coolantIn, cIn);
    put(r.coolantOut, cOut);
    put(7, duty / k::dutyScale);
    put(r.vapourFlow, vFlow);
    put(r.vapourIn, vIn);
    put(r.vapourOut, vOut);
    return {HeldOutcome::Moved, clamped};
}

HeldJacobian heldJacobian(const HeldValues& h, const StreamRoles& r, const VArray& x) {
    const auto at = [&](int32_t i) { return x(i).toDouble(); };
    const double dew = h.dew;
    const double W = at(r.coolantFlow) * h.cpCoolant, cIn = at(r.coolantIn), cOut = at(r.coolantOut);
    const double vFlow = at(r.vapourFlow), vIn = at(r.vapourIn), vOut = at(r.vapourOut);
    const double kA = h.k * h.perLength * at(8);
    // The logarithmic mean of the coolant against the condensing temperature [K].
    const auto lmtd = [&](double in, double out) { return (out - in) / std::log((dew - in) / (dew - out)); };
    const double step = 1e-4;
    HeldJacobian J{};
    // The coolant's balance is the tube's (F1) where the shell condenses, the condensing
    // stream's the shell's (F2); the other way round where the tubes condense.
    const size_t coolant = r.shellCondenses ? 0 : 1, vapour = r.shellCondenses ? 1 : 0;
    J[coolant][size_t(r.coolantFlow)] = h.cpCoolant * (cOut - cIn);
    J[coolant][size_t(r.coolantIn)] = -W;
    J[coolant][size_t(r.coolantOut)] = W;
    J[2][size_t(r.coolantIn)] = kA * (lmtd(cIn + step, cOut) - lmtd(cIn - step, cOut)) / (2.0 * step);
    J[2][size_t(r.coolantOut)] = kA * (lmtd(cIn, cOut + step) - lmtd(cIn, cOut - step)) / (2.0 * step);
    J[vapour][size_t(r.vapourFlow)] = h.vapourHeat(vIn, vOut);
    J[vapour][size_t(r.vapourIn)] = vFlow * h.cpVapour;
    J[vapour][size_t(r.vapourOut)] = vOut < dew ? -vFlow * h.cpCondensate : 0.0;
    for (size_t e = 0; e < 3; ++e)
        J[e][7] = -k::dutyScale;
    J[2][8] = h.k * h.perLength * lmtd(cIn, cOut);
    return J;
}

} // namespace morv
