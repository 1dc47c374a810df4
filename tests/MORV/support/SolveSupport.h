#pragma once
//! Design solves for the tests: the choices of three unknowns the calculation accepts, the
//! estimates of a choice set off the values of a task, and the residuals of the task's
//! equations read here, independent of the solve's own test, once the coefficients the model
//! keeps have settled.

#include "MORV/model/Katalog.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/TARMST.h"
#include "Platform/Array.h"
#include "Platform/Variant.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace morvtest {

//! The construction values of a catalogue record into m, as taking the row into the
//! construction boxes and calculating does; the area estimate is that of the record's tubes.
inline void takeConstruction(morv::TARMST& m, const morv::CatalogueRecord& row) {
    const auto& c = row.konstrukce;
    m.Dplast = c[0], m.Dtrubo = c[1], m.Dtrubi = c[2], m.L = c[3], m.Ntrub = c[4], m.Chod = c[5];
    m.sT = c[6], m.sL = c[7], m.dPrep = c[8], m.hPrep = c[9], m.NstredT = c[10], m.NstredL = c[11];
    m.Uspor = c[12], m.HrdloPli = c[13], m.HrdloPlo = c[14], m.HrdloTri = c[15], m.HrdloTro = c[16];
    m.Drsnost = c[17], m.Zneci = c[18], m.Zneco = c[19], m.indProti = c[20], m.Vodw = c[21];
    m.Plocha = static_cast<double>(m.Ntrub) * 3.1415 * m.Dtrubo * m.L;
}

//! The IPOM indices of three unknowns of the eight main quantities.
using UnknownFlags = std::array<int16_t, 3>;

//! Every choice of three unknowns that the calculation accepts: one among the tube-side
//! quantities (IPOM 0, 2, 4) or the duty (6), one among the shell-side ones (1, 3, 5) or the
//! duty.
inline std::vector<UnknownFlags> everyChoiceOfUnknowns() {
    const auto tubeSide = [](int16_t i) { return i == 0 || i == 2 || i == 4 || i == 6; };
    const auto shellSide = [](int16_t i) { return i == 1 || i == 3 || i == 5 || i == 6; };
    std::vector<UnknownFlags> choices;
    for (int16_t a = 0; a <= 7; ++a)
        for (int16_t b = a + 1; b <= 7; ++b)
            for (int16_t c = b + 1; c <= 7; ++c)
                if ((tubeSide(a) || tubeSide(b) || tubeSide(c)) &&
                    (shellSide(a) || shellSide(b) || shellSide(c)))
                    choices.push_back({a, b, c});
    return choices;
}

//! Makes the choice's quantities the unknowns of m, their estimates off the values the fields
//! hold so that the solve has to move them: flows and duty a fifth up, the area a fifth down,
//! temperatures 1 K lower.
inline void chooseUnknowns(morv::TARMST& m, const UnknownFlags& flags) {
    for (int16_t i = 0; i <= 7; ++i)
        m.IPOM(i, 0);
    for (const int16_t i : flags) {
        m.IPOM(i, 1);
        switch (i) {
        case 0:
            m.Tr().m(1.2 * m.Tr().m());
            break;
        case 1:
            m.Pl().m(1.2 * m.Pl().m());
            break;
        case 2:
            m.Ttrubi = m.Ttrubi - 1.0;
            break;
        case 3:
            m.Tplasti = m.Tplasti - 1.0;
            break;
        case 4:
            m.Ttrubo = m.Ttrubo - 1.0;
            break;
        case 5:
            m.Tplasto = m.Tplasto - 1.0;
            break;
        case 6:
            m.Q = 1.2 * m.Q;
            break;
        default:
            m.Plocha = 0.8 * m.Plocha;
            break;
        }
    }
}

//! The eight main quantities and the tube length of the program model's fields: what a choice
//! of unknowns starts from.
struct MainQuantities {
    double flows[2];
    float temperatures[4];
    float Q, area, L;

    static MainQuantities now() {
        morv::TARMST& m = morv::program().Vymenik();
        return {{m.Tr().m(), m.Pl().m()}, {m.Ttrubi, m.Tplasti, m.Ttrubo, m.Tplasto}, m.Q, m.Plocha, m.L};
    }
    void restore() const {
        morv::TARMST& m = morv::program().Vymenik();
        m.Tr().m(flows[0]);
        m.Pl().m(flows[1]);
        m.Ttrubi = temperatures[0], m.Tplasti = temperatures[1], m.Ttrubo = temperatures[2];
        m.Tplasto = temperatures[3], m.Q = Q, m.Plocha = area, m.L = L;
    }
    //! Quantity i of the IPOM order (0..7).
    double operator[](int i) const {
        switch (i) {
        case 0:
        case 1:
            return flows[i];
        case 2:
        case 3:
        case 4:
        case 5:
            return temperatures[i - 2];
        case 6:
            return Q;
        default:
            return area;
        }
    }
};

//! The residuals of the program's condensation model at the model's vector with its tube
//! length replaced by L (none: the vector's own), read until two readings in a row differ by
//! at most 1e-7 of the duty (the coefficients' single precision can leave them circling at
//! that level), each as a fraction of the duty; the larger of those two readings of each.
inline std::array<double, 3> settledResiduals(double L = 0.0) {
    morv::ProgramState& st = morv::program();
    platform::VArray x(0, 9), F(0, 3), z(0, 10);
    for (int16_t i = 1; i <= 8; ++i)
        x(i) = st.Vymenik().xx(i);
    if (L > 0.0) x(8) = platform::Variant(L);
    platform::Variant n(int16_t{3});
    const double duty = std::fabs(1e4 * x(7).toDouble());
    std::array<double, 3> now{}, before{1e300, 1e300, 1e300}, larger{};
    for (int reading = 0; reading < 500; ++reading) {
        st.Kondenzator().FUN(x, F, n, z);
        double change = 0.0;
        for (size_t i = 0; i < 3; ++i) {
            now[i] = F(static_cast<int32_t>(i + 1)).toDouble();
            change = std::max(change, std::fabs(now[i] - before[i]));
            larger[i] = reading == 0 || std::fabs(now[i]) >= std::fabs(before[i]) ? now[i] : before[i];
            before[i] = now[i];
        }
        if (change <= 1e-7 * duty) break;
    }
    for (double& r : larger)
        r /= duty;
    return larger;
}

//! The largest of the settled residuals at the model's vector, as a fraction of the duty.
inline double settledResidual() {
    const std::array<double, 3> r = settledResiduals();
    return std::max({std::fabs(r[0]), std::fabs(r[1]), std::fabs(r[2])});
}

//! The settled residual of the rate equation alone at the tube length L, the other values of
//! the model's vector as they are, as a fraction of the duty.
inline double rateResidualAt(double L) {
    return settledResiduals(L)[2];
}

} // namespace morvtest
