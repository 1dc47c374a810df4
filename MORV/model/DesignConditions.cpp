#include "MORV/model/DesignConditions.h"

#include "KWELARdll/model/KwelarConstants.h"
#include "MORV/model/Baffles.h"
#include "MORV/model/HeatTransferCommon.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/QuietPropertyBoxes.h"
#include "MORV/model/TARMMORV.h"
#include "MORV/model/TARMST.h"
#include "Platform/CodePage.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "ToviC/NumberDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace morv {

using platform::Variant;

namespace {

const std::string Crlf = "\r\n";

//! Smallest flow the calculation takes [kg/s].
constexpr double smallestFlow = 0.0003;

//! "v trubkách" or "v plášti".
const char* side(bool tube) {
    return tube ? "v trubkách" : "v plášti";
}

//! Twice the spacing of single-precision numbers at |x| at the most: 2^-22 |x|.
constexpr double twoSingleSpacings = 2.384185791015625e-7;

} // namespace

StreamRoles StreamRoles::of(const TARMST& m) {
    StreamRoles r;
    r.shellCondenses = m.TrTyp == 1;
    if (!r.shellCondenses) {
        r.vapourFlow = 1, r.vapourIn = 3, r.vapourOut = 5;
        r.coolantFlow = 2, r.coolantIn = 4, r.coolantOut = 6;
    }
    return r;
}

bool boilingPointFound(double celsius) {
    return std::isfinite(celsius) && celsius + k::kelvinOffset >= k::pointFoundFrom;
}

double condensingDew(const TARMST& m) {
    return (StreamRoles::of(m).shellCondenses ? m.TrbP : m.TrbT).toDouble();
}

bool condensingDewFound(const TARMST& m) {
    const Variant& dew = StreamRoles::of(m).shellCondenses ? m.TrbP : m.TrbT;
    return !dew.isEmpty() && dew.isNumberLike() && boilingPointFound(dew.toDouble());
}

double solutionBound(const TARMMORV& condenser) {
    return k::solutionResidual * (condenser.Xinert > k::manyInerts ? k::manyInertsTolerance : 1.0);
}

double shownValue(double x) {
    return tovi::displayRounded(x);
}

int16_t streamType(double in, double out) {
    return heldBelow(in, out) ? 1 : -1;
}

bool heldBelow(double a, double b) {
    const double big = std::max(std::fabs(a), std::fabs(b));
    return a < b - (0.5 * tovi::displayUnit(big) + twoSingleSpacings * big);
}

std::pair<std::string, std::string> numbersApart(double a, double b) {
    std::string pattern = "#0.000";
    std::string ta = platform::format(a, pattern), tb = platform::format(b, pattern);
    // Equal numbers stand as they are; close ones get the decimals that tell them apart.
    for (int more = 0; more < 9 && ta == tb && a != b; ++more) {
        pattern += "0";
        ta = platform::format(a, pattern);
        tb = platform::format(b, pattern);
    }
    return {ta, tb};
}

std::pair<std::string, std::string> temperatureTexts(double a, double b) {
    const auto [ta, tb] = numbersApart(a, b);
    return {ta + " °C", tb + " °C"};
}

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
    in.dewTube = m.TrbT.toDouble();
    in.dewShell = m.TrbP.toDouble();
    in.duty = m.Q;
    in.TtrubiUnknown = m.IPOM(2) == 1;
    in.TplastiUnknown = m.IPOM(3) == 1;
    in.flowTubeUnknown = m.IPOM(0) == 1;
    in.flowShellUnknown = m.IPOM(1) == 1;
    in.dutyUnknown = m.IPOM(6) == 1;
    in.areaUnknown = m.IPOM(7) == 1;
    return in;
}

