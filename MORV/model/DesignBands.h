#pragma once
//! The bands of a design: how far each unknown of a design solve may move while the residuals of
//! its three equations change by no more than the bound of a solution, the bound times the row
//! of the inverse derivatives in the unknowns. A calculation's design names every unknown that
//! the equations fix no better than 1 K or 1 % with its band, and an unknown that no equation
//! fixes as such (`DesignBands::name`).

#include "MORV/model/DesignSolve.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/SolutionSearch.h"
#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace morv {

//! A 3 x 3 matrix by rows: the derivatives dF_e / dx_u of the three equations in the three
//! unknowns [W per unit].
using Matrix3 = std::array<std::array<double, 3>, 3>;

//! The inverse of a 3 x 3 matrix; nothing where it is singular to working precision.
MORVMODEL_EXPORT std::optional<Matrix3> inverted(const Matrix3& a);

//! A direction along which the derivatives J do not change the residuals: the cross product of
//! the two rows that span the most.
MORVMODEL_EXPORT std::array<double, 3> nullDirection(const Matrix3& J);

//! Positions 3 to 6 of the vector are temperatures [°C]: compared in K, not as a share.
constexpr bool isTemperaturePosition(int32_t i) {
    return i >= 3 && i <= 6;
}

//! How far each unknown at the positions at may move [its unit] while each residual e, whose
//! derivatives in the unknowns are J, changes by no more than reach[e] [W]: sum over e of
//! reach[e] |inverse(J)[j][e]|; infinite along a direction J leaves free (point gives the values
//! that scale the unknowns alike).
MORVMODEL_EXPORT std::array<double, 3> bandsFrom(const Matrix3& J, const std::array<int32_t, 3>& at,
                                                 const platform::VArray& point, const Residuals& reach);

//! A Jacobian of the Newton method, where its base lies near the point: each unknown within
//! 1 K or 2 %.
std::optional<Matrix3> jacobianNear(const std::optional<RecordingResiduals::Jacobian>& J,
                                    const platform::VArray& point, const std::array<int32_t, 3>& at);

//! The step of the unknowns at positions at, from x where the residuals are F and their
//! derivatives J, that the derivatives say brings every residual within half of bound [W],
//! damped as far as that allows: (J'J + mu) d = -J'F in kelvins and parts of each value, mu
//! the largest that does. Nothing where no damping does.
std::optional<std::array<double, 3>> smallestStep(const Matrix3& J, const Residuals& F,
                                                  const std::array<int32_t, 3>& at, const platform::VArray& x,
                                                  double bound);

//! The positions of the three unknowns in the vector, in the order of the solve.
std::array<int32_t, 3> solvedPositions(const ProgramState& state);

//! The bands of the design in the program's vector `VektorX`, read with the model as its reading
//! left it.
class DesignBands {
public:
    //! bound is the largest residual of a solution as a fraction of the duty.
    DesignBands(ProgramState& state, RecordingResiduals& f, double bound);

    //! The largest residual a solution may have [W], at the duty of the vector.
    double bound() const;

    //! Derivatives of the residuals in the unknowns at the point in the vector, and the residuals
    //! there, both read settled.
    struct Differences {
        Matrix3 J{};
        Residuals base{};
    };
    //! Central differences of the residuals at the point in the vector, of the steps [units of the
    //! unknowns]: each reading settled from the coefficients the point's own reading left, so that
    //! they do not depend on what was read before; the model as the point's reading left it
    //! afterwards. Nothing where the model cannot be evaluated.
    std::optional<Differences> differences(const std::array<int32_t, 3>& at,
                                           const std::array<double, 3>& steps);
    //! The steps of differences where nothing says how far the unknowns may move: a tenth of
    //! `largestStep`.
    std::array<double, 3> defaultSteps(const std::array<int32_t, 3>& at) const;

    //! A calculation's design names every unknown that the equations fix no better than to 1 K or
    //! 1 %, with how far it may move while the residuals stay within the bound: each residual may
    //! move by the bound and by what it is at the design, times the row of the inverse derivatives
    //! in the unknowns, in result.bands for each unknown and in result.unfixed for those named.
    //! settled is the design's reading. The derivatives are read at the design, settled, unless
    //! those of the Newton method near it put every band within what makes two designs the same;
    //! where the loosest unknown is not fixed as the derivatives say (the equations curve within
    //! its band), its band reaches as far as designs re-solved along the way the equations leave
    //! it hold. An unknown that no equation fixes (the derivatives singular along it, or a band
    //! beyond any physical range) is said so and kept at its estimate where the design holds
    //! there too (holdsHere: the point in the vector holds, with its largest residual as a
    //! fraction of the duty). The vector and the model end at the design.
    void name(const Residuals& settled, DesignSolveResult& result, const platform::VArray& estimates,
              const std::function<std::optional<double>()>& holdsHere);

    //! The unknowns the equations fix no better than to 1 K or 1 % at the point in the vector,
    //! where a Newton solve stopped at a singular step; J its last Jacobian.
    void nameSingular(const std::optional<RecordingResiduals::Jacobian>& J,
                      std::vector<UnfixedUnknown>& unfixed);

private:
    //! The largest step of a difference in the unknown at position i of x: 1 K, or 1 % of its value.
    static double largestStep(int32_t i, const platform::VArray& x);
    static double scaleOf(int32_t i, const platform::VArray& x);
    //! The residuals at the vector read settled from the coefficients from.
    Residuals settledFrom(const CoefficientState& from);
    //! Widens bands where the equations curve within the band of the loosest unknown: points at
    //! twice its band and further along the way J leaves it, the two other unknowns re-solved by
    //! chords of J, read until one no longer holds.
    void widenAlongTheValley(const Matrix3& J, const std::array<int32_t, 3>& at,
                             std::array<double, 3>& bands);

    ProgramState& m_state;
    RecordingResiduals& m_f;
    platform::VArray& m_x;
    double m_bound;
};

} // namespace morv
