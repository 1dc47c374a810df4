#pragma once
//! The three equations of a design solve with the properties and the overall coefficient of an
//! evaluation held, solved for the unknowns in closed form.
//!
//! With the heat capacities, the latent heat, the dew point and the overall coefficient k held,
//! the equations come apart: the condensing stream's balance holds its flow, inlet and outlet
//! alone, m (dH + cp (t_in - t_dew) + cp_condensate (t_dew - t_out)) = Q; the coolant's balance
//! and the rate equation together are W (t_out - t_in) = Q and ln((t_dew - t_in) / (t_dew -
//! t_out)) = k A / W, W = m cp. For every choice of three unknowns in which the coolant's side
//! (its flow, inlet, outlet and the tube length) and the condensing side each hold as many of
//! them as they have equations, each side is solved alone: in closed form, or on one monotone
//! function of the coolant's heat-capacity flow. Substituting the solution, evaluating the model
//! there and solving again moves the unknowns towards the design while every point stays on the
//! physical side of the equations: a coolant heated below the condensing temperature, a vapour
//! entering at its dew point or above and condensing whole. Where the held equations have no
//! such solution, the step says which condition stops them.

#include "MORV/model/DesignConditions.h"
#include "MORV/model/TARMMORV.h"
#include "MORV/model/TARMST.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace morv {

//! What the last evaluation of the model holds for a step.
struct HeldValues {
    double dew = 0.0;       //!< condensing temperature, the dew point of the condensing stream [°C]
    double cpCoolant = 0.0; //!< [J/kg/K]
    double latent = 0.0;    //!< heat of condensation [J/kg]
    double cpVapour = 0.0;  //!< [J/kg/K]
    double cpCondensate = 0.0;
    double k = 0.0;         //!< overall coefficient [W/m2/K]
    double perLength = 0.0; //!< area of one metre of tube length [m2/m]
    //! The hottest inlet of the vapour a step tries: `k::heldInletRange` above the dew point, and
    //! no hotter than the property library gives the vapour's heat capacity (`vapourHeatTop`) [°C].
    double inletTop = std::numeric_limits<double>::infinity();

    //! Heat of one kilogram of the vapour entering at in, cooled to its dew point, condensed and
    //! the condensate cooled to out (no further than the dew point) [J/kg].
    double vapourHeat(double in, double out) const {
        return latent + cpVapour * (in - dew) + cpCondensate * std::max(0.0, dew - out);
    }

    //! The values of the model's last evaluation, with the hottest inlet the library gives the
    //! vapour's heat capacity at (`DesignLimits::vapourTop`) [°C].
    MORVMODEL_EXPORT static HeldValues of(const TARMST& m, const TARMMORV& condenser,
                                          const StreamRoles& roles, double vapourTop);
};

//! How a step ended.
enum class HeldOutcome {
    Moved,      //!< the unknowns solve the held equations
    NotPosed,   //!< the choice of unknowns leaves one side with more unknowns than equations
    NoPhysical, //!< the held equations have no physical solution
};

//! Which condition stops the held equations.
enum class HeldShortfall {
    None,
    CoolantAtCondensing, //!< the coolant would have to leave at or above the condensing temperature
    CoolantNotHeated,    //!< the coolant would have to leave no warmer than it enters
    AreaTooSmall,        //!< the area takes up less than the duty even with an endless coolant flow
    VapourBelowDew,      //!< the vapour would have to enter below its dew point
    NotCondensed,        //!< the duty is less than the vapour gives condensing at its dew point
    ColdEnd,             //!< the condensate would have to leave colder than the coolant enters
    //! the vapour would have to enter above `HeldValues::inletTop`, beyond the inlets a step tries
    VapourTooHot,
    NotPositive, //!< a flow, the duty or the length would have to be 0 or less
    // Reasons that only the proof from the known quantities gives (BalanceProof.h):
    CoolantAtBoiling,  //!< the coolant would have to leave at or above its bubble point
    CoolantShort,      //!< the coolant takes up less heat than the vapour gives at the least
    KnownTemperatures, //!< the known temperatures alone break a condition of a design
    //! the coolant would have to enter below the lowest melting point of its components
    CoolantAtMelting,
    //! a stream whose flow and both temperatures are known gives a heat other than the duty or than
    //! the other stream can take or give
    FixedHeat,
};

//! A step's outcome. A step that moved can still have met a physical bound of the condensing
//! stream (its inlet below the dew point, its outlet above it or colder than the coolant's
//! inlet): the unknown then stands at that bound, and shortfall names it.
struct HeldStep {
    HeldOutcome outcome = HeldOutcome::NotPosed;
    HeldShortfall shortfall = HeldShortfall::None;
};

//! Solves the held equations for the unknowns that `IPOM` flags, in x(1..8) (the vector of the
//! last evaluation, whose knowns it reads); the unknowns are written only when the step moves.
MORVMODEL_EXPORT HeldStep heldStep(const TARMST& m, const HeldValues& h, const StreamRoles& roles,
                                   platform::VArray& x);

//! The derivatives dF_e / dx_i of the three held equations [W per unit of x_i] at x, e = 0 to 2
//! (the tube's balance, the shell's, the rate equation), i = 1 to 8 (the positions of the vector;
//! 0 unused): the properties and the overall coefficient of the last evaluation held.
using HeldJacobian = std::array<std::array<double, 9>, 3>;
MORVMODEL_EXPORT HeldJacobian heldJacobian(const HeldValues& h, const StreamRoles& roles,
                                           const platform::VArray& x);

//! Solves the two held balances alone for the two unknowns other than the one at position kept,
//! which stands as it is in x: each balance for one of them, the duty for the coolant's balance
//! when the condensing stream holds an unknown, else for the condensing stream's. NotPosed where
//! the two are not one of each balance or one is the tube length.
MORVMODEL_EXPORT HeldStep balanceStep(const TARMST& m, const HeldValues& h, const StreamRoles& roles,
                                      platform::VArray& x, int32_t kept);

} // namespace morv