std::optional<InputRefusal> inputRefusal(const DesignInputs& in) {
    if (in.TrubKap && in.PlastKap) return InputRefusal{"Aspoň jedno médium musí být plynné!", 48};
    // With the area unknown the tube length is its estimate's.
    if ((!in.areaUnknown && heldBelow(in.L, k::smallestDimension)) ||
        heldBelow(in.Dplast, k::smallestDimension))
        return InputRefusal{"Nerálná konstrukční data! Zkontrolujte!", 16};
    if ((!in.flowTubeUnknown && heldBelow(in.flowTube, smallestFlow)) ||
        (!in.flowShellUnknown && heldBelow(in.flowShell, smallestFlow)) ||
        (!in.areaUnknown && heldBelow(in.area, k::smallestArea)))
        return InputRefusal{"Nerálná základní data! Zkontrolujte!", 16};
    if (!in.dutyUnknown && !(in.duty > 0.0)) return InputRefusal{dutyNotPositiveText(in.duty), 16};
    const bool inletsKnown = !in.TtrubiUnknown && !in.TplastiUnknown;
    if (inletsKnown && ((in.TrubKap && heldBelow(in.Tplasti, in.Ttrubi)) ||
                        (in.PlastKap && heldBelow(in.Ttrubi, in.Tplasti))))
        return InputRefusal{
            "Vstupní teplota kondenzovaného proudu musí být vyšší," + Crlf + "než kondenzačního!", 16};
    // The vapour, on whichever side it flows, enters at its dew point or above.
    const auto belowDew = [](const char* where, double inlet, double dew) {
        const auto [t, d] = temperatureTexts(inlet, dew);
        return InputRefusal{"Vstupní teplota par je pod rosným bodem!" + Crlf + "Páry " + where +
                                " vstupují při " + t + ", rosný bod je " + d + ".",
                            48};
    };
    if (in.TrubKap && !in.TplastiUnknown && heldBelow(in.Tplasti, in.dewShell))
        return belowDew("v plášti", in.Tplasti, in.dewShell);
    if (in.PlastKap && !in.TtrubiUnknown && heldBelow(in.Ttrubi, in.dewTube))
        return belowDew("v trubkách", in.Ttrubi, in.dewTube);
    return std::nullopt;
}

std::optional<InputRefusal> compositionRefusal(TARMST& m) {
    if (m.Tr().S().Nsloz().toInteger() < 1 || m.Pl().S().Nsloz().toInteger() < 1)
        return InputRefusal{"Zkontrolujte, zda bylo zadáno a spočteno složení proudů!", 48};
    const StreamRoles r = StreamRoles::of(m);
    const char* where = side(!r.shellCondenses);
    const double dew = condensingDew(m);
    // The pressure as its box shows it [MPa].
    const std::string pressure = tovi::displayText((r.shellCondenses ? m.Pl() : m.Tr()).P() / 1e6);
    if (!boilingPointFound(dew)) return InputRefusal{dewNotFoundText(m), 48};
    // The model takes the condensate at the mean of the dew point and a known outlet: where the
    // property library has no liquid of the stream there (above a component's critical
    // temperature), no design can be computed.
    if (m.IPOM(StreamRoles::flag(r.vapourOut)) == 0) {
        const double out = r.shellCondenses ? m.Tplasto : m.Ttrubo;
        const double condensing = heat::condensingTemperature(dew, std::min(out, dew), dew);
        if (const std::optional<std::string> failed = condensateFailure(m, condensing)) {
            const std::string t = temperatureTexts(condensing, condensing).first;
            return InputRefusal{std::string("Kondenzát par ") + where + " při jeho střední teplotě " + t +
                                    " (mezi rosným bodem a výstupem) knihovna vlastností nedá: " + *failed +
                                    ".",
                                48};
        }
    }
    const double coolantIn = r.shellCondenses ? m.Ttrubi : m.Tplasti;
    if (m.IPOM(StreamRoles::flag(r.coolantIn)) == 0 && heldBelow(dew, coolantIn)) {
        const auto [d, c] = temperatureTexts(dew, coolantIn);
        return InputRefusal{std::string("Rosný bod par ") + where + " " + d + " při tlaku " + pressure +
                                " MPa je pod vstupní teplotou chladiva " + c + ": páry nemohou kondenzovat.",
                            48};
    }
    return std::nullopt;
}

std::string dewNotFoundText(const TARMST& m) {
    const StreamRoles r = StreamRoles::of(m);
    TARMST& fields = const_cast<TARMST&>(m);
    // The pressure as its box shows it [MPa].
    const std::string pressure = tovi::displayText((r.shellCondenses ? fields.Pl() : fields.Tr()).P() / 1e6);
    return std::string("Rosný bod par ") + side(!r.shellCondenses) + " při tlaku " + pressure +
           " MPa nelze najít: při tomto tlaku páry nekondenzují (tlak je nad kritickým tlakem směsi).";
}

