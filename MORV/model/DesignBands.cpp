#include "MORV/model/DesignBands.h"

#include "MORV/model/DesignConditions.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/ReadingSnapshot.h"
#include "Platform/RunTimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morv {

using platform::Variant;
using platform::VArray;

namespace {

constexpr double infinite = std::numeric_limits<double>::infinity();

//! The unknown at position i of the design may move by more than share times what is named:
//! band [its unit] above that part of 1 K or 1 % of its value.
bool loose(int32_t i, double band, const VArray& design, double share = 1.0) {
    const double value = std::fabs(design(i).toDouble());
    return isTemperaturePosition(i) ? band > share * k::fixedTemperature
                                    : band > share * k::fixedShare * value;
}

//! Names the unknown at position i of the design with its band where it is loose.
void nameIfLoose(std::vector<UnfixedUnknown>& unfixed, int32_t i, double band, const VArray& design) {
    const bool temperature = isTemperaturePosition(i);
    const double value = std::fabs(design(i).toDouble());
    if (!loose(i, band, design)) return;
    double named = temperature ? band : band / value;
    // A band beyond any physical range says that the equations do not fix the unknown.
    if (!(named <= (temperature ? k::unfixedTemperature : k::unfixedShare))) named = infinite;
    for (UnfixedUnknown& u : unfixed)
        if (u.index == StreamRoles::flag(i)) {
            u.band = std::max(u.band, named);
            return;
        }
    unfixed.push_back({StreamRoles::flag(i), named, false});
}

} // namespace

std::optional<Matrix3> inverted(const Matrix3& a) {
    const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    double scale = 0.0;
    for (const auto& row : a)
        for (double v : row)
            scale = std::max(scale, std::fabs(v));
    if (!(std::fabs(det) > 1e-12 * scale * scale * scale)) return std::nullopt;
    Matrix3 inv{};
    inv[0][0] = c00 / det;
    inv[1][0] = c01 / det;
    inv[2][0] = c02 / det;
    inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    return inv;
}

std::array<double, 3> nullDirection(const Matrix3& J) {
    const auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                     a[0] * b[1] - a[1] * b[0]};
    };
    std::array<double, 3> best{};
    double bestNorm = -1.0;
    for (size_t a = 0; a < 3; ++a)
        for (size_t c = a + 1; c < 3; ++c) {
            const std::array<double, 3> v = cross(J[a], J[c]);
            const double norm = std::hypot(v[0], v[1], v[2]);
            if (norm > bestNorm) bestNorm = norm, best = v;
        }
    if (bestNorm > 0.0) return best;
    // Rows all along one line (or zero): every unknown that no row holds is free.
    std::array<double, 3> free{};
    for (size_t j = 0; j < 3; ++j)
        free[j] = J[0][j] == 0.0 && J[1][j] == 0.0 && J[2][j] == 0.0 ? 1.0 : 0.0;
    return free;
}

std::array<double, 3> bandsFrom(const Matrix3& J, const std::array<int32_t, 3>& at, const VArray& point,
                                const Residuals& reach) {
    std::array<double, 3> bands{};
    if (const std::optional<Matrix3> inverse = inverted(J)) {
        for (size_t j = 0; j < 3; ++j)
            for (size_t e = 0; e < 3; ++e)
                bands[j] += reach[e] * std::fabs((*inverse)[j][e]);
        return bands;
    }
    // The free direction in kelvins and in parts of each other unknown's value, so that the
    // unknowns compare alike whatever their units.
    Matrix3 scaled = J;
    for (size_t j = 0; j < 3; ++j) {
        const double unit = isTemperaturePosition(at[j]) ? 1.0 : std::fabs(point(at[j]).toDouble());
        for (size_t e = 0; e < 3; ++e)
            scaled[e][j] *= unit > 0.0 ? unit : 1.0;
    }
    const std::array<double, 3> free = nullDirection(scaled);
    double largest = 0.0;
    for (double v : free)
        largest = std::max(largest, std::fabs(v));
    for (size_t j = 0; j < 3; ++j)
        bands[j] = std::fabs(free[j]) > 1e-3 * largest ? infinite : 0.0;
    return bands;
}

