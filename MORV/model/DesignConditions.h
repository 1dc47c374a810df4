#pragma once
//! The conditions a design must meet, in one place: the checks the calculation makes of its
//! inputs before it solves, and the physical conditions of a result. The calculation refuses
//! inputs that break a check; the design solve accepts a result only when the result, read as
//! the next calculation reads it from the window, passes the same checks and is a design that
//! can exist: positive flows, duty, area and tube length, the warm and cold streams and the
//! condensing side those the solve assumed, the vapour entering at its dew point or above and
//! condensing whole, heat flowing from the warm stream to the cold one at both ends, a liquid
//! coolant below its bubble point and no stream below the melting point of its lowest-melting
//! component.
//!
//! Every comparison is made at the precision at which the program holds and shows the values it
//! compares (`heldBelow`): half a unit in the last digit the window shows and twice the spacing of
//! single precision. A vapour whose inlet lies at its dew point to within that precision enters at its
//! dew point; the same rule judges the inputs before a solve and the result after it, the
//! condensing stream in the shell and in the tubes alike.

#include "MorvModel/MorvModelExport.h"
#include "Platform/Array.h"
#include "Platform/Variant.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace morv {

class ProgramState;
class TARMMORV;
class TARMST;

//! Which positions of the Newton vector (1 to 8) are the condensing stream's and which the
//! coolant's, as the stream types give them: only `TrTyp` decides which side condenses, as in
//! the residuals.
struct StreamRoles {
    bool shellCondenses = true;
    int32_t vapourFlow = 2, vapourIn = 4, vapourOut = 6;
    int32_t coolantFlow = 1, coolantIn = 3, coolantOut = 5;

    MORVMODEL_EXPORT static StreamRoles of(const TARMST& m);
    //! The IPOM index (0 to 7) of a position.
    static int16_t flag(int32_t position) { return static_cast<int16_t>(position - 1); }
};

//! A bubble or dew point of the model [°C] that the property library found: the library gives
//! 0 K where it finds none, which the model holds as -273.15 °C.
MORVMODEL_EXPORT bool boilingPointFound(double celsius);

//! The dew point of the condensing stream, in the shell or in the tubes [°C].
MORVMODEL_EXPORT double condensingDew(const TARMST& m);
//! The model holds a dew point of the condensing stream that the property library found: its
//! properties were computed, at a pressure where the stream condenses.
MORVMODEL_EXPORT bool condensingDewFound(const TARMST& m);

//! The largest residual a solution may leave, as a fraction of the duty: larger with many inerts,
//! as the tolerance of the solve is.
MORVMODEL_EXPORT double solutionBound(const TARMMORV& condenser);

//! x as the window shows it and the next calculation reads it back: rounded as the display
//! rounds it (`tovi::displayRounded`), computed without its text.
MORVMODEL_EXPORT double shownValue(double x);

//! a lies below b by more than the precision at which the program holds and shows them: half a
//! unit in the last digit shown of the larger of the two (what the display rounds away) and
//! twice the spacing of single precision there. A value that lies below its bound by less counts
//! as at the bound.
MORVMODEL_EXPORT bool heldBelow(double a, double b);

//! The type of a stream entering at in and leaving at out [°C]: 1 heated where it leaves warmer
//! beyond the precision at which the program holds and shows them (`heldBelow`), else -1 cooled
//! or condensing; an inlet and an outlet that differ in their last digits alone (a vapour entering
//! and leaving at its dew point) make no heated stream.
MORVMODEL_EXPORT int16_t streamType(double in, double out);

//! Two numbers as a message writes them side by side: with three decimals, or as many more (up to
//! twelve) as make them differ.
MORVMODEL_EXPORT std::pair<std::string, std::string> numbersApart(double a, double b);

//! Two temperatures as a message writes them, as `numbersApart`; each followed by " °C".
MORVMODEL_EXPORT std::pair<std::string, std::string> temperatureTexts(double a, double b);

