#include "MORV/model/BalanceProof.h"

#include "MORV/model/ModelBalance.h"
#include "MORV/model/MorvConstants.h"
#include "Platform/Format.h"
#include "Platform/RunTimeError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace morv {

namespace {

constexpr double infinite = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

//! The margin of a claim, in bounds of a solution's residuals: each balance of a design may be off
//! its duty by one bound, and one more for the readings of a range.
constexpr double claimMargin = 3.0;

//! The heat of one balance over the physical range of its unknown [W]: one value, a function of
//! one temperature over an interval, or no bound. Each heat of the model's balance rises or falls
//! steadily with each temperature (ModelBalance.h): its least and its most lie at the ends.
class HeatRange {
public:
    static HeatRange unbounded() { return {}; }
    //! f over [lo, hi]; its least value bounds the range below when lower, its most above when
    //! upper.
    static HeatRange over(std::function<double(double)> f, double lo, double hi, bool lower, bool upper) {
        HeatRange r;
        const bool interval = std::isfinite(lo) && std::isfinite(hi) && lo <= hi;
        r.m_lower = lower && interval;
        r.m_upper = upper && interval;
        r.m_lo = lo;
        r.m_hi = hi;
        r.m_f = std::move(f);
        return r;
    }

    bool boundedBelow() const { return m_lower; }
    bool boundedAbove() const { return m_upper; }

    //! Every value of the range lies above t.
    bool above(double t) { return m_lower && least() > t; }
    //! Every value of the range lies below t.
    bool below(double t) { return m_upper && most() < t; }
    //! The least value of the range; minus infinity where it has no bound below.
    double least() {
        if (!m_lower) return -infinite;
        const auto [a, b] = ends();
        return std::min(a, b);
    }
    //! The most; infinity where it has no bound above.
    double most() {
        if (!m_upper) return infinite;
        const auto [a, b] = ends();
        return std::max(a, b);
    }
    //! The values at both ends of the range, read once.
    std::pair<double, double> ends() {
        if (!m_ends) m_ends = std::pair{m_f(m_lo), m_f(m_hi)};
        return *m_ends;
    }

private:
    bool m_lower = false, m_upper = false;
    double m_lo = 0.0, m_hi = 0.0;
    std::function<double(double)> m_f;
    std::optional<std::pair<double, double>> m_ends;
};

//! The temperature beyond `from` in the direction dir (+1 up, -1 down) at which f reaches target,
//! by secants from `from` and a kelvin beyond it; not a number where the secants do not come to it
//! or would pass absolute zero.
double reachedAt(const std::function<double(double)>& f, double from, double dir, double target) {
    try {
        double t0 = from, f0 = f(t0);
        double t1 = from + dir, f1 = f(t1);
        for (int n = 0; n < 40; ++n) {
            if (std::fabs(f1 - target) <= 1e-10 * std::fabs(target)) return t1;
            if (!(std::isfinite(f0) && std::isfinite(f1)) || f1 == f0) return notANumber;
            const double t2 = t1 - (f1 - target) * (t1 - t0) / (f1 - f0);
            if (!std::isfinite(t2) || t2 + k::kelvinOffset < k::pointFoundFrom) return notANumber;
            t0 = t1, f0 = f1;
            t1 = t2, f1 = f(t1);
        }
    } catch (const platform::RunTimeError&) {
    }
    return notANumber;
}

//! The largest of the finite values, or minus infinity.
double finiteMax(double a, double b) {
    if (!std::isfinite(a)) return std::isfinite(b) ? b : -infinite;
    return std::isfinite(b) ? std::max(a, b) : a;
}

class Proof {
public:
    Proof(TARMST& m, const DesignLimits& limits, const platform::VArray& x)
        : m_m(m), m_l(limits), m_r(limits.roles), m_balance(m, limits.roles) {
        const auto at = [&](int32_t i) { return x(i).toDouble(); };
        const auto unknown = [&](int32_t i) { return m.IPOM(StreamRoles::flag(i)) == 1; };
        m_uCF = unknown(m_r.coolantFlow), m_uCI = unknown(m_r.coolantIn), m_uCO = unknown(m_r.coolantOut);
        m_uVF = unknown(m_r.vapourFlow), m_uVI = unknown(m_r.vapourIn), m_uVO = unknown(m_r.vapourOut);
        m_uQ = unknown(7);
        m_cF = at(m_r.coolantFlow), m_cI = at(m_r.coolantIn), m_cO = at(m_r.coolantOut);
        m_vF = at(m_r.vapourFlow), m_vI = at(m_r.vapourIn), m_vO = at(m_r.vapourOut);
        m_Q = k::dutyScale * at(7);
        m_dew = limits.dew;
        m_tol = claimMargin * limits.bound;
    }

