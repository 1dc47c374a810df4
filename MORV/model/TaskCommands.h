#pragma once
//! The load and save commands of a design task as the program runs them, without windows:
//! the main window, the tests and the benchmarks call these, so the sequence of steps is
//! written once.

#include "MORV/model/ProgramState.h"
#include "MORV/model/TARMST.h"
#include "MorvModel/MorvModelExport.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace morv {

//! The stream types from the temperatures in the model, as the display sets them: a stream
//! whose outlet is warmer than its inlet beyond the precision at which the window shows them
//! (`streamType`: temperatures that differ in their last held digits alone are one) is heated,
//! +1, the other cooled or unchanged, -1. `IPOM(8)` is set to 1 when the shell stream is the warm one
//! and otherwise left as it is.
MORVMODEL_EXPORT void streamTypesFromTemperatures(TARMST& m);

//! Loads a design task, all or nothing: `NactiData` into a new exchanger model (which reports
//! a missing file or a wrong structure in its own box and sets `ChybaNacteni` to -1); after a
//! read, the stream types, `Kondenzator.he` = the new model and the properties of both
//! streams at their mean temperatures (`Kondenzator.FyzVlast`). Only then does the new model
//! become `Vymenik` (and `AktProud` its stream of the same side); it takes over the fixed
//! coefficients `AlfaiK`, `AlfaoK` and the mixture objects' error modes of the model before.
//! The inert fraction `Kondenzator.Xinert`, which the file does not hold, is 0 after a load,
//! as in a new program; the calculation method stays as chosen. The task state says the loaded
//! task is not calculated (`TaskState::forget`).
//! Returns `ChybaNacteni`: 0 loaded, -1 not read. A failure of the property library reaches
//! the caller as its run-time error; then, as after a file that was not read, `Vymenik` and
//! `Kondenzator` are as they were (`he` and the condensate properties; the status of the read
//! too after a run-time error), and so is the task state.
MORVMODEL_EXPORT int16_t loadTask(ProgramState& state, const std::string& path);

//! The bubble and dew points of both streams for the pressures and compositions as they stand
//! (`TARMST::boilingPoints`), without boxes of the property library: nothing changes where a
//! stream has no component or the library fails (the calculation then says so in its own order).
MORVMODEL_EXPORT void refreshBoilingPoints(TARMST& m);

//! A stream's bubble and dew points [°C].
struct BoilingPoints {
    double bubble = 0.0, dew = 0.0;
};

//! The bubble and dew points of the tube's (`tube`) or the shell's stream at the pressure P [Pa]
//! with the stream's composition as it stands, as `TARMST::boilingPoints` computes them, without
//! storing them in the model (which keeps those of its own pressures) and without boxes of the
//! property library: -273.15 °C for a point the library finds none of; nothing where the stream
//! has no component or the library fails.
MORVMODEL_EXPORT std::optional<BoilingPoints> boilingPointsAt(TARMST& m, bool tube, double P);

//! The model as it stands, to be put back: every field of the exchanger and of the condensation
//! model, both streams' flows and pressures and the positions of the unknowns. The streams'
//! compositions are inputs of the task and stay as they are.
class MORVMODEL_EXPORT ModelSnapshot {
public:
    explicit ModelSnapshot(ProgramState& state);
    ~ModelSnapshot();
    ModelSnapshot(const ModelSnapshot&) = delete;
    ModelSnapshot& operator=(const ModelSnapshot&) = delete;
    //! Puts the model back as it was taken.
    void restore() const;

private:
    ProgramState& m_state;
    std::unique_ptr<TARMST> m_exchanger;
    std::unique_ptr<TARMMORV> m_condenser;
    double m_flows[2], m_pressures[2];
    platform::VArray m_unknowns;
};

//! Saves the design task of `Vymenik` into the file, replacing it.
MORVMODEL_EXPORT void saveTask(ProgramState& state, const std::string& path);

} // namespace morv