//! What the checks of the calculation read of a task: the main quantities, the tube length and
//! the phases as the window holds them, the dew points of both streams.
struct DesignInputs {
    bool TrubKap = false, PlastKap = false; //!< the tubes' and the shell's medium is liquid
    float L = 0.0f, Dplast = 0.0f;          //!< tube length, shell diameter [m]
    double flowTube = 0.0, flowShell = 0.0; //!< [kg/s]
    float area = 0.0f;                      //!< [m2]
    float Ttrubi = 0.0f, Tplasti = 0.0f;    //!< inlets [°C]
    double dewTube = 0.0, dewShell = 0.0;   //!< dew points of the streams [°C]
    double duty = 0.0;                      //!< [W]
    //! The inlets are unknowns: their fields hold estimates, which the solve moves.
    bool TtrubiUnknown = false, TplastiUnknown = false;
    //! The flows, the duty and the area (with it the tube length) are unknowns: their fields hold
    //! estimates, which the solve moves into the physical region.
    bool flowTubeUnknown = false, flowShellUnknown = false, dutyUnknown = false, areaUnknown = false;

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
//! 0.0003 kg/s and the area 0.02 m2, the duty above 0 (`dutyNotPositiveText`), the condensed
//! (liquid) stream entering no warmer than the condensing one, and the vapour, in the shell or in
//! the tubes, entering at or above its dew point, the message naming both. Only known quantities
//! are checked: an unknown's field holds an estimate, which the solve moves into the physical
//! region (the tube length is the area's). The first check failed, or nothing.
MORVMODEL_EXPORT std::optional<InputRefusal> inputRefusal(const DesignInputs& in);

//! The check of the streams' compositions before a solve, in this order: a composition entered in
//! both streams ("Zkontrolujte, zda bylo zadáno a spočteno složení proudů!"), a dew point of the
//! condensing stream that the property library finds at its pressure (else no condensation at
//! that pressure, said with the pressure), and, where the coolant's inlet is known, a dew point
//! above it (else the vapour cannot condense, said with both temperatures), and, where the outlet
//! of the condensing stream is known, a condensate the property library gives at the mean of the
//! dew point and the outlet, where the model takes it (else said with that temperature and what
//! the library cannot give). Nothing when they pass.
MORVMODEL_EXPORT std::optional<InputRefusal> compositionRefusal(TARMST& m);

//! Why the condensing stream, the one `StreamRoles::of` names, has no dew point: "Rosný bod par v
//! trubkách při tlaku 5.0000 MPa nelze najít: při tomto tlaku páry nekondenzují (tlak je nad
//! kritickým tlakem směsi)." with its pressure as its box shows it.
MORVMODEL_EXPORT std::string dewNotFoundText(const TARMST& m);

//! Why a duty of `watts` [W] is no duty of a design: "Převedené teplo 0.0000 kW není kladné." (kW
//! with four decimals and the regional separator, never "-0.0000").
MORVMODEL_EXPORT std::string dutyNotPositiveText(double watts);

//! The lowest melting point among the components of a stream's mixture [°C]; minus infinity for
//! a mixture with no component.
MORVMODEL_EXPORT double lowestMeltingPoint(const TARMST& m, bool tube);
//! The hottest a stream's vapour may be where the property library gives its heat capacity: the
//! lowest upper end of the validity ranges of its components' correlations of the ideal gas's heat
//! capacity [°C]; infinity for a mixture with no component or no range.
MORVMODEL_EXPORT double vapourHeatTop(const TARMST& m, bool tube);
//! What the property library cannot give of the tube's or the shell's stream as a liquid at t [°C]
//! (its density, heat capacity, viscosity, conductivity, heat of vaporisation), as its error
//! names it; nothing where it gives them all or the stream has no components yet. No box of the
//! library is shown.
MORVMODEL_EXPORT std::optional<std::string> liquidFailure(TARMST& m, bool tube, double t);
//! The same of the condensing stream's condensate.
MORVMODEL_EXPORT std::optional<std::string> condensateFailure(TARMST& m, double t);
//! Moves the estimate of an unknown temperature of a liquid coolant at or above the condensing
//! stream's dew point a kelvin below it, and the estimate of an unknown outlet of the condensing
//! stream, in steps of 5 K, where the library has no condensate of it (`condensateFailure`): an
//! estimate is no data, and the property library may have no liquid there. True when one moved.
MORVMODEL_EXPORT bool liquidEstimatesIntoRange(TARMST& m);

//! What the conditions of a design read of the model that a solve does not change: the types and
//! roles of the streams, the condensing stream's dew point, the bubble point of a liquid coolant, the
//! lowest melting points of both streams and the bound of a solution's residuals.
struct DesignLimits {
    StreamRoles roles;
    int16_t tubeType = 1, shellType = -1; //!< the stream types the solve assumed (`TrTyp`, `PlTyp`)
    double dew = 0.0;                     //!< [°C]
    //! [°C]; infinite for a gas and for a liquid that does not boil at its pressure
    double boiling = std::numeric_limits<double>::infinity();
    double meltingTube = -std::numeric_limits<double>::infinity(); //!< [°C]
    double meltingShell = -std::numeric_limits<double>::infinity();
    double bound = 0.0; //!< the largest residual of a solution as a fraction of the duty [-]
    //! The hottest the condensing stream's vapour may enter: the lowest upper end of its
    //! components' correlations of the gas heat capacity, beyond which the property library gives
    //! no heat of the vapour it can vouch for (`vapourHeatTop`) [°C].
    double vapourTop = std::numeric_limits<double>::infinity();