    std::optional<ImpossibleBalance> run() {
        // A known duty of 0 or less is no design's, whatever the streams.
        if (!m_uQ && !(m_Q > 0.0)) return because(HeldShortfall::NotPositive, dutyNotPositiveText(m_Q));
        if (!condensingDewFound(m_m)) return std::nullopt;
        if (std::optional<ImpossibleBalance> p = knownTemperatures()) return p;
        if (!m_balance.exact()) return std::nullopt;
        HeatRange C = coolant(), V = vapour();
        return m_uQ ? balancesApart(C, V) : outsideRange(C, V);
    }

private:
    static ImpossibleBalance because(HeldShortfall why, std::string text) {
        ImpossibleBalance b;
        b.shortfall = why;
        b.text = std::move(text);
        return b;
    }

    //! The conditions that the known temperatures break alone.
    std::optional<ImpossibleBalance> knownTemperatures() const {
        const bool kCI = !m_uCI, kCO = !m_uCO, kVI = !m_uVI, kVO = !m_uVO;
        const auto known = [](std::string text) { return because(HeldShortfall::KnownTemperatures, text); };
        if (kVI && heldBelow(m_vI, m_dew)) return known(vapourBelowDewText(m_l, m_vI));
        if (kVI && heldBelow(m_l.vapourTop, m_vI)) return known(vapourTooHotText(m_l, m_vI));
        if (kVO && heldBelow(m_dew, m_vO)) return known(notCondensedText(m_l, m_vO));
        if (kCO && kVI && heldBelow(m_vI, m_cO)) return known(hotEndText(m_l, m_cO, m_vI));
        if (kCI && kCO && !(m_cO > m_cI)) {
            ImpossibleBalance b;
            b.shortfall = HeldShortfall::CoolantNotHeated;
            b.bound = m_cI;
            b.reached = m_cO;
            return b;
        }
        // The model condenses at the dew point: a coolant at it or above takes up no heat there.
        if (kCO && !(m_cO < m_dew)) return known(coolantAtDewText(m_cO, "vystupuje"));
        if (kCI && !(m_cI < m_dew)) return known(coolantAtDewText(m_cI, "vstupuje"));
        if (kVO && kCI && heldBelow(m_vO, m_cI)) return known(coldEndText(m_l, m_vO, m_cI));
        if (kCO && heldBelow(m_l.boiling, m_cO)) return known(boilingText(m_l, m_cO));
        if (kCI && heldBelow(m_l.boiling, m_cI)) return known(boilingText(m_l, m_cI));
        const bool shell = m_r.shellCondenses;
        const std::array<std::pair<bool, double>, 4> temperatures{
            {{kVI, m_vI}, {kVO, m_vO}, {kCI, m_cI}, {kCO, m_cO}}};
        for (size_t i = 0; i < temperatures.size(); ++i) {
            const auto [isKnown, t] = temperatures[i];
            const bool tube = i < 2 ? !shell : shell;
            if (isKnown && heldBelow(t, tube ? m_l.meltingTube : m_l.meltingShell))
                return known(meltingText(m_l, tube, t));
        }
        return std::nullopt;
    }

    std::string coolantAtDewText(double t, const char* verb) const {
        const auto [c, d] = temperatureTexts(t, m_dew);
        return "Chladivo " + std::string(m_r.shellCondenses ? "v trubkách " : "v plášti ") + verb + " při " +
               c + ", ne pod teplotou kondenzace (rosným bodem par) " + d + ": nemůže páry chladit.";
    }

