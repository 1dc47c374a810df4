#include "MORV/model/DesignSolve.h"

#include "MORV/model/BalanceProof.h"
#include "MORV/model/BoilingPointCache.h"
#include "MORV/model/DesignConditions.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/QuietPropertyBoxes.h"
#include "MORV/model/SolutionSearch.h"
#include "Platform/Checked.h"
#include "Platform/RunTimeError.h"

#include <exception>

namespace morv {

namespace chk = platform::chk;
using platform::Variant;
using platform::VArray;
using platform::chk::Num;

double wallConductance(const TARMST& m) {
    const double wall = Num(m.Dtrubo) / m.Vodw / 2.0 * chk::log(Num(m.Dtrubo) / m.Dtrubi);
    return 1.0 / (Num(m.Zneco) + wall + Num(m.Dtrubo) / m.Dtrubi * m.Zneci);
}

void startCoefficients(TARMST& m) {
    m.Alfakon = wallConductance(m);
    m.Alfai0 = k::startAlfai;
    m.Alfao0 = k::startAlfao;
    m.Alfai = m.Alfai0;
    m.Alfao = m.Alfao0;
    const float resistance = chk::single(1.0 / Num(m.Alfakon.toDouble()) + 1.0 / Num(m.Alfao.toDouble()) +
                                         Num(m.Dtrubo) / m.Dtrubi / m.Alfai.toDouble());
    m.Kprostup = 1.0 / Num(resistance);
}

void vectorFromFields(TARMST& m) {
    m.xx(1, m.Tr().m());
    m.xx(2, m.Pl().m());
    m.xx(3, static_cast<double>(m.Ttrubi));
    m.xx(4, static_cast<double>(m.Tplasti));
    m.xx(5, static_cast<double>(m.Ttrubo));
    m.xx(6, static_cast<double>(m.Tplasto));
    m.xx(7, Num(m.Q) / k::dutyScale);
    m.xx(8, Num(m.Plocha) / m.Ntrub / k::pi / m.Dtrubo);
}

int16_t unknownPositions(const TARMST& m, VArray& positions) {
    int16_t n = 0;
    int32_t next = 1;
    for (int16_t i = 0; i <= 7; ++i) {
        n = platform::toInteger(static_cast<double>(n) + m.IPOM(i));
        if (m.IPOM(i) == 1) positions(next++) = Variant(static_cast<int16_t>(i + 1));
    }
    return n;
}

bool unknownsChosenRightly(const TARMST& m) {
    VArray positions(0, k::mainQuantities);
    const bool tubeSide = m.IPOM(0) != 0 || m.IPOM(2) != 0 || m.IPOM(4) != 0 || m.IPOM(6) != 0;
    const bool shellSide = m.IPOM(1) != 0 || m.IPOM(3) != 0 || m.IPOM(5) != 0 || m.IPOM(6) != 0;
    return unknownPositions(m, positions) == k::equations && tubeSide && shellSide;
}

SolveControl designSolveControl(const Variant& TlumKonst, const TARMMORV& condenser) {
    SolveControl c{k::designTolerance, TlumKonst};
    if (condenser.MetodaP > 1 && condenser.Xinert > k::someInerts)
        c.ALAM = TlumKonst / Variant(k::someInertsDamping);
    if (condenser.Xinert > k::manyInerts) {
        c.ALAM = TlumKonst / Variant(k::manyInertsDamping);
        c.Eps = k::designTolerance * k::manyInertsTolerance;
    }
    return c;
}

void fieldsFromVector(TARMST& m) {
    m.Tr().m(m.xx(1).toDouble());
    m.Pl().m(m.xx(2).toDouble());
    m.Ttrubi = m.xx(3);
    m.Tplasti = m.xx(4);
    m.Ttrubo = m.xx(5);
    m.Tplasto = m.xx(6);
    m.Q = Num(m.xx(7).toDouble()) * k::dutyScale;
    m.Plocha = Num(m.xx(8).toDouble()) * m.Ntrub * k::pi * m.Dtrubo;
}

namespace {

//! The fields of the main quantities and the tube length.
struct MainFields {
    double flowTube, flowShell;
    float Ttrubi, Tplasti, Ttrubo, Tplasto, Q, Plocha, L;