std::optional<Matrix3> jacobianNear(const std::optional<RecordingResiduals::Jacobian>& J, const VArray& point,
                                    const std::array<int32_t, 3>& at) {
    if (!J) return std::nullopt;
    for (int32_t i : at) {
        const double d = std::fabs(J->base[size_t(i)] - point(i).toDouble());
        // The tube length may lie a step of the model away: the shortest design below the
        // Newton method's (`Search::shortest`, down to two thirds of it).
        const double near =
            isTemperaturePosition(i) ? 1.0 : (i == 8 ? 0.5 : 0.02) * std::fabs(point(i).toDouble());
        if (!(d <= near)) return std::nullopt;
    }
    return J->dF;
}

std::optional<std::array<double, 3>> smallestStep(const Matrix3& J, const Residuals& F,
                                                  const std::array<int32_t, 3>& at, const VArray& x,
                                                  double bound) {
    std::array<double, 3> unit{};
    Matrix3 Js = J;
    for (size_t j = 0; j < 3; ++j) {
        unit[j] = isTemperaturePosition(at[j]) ? 1.0 : std::max(std::fabs(x(at[j]).toDouble()), 1e-12);
        for (size_t e = 0; e < 3; ++e)
            Js[e][j] *= unit[j];
    }
    const double target = 0.5 * bound;
    const auto stepOf = [&](double mu) -> std::optional<std::array<double, 3>> {
        Matrix3 A{};
        std::array<double, 3> g{};
        for (size_t i = 0; i < 3; ++i) {
            for (size_t j = 0; j < 3; ++j)
                for (size_t e = 0; e < 3; ++e)
                    A[i][j] += Js[e][i] * Js[e][j];
            A[i][i] += mu;
            for (size_t e = 0; e < 3; ++e)
                g[i] += Js[e][i] * F[e];
        }
        // A is symmetric and positive definite: solved by its Cholesky factors.
        Matrix3 L{};
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j <= i; ++j) {
                double sum = A[i][j];
                for (size_t k2 = 0; k2 < j; ++k2)
                    sum -= L[i][k2] * L[j][k2];
                if (i == j) {
                    if (!(sum > 0.0)) return std::nullopt;
                    L[i][i] = std::sqrt(sum);
                } else {
                    L[i][j] = sum / L[j][j];
                }
            }
        std::array<double, 3> y{}, d{};
        for (size_t i = 0; i < 3; ++i) {
            double sum = -g[i];
            for (size_t k2 = 0; k2 < i; ++k2)
                sum -= L[i][k2] * y[k2];
            y[i] = sum / L[i][i];
        }
        for (size_t i = 3; i-- > 0;) {
            double sum = y[i];
            for (size_t k2 = i + 1; k2 < 3; ++k2)
                sum -= L[k2][i] * d[k2];
            d[i] = sum / L[i][i];
        }
        return d;
    };
    const auto reaches = [&](const std::array<double, 3>& d) {
        for (size_t e = 0; e < 3; ++e) {
            double predicted = F[e];
            for (size_t j = 0; j < 3; ++j)
                predicted += Js[e][j] * d[j];
            if (!(std::fabs(predicted) <= target)) return false;
        }
        return true;
    };
    double scale = 0.0;
    for (const auto& row : Js)
        for (double v : row)
            scale = std::max(scale, v * v);
    if (!(scale > 0.0)) return std::nullopt;
    // The least damping first: where even it falls short, no step does.
    double lo = 1e-10 * scale, hi = 1e6 * scale;
    std::optional<std::array<double, 3>> best = stepOf(lo);
    if (!best || !reaches(*best)) return std::nullopt;
    for (int n = 0; n < 40; ++n) {
        const double mu = std::sqrt(lo * hi);
        const std::optional<std::array<double, 3>> d = stepOf(mu);
        if (d && reaches(*d)) {
            best = d;
            lo = mu;
        } else {
            hi = mu;
        }
    }
    for (size_t j = 0; j < 3; ++j)
        (*best)[j] *= unit[j];
    return best;
}