    //! The coolant's heat over the range of its unknown.
    HeatRange coolant() {
        if (m_uCF) return HeatRange::unbounded();
        if (!m_uCI && !m_uCO)
            return HeatRange::over([this](double) { return m_balance.coolantHeat(m_cF, m_cI, m_cO); }, 0.0,
                                   0.0, true, true);
        if (m_uCO && !m_uCI) {
            m_coolantTop = std::min(m_dew, m_l.boiling);
            return HeatRange::over([this](double t) { return m_balance.coolantHeat(m_cF, m_cI, t); }, m_cI,
                                   m_coolantTop, true, true);
        }
        if (m_uCI && !m_uCO) {
            // The coolant enters no warmer than it leaves and than the condensate leaves.
            m_coolantInTop = !m_uVO ? std::min(m_cO, m_vO) : m_cO;
            const double lowest = m_r.shellCondenses ? m_l.meltingTube : m_l.meltingShell;
            return HeatRange::over([this](double t) { return m_balance.coolantHeat(m_cF, t, m_cO); }, lowest,
                                   m_coolantInTop, true, true);
        }
        return HeatRange::unbounded();
    }

    //! The condensing stream's heat over the range of its unknowns.
    HeatRange vapour() {
        if (m_uVF) return HeatRange::unbounded();
        if (!m_uVI && !m_uVO)
            return HeatRange::over([this](double) { return m_vF * m_balance.vapourHeat(m_vI, m_vO); }, 0.0,
                                   0.0, true, true);
        // The condensate leaves at the dew point at the most and no colder than the coolant enters,
        // no stream below its melting point.
        const double meltV = m_r.shellCondenses ? m_l.meltingShell : m_l.meltingTube;
        const double meltC = m_r.shellCondenses ? m_l.meltingTube : m_l.meltingShell;
        const double coolantBottom = !m_uCI ? m_cI : meltC;
        m_vapourOutBottom = finiteMax(coolantBottom, meltV);
        m_coldBound = m_vapourOutBottom != coolantBottom ? ImpossibleBalance::ColdBound::CondensateMelting
                      : m_uCI                            ? ImpossibleBalance::ColdBound::CoolantMelting
                                                         : ImpossibleBalance::ColdBound::CoolantInlet;
        if (m_uVO && !m_uVI)
            return HeatRange::over([this](double t) { return m_vF * m_balance.vapourHeat(m_vI, t); },
                                   m_vapourOutBottom, std::min(m_dew, m_vI), true, true);
        // A hotter inlet gives more heat: the least enters at the dew point.
        if (m_uVI && !m_uVO)
            return HeatRange::over([this](double) { return m_vF * m_balance.vapourHeat(m_dew, m_vO); }, 0.0,
                                   0.0, true, false);
        return HeatRange::over([this](double t) { return m_vF * m_balance.vapourHeat(m_dew, t); },
                               m_vapourOutBottom, m_dew, true, false);
    }

