#pragma once
//! The report of one converged calculation, appended to the results text: the
//! identification, the main quantities of both streams, the construction, the properties and
//! compositions, the condensate, the heat transfer and the pressure drops. Its columns are
//! aligned with TAB characters; every line ends with CR LF and the report with two empty
//! lines.
//!
//! The identification and the main quantities come from the model; everything else comes
//! from the main window as the display has just filled it: the captions of its label arrays
//! are the line labels and the texts of its box arrays the values, handed in here as texts so
//! the report is written without any window system.

#include "MORV/model/DesignSolve.h"
#include "MORV/model/ProgramState.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Variant.h"

#include <array>
#include <string>

namespace morv {

//! The captions and texts of the main window that the report reads.
struct ReportBoxes {
    std::array<std::string, 23> lblKo, txtPark;
    std::array<std::string, 7> lblSl;
    std::array<std::string, 19> txtSl;
    std::array<std::string, 21> lblTran, txtTr;
    std::array<std::string, 30> lblDp, txtDp;
};

//! Appends label, `tabs` TAB characters (none below 1), the display text of `value` and CR LF.
MORVMODEL_EXPORT void PridejRadek(ProgramState& state, std::string& target, const std::string& label,
                                  const platform::Variant& value, int16_t tabs = 1);
//! The same with two values separated by one TAB.
MORVMODEL_EXPORT void PridejRadek2(ProgramState& state, std::string& target, const std::string& label,
                                   const platform::Variant& value1, const platform::Variant& value2,
                                   int16_t tabs = 1);

//! Appends the report to `Vysledky`. A value that is not a number ends the report there with
//! the run-time error; what was appended before stays.
MORVMODEL_EXPORT void VypisVysledky(ProgramState& state, const ReportBoxes& boxes);

//! Appends to the results what a calculation that found no solution reports: the heading and
//! the identification line of the report, then `noSolutionText` of result and an empty line; for
//! a solution whose equations do not fix an unknown, `unfixedText` of it.
MORVMODEL_EXPORT void VypisBezReseni(ProgramState& state, const DesignSolveResult& result);

//! Why a design solve found no solution, in lines ended by CR LF, for the calculation's message
//! and the results; "" for a solution:
//!  - where the rate equation jumps across zero at a step of the model:
//!    "Rovnice výměníku nemají řešení: rovnice prostupu tepla přeskakuje nulu" / "při délce trubek
//!    <L> m, ploše <A> m2 (<what changes there>)." / "Těsně pod touto délkou je reziduum <r> %
//!    tepla, těsně nad ní <r> % tepla.";
//!  - where a balance shows that no physical design exists (the proof of `impossibleDesign`,
//!    BalanceProof.h, in `result.impossible`): "Rovnice výměníku nemají fyzikálně možné řešení:"
//!    and why, with the values;
//!  - where no point of the search could be evaluated: "Výpočet nenašel řešení: model nelze
//!    vyhodnotit v žádném zkoušeném bodě" and the error;
//!  - after a singular step, the unknowns the equations do not fix (`unfixedText`) and "Zvolte
//!    jinou neznámou.";
//!  - where the readings of the residuals never settled: "Výpočet nenašel řešení: rezidua rovnic se
//!    při opakovaném čtení neustálila" / "(koeficienty přestupu tepla kolísají); v posledním bodě je
//!    největší reziduum <r> % tepla.";
//!  - otherwise where the search stopped, without claiming that no design exists: "Výpočet
//!    nenašel fyzikálně možné řešení rovnic výměníku; hledání skončilo v bodě, kde" and the
//!    condition the point breaks, or "Výpočet nenašel řešení rovnic výměníku; v posledním bodě je
//!    největší reziduum <r> % tepla" / "(řešení je splňuje do <bound> %)."
//! Lengths with five decimals, areas with three, residuals in per cent of the duty with three,
//! each with the regional decimal separator.
MORVMODEL_EXPORT std::string noSolutionText(const DesignSolveResult& result);

//! The unknowns that the equations fix no better than to 1 K or 1 %, a line each, ended by CR LF:
//! "<caption>: může se změnit o <band> K" (a temperature) or "o <band> %" (another quantity), ", aniž
//! se rezidua změní o víc, než dovoluje přesnost řešení.", or "<caption>: rovnice ji neurčují." for
//! one that no equation fixes; a solution adds "Neznámá zůstala na svém odhadu." for an unknown it kept
//! there. "" when none.
MORVMODEL_EXPORT std::string unfixedText(const DesignSolveResult& result);

//! The analysis table's line before the row of a point that is no solution, ended by CR LF, ""
//! for a solution: at a step of the model, "Následující řádek výpočtu nemá řešení, rovnice
//! prostupu tepla přeskakuje nulu při délce trubek <L> m:"; where a balance shows that no
//! physical design exists, "Následující řádek výpočtu nemá fyzikálně možné řešení: " and why;
//! where the search stopped at a point that is no physical design, "Následující řádek výpočtu:
//! fyzikálně možné řešení nenalezeno, hledání skončilo v bodě: " and the condition; where no point
//! could be evaluated, "Následující řádek výpočtu: model nelze vyhodnotit v žádném zkoušeném bodě
//! (<error>):"; after a Newton solve that converged to a point whose residuals are beyond the
//! bound, "Následující řádek výpočtu nesplňuje rovnice, reziduum <r> % tepla:"; otherwise
//! "Následující řádek výpočtu nekonveroval! ID= " and the Newton method's status, ":".
MORVMODEL_EXPORT std::string analysisPointLine(const DesignSolveResult& result);

} // namespace morv