std::array<int32_t, 3> solvedPositions(const ProgramState& state) {
    std::array<int32_t, 3> at{};
    for (int32_t kk = 1; kk <= k::equations; ++kk)
        at[size_t(kk - 1)] = state.Nezname(kk).toLong();
    return at;
}

DesignBands::DesignBands(ProgramState& state, RecordingResiduals& f, double bound)
    : m_state(state), m_f(f), m_x(state.VektorX), m_bound(bound) {}

double DesignBands::bound() const {
    return m_bound * std::fabs(k::dutyScale * m_x(7).toDouble());
}

std::array<double, 3> DesignBands::defaultSteps(const std::array<int32_t, 3>& at) const {
    std::array<double, 3> h{};
    for (size_t j = 0; j < 3; ++j)
        h[j] = k::bandStepShare * largestStep(at[j], m_x);
    return h;
}

double DesignBands::largestStep(int32_t i, const VArray& x) {
    return isTemperaturePosition(i) ? k::fixedTemperature : k::fixedShare * std::fabs(x(i).toDouble());
}

Residuals DesignBands::settledFrom(const CoefficientState& from) {
    from.restore(m_state.Vymenik());
    return m_f.at(m_x);
}

std::optional<DesignBands::Differences> DesignBands::differences(const std::array<int32_t, 3>& at,
                                                                 const std::array<double, 3>& steps) {
    const VArray point = m_x;
    // The model as the point's reading left it, put back afterwards; each reading starts from the
    // coefficients that reading settled at, so that the derivatives do not depend on the order in
    // which the points are read.
    const ReadingSnapshot reading(m_state.Vymenik(), m_state.Kondenzator());
    const CoefficientState settled = CoefficientState::of(m_state.Vymenik());
    Differences d;
    bool evaluated = true;
    // Each reading settled: the derivatives the equations have once the coefficients follow.
    m_f.settle(RecordingResiduals::Settle::Iterates);
    try {
        d.base = settledFrom(settled);
        for (size_t j = 0; j < 3; ++j) {
            const double x = point(at[j]).toDouble();
            const double h = steps[j];
            m_x(at[j]) = Variant(x + h);
            const Residuals above = settledFrom(settled);
            m_x(at[j]) = Variant(x - h);
            const Residuals below = settledFrom(settled);
            m_x(at[j]) = point(at[j]);
            for (size_t e = 0; e < 3; ++e)
                d.J[e][j] = (above[e] - below[e]) / (2.0 * h);
        }
    } catch (const platform::RunTimeError&) {
        evaluated = false;
    }
    m_f.settle(RecordingResiduals::Settle::None);
    m_x = point;
    reading.restore();
    if (!evaluated) return std::nullopt;
    return d;
}

