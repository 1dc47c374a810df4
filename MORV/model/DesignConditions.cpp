#include "MORV/model/DesignConditions.h"

#include "MORV/model/MorvConstants.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/TARMMORV.h"
#include "MORV/model/TARMST.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "ToviC/Tovi.h"
#include "ToviC/ToviConstants.h"

#include <cmath>
#include <limits>

namespace morv {

using platform::Variant;

namespace {

const std::string Crlf = "\r\n";

//! Smallest flow, area and length the calculation takes.
constexpr double smallestFlow = 0.0003;

std::string celsius(double t) {
    return platform::format(t, "#0.000") + " °C";
}

//! "v trubkách" or "v plášti".
const char* side(bool tube) {
    return tube ? "v trubkách" : "v plášti";
}

} // namespace

DesignInputs DesignInputs::of(const TARMST& m) {
    TARMST& fields = const_cast<TARMST&>(m);
    DesignInputs in;
    in.TrubKap = m.TrubKap;
    in.PlastKap = m.PlastKap;
    in.L = m.L;
    in.Dplast = m.Dplast;
    in.flowTube = fields.Tr().m();
    in.flowShell = fields.Pl().m();
    in.area = m.Plocha;
    in.Ttrubi = m.Ttrubi;
    in.Tplasti = m.Tplasti;
    in.dewShell = m.TrbP.toDouble();
    return in;
}

std::optional<InputRefusal> inputRefusal(const DesignInputs& in) {
    if (in.TrubKap && in.PlastKap) return InputRefusal{"Aspoň jedno médium musí být plynné!", 48};
    if (in.L < k::smallestDimension || in.Dplast < k::smallestDimension)
        return InputRefusal{"Nerálná konstrukční data! Zkontrolujte!", 16};
    if (in.flowTube < smallestFlow || in.flowShell < smallestFlow || in.area < k::smallestArea)
        return InputRefusal{"Nerálná základní data! Zkontrolujte!", 16};
    if ((in.TrubKap && in.Ttrubi > in.Tplasti) || (in.PlastKap && in.Ttrubi < in.Tplasti))
        return InputRefusal{
            "Vstupní teplota kondenzovaného proudu musí být vyšší," + Crlf + "než kondenzačního!", 16};
    if (in.TrubKap && in.Tplasti < in.dewShell)
        return InputRefusal{"Vstupní teplota par je pod rosným bodem!", 48};
    return std::nullopt;
}

namespace {

//! shownValue, the unit converter asked for only where the display's text must decide.
template <class Units> double shownNumber(double x, Units units) {
    if (!std::isfinite(x)) return x;
    // The display's fixed-point bands round to a number of decimals; a value that does not lie
    // on a tie of that rounding is rounded here as the text would show it, without the text.
    const double a = std::fabs(x);
    using namespace tovi::k;
    const int decimals = a > bandExponent ? -1
                         : a > bandTwo    ? 2
                         : a > bandThree  ? 3
                         : a > bandFour   ? 4
                         : a > bandFive   ? 5
                         : a > bandSix    ? 6
                                          : -1;
    if (decimals >= 0) {
        static constexpr double scales[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
        const double scale = scales[decimals];
        const double scaled = x * scale;
        if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) > 1e-6) return std::round(scaled) / scale;
    }
    double read = x;
    if (platform::tryRegionalNumber(units().RoundX(Variant(x)).toString(), read)) return read;
    return x;
}

} // namespace

double shownValue(tovi::Tovi& units, double x) {
    return shownNumber(x, [&]() -> tovi::Tovi& { return units; });
}

double lowestMeltingPoint(const TARMST& m, bool tube) {
    TARMST& fields = const_cast<TARMST&>(m);
    kwelar::Smes& s = (tube ? fields.Tr() : fields.Pl()).S();
    double lowest = std::numeric_limits<double>::infinity();
    const int16_t n = s.Nsloz().toInteger();
    for (int16_t i = 1; i <= n; ++i) {
        const Variant t = s.TtaniC(i);
        if (t.type() == platform::VarType::Double) lowest = std::min(lowest, t.toDouble());
    }
    return n > 0 && std::isfinite(lowest) ? lowest : -std::numeric_limits<double>::infinity();
}

