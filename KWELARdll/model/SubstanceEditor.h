#pragma once
//! The data editor of one substance (the window frmOprav) without its widgets: the texts its
//! boxes show for a record, the record its boxes give back, and the text rules of its boxes.
//! The window part moves these texts in and out of its controls by object name
//! ("txtRozv_17" is the constant box txtRozv(17)).

#include "KWELAR/KWELARExport.h"
#include "KWELARdll/model/KwelarConstants.h"
#include "KWELARdll/model/ZaznamLatky.h"
#include "Platform/RunTimeError.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kwelar {

//! Texts of controls by object name.
using EditorTexts = std::map<std::string, std::string>;

//! What one filling of the editor writes into the window.
struct EditorForm {
    std::string caption; //!< the window's caption
    EditorTexts texts;   //!< texts of boxes and labels
    EditorTexts toolTips;
};

namespace editor {

inline constexpr char Caption[] = " Dočasná změna dat o látce";
inline constexpr char WaterMessage[] =
    " Hustotu vody (látky č.1) nelze měnit! Proto tuto látku dočasně přečíslovávám na 700! ";
inline constexpr char CasToolTip[] = " Při vkládání zadávejte JEN čísla (bez [ ]a -) ";
//! The box of the position in the mixture of the substance edited, and its label.
inline constexpr char PositionBox[] = "txtPor";
inline constexpr char PositionLabel[] = "Pořad.č. látky ve směsi:";
//! Constant boxes per correlation (A1..A6).
inline constexpr int ConstantsPerCorrelation = 6;
//! Tabs of the editor: 0 point values, 1 to 3 the correlations.
inline constexpr int TabCount = 4;
//! The first correlation (1..11) of tabs 1 to 3, and one past the last.
inline constexpr int16_t FirstCorrelationOfTab[TabCount + 1] = {0, 1, 4, 8, 12};

//! The captions of the point-value boxes Text2(0..16).
inline constexpr const char* PointLabels[PointValueCount] = {
    "Mol.hm.(kg/mol):",
    "Tkrit (K):",
    "Pkrit (Pa):",
    "Vkrit (m3/mol):",
    "Acentrický fakt.:",
    "Gyr.pol.(nm):",
    "Index lomu:",
    "T Indexu lomu(K):",
    "Dipólmoment:",
    "T dipol momentu(K):",
    "Rel.statická permitivita:",
    "T Rel.stat. permitivity(K):",
    "Teplo tání             (J/mol):",
    "Teplota tání(K):",
    "Teplota norm. bodu varu(K):",
    "Rezerva 1:",
    "Rezerva 2:",
};

//! The point values shown in other units by the labels lblBod(17 + n), n = 0 to 2: the critical
//! temperature B(2), pressure B(3) and volume B(4).
inline constexpr int32_t CriticalPoints[3] = {CriticalTemperaturePoint, CriticalPressurePoint,
                                              CriticalVolumePoint};
//! The captions of those labels, each followed by its value [°C, MPa, cm3/mol].
inline constexpr const char* CriticalCaptions[3] = {
    "Tkrit (°C):   ", "Pkrit (MPa):   ", "Vkrit (cm3/mol):    "};
//! Point values [K] whose boxes show their value in °C as a tool tip: the temperature of the
//! refractive index, the melting point and the normal boiling point.
inline constexpr int32_t TemperaturePoints[3] = {8, 14, 15};

//! The captions of the correlations 1 to 11 (index 0 to 10).
inline constexpr const char* CorrelationCaptions[CorrelationCount] = {
    "Viskozita  (Pa.s):",
    "Měrná mol.tepel. kapacita (J/mol/K):",
    "Tepelná vodivost               (W/m/K):",
    "Hustota (kg/m3):",
    "Viskozita  (Pa.s):",
    "Tepelná vodivost               (W/m/K):",
    "Měrná mol.tepel. kapacita (J/mol/K):",
    "Výparná molární   entalpie  (J/mol):",
    "Tenze par (Pa):",
    "Povrchové napětí                  (N/m):",
    "Rezerva:",
};

//! The captions of the tabs.
inline constexpr const char* TabCaptions[TabCount] = {
    "Bodové vlastnosti",
    "Teplotní rozvoje - plynná fáze",
    "Teplotní rozvoje - kapalná fáze 1",
    "Teplotní rozvoje - kapalná fáze 2",
};

//! How the text of a box becomes the value of its record field.
enum class FieldKind {
    Number, //!< substance number: a whole number from 1 to 32767
    Text,   //!< text cut or blank-padded to the field's width in characters
    Cas,    //!< the digits of the text read as one number (32-bit); no digits give 0
    Group,  //!< ten times the real value (16-bit): a value with more than one decimal is refused
    Single, //!< the real value in single precision
    Whole,  //!< a whole number from -32768 to 32767 (a fraction is refused, never rounded)
};

//! One box of the editor and the record field behind it.
struct Field {
    std::string box;
    FieldKind kind;
    std::variant<int16_t*, int32_t*, float*, std::string*> value;
    size_t width = 0; //!< characters of a text field
};

//! The boxes of every field of the record z, in the order they are taken back: N, Nazev,
//! Syn, Vzor, CAS, Group, B(1..17), then for each correlation A1..A6, TypVztahu, Presn, Od, Do.
KWELAR_EXPORT std::vector<Field> fields(ZaznamLatky& z);

//! The text a box shows for its field: plain decimal text for integers, the general number
//! text with the regional separator for reals (seven significant digits), Group / 10, the CAS
//! display rule, the texts as stored. The substance number gets a leading blank.
KWELAR_EXPORT std::string displayText(const Field& f);
//! Stores the value of a box's text in its field. A box that needs a number reads its text by
//! the one rule of a typed number (platform::typedNumberAlone: the desktop's separator or the
//! point, a pasted minus, digit groups of three, nothing after the number). Raises 13 for a
//! text that is no such number (empty, "abc", "12 34", "1.000,5"), a fraction in a
//! whole-number box ("20.5": a validity limit is stored in whole kelvins, a number is no
//! substance's when rounded), a group with more than one decimal ("20.55": the group is stored
//! in tenths) and a substance number below 1, 6 for a value outside its field's range. The error's source is
//! the box, its description the line that says why, quoting the text whole; the field keeps its value.
KWELAR_EXPORT void takeBack(const Field& f, const std::string& text);

//! The record given by the editor's box texts (a box missing from the texts counts as
//! empty). Raises 13 or 6 as `takeBack` for the first box that cannot be taken.
KWELAR_EXPORT ZaznamLatky recordFrom(const EditorTexts& texts);

//! The CAS display rule: a text of three or more characters whose leading number is above 0
//! becomes "[", all but the last three characters, "-", the next two, "-", the last one and
//! "]" (7732185 shows [7732-18-5]). An empty text, one already starting with "[" and a
//! two-character number stay as they are; any other text (0, one digit, no number) gives "".
KWELAR_EXPORT std::string casDisplay(const std::string& text);
//! Tool tip of a validity box: its whole number of kelvins, read as takeBack reads the box,
//! minus 273.15 in the pattern "#0" and " °C"; "" for a text the box refuses ("1073 K",
//! "12 34", "1073.6"), which would name no temperature the box stores.
KWELAR_EXPORT std::string validityToolTip(const std::string& text);
//! Tool tip of a point-value box holding a temperature [K]: value − 273.15 in "#0.0" and " °C".
KWELAR_EXPORT std::string temperatureToolTip(float kelvin);
//! The same of the box's text, read as takeBack reads the box; "" for a text the box refuses.
KWELAR_EXPORT std::string temperatureToolTip(const std::string& text);
//! The label lblBod(17 + n) of the critical constant n (0 to 2) of value `value` in its
//! box's unit [K, Pa, m3/mol]: its caption and the value in °C ("#0.0"), MPa ("#0.000") or
//! cm3/mol ("#0.00").
KWELAR_EXPORT std::string criticalLabel(int n, float value);
//! The same of the box's text, read as takeBack reads the box; the caption alone for a text
//! the box refuses. The label follows its box as the user types.
KWELAR_EXPORT std::string criticalLabel(int n, const std::string& text);
//! The number of a whole-number box's text, read as takeBack reads the box; 0 for a text the
//! box refuses, a fraction or a number outside the 16-bit range among them (the equation type
//! of a type box, whose tool tip then names no equation).
KWELAR_EXPORT int16_t typedInteger(const std::string& text);
//! The position in the mixture typed into the position box txtPor, read as takeBack reads a
//! whole-number box. Raises 13 for a text that is no number alone or a fraction and 6 for a
//! number outside the 16-bit range, as takeBack does, with the box as the source; the owner
//! checks the position against the mixture.
KWELAR_EXPORT int16_t positionOf(const std::string& text);
//! The one message of the editor box that refused its text in `e` (raised by takeBack or
//! positionOf): the head that names the box by its caption and, on the next line, why.
KWELAR_EXPORT std::string refusalMessage(const platform::RunTimeError& e);

//! The caption that names a box in a message: its label without the layout's blanks and ":",
//! a correlation's box with its caption and tab ("A1 – Hustota (kg/m3), Teplotní rozvoje -
//! kapalná fáze 1"); the object name for a box without a caption.
KWELAR_EXPORT std::string boxCaption(const std::string& box);

//! Object name of an indexed control: control(name, 3) is "name_3".
KWELAR_EXPORT std::string control(const std::string& name, int index);

} // namespace editor

} // namespace kwelar
