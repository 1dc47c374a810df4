#include "MORV/model/TaskCommands.h"

#include "MORV/model/DesignConditions.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/QuietPropertyBoxes.h"
#include "Platform/RunTimeError.h"

#include "MORV/model/TARMMORV.h"

#include <memory>

namespace morv {

void streamTypesFromTemperatures(TARMST& m) {
    m.TrTyp = streamType(m.Ttrubi, m.Ttrubo);
    m.PlTyp = streamType(m.Tplasti, m.Tplasto);
    if (m.PlTyp == -1) m.IPOM(8, 1);
}

namespace {

//! The stream of the new model that stands where `stream` stood in the old one.
std::shared_ptr<Proud> sameSide(const std::shared_ptr<Proud>& stream, TARMST& before, TARMST& after) {
    if (stream == before.TrRef()) return after.TrRef();
    if (stream == before.PlRef()) return after.PlRef();
    return stream;
}

} // namespace

int16_t loadTask(ProgramState& state, const std::string& path) {
    // The task is read into a model of its own, which the program takes over only when the
    // file has been read and the properties of both streams computed: a load that fails at
    // any step leaves the program's model, and what the properties write into the
    // condensation model, as they were.
    TARMST& current = state.Vymenik();
    const auto task = std::make_shared<TARMST>();
    // What the user set outside the task and the file does not hold goes on with the new
    // model: the fixed coefficients of method 4 and the error mode of each stream's mixture
    // object (a composition entry leaves the library's own mode).
    task->AlfaiK = current.AlfaiK;
    task->AlfaoK = current.AlfaoK;
    task->Tr().S().ChyboveHlasky(current.Tr().S().ChyboveHlasky());
    task->Pl().S().ChyboveHlasky(current.Pl().S().ChyboveHlasky());

    const int16_t readBefore = state.ChybaNacteni;
    const int32_t compositionBefore = state.SlozeniZadano;
    TARMMORV& k = state.Kondenzator();
    // What the properties of a load write into the condensation model (`he` and the
    // condensate's properties) goes back with the rest of its fields on a failure.
    const std::unique_ptr<TARMMORV> condenserBefore = k.fieldCopy();
    try {
        task->NactiData(path);
        if (state.ChybaNacteni < 0) return state.ChybaNacteni;
        streamTypesFromTemperatures(*task);
        k.he(task);
        k.FyzVlast();
    } catch (...) {
        k.restoreFields(*condenserBefore);
        state.ChybaNacteni = readBefore;
        state.SlozeniZadano = compositionBefore;
        throw;
    }
    state.AktProud = sameSide(state.AktProud, current, *task);
    state.Vymenik(task);
    // The new task has not been calculated.
    state.task.forget();
    // The numbers of the condensate film are those of the last calculation, of another task:
    // the loaded one starts from none, as in a new program.
    k.Reko = 0.0f;
    k.Nuko = 0.0f;
    k.Ar = 0.0f;
    k.K32 = 0.0f;
    k.dHvkor = 0.0f;
    // The file holds no inerts: the task has none, as in a new program, until the user enters
    // them, so that a file calculates alike whatever was calculated before it.
    k.Xinert = 0.0f;
    return state.ChybaNacteni;
}

std::optional<BoilingPoints> boilingPointsAt(TARMST& m, bool tube, double P) {
    Proud& stream = tube ? m.Tr() : m.Pl();
    if (stream.S().Nsloz().toInteger() < 1) return std::nullopt;
    const QuietPropertyBoxes quiet(m);
    try {
        const platform::VArray& r = m.compositionOf(tube);
        StreamProperties& properties = stream.properties();
        const platform::Variant p(P);
        return BoilingPoints{properties.TBV(p, r).toDouble() - k::kelvinOffset,
                             properties.TRB(p, r).toDouble() - k::kelvinOffset};
    } catch (const platform::RunTimeError&) {
        return std::nullopt;
    }
}

ModelSnapshot::ModelSnapshot(ProgramState& state)
    : m_state(state), m_exchanger(state.Vymenik().fieldCopy()),
      m_condenser(state.Kondenzator().fieldCopy()), m_flows{state.Vymenik().Tr().m(),
                                                            state.Vymenik().Pl().m()},
      m_pressures{state.Vymenik().Tr().P(), state.Vymenik().Pl().P()}, m_unknowns(state.Nezname) {}

ModelSnapshot::~ModelSnapshot() = default;

void ModelSnapshot::restore() const {
    TARMST& m = m_state.Vymenik();
    m.restoreFields(*m_exchanger);
    m_state.Kondenzator().restoreFields(*m_condenser);
    m.Tr().m(m_flows[0]);
    m.Pl().m(m_flows[1]);
    m.Tr().P(m_pressures[0]);
    m.Pl().P(m_pressures[1]);
    m_state.Nezname = m_unknowns;
}

void saveTask(ProgramState& state, const std::string& path) {
    state.Vymenik().UlozData(path);
}

void refreshBoilingPoints(TARMST& m) {
    if (m.Tr().S().Nsloz().toInteger() < 1 || m.Pl().S().Nsloz().toInteger() < 1) return;
    const QuietPropertyBoxes quiet(m);
    const platform::Variant before[4] = {m.TbvT, m.TrbT, m.TbvP, m.TrbP};
    try {
        m.boilingPoints();
    } catch (const platform::RunTimeError&) {
        m.TbvT = before[0], m.TrbT = before[1], m.TbvP = before[2], m.TrbP = before[3];
    }
}

} // namespace morv
