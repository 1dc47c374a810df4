#pragma once
//! The conditions a design must meet, in one place: the checks the calculation makes of its
//! inputs before it solves, and the physical conditions of a result. The calculation refuses
//! inputs that break a check; the design solve accepts a result only when the result, read as
//! the next calculation would read it from the window, passes the same checks and is a design
//! that can exist: positive flows, duty, area and tube length, the warm and cold streams and
//! the condensing side those the solve assumed, no stream below the melting point of its
//! lowest-melting component, and heat flowing from the warm stream to the cold one at both
//! ends.

#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"
#include "Platform/Variant.h"

#include <optional>
#include <string>

namespace tovi {
class Tovi;
}

namespace morv {

class ProgramState;
class TARMST;

//! What the checks of the calculation read of a task: the main quantities, the tube length and
//! the phases as the window holds them, the dew point of the shell stream.
struct DesignInputs {
    bool TrubKap = false, PlastKap = false; //!< the tubes' and the shell's medium is liquid
    float L = 0.0f, Dplast = 0.0f;          //!< tube length, shell diameter [m]
    double flowTube = 0.0, flowShell = 0.0; //!< [kg/s]
    float area = 0.0f;                      //!< [m2]
    float Ttrubi = 0.0f, Tplasti = 0.0f;    //!< inlets [°C]
    double dewShell = 0.0;                  //!< dew point of the shell stream [°C]

    //! The inputs as the model's fields hold them.
    MORVMODEL_EXPORT static DesignInputs of(const TARMST& m);
};

//! A check of the calculation that the inputs fail: the message and its box style.
struct InputRefusal {
    std::string text;
    int style = 16;
};

//! The checks the calculation makes of its inputs before it solves, in their order: one medium
//! must be gaseous, the tube length and shell diameter at least 0.05 m, the flows at least
//! 0.0003 kg/s and the area 0.02 m2, the condensed (liquid) stream entering colder than the
//! condensing one, and a vapour in the shell entering at or above its dew point. The first
//! check failed, or nothing.
MORVMODEL_EXPORT std::optional<InputRefusal> inputRefusal(const DesignInputs& in);

//! A value as the window shows it and the next calculation reads it back: rounded for display
//! by the unit converter and read as a number.
MORVMODEL_EXPORT double shownValue(tovi::Tovi& units, double x);

//! The lowest melting point among the components of a stream's mixture [°C]; minus infinity for
//! a mixture with no component.
MORVMODEL_EXPORT double lowestMeltingPoint(const TARMST& m, bool tube);

//! Why the design in the vector x(1..8) of the program's exchanger model is no physical design:
//! one line naming the condition broken and its values ("Vstupní teplota par 37,169 °C je pod
//! rosným bodem 64,600 °C."); nothing when it is one. Each main quantity and the tube length
//! are read as the window shows them after the calculation, and as they are. The stream types, the condensing
//! side, the dew points and the properties are those of the model, which the solve assumed.
MORVMODEL_EXPORT std::optional<std::string> designBreach(ProgramState& state, const platform::VArray& x);

//! Moves the unknowns of the vector x(1..8) into the region of physical designs, as far as the
//! known quantities allow: flows, duty and tube length positive; the condensing stream entering
//! at or above its dew point and leaving no warmer than it enters; the coolant heated, entering
//! and leaving colder than the condensing stream enters and below its dew point; no temperature
//! below its stream's lowest melting point. A value inside the region stays as it is. True when
//! something moved.
MORVMODEL_EXPORT bool intoPhysicalRegion(ProgramState& state, platform::VArray& x);

} // namespace morv