void DesignBands::widenAlongTheValley(const Matrix3& J, const std::array<int32_t, 3>& at,
                                      std::array<double, 3>& bands) {
    const std::optional<Matrix3> inverse = inverted(J);
    if (!inverse) return;
    const VArray design = m_x;
    // The unknown of the widest band, in kelvins and parts of each value; nothing to look at where
    // every band lies within what makes two designs the same.
    size_t soft = 0;
    double widest = 0.0;
    bool matters = false;
    for (size_t j = 0; j < 3; ++j) {
        const double scaled = bands[j] / (isTemperaturePosition(at[j]) ? 1.0 : scaleOf(at[j], design));
        if (scaled > widest) widest = scaled, soft = j;
        const double same = isTemperaturePosition(at[j]) ? k::sameTemperature
                                                         : k::sameShare * std::fabs(design(at[j]).toDouble());
        matters = matters || bands[j] > same;
    }
    if (!matters || !std::isfinite(widest)) return;
    // The way along which that unknown moves furthest: the residual that moves it most changed by
    // the bound, the others held [units of the unknowns].
    size_t moving = 0;
    for (size_t e = 1; e < 3; ++e)
        if (std::fabs((*inverse)[soft][e]) > std::fabs((*inverse)[soft][moving])) moving = e;
    std::array<double, 3> way{};
    for (size_t j = 0; j < 3; ++j)
        way[j] = (*inverse)[j][moving] * bound();
    // The two other unknowns, solved by chords of J in the least-squares sense with the soft one
    // held.
    std::array<size_t, 2> other{};
    for (size_t j = 0, n = 0; j < 3; ++j)
        if (j != soft) other[n++] = j;
    const auto chord = [&](const Residuals& F) {
        double a00 = 0.0, a01 = 0.0, a11 = 0.0, g0 = 0.0, g1 = 0.0;
        for (size_t e = 0; e < 3; ++e) {
            const double p = J[e][other[0]], q = J[e][other[1]];
            a00 += p * p, a01 += p * q, a11 += q * q;
            g0 += p * F[e], g1 += q * F[e];
        }
        const double det = a00 * a11 - a01 * a01;
        if (!(std::fabs(det) > 0.0)) return;
        const double d0 = (a11 * g0 - a01 * g1) / det, d1 = (a00 * g1 - a01 * g0) / det;
        m_x(at[other[0]]) = Variant(m_x(at[other[0]]).toDouble() - d0);
        m_x(at[other[1]]) = Variant(m_x(at[other[1]]).toDouble() - d1);
    };
    const ReadingSnapshot reading(m_state.Vymenik(), m_state.Kondenzator());
    const CoefficientState settled = CoefficientState::of(m_state.Vymenik());
    std::array<double, 3> reach{};
    m_f.settle(RecordingResiduals::Settle::Iterates);
    try {
        // Each way from the design: points at twice the band and further, the other unknowns
        // re-solved; the band reaches the first point that no longer holds (or, where all hold,
        // twice the furthest).
        for (const double side : {1.0, -1.0}) {
            std::array<double, 3> held{};
            bool ended = false;
            for (double t = k::bandProbeFrom; t <= k::bandProbeReach && !ended; t *= 2.0) {
                m_x = design;
                for (size_t j = 0; j < 3; ++j)
                    m_x(at[j]) = Variant(design(at[j]).toDouble() + side * t * way[j]);
                Residuals F = settledFrom(settled);
                for (int step = 0; step < k::bandChordSteps; ++step) {
                    chord(F);
                    F = settledFrom(settled);
                }
                double worst = 0.0;
                for (double v : F)
                    worst = std::max(worst, std::fabs(v));
                std::array<double, 3> moved{};
                for (size_t j = 0; j < 3; ++j)
                    moved[j] = std::fabs(m_x(at[j]).toDouble() - design(at[j]).toDouble());
                if (worst <= bound()) {
                    held = moved;
                    continue;
                }
                ended = true;
                // Beyond the linear band only where a point beyond it held.
                if (held[soft] > 0.0)
                    for (size_t j = 0; j < 3; ++j)
                        reach[j] = std::max(reach[j], moved[j]);
            }
            if (!ended)
                for (size_t j = 0; j < 3; ++j)
                    reach[j] = std::max(reach[j], 2.0 * held[j]);
        }
    } catch (const platform::RunTimeError&) {
    }
    m_f.settle(RecordingResiduals::Settle::None);
    m_x = design;
    reading.restore();
    for (size_t j = 0; j < 3; ++j)
        bands[j] = std::max(bands[j], reach[j]);
}

