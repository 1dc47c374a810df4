#pragma once
//! The two heat balances of the model at any temperatures, as its residuals take them, so that
//! every statement about heat (the cooling-water check, the proof that no physical design exists,
//! the figures its messages quote) is the model's own balance.
//!
//! The residuals take the coolant's heat capacity and the condensing stream's vapour heat capacity
//! at each stream's mean temperature, (inlet + outlet) / 2, and the condensing stream's heat of
//! condensation and its condensate's heat capacity where it condenses, t_c = (min(t_in, t_dew) +
//! t_out) / 2 (`heat::condensingTemperature`), at its pressure and composition. One kilogram of
//! the condensing stream entering at t_in and leaving at t_out gives
//!
//!     q(t_in, t_out) = r(t_c) + c_g(t_m) (t_in - t_dew) + c_l(t_c) max(0, t_dew - t_out),
//!
//! t_m = (t_in + t_out) / 2; the coolant takes up m c_p(t_m) (t_out - t_in).
//!
//! Its heat is physical. Above the dew point t_c does not depend on the inlet, so a hotter vapour
//! gives more heat by its heat capacity: dq/dt_in = c_g + c_g'(t_m) (t_in - t_dew) / 2 > 0. A
//! colder outlet gives more heat: dq/dt_out = r'(t_c) / 2 - c_l(t_c) + ... < 0, the heat of
//! condensation falling as the temperature rises below the critical point. The proof from the
//! knowns reads a range of heat at the ends of each unknown's range for that reason.

#include "MORV/model/DesignConditions.h"
#include "MORV/model/TARMST.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"

namespace morv {

class MORVMODEL_EXPORT ModelBalance {
public:
    //! The balances of the model m, the condensing side as the stream types give it, its dew point
    //! the model's (`condensingDew`).
    ModelBalance(TARMST& m, const StreamRoles& roles);

    //! The condensing stream's dew point, its condensing temperature [°C].
    double dew() const noexcept { return m_dew; }
    //! The balance can be taken apart from the model's evaluation: the condensate's heat capacity
    //! is that of the condensing stream (not where both media are gaseous, where the model takes
    //! the condensate of the tubes whichever side condenses) and the dew point was found.
    bool exact() const noexcept { return m_exact; }

    //! q(in, out), the heat of one kilogram of the condensing stream entering at in and leaving
    //! at out [°C], as the model's balance takes it [J/kg].
    double vapourHeat(double in, double out);
    //! The coolant's heat capacity between in and out [°C], at their mean [J/kg/K].
    double coolantCp(double in, double out);
    //! The heat the coolant's flow [kg/s] takes up from in to out [W].
    double coolantHeat(double flow, double in, double out) { return flow * coolantCp(in, out) * (out - in); }

private:
    //! A stream's properties, its composition as the model hands it to them, and its phase.
    struct Side {
        StreamProperties& props;
        const platform::VArray& r;
        bool liquid;
    };
    //! The condensing stream, or the coolant.
    Side side(bool condensing);

    TARMST& m_m;
    StreamRoles m_roles;
    double m_dew;
    bool m_exact;
};

} // namespace morv
