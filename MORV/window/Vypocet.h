#pragma once
//! Moving data between the main window and the model: the transfer of every input into the
//! exchanger model, the display of the model in the window, the pressure-drop boxes and the
//! colouring of results outside their usual range.

#include "MorvWindow/MorvWindowExport.h"
#include "Platform/RunTimeError.h"
#include "Platform/Variant.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;

namespace tovi {
class Tovi;
}

namespace morv {

class frmHE;
class TARMST;

namespace colour {
//! Background of the box of a main quantity marked as unknown.
inline const QColor unknown{0, 255, 255};
//! Text of a result outside its usual range.
inline const QColor outOfRange{255, 0, 0};
inline const QColor inRange{0, 0, 0};
} // namespace colour

//! Copies every input of the window into the model, in the order of the transfer table, and
//! sets the stream types from the temperatures (with their labels), warning when both
//! streams come out heated or both cooled. Each box is read as Enter reads it (`readBox`): a
//! unit typed after the number converts into the box's. The first box whose text the reader
//! refuses raises 13 at its step (6 for a number its field cannot hold, a count outside 1 to
//! 32767 among them), with the box's object name as the error's source and the reason of the
//! refusal (`refusalReason`) as its description; the fields before it keep their new values.
//! A number outside the box's physical range (`BoxQuantity` bounds) raises 6 so, and so does
//! an inner tube diameter above the outer one (`innerDiameterReason`), at the inner's box, and a
//! roughness not below the inner diameter (`roughnessReason`), at the roughness's box.
MORVWINDOW_EXPORT void PrevezmiZadani(frmHE& w);

//! Why an inner tube diameter [m] does not fit the outer one [m], both compared in single
//! precision: "Vnitřní průměr trubky 0.03 m je větší než vnější 0.025 m." (general numbers with
//! the desktop's separator); "" when the inner is not above the outer.
MORVWINDOW_EXPORT std::string innerDiameterReason(double inner, double outer);
//! Why a wall roughness [m] does not fit the inner tube diameter [m], both compared in single
//! precision: the friction factor of a tube takes a roughness below its bore. "Drsnost stěny
//! 0.5 m není menší než vnitřní průměr trubky 0.021 m."; "" when the roughness is below it.
MORVWINDOW_EXPORT std::string roughnessReason(double roughness, double inner);
//! The construction box of the wall roughness, txtPark(17).
inline constexpr int roughnessBox = 17;
//! Why the value of construction box i does not fit the diameter it is compared with, other [m]:
//! the inner diameter against the outer (`innerDiameterReason`), the roughness against the inner
//! (`roughnessReason`); "" for every other box and where it fits.
MORVWINDOW_EXPORT std::string diameterReason(int i, double value, double other);

//! Where a box of the main window is, as messages name it: its caption + " na listu '" + the
//! caption of its tab + "'" (a box above the tabs by its caption alone).
MORVWINDOW_EXPORT std::string boxPlace(const frmHE& w, const QLineEdit& box);

//! The message of the box at which `PrevezmiZadani` stopped with the error `e`: the head of a
//! refusal (`refusalHead`) naming the box by `boxPlace` and, on the next line, the reason; the
//! same message as Enter shows for the text. "" when the error names no box of the window.
MORVWINDOW_EXPORT std::string refusedBoxMessage(const frmHE& w, const platform::RunTimeError& e);

//! Shows the model in the window: the area from the tubes, every input, the marks with their
//! colours, the stream types, the construction, results, properties, phases, compositions,
//! and the colouring of six results by their usual range.
MORVWINDOW_EXPORT void ZobrazData(frmHE& w);

//! Shows a task just loaded into the model: `ZobrazData`, then the pressures as their boxes show
//! them (what the calculation reads) with the bubble and dew points there (`showBoilingPoints`) and
//! the tube length's tool tip.
MORVWINDOW_EXPORT void showLoadedTask(frmHE& w);

//! The bubble and dew points of both streams at the pressures their boxes hold (as the transfer
//! reads them) with the compositions as they stand, in their boxes on
//! "Složení proudů" and, the dew points, in the tool tips of the outlets of "Základní"
//! (`txtPar(4)` and `txtPar(5)`, "Rosný bod (°C) " and the point): one text of each point on every
//! tab, written as a box writes a temperature, so that the value typed from it is the point the
//! calculation checks; "nenalezen" where the property library found none at the stream's pressure,
//! nothing where the stream has no component; the model's own points where the pressure box does
//! not read. The model's points stay those of its pressures.
MORVWINDOW_EXPORT void showBoilingPoints(frmHE& w);

//! The tube-side pressure-drop results in `txtDp(0..14)`.
MORVWINDOW_EXPORT void ZobrazTlakZtrTrubky(frmHE& w);
//! The shell-side pressure-drop results in `txtDp(15..29)`.
MORVWINDOW_EXPORT void ZobrazTlakZtrPlast(frmHE& w);

//! Empties the pressure-drop boxes `txtDp(0..29)` and takes their range colouring off, as a
//! calculation that shows no pressure drops of its own leaves them.
MORVWINDOW_EXPORT void clearPressureDrops(frmHE& w);
//! Every result box of the heat-transfer and pressure-drop tabs as a new window shows it,
//! empty and uncoloured: a task loaded shows no result of an earlier calculation.
MORVWINDOW_EXPORT void clearResults(frmHE& w);

//! Paints red the text of each box boxes(indices(i)), i = 1 to n, whose number lies outside
//! lower(i)..upper(i) (bounds inside, the box read as the single-precision number it shows),
//! black the others; stops at the first empty box. n is `count` when positive, otherwise
//! indices(0). A box that does not read as a number (`readBox` with the units of `units`)
//! raises 13.
MORVWINDOW_EXPORT void KontrolaMezi(const tovi::Tovi& units, const std::vector<QLineEdit*>& boxes,
                                    const std::vector<platform::Variant>& lower,
                                    const std::vector<platform::Variant>& upper,
                                    const std::vector<int16_t>& indices, int16_t count = 0);

//! The velocity colouring of the pressure-drop tab after both sides are shown: seven boxes,
//! 0.02 to 10 m/s, 1.5 m/s on a side whose medium is liquid.
MORVWINDOW_EXPORT void colourPressureDropVelocities(frmHE& w);

//! The box of an error that ended a calculation or an analysis point: the property library's
//! calculation error as a fatal error of the data, any other with its number.
MORVWINDOW_EXPORT void showCalculationError(const platform::RunTimeError& e);
//! The message of an error of the arithmetic that ended a calculation before its solve: that the
//! model cannot be evaluated at the values entered, with the error, and the boxes of "Základní" and
//! "Konstrukční" whose values lie orders of magnitude beyond any apparatus, each by its place and
//! text.
MORVWINDOW_EXPORT std::string unevaluableText(const frmHE& w, const platform::RunTimeError& e);
//! The values the window holds that the property library cannot evaluate, as the model holds them
//! after the transfer: "Zadané hodnoty nelze předat knihovně vlastností:" and, each on a line of its
//! own under its heading, the boxes whose values lie orders of magnitude beyond any apparatus
//! ("<place>: <text>") and the temperatures of a liquid stream at which the library has no liquid
//! of it (above a component's critical temperature), with what it cannot give; "" when none. The
//! temperatures of unknowns count only with estimatesToo: a calculation moves such an estimate
//! (`liquidEstimatesIntoRange`), the composition entry computes the properties at it.
MORVWINDOW_EXPORT std::string beyondLibraryText(const frmHE& w, bool estimatesToo);

//! Sets the text colour of a box.
MORVWINDOW_EXPORT void setTextColour(QLineEdit& box, const QColor& colour);
//! Sets the background of a box: the unknown's colour or the window's own.
MORVWINDOW_EXPORT void setUnknownBackground(QLineEdit& box, bool unknown);

} // namespace morv
