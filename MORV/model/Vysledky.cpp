/*
 * Builds the results texts: the report of a converged calculation appended to the state's results,
 * and the sentences that explain a design solve without a solution. VypisVysledky writes the
 * heading and main quantities from the model, then walks the window's label and box arrays by
 * fixed index, each line padded by a count from the tab tables and its value rounded through the
 * state's converter in PridejRadek or PridejRadek2. noSolutionText takes the first cause that
 * applies, in a fixed order; analysisPointLine uses a shorter order of its own for the analysis
 * table. VypisBezReseni joins the heading with one of these texts.
 */
#include "MORV/model/Vysledky.h"

#include "MORV/model/Baffles.h"
#include "MORV/model/DesignConditions.h"
#include "MORV/model/MainQuantities.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "Platform/Regional.h"

#include <cmath>

namespace morv {

namespace {

// Every line of the report and of the explanations ends with this CR LF pair.
const std::string Crlf = "\r\n";

// A count of 0 or below gives an empty string, so tabs(3) is three TABs and tabs(-2) adds nothing;
// PridejRadek relies on this for counts below 1.
std::string tabs(int16_t n) {
    return std::string(n > 0 ? static_cast<size_t>(n) : 0u, '\t');
}

//! The number a box shows, read with the regional settings into single precision.
platform::Variant boxNumber(const std::string& text) {
    // The double read with the regional settings is narrowed to float, so the Variant holds a
    // single-precision value before rounding.
    return platform::Variant(static_cast<float>(platform::regionalNumber(text)));
}

//! The code designation with at least three digits when it reads as a number; otherwise the
//! text as it stands.
std::string codeText(const std::string& code) {
    // A numeric code is padded to three digits, so "7" shows as "007" while "1234" stays as it is;
    // a code that does not read as a number is returned unchanged.
    double x = 0.0;
    if (platform::tryRegionalNumber(code, x)) return platform::format(x, "#000");
    return code;
}

//! The number text of x (a leading blank for 0 or more, 7 significant digits when single) with
//! the regional decimal separator, as every other number of the report shows it.
std::string regionalNumberText(double x, bool single = false) {
    // Only the first '.' of the text is swapped for the regional separator, so with a comma
    // separator 0.5 shows as " 0,5".
    std::string text = platform::numberText(x, single);
    const size_t point = text.find('.');
    if (point != std::string::npos) text[point] = platform::Regional::decimalSeparator();
    return text;
}

// Tab counts of the lines built from the window's label arrays.
constexpr int16_t constructionTabs[23] = {4, 3, 1, 4, 3, 3, 3, 3, 3, 2, 1, 2,
                                          2, 3, 2, 3, 2, 3, 2, 3, 3, 2, 3};
//! The construction box of the baffle spacing, which may hold a count of baffles (Baffles.h).
constexpr size_t baffleBox = 8;
// One count for each of the seven property lines; this array and the three below must be as long
// as the loops that index them (7, 21, 15 and 15).
constexpr int16_t propertyTabs[7] = {3, 3, 2, 3, 3, 2, 3};
constexpr int16_t heatTransferTabs[21] = {2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 4};
// Indexed by i for the tube-side lines lblDp[i].
constexpr int16_t tubeDropTabs[15] = {3, 3, 3, 2, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 2};
// Indexed by i for the shell-side lines lblDp[15 + i], so entry 0 belongs to lblDp[15].
constexpr int16_t shellDropTabs[15] = {2, 3, 2, 2, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 2};

//! The heading of a report and its identification line.
std::string reportHeading(const TARMST& m) {
    // Numb is cast to int16_t so to_string prints a whole number.
    return "VÝPOČET TRUBKOVÉHO KONDENZÁTORU" + Crlf + Crlf + "Název:    " + m.Nazev + tabs(2) +
           "KodZn.:  " + codeText(m.Kod) + tabs(2) +
           "Č.aparátu: " + std::to_string(static_cast<int16_t>(m.Numb)) + Crlf;
}

} // namespace

void PridejRadek(ProgramState& state, std::string& target, const std::string& label,
                 const platform::Variant& value, int16_t n) {
    // The label and its TABs come first; the value is rounded by the converter's RoundX before it
    // becomes text.
    target += label + tabs(n);
    target += state.Prevodnik().RoundX(value).toString() + Crlf;
}

void PridejRadek2(ProgramState& state, std::string& target, const std::string& label,
                  const platform::Variant& value1, const platform::Variant& value2, int16_t n) {
    // The two values share the line, one TAB apart; the composition lines use this for the mass
    // and the molar fraction.
    target += label + tabs(n);
    target += state.Prevodnik().RoundX(value1).toString() + "\t";
    target += state.Prevodnik().RoundX(value2).toString() + Crlf;
}

void VypisVysledky(ProgramState& st, const ReportBoxes& b) {
    // v is a reference to the state's results, so each append lands there at once and survives if
    // a later line throws.
    std::string& v = st.Vysledky;
    TARMST& m = st.Vymenik();
    TARMMORV& k = st.Kondenzator();
    tovi::Tovi& t = st.Prevodnik();
    auto R = [&](const platform::Variant& x) { return t.RoundX(x).toString(); };
    // Two-column line: label, n1 TABs, the tube value, n2 TABs, the shell value.
    auto line2 = [&](const std::string& label, int16_t n1, const std::string& a, int16_t n2,
                     const std::string& c) { v += label + tabs(n1) + a + tabs(n2) + c + Crlf; };
    using platform::Variant;

    v += reportHeading(m);
    v += Crlf + "Základní parametry (zákl. jednotky SI):" + Crlf + tabs(4) + "Trubky" + tabs(2) + "Plášť" +
         Crlf;
    // TrubKap and PlastKap choose between the liquid and the gas text for each side.
    line2("Skupenství", 3, m.TrubKap ? "kapalné" : "plynné", 2, m.PlastKap ? "kapalné" : "plynné");
    line2("Hmotový průtok (kg/s)", 2, R(m.Tr().m()), 2, R(m.Pl().m()));
    // The hourly flow is the flow in kg/s times 3600, so 0.5 kg/s shows as 1800.
    line2("Hmotový průtok (kg/h)", 2, R(m.Tr().m() * 3600.0), 2, R(m.Pl().m() * 3600.0));
    line2("Vstupní teplota (°C)", 3, R(static_cast<float>(m.Ttrubi)), 2, R(static_cast<float>(m.Tplasti)));
    line2("Výstupní teplota (°C)", 2, R(static_cast<float>(m.Ttrubo)), 2, R(static_cast<float>(m.Tplasto)));
    // P() is divided by 1e6 for the MPa column, so 250000 shows as 0.25.
    line2("Vstupní tlak (MPa)", 3, R(m.Tr().P() / 1000000.0), 2, R(m.Pl().P() / 1000000.0));
    // Q is divided by 1000 for kilowatts, so 12500 shows as 12.5.
    v += "Převedené teplo (kW)" + tabs(3) + R(static_cast<double>(m.Q) / 1000.0) + Crlf;
    v += "Teplosměnná plocha (m2)" + tabs(3) + R(static_cast<float>(m.Plocha)) + Crlf;

    v += Crlf + "Konstrukční parametry (zákl. jednotky SI):" + Crlf;
    // Natok 0 gives the horizontal type; any other value gives vertical.
    v += "Typ kondezátoru " + tabs(3) + (m.Natok == 0 ? "HORIZONTÁLNÍ" : "VERTIKÁLNÍ") + Crlf;
    // Each of the 23 construction boxes is read with the regional settings and labelled by the
    // caption at the same index of lblKo.
    for (size_t i = 0; i < 23; ++i) {
        Variant value = boxNumber(b.txtPark[i]);
        // Where the baffle box holds a count, the spacing the count gives at the design's tube
        // length; the count stands in the line of the baffles below.
        if (i == baffleBox && holdsBaffleCount(value.toDouble()))
            value = Variant(static_cast<float>(baffleSpacing(m.L, value.toDouble())));
        PridejRadek(st, v, b.lblKo[i], value, constructionTabs[i]);
    }

    v += Crlf + "Fyzikální parametry:" + Crlf;
    // side picks the stream's column: the property boxes alternate tube and shell, so property j
    // of side s sits at txtSl[2 j + s]; indexes 0 to 13 are read and the last five entries of
    // txtSl are not.
    auto stream = [&](const char* heading, Proud& s, size_t side) {
        v += heading + tabs(3) + "Xhmot" + tabs(1) + "Xmol" + Crlf;
        // Components are numbered from 1; with a count of 0 no composition line is written.
        const int16_t n = s.S().Nsloz().toInteger();
        for (int16_t i = 1; i <= n; ++i)
            PridejRadek2(st, v, s.S().Nazev(i), Variant(s.Xh(i)), Variant(s.Xm(i)), 2);
        for (size_t j = 0; j < 7; ++j) {
            // A point the property library found none of stands in words, as its box shows it.
            const Variant shown(b.txtSl[2 * j + side]);
            // A numeric box is rounded like the rest; any other text is copied verbatim after the
            // label and its TABs.
            if (shown.isNumberLike())
                PridejRadek(st, v, b.lblSl[j], shown, propertyTabs[j]);
            else
                v += b.lblSl[j] + tabs(propertyTabs[j]) + b.txtSl[2 * j + side] + Crlf;
        }
    };
    stream("Trubkový prostor", m.Tr(), 0);
    stream("Plášťový prostor", m.Pl(), 1);
    v += "Kondenzát" + Crlf;
    // Density and heat capacity show one decimal, the Prandtl number two, all through format
    // rather than the converter.
    v += "Hustota kondenzátu (kg/m3)" + tabs(3) + platform::format(k.Hustko, "#.0") + Crlf;
    v += "Viskozita kondenzátu (Pa.s)" + tabs(3) + R(static_cast<float>(k.Viskko)) + Crlf;
    v += "Tepelná kapacita kondenzátu (J/kg/K)" + tabs(2) + platform::format(k.Cpko, "#.0") + Crlf;
    v += "Prandtlovo č. kondenzátu" + tabs(3) + platform::format(k.Prko, "#.00") + Crlf;

    v += Crlf + "Parametry přestupu tepla:" + Crlf;
    // Each of the 21 heat transfer boxes goes through boxNumber and the converter, paired with
    // lblTran at the same index.
    for (size_t i = 0; i < 21; ++i)
        PridejRadek(st, v, b.lblTran[i], boxNumber(b.txtTr[i]), heatTransferTabs[i]);
    // With single set these three numbers show seven significant digits and the regional
    // separator.
    v += "Prandtlovo č. plášť (kond)" + tabs(3) + regionalNumberText(k.Prko, true) + Crlf;
    v += "Archimedovo č. plášť" + tabs(3) + regionalNumberText(k.Ar, true) + Crlf;
    v += "Kriterium K32 plášť" + tabs(4) + regionalNumberText(k.K32, true) + Crlf;
    v += "Obsah nekondenzujících inertů (mol.zl.)" + tabs(2) + R(static_cast<float>(k.Xinert)) + Crlf;
    // The method's number goes through regionalNumberText without rounding by the converter.
    v += "Metoda výpočtu" + tabs(4) + regionalNumberText(k.MetodaP) + Crlf;

    v += Crlf + "Tlaková ztráta:" + Crlf + "Trubkový prostor" + Crlf;
    for (size_t i = 0; i < 15; ++i)
        PridejRadek(st, v, b.lblDp[i], Variant(b.txtDp[i]), tubeDropTabs[i]);
    v += "Plášťový prostor" + Crlf;
    for (size_t i = 0; i < 15; ++i) {
        PridejRadek(st, v, b.lblDp[15 + i], Variant(b.txtDp[15 + i]), shellDropTabs[i]);
        // After the second shell-side line, four lines taken straight from the model are inserted,
        // each rounded by the converter.
        if (i == 1) {
            PridejRadek(st, v, "Re z hydraulického průměru", t.RoundX(m.Reh), 3);
            PridejRadek(st, v, "Hydraulický průměr (m)", t.RoundX(m.dh), 3);
            PridejRadek(st, v, "Počet přepážek v plášti", t.RoundX(m.Nprep), 3);
            PridejRadek(st, v, "Viskozitní korekce", t.RoundX(m.VisKor), 4);
        }
    }
    // Two further CR LF pairs end the report with two empty lines.
    v += Crlf + Crlf;
}

void VypisBezReseni(ProgramState& st, const DesignSolveResult& result) {
    // A converged result reaches here only when the equations leave an unknown unfixed, so it gets
    // unfixedText; any other result gets noSolutionText.
    st.Vysledky += reportHeading(st.Vymenik()) + Crlf +
                   (result.converged() ? unfixedText(result) : noSolutionText(result)) + Crlf;
}

namespace {

std::string lengthText(double L) {
    // Lengths show five decimals, so 2.5 m shows as 2.50000.
    return platform::format(L, "#0.00000");
}

std::string percent(double fraction) {
    // The fraction is turned into per cent with three decimals, so 0.01234 shows as 1.234.
    return platform::format(100.0 * fraction, "#0.000");
}

//! The largest residual of a point as a share of its duty: "největší reziduum <r> % tepla"; a share
//! that is no number (the point's duty 0, a residual not finite) is said in words.
std::string largestResidualText(double fraction) {
    // A non-finite share cannot be printed as a number, so the sentence names the zero duty
    // instead.
    if (!std::isfinite(fraction))
        return "největší reziduum nelze vyjádřit v % tepla (převedené teplo je nulové)";
    return "největší reziduum " + percent(fraction) + " % tepla";
}

std::string kilowatts(double W) {
    // Watts become kilowatts with two decimals and the unit, so 12340 W shows as 12.34 kW.
    return platform::format(W / 1000.0, "#0.00") + " kW";
}

//! What changes in the model at a step of the rate equation.
const char* stepCause(RateStepCause cause) {
    // Unknown, like any value not listed, falls through to the general phrase after the switch.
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

//! Why no physical design exists, with its values, in one sentence.
std::string impossibleText(const ImpossibleBalance& b) {
    // The temperature reached is quoted only where the model gives one.
    const bool quoted = std::isfinite(b.reached);
    // Without a reached temperature, reached stays empty and bound is the first text of the pair
    // formatted from the bound with itself.
    const auto [reached, bound] = quoted ? temperatureTexts(b.reached, b.bound)
                                         : std::pair{std::string(), temperatureTexts(b.bound, b.bound).first};
    const std::string coldEnd = "; na studeném konci by teplo přecházelo ze studeného proudu do teplého.";
    // Each shortfall gets its own sentence; where a temperature is quoted the sentence states the
    // temperature the duty would need, otherwise only the limit.
    switch (b.shortfall) {
    case HeldShortfall::NotCondensed:
        return "Převedené teplo " + kilowatts(b.duty) + " je menší než teplo " + kilowatts(b.limit) +
               ", které páry odevzdají nejméně, ochlazením na rosný bod " + bound +
               " a kondenzací; model počítá s úplnou kondenzací par.";
    case HeldShortfall::VapourBelowDew:
        return "Převedené teplo " + kilowatts(b.duty) + " je menší než teplo " + kilowatts(b.limit) +
               ", které páry odevzdají kondenzací při rosném bodu a ochlazením kondenzátu na " +
               temperatureTexts(b.outlet, b.bound).first +
               (quoted ? "; páry by musely vstupovat při " + reached + ", pod rosným bodem " + bound + "."
                       : "; páry vstupující tepleji odevzdají víc.");
    case HeldShortfall::CoolantAtCondensing:
    case HeldShortfall::CoolantAtBoiling: {
        // Boiling and condensing differ only in the ceiling named; both then share the quoted and
        // unquoted sentences below.
        const std::string top = b.shortfall == HeldShortfall::CoolantAtBoiling
                                    ? "bodem varu " + bound + " při svém tlaku"
                                    : "teplotou kondenzace " + bound;
        if (quoted)
            return "Chladivo by převedené teplo " + kilowatts(b.duty) + " odvedlo ohřátím na " + reached +
                   ", ne pod " + top + "; pod ní odvede nejvýše " + kilowatts(b.limit) + ".";
        return "Chladivo odvede pod " + top + " nejvýše " + kilowatts(b.limit) +
               ", méně než převedené teplo " + kilowatts(b.duty) + ".";
    }
    case HeldShortfall::CoolantAtMelting:
        if (quoted)
            return "Chladivo by převedené teplo " + kilowatts(b.duty) + " odvedlo jen při vstupu při " +
                   reached + ", pod nejnižším bodem tání svých složek " + bound +
                   "; vstupující při něm odvede nejvýše " + kilowatts(b.limit) + ".";
        return "Chladivo odvede i při vstupu na nejnižším bodu tání svých složek " + bound + " nejvýše " +
               kilowatts(b.limit) + ", méně než převedené teplo " + kilowatts(b.duty) + ".";
    case HeldShortfall::CoolantNotHeated:
        return "Chladivo vstupuje při " + bound + " a vystupuje při " + reached + ": neohřívá se.";
    case HeldShortfall::ColdEnd:
        // ofCoolant false means the limit lies on the condensing side: the heat the vapour gives
        // up with its condensate cooled as far as allowed.
        if (!b.ofCoolant) {
            // The coldest the condensate may leave: the coolant's inlet, or where that is unknown the
            // lowest melting point of the coolant's components or, higher, of its own.
            using Cold = ImpossibleBalance::ColdBound;
            // The third choice names the vapour's own melting point and ends with a plain full
            // stop instead of the cold-end clause.
            const std::string coldest =
                b.coldBound == Cold::CoolantInlet     ? "na vstupní teplotu chladiva " + bound + coldEnd
                : b.coldBound == Cold::CoolantMelting ? "na nejnižší bod tání chladiva " + bound + coldEnd
                                                      : "na nejnižší bod tání svých složek " + bound + ".";
            // With dutyUnknown the duty quoted is the least the coolant removes, not the
            // transferred heat.
            return (b.dutyUnknown ? "Teplo " + kilowatts(b.duty) + ", které chladivo odvede nejméně,"
                                  : "Převedené teplo " + kilowatts(b.duty)) +
                   " je větší než teplo " + kilowatts(b.limit) +
                   ", které páry odevzdají i s kondenzátem ochlazeným " + coldest;
        }
        if (quoted)
            return "Chladivo by muselo vstupovat při " + reached + ", tepleji, než vystupuje kondenzát při " +
                   bound + coldEnd;
        return "Chladivo odvede i při vstupu při " + bound + ", při níž vystupuje kondenzát, teplo " +
               kilowatts(b.limit) + ", víc než " +
               (b.dutyUnknown ? "teplo " + kilowatts(b.duty) + ", které páry odevzdají"
                              : "převedené teplo " + kilowatts(b.duty)) +
               coldEnd;
    case HeldShortfall::CoolantShort:
        // b.text, when present, is inserted after the coolant's maximum; the required coolant flow
        // shows four decimals.
        return "Chladivo odvede nejvýše " + kilowatts(b.duty) + (b.text.empty() ? "" : ", " + b.text) +
               ", méně než teplo " + kilowatts(b.limit) +
               ", které páry odevzdají nejméně, ochlazením na rosný bod " + bound +
               " a kondenzací; chladiva je potřeba nejméně " + platform::format(b.requiredFlow, "#0.0000") +
               " kg/s.";
    case HeldShortfall::KnownTemperatures:
    case HeldShortfall::NotPositive:
    case HeldShortfall::FixedHeat:
        // These shortfalls carry their complete sentence in b.text.
        return b.text;
    default:
        break;
    }
    // A shortfall not handled above gives an empty text.
    return {};
}

} // namespace

std::string unfixedText(const DesignSolveResult& result) {
    std::string lines;
    for (const UnfixedUnknown& u : result.unfixed) {
        // Unknowns 2 to 5 are temperatures, whose band is quoted in kelvin; any other band is a
        // fraction shown in per cent, so 0.02 shows as 2.000 %.
        const bool temperature = u.index >= 2 && u.index <= 5;
        if (!std::isfinite(u.band)) {
            // An unknown no equation fixes has no band to quote.
            lines += analysisListCaption(u.index) + ": rovnice ji neurčují." + Crlf;
        } else {
            lines += analysisListCaption(u.index) + ": může se změnit o " +
                     (temperature ? platform::format(u.band, "#0.000") + " K" : percent(u.band) + " %") +
                     ", aniž se rezidua změní o víc, než dovoluje přesnost řešení." + Crlf;
        }
        // The note about an unknown left at its estimate is added only for a converged result.
        if (result.converged() && u.kept) lines += "Neznámá zůstala na svém odhadu." + Crlf;
    }
    return lines;
}

namespace {

//! Why a search found no design, in lines ended by CR LF: the condition that the last point tried
//! where the equations hold breaks, or the largest residual of the last point against the bound.
std::string searchEndText(const DesignSolveResult& result) {
    // Checks run in order: a broken physical condition, then a non-finite residual, then a
    // residual beyond the bound, and last a residual within the bound.
    if (!result.breach.empty())
        return "Výpočet nenašel fyzikálně možné řešení rovnic výměníku; v posledním zkoušeném bodě, kde "
               "rovnice "
               "platí:" +
               Crlf + result.breach + Crlf;
    if (!std::isfinite(result.residual))
        return "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je " +
               largestResidualText(result.residual) + "." + Crlf;
    // Residual and bound are both scaled to per cent before numbersApart formats them.
    const auto [residual, bound] = numbersApart(100.0 * result.residual, 100.0 * result.bound);
    if (result.residual > result.bound)
        return "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je největší reziduum " + residual +
               " % tepla" + Crlf + "(řešení je splňuje do " + bound + " %)." + Crlf;
    // A reading within the bound that is no solution: read again until the coefficients settle, the
    // residuals lay beyond it.
    return "Výpočet nenašel řešení rovnic výměníku: žádný zkoušený bod je nesplňuje při ustálených" + Crlf +
           "koeficientech přestupu tepla; v posledním bodě je největší reziduum " + residual +
           " % tepla (řešení " + "je splňuje do " + bound + " %)." + Crlf;
}

//! The line of a search that found nothing from estimates whose coolant is short, "" otherwise.
std::string estimatedCoolantText(const DesignSolveResult& result) {
    // An estimate that is missing or not finite adds no line.
    if (!result.estimatedCoolantFlow || !std::isfinite(*result.estimatedCoolantFlow)) return {};
    return "Chladivo v odhadech nestačí na zkondenzování par: pro dané odhady je ho potřeba min. " +
           platform::format(*result.estimatedCoolantFlow, "#0.0000") + " kg/s." + Crlf;
}

} // namespace

std::string noSolutionText(const DesignSolveResult& result) {
    // A solution gives an empty text; otherwise the first matching cause below decides, in this
    // order: a step, an impossible balance, an evaluation error, unfixed unknowns, unsettled
    // readings, then where the search ended.
    if (result.converged()) return {};
    if (result.step) {
        const RateStep& s = *result.step;
        return "Rovnice výměníku nemají řešení: rovnice prostupu tepla přeskakuje nulu" + Crlf +
               "při délce trubek " + lengthText(s.lengthAbove) + " m, ploše " +
               platform::format(s.areaAbove, "#0.000") + " m2 (" + stepCause(s.cause) + ")." + Crlf +
               "Těsně pod touto délkou je reziduum " + percent(s.residualBelow) + " % tepla, těsně nad ní " +
               percent(s.residualAbove) + " % tepla." + Crlf;
    }
    if (result.impossible)
        return "Rovnice výměníku nemají fyzikálně možné řešení:" + Crlf + impossibleText(*result.impossible) +
               Crlf;
    if (!result.evaluationError.empty())
        return "Výpočet nenašel řešení: model nelze vyhodnotit v žádném zkoušeném bodě" + Crlf + "(" +
               result.evaluationError + ")." + Crlf;
    if (!result.unfixed.empty())
        return "Rovnice výměníku neurčují neznámou (nebo téměř nezávisí na ní):" + Crlf +
               unfixedText(result) + "Zvolte jinou neznámou." + Crlf;
    if (result.unsettled)
        return "Výpočet nenašel řešení: rezidua rovnic se při opakovaném čtení neustálila" + Crlf +
               "(koeficienty přestupu tepla kolísají); v posledním bodě je " +
               largestResidualText(result.residual) + "." + Crlf;
    // The search-end text is followed by the coolant-estimate line when there is one.
    return searchEndText(result) + estimatedCoolantText(result);
}

std::string analysisPointLine(const DesignSolveResult& result) {
    // The order here differs from noSolutionText: a breach comes before an evaluation error, and
    // unfixed unknowns and unsettled readings have no line of their own.
    if (result.converged()) return {};
    if (result.step)
        return "Následující řádek výpočtu nemá řešení, rovnice prostupu tepla přeskakuje nulu při délce "
               "trubek " +
               lengthText(result.step->lengthAbove) + " m:" + Crlf;
    if (result.impossible)
        return "Následující řádek výpočtu nemá fyzikálně možné řešení: " +
               impossibleText(*result.impossible) + Crlf;
    if (!result.breach.empty())
        return "Následující řádek výpočtu: fyzikálně možné řešení nenalezeno, v posledním zkoušeném bodě: " +
               result.breach + Crlf;
    if (!result.evaluationError.empty())
        return "Následující řádek výpočtu: model nelze vyhodnotit v žádném zkoušeném bodě (" +
               result.evaluationError + "):" + Crlf;
    // An ID of 0 leads to the residual line; a finite residual is quoted as a plain per cent, a
    // non-finite one in words.
    if (result.ID == platform::Variant(int16_t{0}))
        return "Následující řádek výpočtu nesplňuje rovnice, " +
               (std::isfinite(result.residual) ? "reziduum " + percent(result.residual) + " % tepla"
                                               : largestResidualText(result.residual)) +
               ":" + Crlf;
    // Any other ID is printed as a whole number after the warning.
    return "Následující řádek výpočtu nekonveroval! ID= " + platform::format(result.ID.toDouble(), "0") +
           ":" + Crlf;
}

} // namespace morv