    static MainFields of(TARMST& m) {
        return {m.Tr().m(), m.Pl().m(), m.Ttrubi, m.Tplasti, m.Ttrubo, m.Tplasto, m.Q, m.Plocha, m.L};
    }
    void restore(TARMST& m) const {
        m.Tr().m(flowTube);
        m.Pl().m(flowShell);
        m.Ttrubi = Ttrubi, m.Tplasti = Tplasti, m.Ttrubo = Ttrubo, m.Tplasto = Tplasto;
        m.Q = Q, m.Plocha = Plocha, m.L = L;
    }
};

} // namespace

DesignSolveResult designSolve(ProgramState& state, DesignSolveKind kind,
                              const std::function<bool(const DesignSolveResult&)>& beforeNewton) {
    const bool calculation = kind == DesignSolveKind::Calculation;
    DesignSolveResult result;
    TARMST& m = state.Vymenik();

    if (!unknownsChosenRightly(m)) {
        result.status = DesignSolveStatus::WrongUnknowns;
        return result;
    }
    unknownPositions(m, state.Nezname);
    // The streams' pressures and compositions stay as they are until the solve ends.
    const FixedBoilingPoints fixed(m);
    // The main quantities as the calculation took them, for a calculation that finds nothing.
    const MainFields estimates = MainFields::of(m);

    if (calculation) {
        // The condensing stream, in the shell or in the tubes, leaves at its dew point at the most.
        const bool shellCondenses = StreamRoles::of(m).shellCondenses;
        const double dew = condensingDew(m);
        Single& outlet = shellCondenses ? m.Tplasto : m.Ttrubo;
        if (condensingDewFound(m) && heldBelow(dew, outlet)) {
            result.outletLowered = m.IPOM(shellCondenses ? 5 : 4) == 0;
            outlet = dew;
        }
        startCoefficients(m);
    }
    liquidEstimatesIntoRange(m);
    vectorFromFields(m);
    // The property library's own boxes stay shut for the whole solve: a bubble or dew point it
    // finds at no temperature is said by the calculation's checks, a property an iterate asks for
    // out of its range fails that try alone.
    std::optional<QuietPropertyBoxes> quiet;
    quiet.emplace(m);
    m.FyzVlast();
    const DesignLimits limits = DesignLimits::of(state);
    // Knowns that admit no physical design say so before anything is solved: whatever the
    // estimates, the answer is the same.
    {
        VArray knowns(0, k::lastVariable);
        for (int16_t i = 1; i <= k::lastVariable; ++i)
            knowns(i) = m.xx(i);
        result.impossible = impossibleDesign(m, limits, knowns);
    }
    quiet.reset();
    if (beforeNewton && !beforeNewton(result)) return result;

    TARMMORV& condenser = state.Kondenzator();
    condenser.he(state.VymenikRef());
    for (int16_t i = 1; i <= k::lastVariable; ++i)
        state.VektorX(i) = m.xx(i);
    if (calculation) {
        result.control = designSolveControl(state.TlumKonst, condenser);
        state.TlumAkt = result.control.ALAM;
    } else {
        result.control = {k::analysisTolerance, Variant(k::analysisDamping)};
    }
    const VArray start = state.VektorX;
    RecordingResiduals f(condenser);
    // A calculation's design names the unknowns the equations hardly fix from the derivatives of
    // the Newton solves.
    if (calculation)
        f.recordJacobians({state.Nezname(1).toLong(), state.Nezname(2).toLong(), state.Nezname(3).toLong()});
    result.status = DesignSolveStatus::Solved;
    quiet.emplace(m);
    // A run-time error at an iterate (the property library's at a temperature far from the
    // task's, an overflow) ends this try only: the search goes on from the estimates.
    std::exception_ptr error;
    if (result.impossible) {
        // Proven: nothing to look for; the residuals are those of the estimates.
        result.iterations = Variant(int16_t{0});
        result.ID = Variant(int16_t{1});
        result.bound = solutionBound(condenser);
        try {
            f.at(state.VektorX);
        } catch (const platform::RunTimeError&) {
        }
    } else {
        const CoefficientState startState = CoefficientState::of(m);
        try {
            result.iterations = designNewton(state, f, result.control, result.ID);
        } catch (const platform::RunTimeError&) {
            error = std::current_exception();
            result.iterations = Variant(int16_t{0});
            result.ID = Variant(int16_t{1});
        }
        searchSolution(state, f, start, startState, limits, result, error, calculation);
    }
    const bool converged = result.converged();
    // A search that found nothing from estimates whose coolant cannot condense the vapour says
    // what coolant those estimates would need.
    if (calculation && !converged && !result.impossible && result.unfixed.empty())
        result.estimatedCoolantFlow = estimatedCoolantShortfall(m, limits, start);
    quiet.reset();
    result.iterationLimit = state.MaxIter;

    // The residuals of the point written back, which the search evaluated last.
    if (calculation && !converged)
        for (int32_t i = 1; i <= k::equations; ++i)
            state.Rezidua(i) = Variant(f.last()[size_t(i - 1)]);
    // A calculation that found no solution shows its estimates again, every field as it took
    // it: nothing it tried is a result. `VektorX` keeps the last point tried, whose residuals are
    // in `Rezidua`.
    const VArray& written = calculation && !converged ? start : state.VektorX;
    for (int16_t i = 1; i <= k::lastVariable; ++i)
        m.xx(i, written(i));
    if (calculation && !converged) {
        estimates.restore(m);
        // An unknown area's estimate stands in its tube length, which the display shows the area of.
        if (m.IPOM(7) == 1) m.L = start(8).toDouble();
    } else {
        fieldsFromVector(m);
        if (m.IPOM(7) == 1) m.L = written(8).toDouble();
    }
    if (converged || !calculation) {
        condenser.TlakZtrTrubky();
        condenser.TlakZtrPlast();
    }
    return result;
}

} // namespace morv