    //! The limits of the program's model as it stands.
    MORVMODEL_EXPORT static DesignLimits of(ProgramState& state);
};

//! The sentences of the conditions of the temperatures, with their values, as the reasons for no
//! design name them: the vapour entering below its dew point, the condensing stream leaving above
//! it, the coolant leaving warmer than the condensing stream enters (the hot end), the condensate
//! leaving colder than the coolant enters (the cold end), a liquid coolant leaving above its
//! bubble point, a stream below the lowest melting point of its components.
MORVMODEL_EXPORT std::string vapourBelowDewText(const DesignLimits& limits, double vapourIn);
MORVMODEL_EXPORT std::string notCondensedText(const DesignLimits& limits, double vapourOut);
MORVMODEL_EXPORT std::string hotEndText(const DesignLimits& limits, double coolantOut, double vapourIn);
MORVMODEL_EXPORT std::string coldEndText(const DesignLimits& limits, double vapourOut, double coolantIn);
MORVMODEL_EXPORT std::string boilingText(const DesignLimits& limits, double coolantOut);
MORVMODEL_EXPORT std::string meltingText(const DesignLimits& limits, bool tube, double coldest);
MORVMODEL_EXPORT std::string vapourTooHotText(const DesignLimits& limits, double vapourIn);

//! Why the design in the vector x(1..8) of the program's exchanger model is no physical design:
//! one line naming the condition broken and its values ("Vstupní teplota par v plášti 37,169 °C
//! je pod rosným bodem 64,605 °C."); nothing when it is one. Each main quantity and the tube
//! length are read as the window shows them after the calculation. The stream types, the
//! condensing side, the dew and bubble points and the properties are those of the model, which
//! the solve assumed.
MORVMODEL_EXPORT std::optional<std::string> designBreach(ProgramState& state, const platform::VArray& x);
//! The same with the limits of the model, read once for a solve.
MORVMODEL_EXPORT std::optional<std::string> designBreach(ProgramState& state, const platform::VArray& x,
                                                         const DesignLimits& limits);

//! Moves the unknowns of the vector x(1..8) into the region of physical designs, as far as the
//! known quantities allow: flows, duty and tube length positive; the condensing stream entering
//! at or above its dew point, no hotter than the top of the model's validity (where the limits
//! hold one), and leaving at or below it, no colder than the coolant enters; the
//! coolant heated, leaving below the condensing temperature and, when liquid, below its bubble
//! point; no temperature below its stream's lowest melting point. A value inside the region
//! stays as it is. True when something moved.
MORVMODEL_EXPORT bool intoPhysicalRegion(ProgramState& state, platform::VArray& x);
//! The same with the limits of the model, read once for a solve.
MORVMODEL_EXPORT bool intoPhysicalRegion(ProgramState& state, platform::VArray& x,
                                         const DesignLimits& limits);

} // namespace morv