    //! The duty known: a balance whose range lies beyond it.
    std::optional<ImpossibleBalance> outsideRange(HeatRange& C, HeatRange& V) {
        const double Q = m_Q;
        if (!(Q > 0.0)) return std::nullopt;
        ImpossibleBalance b;
        b.duty = Q;
        b.bound = m_dew;
        b.outlet = m_vO;
        if (V.above(Q * (1.0 + m_tol))) {
            if (vapourFixed())
                return fixedHeat(vapourFixedText(V.least()) + ", víc než převedené teplo " + kilowattText(Q) +
                                 ".");
            b.limit = V.least();
            if (m_uVI && !m_uVO) {
                b.shortfall = HeldShortfall::VapourBelowDew;
                b.reached = reachedAt([this](double t) { return m_vF * m_balance.vapourHeat(t, m_vO); },
                                      m_dew, -1.0, Q);
            } else {
                b.shortfall = HeldShortfall::NotCondensed;
            }
            return b;
        }
        if (V.below(Q * (1.0 - m_tol))) {
            if (vapourFixed())
                return fixedHeat(vapourFixedText(V.most()) + ", méně než převedené teplo " + kilowattText(Q) +
                                 ".");
            // Only an unknown outlet bounds the condensing stream's heat above: the condensate
            // cooled to the coolant's inlet (or, that unknown, to the lowest melting point).
            b.shortfall = HeldShortfall::ColdEnd;
            b.limit = V.most();
            b.bound = m_vapourOutBottom;
            b.coldBound = m_coldBound;
            return b;
        }
        if (C.below(Q * (1.0 - m_tol))) {
            if (coolantFixed())
                return fixedHeat(coolantFixedText(C.most()) + ", méně než převedené teplo " +
                                 kilowattText(Q) + ".");
            b.limit = C.most();
            if (m_uCI) {
                // The coolant takes up the most entering at the lowest melting point of its components.
                b.shortfall = HeldShortfall::CoolantAtMelting;
                b.bound = coolantMelting();
                b.reached = reachedAt([this](double t) { return m_balance.coolantHeat(m_cF, t, m_cO); },
                                      b.bound, -1.0, Q);
                return b;
            }
            b.shortfall =
                m_coolantTop < m_dew ? HeldShortfall::CoolantAtBoiling : HeldShortfall::CoolantAtCondensing;
            b.bound = m_coolantTop;
            b.reached = reachedAt([this](double t) { return m_balance.coolantHeat(m_cF, m_cI, t); },
                                  m_coolantTop, 1.0, Q);
            return b;
        }
        if (C.above(Q * (1.0 + m_tol))) {
            if (coolantFixed())
                return fixedHeat(coolantFixedText(C.least()) + ", víc než převedené teplo " +
                                 kilowattText(Q) + ".");
            b.shortfall = HeldShortfall::ColdEnd;
            b.ofCoolant = true;
            b.limit = C.least();
            b.bound = m_coolantInTop;
            b.reached = reachedAt([this](double t) { return m_balance.coolantHeat(m_cF, t, m_cO); },
                                  m_coolantInTop, 1.0, Q);
            return b;
        }
        return std::nullopt;
    }

    //! The duty unknown: the coolant's range and the condensing stream's do not meet.
    std::optional<ImpossibleBalance> balancesApart(HeatRange& C, HeatRange& V) {
        ImpossibleBalance b;
        b.dutyUnknown = true;
        b.bound = m_dew;
        b.outlet = m_vO;
        if (C.boundedAbove() && V.boundedBelow()) {
            const double most = C.most(), least = V.least();
            if (most < least * (1.0 - m_tol) && least > 0.0) {
                b.shortfall = HeldShortfall::CoolantShort;
                b.text = coolantWay();
                b.duty = most;
                b.limit = least;
                b.requiredFlow = most > 0.0 ? m_cF * 1.01 * least / most : infinite;
                return b;
            }
        }
        if (C.boundedBelow() && V.boundedAbove()) {
            const double least = C.least(), most = V.most();
            if (least > most * (1.0 + m_tol)) {
                b.shortfall = HeldShortfall::ColdEnd;
                b.duty = least;
                b.limit = most;
                if (m_uVO) {
                    b.bound = m_vapourOutBottom;
                    b.coldBound = m_coldBound;
                } else if (coolantFixed()) {
                    // Both balances fixed: the condensing stream's heat is one value too.
                    const auto [in, out] = temperatureTexts(m_vI, m_vO);
                    return fixedHeat(coolantFixedText(least) + ", víc než teplo " + kilowattText(most) +
                                     ", které odevzdají páry vstupující při " + in +
                                     " s kondenzátem vystupujícím při " + out + ".");
                } else {
                    // The coolant's least heat against the heat of the condensing stream.
                    b.ofCoolant = true;
                    b.duty = most;
                    b.limit = least;
                    b.bound = m_coolantInTop;
                    b.reached = reachedAt([this](double t) { return m_balance.coolantHeat(m_cF, t, m_cO); },
                                          m_coolantInTop, 1.0, most);
                }
                return b;
            }
        }
        return std::nullopt;
    }