double DesignBands::scaleOf(int32_t i, const VArray& x) {
    return std::max(std::fabs(x(i).toDouble()), 1e-12);
}

void DesignBands::name(const Residuals& settled, DesignSolveResult& result, const VArray& estimates,
                       const std::function<std::optional<double>()>& holdsHere) {
    const std::array<int32_t, 3> at = solvedPositions(m_state);
    const VArray design = m_x;
    // Another design lies where every residual is within the bound: each may move by the bound and
    // by what it is at the design.
    Residuals reach{};
    for (size_t e = 0; e < 3; ++e)
        reach[e] = bound() + std::fabs(settled[e]);
    // The Newton method's last derivatives, read near the design, say which bands matter: where
    // every band they give lies within what makes two designs the same, none does. Otherwise the
    // derivatives are read at the design itself, settled, by central differences of half the band
    // they gave (within the limits of `defaultSteps` and `largestStep`), and the band of the
    // loosest unknown is looked at along the way the equations leave it.
    std::optional<Matrix3> J = jacobianNear(m_f.lastJacobian(), design, at);
    std::array<double, 3> bands{};
    if (J) bands = bandsFrom(*J, at, design, reach);
    bool same = J.has_value();
    for (size_t j = 0; j < 3; ++j) {
        const double value = std::fabs(design(at[j]).toDouble());
        same = same && bands[j] <= (isTemperaturePosition(at[j]) ? k::sameTemperature : k::sameShare * value);
    }
    if (!same) {
        std::array<double, 3> steps = defaultSteps(at);
        if (J)
            for (size_t j = 0; j < 3; ++j)
                if (std::isfinite(bands[j]) && bands[j] > 0.0)
                    steps[j] = std::min(std::max(0.5 * bands[j], k::bandStepShare * steps[j]),
                                        largestStep(at[j], design));
        if (const std::optional<Differences> d = differences(at, steps)) {
            J = d->J;
            bands = bandsFrom(*J, at, design, reach);
            widenAlongTheValley(*J, at, bands);
        }
    }
    if (!J) return;
    result.bands.clear();
    for (size_t j = 0; j < 3; ++j) {
        const double value = std::fabs(design(at[j]).toDouble());
        result.bands.push_back(
            {StreamRoles::flag(at[j]), isTemperaturePosition(at[j]) ? bands[j] : bands[j] / value, false});
        nameIfLoose(result.unfixed, at[j], bands[j], design);
    }
    // Each named unknown that the equations do not fix at all goes back to its estimate, where
    // the design holds there too; the model ends read at the design kept.
    for (UnfixedUnknown& u : result.unfixed) {
        if (std::isfinite(u.band)) continue;
        const int32_t i = u.index + 1;
        if (m_x(i).toDouble() == estimates(i).toDouble()) {
            u.kept = true;
            continue;
        }
        const VArray kept = m_x;
        const ReadingSnapshot reading(m_state.Vymenik(), m_state.Kondenzator());
        m_x(i) = estimates(i);
        if (const std::optional<double> residual = holdsHere()) {
            u.kept = true;
            result.residual = *residual;
            continue;
        }
        m_x = kept;
        reading.restore();
    }
}

void DesignBands::nameSingular(const std::optional<RecordingResiduals::Jacobian>& first,
                               std::vector<UnfixedUnknown>& unfixed) {
    const std::array<int32_t, 3> at = solvedPositions(m_state);
    std::optional<Matrix3> J = jacobianNear(first, m_x, at);
    if (!J)
        if (const std::optional<Differences> d = differences(at, defaultSteps(at))) J = d->J;
    if (!J) return;
    const Residuals reach{bound(), bound(), bound()};
    const std::array<double, 3> bands = bandsFrom(*J, at, m_x, reach);
    for (size_t j = 0; j < 3; ++j)
        nameIfLoose(unfixed, at[j], bands[j], m_x);
}

} // namespace morv