namespace {

//! The breach of the design in x, each value read by `shown` (the window's display read back,
//! or the value itself).
template <class Shown>
std::optional<std::string> breachOf(TARMST& m, const platform::VArray& x, Shown shown) {
    const auto shownSingle = [&](double v) { return static_cast<float>(shown(static_cast<float>(v))); };

    const double flowTube = shown(x(1).toDouble()), flowShell = shown(x(2).toDouble());
    const float Ttrubi = shownSingle(x(3).toDouble()), Tplasti = shownSingle(x(4).toDouble());
    const float Ttrubo = shownSingle(x(5).toDouble()), Tplasto = shownSingle(x(6).toDouble());
    // The duty shows in kW.
    const double duty = shown(static_cast<float>(x(7).toDouble() * k::dutyScale) / 1000.0) * 1000.0;
    const bool areaUnknown = m.IPOM(7) == 1;
    const float L = areaUnknown ? shownSingle(x(8).toDouble()) : static_cast<float>(m.L);
    const float area = shownSingle(static_cast<double>(m.Ntrub) * k::pi * static_cast<double>(m.Dtrubo) *
                                   (areaUnknown ? x(8).toDouble() : static_cast<double>(m.L)));

    const auto number = [](double v, const char* unit) {
        return platform::format(v, "#0.0000") + " " + unit;
    };
    if (!(flowTube >= smallestFlow))
        return "Průtok v trubkách " + number(flowTube, "kg/s") + " je menší než 0" +
               platform::format(smallestFlow, ".0000") + " kg/s.";
    if (!(flowShell >= smallestFlow))
        return "Průtok v plášti " + number(flowShell, "kg/s") + " je menší než 0" +
               platform::format(smallestFlow, ".0000") + " kg/s.";
    if (!(duty > 0.0)) return "Převedené teplo " + number(duty / 1000.0, "kW") + " není kladné.";
    if (!(area >= k::smallestArea))
        return "Teplosměnná plocha " + number(area, "m2") + " je menší než 0" +
               platform::format(k::smallestArea, ".00") + " m2.";
    if (!(L >= k::smallestDimension))
        return "Délka trubek " + number(L, "m") + " je menší než 0" +
               platform::format(k::smallestDimension, ".00") + " m.";

    // The stream types as the next calculation sets them from the temperatures shown.
    const int16_t tubeType = Ttrubo - Ttrubi > 0.0f ? 1 : -1;
    const int16_t shellType = Tplasto - Tplasti > 0.0f ? 1 : -1;
    const auto typeText = [](int16_t t) { return t == 1 ? "ohřívá" : "ochlazuje nebo kondenzuje"; };
    if (tubeType != m.TrTyp)
        return std::string("Proud v trubkách vstupuje při ") + celsius(Ttrubi) + " a vystupuje při " +
               celsius(Ttrubo) + ": " + (tubeType == 1 ? "ohřívá se" : "ochlazuje se") +
               ", výpočet předpokládal, že se " + typeText(m.TrTyp) + ".";
    if (shellType != m.PlTyp)
        return std::string("Proud v plášti vstupuje při ") + celsius(Tplasti) + " a vystupuje při " +
               celsius(Tplasto) + ": " + (shellType == 1 ? "ohřívá se" : "ochlazuje se") +
               ", výpočet předpokládal, že se " + typeText(m.PlTyp) + ".";
    if (tubeType == shellType)
        return std::string("Oba proudy se ") + (tubeType == 1 ? "ohřívají" : "ochlazují") +
               ": teplo nepřechází z teplého proudu do studeného.";

    // Only the tube stream's type decides which side condenses.
    const bool shellCondenses = m.TrTyp == 1;
    const float condensingIn = shellCondenses ? Tplasti : Ttrubi;
    const float coolantIn = shellCondenses ? Ttrubi : Tplasti;
    const float coolantOut = shellCondenses ? Ttrubo : Tplasto;
    const double dew = (shellCondenses ? m.TrbP : m.TrbT).toDouble();
    if (condensingIn < dew)
        return "Vstupní teplota par " + std::string(side(!shellCondenses)) + " " + celsius(condensingIn) +
               " je pod rosným bodem " + celsius(dew) + ".";
    if (!(coolantIn < condensingIn))
        return "Chladivo " + std::string(side(shellCondenses)) + " vstupuje při " + celsius(coolantIn) +
               ", ne chladnější než kondenzující proud při " + celsius(condensingIn) + ".";
    if (!(coolantOut < condensingIn))
        return "Chladivo " + std::string(side(shellCondenses)) + " vystupuje při " + celsius(coolantOut) +
               ", ne chladnější, než vstupuje kondenzující proud při " + celsius(condensingIn) + ".";

    for (const bool tube : {true, false}) {
        const double melting = lowestMeltingPoint(m, tube);
        const float coldest = tube ? std::min(Ttrubi, Ttrubo) : std::min(Tplasti, Tplasto);
        if (coldest < melting)
            return std::string("Proud ") + side(tube) + " má teplotu " + celsius(coldest) +
                   ", pod nejnižším bodem tání svých složek " + celsius(melting) + ".";
    }

    // The next calculation's checks of its inputs.
    DesignInputs in = DesignInputs::of(m);
    in.L = L;
    in.flowTube = flowTube;
    in.flowShell = flowShell;
    in.area = area;
    in.Ttrubi = Ttrubi;
    in.Tplasti = Tplasti;
    if (const std::optional<InputRefusal> refusal = inputRefusal(in))
        return "Další výpočet by zadání odmítl: " + refusal->text;

    // With the shell outlet, the duty and the area unknown the next calculation refuses too
    // little cooling water for a full condensation of the vapour in the shell.
    if (m.PlTyp == -1 && m.IPOM(5) == 1 && m.IPOM(6) == 1 && m.IPOM(7) == 1) {
        const double W1 = flowTube * m.CpTr.toDouble() * (static_cast<double>(Ttrubo) - Ttrubi);
        const double W2 =
            flowShell * (m.dHPl.toDouble() + m.CpPl.toDouble() * std::abs(Tplasti - m.TrbP.toDouble()));
        if (W1 < W2)
            return "Chladící voda " + number(W1 / 1000.0, "kW") + " nestačí na zkondenzování par, " +
                   number(W2 / 1000.0, "kW") + ".";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> designBreach(ProgramState& state, const platform::VArray& x) {
    TARMST& m = state.Vymenik();
    // The design as the window shows it, which the next calculation reads, and as it is.
    const auto units = [&]() -> tovi::Tovi& { return state.Prevodnik(); };
    if (std::optional<std::string> b = breachOf(m, x, [&](double v) { return shownNumber(v, units); }))
        return b;
    return breachOf(m, x, [](double v) { return v; });
}

bool intoPhysicalRegion(ProgramState& state, platform::VArray& x) {
    TARMST& m = state.Vymenik();
    bool moved = false;
    const auto unknown = [&](int32_t i) { return m.IPOM(static_cast<int16_t>(i - 1)) == 1; };
    const auto set = [&](int32_t i, double v) {
        if (!unknown(i) || !std::isfinite(v) || x(i).toDouble() == v) return;
        x(i) = Variant(v);
        moved = true;
    };
    const auto at = [&](int32_t i) { return x(i).toDouble(); };
    // Margins that keep a value clear of its bound once it is rounded for display [kg/s, W/1e4,
    // m, K].
    constexpr double flowFloor = 0.001, dutyFloor = 1e-4, lengthFloor = 0.06, margin = 0.01;
    for (int32_t i : {1, 2})
        if (!(at(i) >= flowFloor)) set(i, std::isfinite(at(i)) ? std::max(std::fabs(at(i)), flowFloor) : 1.0);
    if (!(at(7) > dutyFloor)) set(7, std::isfinite(at(7)) ? std::max(std::fabs(at(7)), dutyFloor) : 10.0);
    if (!(at(8) >= lengthFloor)) set(8, std::isfinite(at(8)) ? std::max(std::fabs(at(8)), lengthFloor) : 1.0);

    const bool shellCondenses = m.TrTyp == 1;
    const int32_t cIn = shellCondenses ? 4 : 3, cOut = shellCondenses ? 6 : 5;
    const int32_t hIn = shellCondenses ? 3 : 4, hOut = shellCondenses ? 5 : 6;
    const double dew = (shellCondenses ? m.TrbP : m.TrbT).toDouble();
    const double meltC = lowestMeltingPoint(m, !shellCondenses),
                 meltH = lowestMeltingPoint(m, shellCondenses);
    const auto clamp = [](double v, double lo, double hi) {
        return std::isfinite(v) ? std::min(std::max(v, lo), hi) : lo;
    };
    // The inlet as the window shows it must lie at or above the dew point too: the next
    // calculation reads it so.
    tovi::Tovi& units = state.Prevodnik();
    if (!(at(cIn) >= dew && shownValue(units, static_cast<float>(at(cIn))) >= dew)) {
        const double step = std::pow(10.0, std::floor(std::log10(std::max(std::fabs(dew), 1e-3))) - 4.0);
        double above = dew;
        for (int n = 1; n <= 4 && shownValue(units, static_cast<float>(above)) < dew; ++n)
            above = dew + n * step;
        set(cIn, std::max(above, meltC + margin));
    }
    const double top = std::min(at(cIn), dew) - margin;
    if (!(at(hIn) >= meltH + margin && at(hIn) < top - margin))
        set(hIn, clamp(at(hIn), meltH + margin, top - margin));
    if (!(at(hOut) > at(hIn) && at(hOut) < top)) set(hOut, clamp(at(hOut), at(hIn) + margin, top));
    // Above its dew point a condensing stream's outlet leaves its balance (the model condenses it
    // whole), so an outlet searched for is kept below it.
    if (!(at(cOut) <= top && at(cOut) >= meltC + margin)) set(cOut, clamp(at(cOut), meltC + margin, top));
    return moved;
}

} // namespace morv