    //! The coolant's flow and both its temperatures are known: its heat is one value.
    bool coolantFixed() const { return !m_uCF && !m_uCI && !m_uCO; }
    //! The condensing stream's flow and both its temperatures are known.
    bool vapourFixed() const { return !m_uVF && !m_uVI && !m_uVO; }
    //! The lowest melting point of the coolant's components [°C].
    double coolantMelting() const { return m_r.shellCondenses ? m_l.meltingTube : m_l.meltingShell; }
    static std::string kilowattText(double W) { return platform::format(W / 1000.0, "#0.00") + " kW"; }
    //! "Chladivo ohřátím z <in> na <out> odvede <heat>".
    std::string coolantFixedText(double heat) const {
        const auto [in, out] = temperatureTexts(m_cI, m_cO);
        return "Chladivo ohřátím z " + in + " na " + out + " odvede " + kilowattText(heat);
    }
    //! "Páry vstupující při <in> odevzdají kondenzací a ochlazením kondenzátu na <out> <heat>".
    std::string vapourFixedText(double heat) const {
        const auto [in, out] = temperatureTexts(m_vI, m_vO);
        return "Páry vstupující při " + in + " odevzdají kondenzací a ochlazením kondenzátu na " + out + " " +
               kilowattText(heat);
    }
    static ImpossibleBalance fixedHeat(std::string text) {
        return because(HeldShortfall::FixedHeat, std::move(text));
    }

    //! How the coolant takes up the most heat over the range of its unknown temperature.
    std::string coolantWay() const {
        if (m_uCO && !m_uCI) {
            const std::string t = temperatureTexts(m_coolantTop, m_coolantTop).first;
            return m_coolantTop < m_dew ? "ohřátím na bod varu " + t + " při svém tlaku"
                                        : "ohřátím až na teplotu kondenzace " + t;
        }
        if (m_uCI && !m_uCO) {
            const double lowest = m_r.shellCondenses ? m_l.meltingTube : m_l.meltingShell;
            return "při vstupu na nejnižším bodu tání svých složek " + temperatureTexts(lowest, lowest).first;
        }
        return {};
    }

    TARMST& m_m;
    const DesignLimits& m_l;
    const StreamRoles& m_r;
    ModelBalance m_balance;
    bool m_uCF = false, m_uCI = false, m_uCO = false, m_uVF = false, m_uVI = false, m_uVO = false,
         m_uQ = false;
    double m_cF = 0, m_cI = 0, m_cO = 0, m_vF = 0, m_vI = 0, m_vO = 0, m_Q = 0, m_dew = 0, m_tol = 0;
    double m_coolantTop = 0, m_coolantInTop = 0, m_vapourOutBottom = 0;
    ImpossibleBalance::ColdBound m_coldBound = ImpossibleBalance::ColdBound::CoolantInlet;
};

} // namespace

std::optional<ImpossibleBalance> impossibleDesign(TARMST& m, const DesignLimits& limits,
                                                  const platform::VArray& x) {
    try {
        return Proof(m, limits, x).run();
    } catch (const platform::RunTimeError&) {
        return std::nullopt;
    }
}

std::optional<double> estimatedCoolantShortfall(TARMST& m, const DesignLimits& limits,
                                                const platform::VArray& x) {
    const StreamRoles& r = limits.roles;
    const auto at = [&](int32_t i) { return x(i).toDouble(); };
    try {
        ModelBalance balance(m, r);
        if (!balance.exact()) return std::nullopt;
        const double coolantFlow = at(r.coolantFlow);
        const double coolantHeat = balance.coolantHeat(coolantFlow, at(r.coolantIn), at(r.coolantOut));
        const double vapourHeat = at(r.vapourFlow) * balance.vapourHeat(at(r.vapourIn), balance.dew());
        if (!(coolantHeat < vapourHeat * (1.0 - claimMargin * limits.bound)) || !(coolantHeat > 0.0))
            return std::nullopt;
        return coolantFlow * 1.01 * vapourHeat / coolantHeat;
    } catch (const platform::RunTimeError&) {
        return std::nullopt;
    }
}

} // namespace morv
