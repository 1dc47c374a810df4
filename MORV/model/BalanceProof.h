#pragma once
//! The proof from the known quantities alone that no physical design exists, in the model's own
//! balance (`ModelBalance`): the same knowns give the same answer whatever the estimates.
//!
//! A design satisfies both heat balances to the bound of a solution, C = Q = V: the coolant's heat
//! C, the duty Q and the condensing stream's heat V, as the model takes them. Each balance holds at
//! most one unknown temperature (or a flow, which leaves its heat free); its heat rises or falls
//! steadily with that temperature, so over the unknown's physical range it lies between the
//! heats at the two ends of the range. Where the duty is
//! known and lies outside the range of a balance, or the duty is unknown and the coolant's range
//! and the condensing stream's do not meet, no physical design exists. The ranges:
//!  - the condensing stream's outlet lies from the coolant's inlet (the cold end) up to the dew
//!    point; its inlet lies from the dew point up, a hotter inlet giving more heat;
//!  - the coolant's outlet lies above its inlet and below the condensing temperature and, liquid,
//!    its bubble point; its inlet lies from the lowest melting point of its components up to its
//!    outlet and the condensate's outlet.
//! Before the balances, the known temperatures alone: the coolant leaving at or above the
//! condensing temperature or the vapour's inlet, entering at or above the condensing temperature,
//! not heated, past its bubble point; the condensate leaving colder than the coolant enters; a
//! stream below its melting point. The claim is made only
//! where the range is bounded over the whole physical range, with a margin of three times the bound
//! of a solution's residuals: a balance that would need a range it cannot bound makes none.

#include "MORV/model/DesignConditions.h"
#include "MORV/model/HeldCoefficients.h"
#include "MORV/model/TARMST.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"

#include <limits>
#include <optional>
#include <string>

namespace morv {

//! Why no physical design exists, with the values that show it.
struct ImpossibleBalance {
    HeldShortfall shortfall = HeldShortfall::None;
    double duty = 0.0;  //!< the duty the balance must carry [W]; the coolant's heat where the duty is unknown
    double limit = 0.0; //!< the heat the stream can give (or the coolant can take) at the bound [W]
    double bound = 0.0; //!< the temperature of the bound [°C]: the dew point, the coolant's inlet, ...
    //! The temperature the balance would need [°C]; not a number where the model gives none.
    double reached = std::numeric_limits<double>::quiet_NaN();
    double outlet = 0.0; //!< the condensate's outlet the limit cools it to [°C]
    //! The duty is unknown: `duty` is the coolant's heat.
    bool dutyUnknown = false;
    //! (ColdEnd) the coolant's range lies beyond, not the condensing stream's.
    bool ofCoolant = false;
    //! (ColdEnd of the condensing stream) what the coldest outlet of the condensate, `bound`, is:
    //! the coolant's known inlet, or where that is unknown, the lowest melting point of the
    //! coolant's components or of the condensate's.
    enum class ColdBound {
        CoolantInlet,
        CoolantMelting,
        CondensateMelting
    } coldBound = ColdBound::CoolantInlet;
    //! (CoolantShort) the coolant's flow that takes up 1.01 times the least heat of the vapour [kg/s].
    double requiredFlow = 0.0;
    //! (KnownTemperatures, NotPositive, FixedHeat) the sentence that says why; (CoolantShort) how the coolant
    //! takes up the most, where it holds an unknown temperature ("ohřátím na bod varu ...").
    std::string text;
};

//! The proof, where the known quantities of x(1..8) (the positions the model's `IPOM` does not
//! flag) show that no physical design exists, with the limits of the model; nothing otherwise or
//! where the property library cannot evaluate what the proof needs.
MORVMODEL_EXPORT std::optional<ImpossibleBalance> impossibleDesign(TARMST& m, const DesignLimits& limits,
                                                                   const platform::VArray& x);

//! The coolant's heat at the estimates in x(1..8) short of the heat the vapour gives cooled to its
//! dew point and condensed, both in the model's balance, by more than the margin of a claim: the
//! coolant's flow that takes up 1.01 times the vapour's heat [kg/s]; nothing otherwise. The
//! shortfall rests on the estimates: it is no proof.
MORVMODEL_EXPORT std::optional<double> estimatedCoolantShortfall(TARMST& m, const DesignLimits& limits,
                                                                 const platform::VArray& x);

} // namespace morv