std::string dutyNotPositiveText(double watts) {
    // 0 added: a duty of -0 reads as 0.
    return "Převedené teplo " + platform::format(watts / 1000.0 + 0.0, "#0.0000") + " kW není kladné.";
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

double vapourHeatTop(const TARMST& m, bool tube) {
    TARMST& fields = const_cast<TARMST&>(m);
    kwelar::Smes& s = (tube ? fields.Tr() : fields.Pl()).S();
    double top = std::numeric_limits<double>::infinity();
    const int16_t n = s.Nsloz().toInteger();
    for (int16_t i = 1; i <= n; ++i) {
        // The correlation's range ends at a whole kelvin; none held gives no bound.
        const float to = s.KWLConst(i, kwelar::GasHeatCapacityCorrelation, 10);
        if (to > 0.0f && s.KWLConst(i, kwelar::GasHeatCapacityCorrelation, 8) != 0.0f)
            top = std::min(top, static_cast<double>(to) - k::kelvinOffset);
    }
    return top;
}

std::optional<std::string> liquidFailure(TARMST& m, bool tube, double t) {
    StreamProperties& props = (tube ? m.Tr() : m.Pl()).properties();
    // A stream whose composition was not entered yet has no properties to give.
    if (props.Nsloz().toLong() < 1) return std::nullopt;
    const platform::VArray& x = m.compositionOf(tube);
    const Variant T = heat::kelvin(t);
    const QuietPropertyBoxes quiet(m);
    try {
        // The properties of the liquid the model takes, and its heat of vaporisation.
        props.ROLW(T, x);
        props.CPLW(T, x);
        props.ETAL(T, x);
        props.ALAL(T, x);
        props.DHVW(T, x);
    } catch (const platform::RunTimeError& e) {
        return e.source().empty() ? e.description() : e.source();
    }
    return std::nullopt;
}

std::optional<std::string> condensateFailure(TARMST& m, double t) {
    return liquidFailure(m, !StreamRoles::of(m).shellCondenses, t);
}

bool liquidEstimatesIntoRange(TARMST& m) {
    bool moved = false;
    const double dew = condensingDew(m);
    // The condensate of an unknown outlet, taken at the mean of the dew point and the outlet,
    // where the property library gives it: the outlet lowered in steps until it does.
    const StreamRoles r = StreamRoles::of(m);
    if (condensingDewFound(m) && m.IPOM(StreamRoles::flag(r.vapourOut)) == 1) {
        Single& out = r.shellCondenses ? m.Tplasto : m.Ttrubo;
        const double start = std::min<double>(out, dew);
        for (double lowered = start; lowered > start - 200.0; lowered -= 5.0) {
            if (!condensateFailure(m, heat::condensingTemperature(dew, lowered, dew))) {
                if (lowered != start) out = lowered, moved = true;
                break;
            }
        }
    }
    // An unknown temperature of a liquid coolant at or above the dew point, where no design has it.
    for (const bool tube : {true, false}) {
        if (!(tube ? m.TrubKap : m.PlastKap) || !condensingDewFound(m)) continue;
        const std::array<std::pair<int16_t, Single*>, 2> temperatures =
            tube ? std::array{std::pair{int16_t{2}, &m.Ttrubi}, std::pair{int16_t{4}, &m.Ttrubo}}
                 : std::array{std::pair{int16_t{3}, &m.Tplasti}, std::pair{int16_t{5}, &m.Tplasto}};
        for (const auto& [flag, field] : temperatures)
            if (m.IPOM(flag) == 1 && !(static_cast<double>(*field) < dew - 1.0)) {
                *field = dew - 1.0;
                moved = true;
            }
    }
    return moved;
}

std::string vapourTooHotText(const DesignLimits& limits, double vapourIn) {
    const auto [in, top] = temperatureTexts(vapourIn, limits.vapourTop);
    return "Vstupní teplota par " + std::string(side(!limits.roles.shellCondenses)) + " " + in + " je nad " +
           top + ", nejvyšší teplotou, při níž knihovna vlastností dává tepelnou kapacitu par.";
}

std::string vapourBelowDewText(const DesignLimits& limits, double vapourIn) {
    const auto [in, d] = temperatureTexts(vapourIn, limits.dew);
    return "Vstupní teplota par " + std::string(side(!limits.roles.shellCondenses)) + " " + in +
           " je pod rosným bodem " + d + ".";
}

std::string notCondensedText(const DesignLimits& limits, double vapourOut) {
    const auto [out, d] = temperatureTexts(vapourOut, limits.dew);
    return "Kondenzující proud " + std::string(side(!limits.roles.shellCondenses)) + " vystupuje při " + out +
           ", nad rosným bodem " + d + ": model počítá s úplnou kondenzací par.";
}

std::string hotEndText(const DesignLimits& limits, double coolantOut, double vapourIn) {
    const auto [out, in] = temperatureTexts(coolantOut, vapourIn);
    return "Chladivo " + std::string(side(limits.roles.shellCondenses)) + " vystupuje při " + out +
           ", teplejší, než vstupuje kondenzující proud při " + in + ".";
}

std::string coldEndText(const DesignLimits& limits, double vapourOut, double coolantIn) {
    const auto [out, in] = temperatureTexts(vapourOut, coolantIn);
    return "Kondenzát " + std::string(side(!limits.roles.shellCondenses)) + " vystupuje při " + out +
           ", chladnější, než vstupuje chladivo " + side(limits.roles.shellCondenses) + " při " + in +
           ": na studeném konci by teplo přecházelo ze studeného proudu do teplého.";
}

std::string boilingText(const DesignLimits& limits, double coolantOut) {
    const auto [out, b] = temperatureTexts(coolantOut, limits.boiling);
    return "Chladivo " + std::string(side(limits.roles.shellCondenses)) + " vystupuje při " + out +
           ", nad bodem varu " + b + " při svém tlaku: model počítá s kapalným chladivem.";
}

std::string meltingText(const DesignLimits& limits, bool tube, double coldest) {
    const auto [c, t] = temperatureTexts(coldest, tube ? limits.meltingTube : limits.meltingShell);
    return std::string("Proud ") + side(tube) + " má teplotu " + c +
           ", pod nejnižším bodem tání svých složek " + t + ".";
}

namespace {

//! The first condition of the temperatures that a design breaks, with its values: the stream
//! types those the solve assumed, the vapour entering at its dew point or above and leaving at it or below,
//! heat flowing from the warm stream to the cold one at both ends, a liquid coolant below its bubble point,
//! no stream below its melting point.
std::optional<std::string> temperatureBreach(const DesignLimits& limits, float Ttrubi, float Tplasti,
                                             float Ttrubo, float Tplasto) {
    // The stream types as the next calculation sets them from the temperatures
    // (`streamTypesFromTemperatures`).
    const int16_t tubeType = streamType(Ttrubi, Ttrubo);
    const int16_t shellType = streamType(Tplasti, Tplasto);
    const auto typeText = [](int16_t t) { return t == 1 ? "ohřívá" : "ochlazuje nebo kondenzuje"; };
    if (tubeType != limits.tubeType) {
        const auto [in, out] = temperatureTexts(Ttrubi, Ttrubo);
        return "Proud v trubkách vstupuje při " + in + " a vystupuje při " + out + ": " +
               (tubeType == 1 ? "ohřívá se" : "ochlazuje se") + ", výpočet předpokládal, že se " +
               typeText(limits.tubeType) + ".";
    }
    if (shellType != limits.shellType) {
        const auto [in, out] = temperatureTexts(Tplasti, Tplasto);
        return "Proud v plášti vstupuje při " + in + " a vystupuje při " + out + ": " +
               (shellType == 1 ? "ohřívá se" : "ochlazuje se") + ", výpočet předpokládal, že se " +
               typeText(limits.shellType) + ".";
    }
    if (tubeType == shellType)
        return std::string("Oba proudy se ") + (tubeType == 1 ? "ohřívají" : "ochlazují") +
               ": teplo nepřechází z teplého proudu do studeného.";

    const bool shellCondenses = limits.roles.shellCondenses;
    const double vapourIn = shellCondenses ? Tplasti : Ttrubi;
    const double vapourOut = shellCondenses ? Tplasto : Ttrubo;
    const double coolantIn = shellCondenses ? Ttrubi : Tplasti;
    const double coolantOut = shellCondenses ? Ttrubo : Tplasto;
    const double dew = limits.dew;
    if (heldBelow(vapourIn, dew)) return vapourBelowDewText(limits, vapourIn);
    if (heldBelow(limits.vapourTop, vapourIn)) return vapourTooHotText(limits, vapourIn);
    if (heldBelow(dew, vapourOut)) return notCondensedText(limits, vapourOut);
    // Heat flows from the warm stream to the cold one at both ends.
    if (heldBelow(vapourIn, coolantOut)) return hotEndText(limits, coolantOut, vapourIn);
    if (heldBelow(vapourOut, coolantIn)) return coldEndText(limits, vapourOut, coolantIn);
    // A liquid coolant stays liquid: the model has no boiling coolant.
    if (heldBelow(limits.boiling, coolantOut)) return boilingText(limits, coolantOut);
    for (const bool tube : {true, false}) {
        const double melting = tube ? limits.meltingTube : limits.meltingShell;
        const float coldest = tube ? std::min(Ttrubi, Ttrubo) : std::min(Tplasti, Tplasto);
        if (heldBelow(coldest, melting)) return meltingText(limits, tube, coldest);
    }

    return std::nullopt;
}

} // namespace

DesignLimits DesignLimits::of(ProgramState& state) {
    TARMST& m = state.Vymenik();
    DesignLimits l;
    l.roles = StreamRoles::of(m);
    l.tubeType = m.TrTyp;
    l.shellType = m.PlTyp;
    const bool shell = l.roles.shellCondenses;
    l.dew = condensingDew(m);
    // A liquid coolant whose bubble point the library finds at no temperature (above its critical
    // pressure) does not boil: no bound.
    if (shell ? m.TrubKap : m.PlastKap) {
        const double boiling = (shell ? m.TbvT : m.TbvP).toDouble();
        if (boilingPointFound(boiling)) l.boiling = boiling;
    }
    l.meltingTube = lowestMeltingPoint(m, true);
    l.meltingShell = lowestMeltingPoint(m, false);
    l.bound = solutionBound(state.Kondenzator());
    l.vapourTop = vapourHeatTop(m, !shell);
    return l;
}

std::optional<std::string> designBreach(ProgramState& state, const platform::VArray& x) {
    return designBreach(state, x, DesignLimits::of(state));
}

std::optional<std::string> designBreach(ProgramState& state, const platform::VArray& x,
                                        const DesignLimits& limits) {
    TARMST& m = state.Vymenik();
    const auto number = [](double v, const char* unit) {
        return platform::format(v, "#0.0000") + " " + unit;
    };
    // The design as the window shows it, which the next calculation reads.
    const auto shownSingle = [](double v) { return static_cast<float>(shownValue(static_cast<float>(v))); };
    const double flowTube = shownValue(x(1).toDouble()), flowShell = shownValue(x(2).toDouble());
    const float Ttrubi = shownSingle(x(3).toDouble()), Tplasti = shownSingle(x(4).toDouble());
    const float Ttrubo = shownSingle(x(5).toDouble()), Tplasto = shownSingle(x(6).toDouble());
    // The duty shows in kW.
    const double duty = shownValue(static_cast<float>(x(7).toDouble() * k::dutyScale) / 1000.0) * 1000.0;
    const bool areaUnknown = m.IPOM(7) == 1;
    const double length = areaUnknown ? x(8).toDouble() : static_cast<double>(m.L);
    const float L = areaUnknown ? shownSingle(length) : static_cast<float>(m.L);
    const float area =
        shownSingle(static_cast<double>(m.Ntrub) * k::pi * static_cast<double>(m.Dtrubo) * length);

    if (heldBelow(flowTube, smallestFlow))
        return "Průtok v trubkách " + number(flowTube, "kg/s") + " je menší než 0" +
               platform::format(smallestFlow, ".0000") + " kg/s.";
    if (heldBelow(flowShell, smallestFlow))
        return "Průtok v plášti " + number(flowShell, "kg/s") + " je menší než 0" +
               platform::format(smallestFlow, ".0000") + " kg/s.";
    if (!(duty > 0.0)) return dutyNotPositiveText(duty);
    if (heldBelow(area, k::smallestArea))
        return "Teplosměnná plocha " + number(area, "m2") + " je menší než 0" +
               platform::format(k::smallestArea, ".00") + " m2.";
    if (heldBelow(L, k::smallestDimension))
        return "Délka trubek " + number(L, "m") + " je menší než 0" +
               platform::format(k::smallestDimension, ".00") + " m.";
    if (heldBelow(k::longestTube, L))
        return "Délka trubek " + number(L, "m") + " je větší než " + platform::format(k::longestTube, "0") +
               " m.";
    // A count of baffles held: the length solved must hold it at a spacing a baffle can have.
    if (std::string baffles = baffleCountReason(L, m.dPrep, m.sT, m.sL); !baffles.empty()) return baffles;

    // The condensing stream without a dew point at its pressure has no dew point to compare with.
    if (!condensingDewFound(m)) return dewNotFoundText(m);
    // A temperature below absolute zero or below its stream's lowest melting point is no stream's:
    // the point is said to lie there, its value not quoted as a temperature of the stream.
    for (const bool tube : {true, false}) {
        const double melting = tube ? limits.meltingTube : limits.meltingShell;
        for (const double t : tube ? std::array{x(3).toDouble(), x(5).toDouble()}
                                   : std::array{x(4).toDouble(), x(6).toDouble()})
            if (!(t + k::kelvinOffset > 0.0) || heldBelow(t, melting))
                return std::string("Proud ") + side(tube) +
                       " by měl teplotu pod nejnižším bodem tání svých složek.";
    }
    // The conditions of the temperatures, on the values as shown and as they are.
    if (std::optional<std::string> b = temperatureBreach(limits, Ttrubi, Tplasti, Ttrubo, Tplasto)) return b;
    if (std::optional<std::string> b = temperatureBreach(
            limits, static_cast<float>(x(3).toDouble()), static_cast<float>(x(4).toDouble()),
            static_cast<float>(x(5).toDouble()), static_cast<float>(x(6).toDouble())))
        return b;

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
    return std::nullopt;
}

bool intoPhysicalRegion(ProgramState& state, platform::VArray& x) {
    return intoPhysicalRegion(state, x, DesignLimits::of(state));
}

bool intoPhysicalRegion(ProgramState& state, platform::VArray& x, const DesignLimits& limits) {
    TARMST& m = state.Vymenik();
    bool moved = false;
    const auto unknown = [&](int32_t i) { return m.IPOM(StreamRoles::flag(i)) == 1; };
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
    // A count of baffles held needs the length that spaces them as a baffle can be (`baffleCountReason`),
    // with a margin of single precision.
    const double shortest = std::max(static_cast<double>(lengthFloor),
                                     shortestLengthForBaffles(m.dPrep, m.sT, m.sL) * (1.0 + 1e-6));
    if (!(at(8) >= shortest && at(8) <= k::longestTube))
        set(8, std::isfinite(at(8)) ? std::min(std::max(std::fabs(at(8)), shortest), k::longestTube)
                                    : std::max(1.0, std::min(shortest, k::longestTube)));

    const StreamRoles& r = limits.roles;
    const bool shell = r.shellCondenses;
    const double dew = limits.dew, boiling = limits.boiling;
    const double meltV = shell ? limits.meltingShell : limits.meltingTube;
    const double meltC = shell ? limits.meltingTube : limits.meltingShell;
    const auto clamp = [](double v, double lo, double hi) {
        return std::isfinite(v) ? std::min(std::max(v, lo), hi) : lo;
    };
    if (!(at(r.vapourIn) >= dew)) set(r.vapourIn, std::max(dew, meltV + margin));
    if (at(r.vapourIn) > limits.vapourTop) set(r.vapourIn, std::max(dew, limits.vapourTop - margin));
    // The coolant leaves below the condensing temperature and, liquid, below its boiling point.
    const double top = std::min({at(r.vapourIn), dew, boiling}) - margin;
    if (!(at(r.coolantIn) >= meltC + margin && at(r.coolantIn) < top - margin))
        set(r.coolantIn, clamp(at(r.coolantIn), meltC + margin, top - margin));
    if (!(at(r.coolantOut) > at(r.coolantIn) && at(r.coolantOut) < top))
        set(r.coolantOut, clamp(at(r.coolantOut), at(r.coolantIn) + margin, top));
    // The condensate leaves at its dew point or below (above it the model condenses the vapour
    // whole all the same), no colder than the coolant enters.
    const double coldest = std::max(at(r.coolantIn), meltV) + margin;
    const double warmest = std::min(dew, at(r.vapourIn));
    if (!(at(r.vapourOut) <= warmest && at(r.vapourOut) >= coldest))
        set(r.vapourOut, clamp(at(r.vapourOut), coldest, warmest));
    return moved;
}

} // namespace morv
