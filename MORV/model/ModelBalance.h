#pragma once
//! The two heat balances of the model at any temperatures, as its residuals take them, so that
//! every statement about heat (the cooling-water check, the proof that no physical design exists,
//! the figures its messages quote, the bound of the model's validity) is the model's own balance.
//!
//! The residuals take each stream's properties at the stream's mean temperature, (inlet +
//! outlet) / 2, at its pressure and composition: the coolant's heat capacity, and of the
//! condensing stream the heat capacity of its vapour, its heat of condensation and the heat
//! capacity of its condensate. One kilogram of the condensing stream entering at t_in and leaving
//! at t_out gives
//!
//!     q(t_in, t_out) = r(t_m) + c_g(t_m) (t_in - t_dew) + c_l(t_m) max(0, t_dew - t_out),
//!
//! t_m = (t_in + t_out) / 2; the coolant takes up m c_p(t_m) (t_out - t_in).
//!
//! The bound of the model's validity. A vapour that enters hotter gives more heat: its true heat
//! rises with the inlet by the vapour's heat capacity. The model's heat rises by
//!
//!     dq/dt_in = c_g + (r'(t_m) + c_g'(t_m) (t_in - t_dew) + c_l'(t_m) (t_dew - t_out)) / 2,
//!
//! and the heat of condensation falls ever faster towards the critical temperature (r' < 0,
//! growing without bound there), so far above the dew point the mean temperature carries the
//! model to where its heat falls as the inlet rises: a vapour entering at 368 °C would give less
//! heat than one entering at its dew point. The model holds for an inlet from which its heat
//! still rises and at which it is no less than at the dew point; above it the model is not used
//! (`withinModel`).

#include "MORV/model/DesignConditions.h"
#include "MORV/model/TARMST.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"

#include <functional>
#include <optional>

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

    //! The vapour entering at in and leaving at out lies within the model: its heat is no less
    //! than the heat it gives entering at its dew point and still rises with the inlet over the
    //! last kelvin below in. An inlet at or below the dew point always does.
    bool withinModel(double in, double out);
    //! The highest inlet within the model for the outlet out, looked for from the dew point up to
    //! above [°C]; nothing when the model holds up to above.
    std::optional<double> validInletLimit(double out, double above);

    //! Where the heat of the vapour leaving at out stops rising with its inlet: the inlet [°C], and
    //! how much the heat changed over the last step read [J/kg].
    struct HeatPeak {
        double inlet;
        double lastChange;
    };
    //! The heat walked up from the dew point to above in steps of step [K] until it falls, and the
    //! peak narrowed between the readings to 1e-3 K. Nothing where it still rises at above, or
    //! where stop, given each heat read [J/kg], says so first.
    std::optional<HeatPeak> heatPeak(double out, double above, double step,
                                     const std::function<bool(double)>& stop = {});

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
