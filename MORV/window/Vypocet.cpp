/*
 * Moves a task between the window's boxes and the TARMST and TARMMORV records of the window's
 * ProgramState, using its unit table. PrevezmiZadani reads every input box through the unit-entry
 * reader and raises a runtime error at the first refused or inconsistent box. refusedBoxMessage
 * turns that error back into the box's message. ZobrazData writes the records into the boxes
 * through writeBox and writeConstructionBox, fills the composition grids and colours results
 * through KontrolaMezi. The pressure-drop, boiling-point and clearing functions keep the remaining
 * result boxes in step.
 */
#include "MORV/window/Vypocet.h"

#include "MORV/model/DesignConditions.h"

#include "MORV/model/MorvConstants.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/window/UnitEntry.h"
#include "MORV/window/frmHE.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "Platform/MessageBox.h"
#include "Platform/qt/FlexGrid.h"
#include "Platform/qt/QtProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>
#include <optional>
#include <variant>

namespace morv {

namespace {

// The combo boxes are read by comparing currentText with these strings, so an item's text must
// match exactly.
const QString Liquid = QStringLiteral("kapalné");
const QString Gas = QStringLiteral("plynné");
const QString Horizontal = QStringLiteral("horizontální");
const QString Vertical = QStringLiteral("vertikální");
const QString Cold = QStringLiteral("studený");
const QString Warm = QStringLiteral("teplý zm.skup.");

//! The construction fields in the order of the boxes txtPark(0..21).
using ConstructionField = std::variant<Single TARMST::*, Int16 TARMST::*>;
// The position is the box number: entries 1, 2 and 8 must stay Dtrubo, Dtrubi and dPrep to agree
// with outerDiameterBox, innerDiameterBox and baffleSpacingBox. The variant lets one std::visit
// reach both Single and Int16 members.
const ConstructionField constructionFields[22] = {
    &TARMST::Dplast,   &TARMST::Dtrubo,   &TARMST::Dtrubi,  &TARMST::L,        &TARMST::Ntrub,
    &TARMST::Chod,     &TARMST::sT,       &TARMST::sL,      &TARMST::dPrep,    &TARMST::hPrep,
    &TARMST::NstredT,  &TARMST::NstredL,  &TARMST::Uspor,   &TARMST::HrdloPli, &TARMST::HrdloPlo,
    &TARMST::HrdloTri, &TARMST::HrdloTro, &TARMST::Drsnost, &TARMST::Zneci,    &TARMST::Zneco,
    &TARMST::indProti, &TARMST::Vodw};

//! The number of a reading of a box, into single precision; a refused text raises 13 (6 for a
//! number its field cannot hold, outside the quantity's bounds or a negative form that gives no
//! value) with the box's object name as the source and the reason of the refusal as the
//! description.
float readNumber(const QLineEdit& box, const BoxReading& r) {
    // The description is refusalReason's line, which refusedBoxMessage later puts under the box's
    // head.
    if (!r.read())
        platform::raise(r.refusal == Refusal::OutOfRange || r.refusal == Refusal::Bound ||
                                r.refusal == Refusal::Form
                            ? platform::err::Overflow
                            : platform::err::TypeMismatch,
                        box.objectName().toStdString(), refusalReason(r));
    // readBoxText has already checked that the value fits single precision, so the cast cannot
    // overflow.
    return static_cast<float>(r.value);
}

//! The number a box holds in the unit of `quantity`, as the reader reads it (`readBox`).
float boxNumber(const QLineEdit& box, BoxQuantity quantity, const tovi::Tovi& units) {
    return readNumber(box, readBox(box, quantity, units));
}

//! Shows a value of the model in a box, in the box's unit, as every box is written (`writeBox`).
void show(frmHE& w, QLineEdit& box, const platform::Variant& x) {
    writeBox(box, x.toDouble(), w.state().Prevodnik());
}

//! The stream-type rule on the model's temperatures, with its labels.
void streamTypes(frmHE& w, TARMST& m) {
    streamTypesFromTemperatures(m);
    // A type of 1 is shown as cold and any other value as warm.
    w.lblTrTyp->setText(m.TrTyp == 1 ? Cold : Warm);
    w.lblPltyp->setText(m.PlTyp == 1 ? Cold : Warm);
}

} // namespace

void setTextColour(QLineEdit& box, const QColor& colour) {
    QPalette p = box.palette();
    p.setColor(QPalette::Text, colour);
    box.setPalette(p);
}

void setUnknownBackground(QLineEdit& box, bool unknown) {
    QPalette p = box.palette();
    // A box that is not unknown gets the Base colour of a default QPalette back.
    p.setColor(QPalette::Base, unknown ? colour::unknown : QPalette().color(QPalette::Base));
    box.setPalette(p);
}

// Each box is assigned as soon as it is read. When a later box raises, the fields assigned before
// it keep their new values.
void PrevezmiZadani(frmHE& w) {
    ProgramState& st = w.state();
    TARMST& m = st.Vymenik();
    const tovi::Tovi& units = st.Prevodnik();
    // The number main box i holds in its quantity's unit.
    auto mainBox = [&](int i) {
        return boxNumber(*w.txtPar[static_cast<size_t>(i)], mainQuantityBox(i), units);
    };
    m.Tr().m(mainBox(0));
    m.Pl().m(mainBox(1));
    m.Ttrubi = mainBox(2);
    m.Tplasti = mainBox(3);
    m.Ttrubo = mainBox(4);
    m.Tplasto = mainBox(5);
    m.Nazev = w.txtZnac->text().toStdString();
    m.Kod = w.txtKod->text().toStdString();
    // The display shows the number 0 as an empty box; an empty box reads back as 0.
    if (w.txtNum->text().trimmed().isEmpty())
        m.Numb = 0.0f;
    else
        m.Numb = boxNumber(*w.txtNum, codeBox, units);
    // The duty box is in kW and the record holds W, so 12.5 kW becomes 12500 W; the pressures go
    // from MPa to Pa in the same way, 0.5 MPa becoming 500000 Pa.
    m.Q = static_cast<double>(mainBox(6)) * 1000.0;
    m.Plocha = mainBox(7);
    m.Tr().P(static_cast<double>(boxNumber(*w.txtPtr, pressureBox, units)) * 1000000.0);
    m.Pl().P(static_cast<double>(boxNumber(*w.txtPpl, pressureBox, units)) * 1000000.0);
    m.TrubKap = w.cmbSkS->currentText() == Liquid;
    m.PlastKap = w.cmbSkT->currentText() == Liquid;
    for (int16_t i = 0; i < 8; ++i)
        m.IPOM(i, w.chkPar[static_cast<size_t>(i)]->checkState() == Qt::Checked ? 1 : 0);
    for (size_t i = 0; i < 22; ++i) {
        // A wall thickness reads the outer diameter just taken.
        const ConstructionContext c{static_cast<double>(m.Dtrubo)};
        const float x = readNumber(*w.txtPark[i], readConstructionText(w.txtPark[i]->text().toStdString(),
                                                                       static_cast<int>(i), c, units));
        const int box = static_cast<int>(i);
        // The inner diameter is compared with the outer one just stored. Every other box is
        // compared with Dtrubi, which only roughnessReason uses, and that takes the inner diameter
        // stored at i = 2.
        const std::string reason = diameterReason(box, x, box == innerDiameterBox ? m.Dtrubo : m.Dtrubi);
        if (!reason.empty())
            platform::raise(platform::err::Overflow, w.txtPark[i]->objectName().toStdString(), reason);
        // Stores x through the member pointer of box i, whichever of the two types the member has.
        std::visit([&](auto f) { m.*f = static_cast<double>(x); }, constructionFields[i]);
    }
    st.Kondenzator().Xinert = boxNumber(*w.txtSl[18], inertBox, units);
    m.Natok = w.cmbChar->currentText() == Horizontal ? 0.0 : 1.0;
    m.IPOM(8, 0);
    streamTypes(w, m);
    // The message follows the update, so the record already holds the temperatures it complains
    // about.
    if (m.TrTyp * m.PlTyp > 0) platform::msgBox("Chybně zadané teploty proudů!", 16, "MORV");
}

std::string innerDiameterReason(double inner, double outer) {
    const auto in = static_cast<float>(inner), out = static_cast<float>(outer);
    // The comparison is made in single precision, and an inner diameter equal to the outer one
    // passes.
    if (!(in > out)) return {};
    return "Vnitřní průměr trubky " + platform::generalText(in, true) + " m je větší než vnější " +
           platform::generalText(out, true) + " m.";
}

std::string diameterReason(int i, double value, double other) {
    if (i == innerDiameterBox) return innerDiameterReason(value, other);
    if (i == roughnessBox) return roughnessReason(value, other);
    return {};
}

std::string roughnessReason(double roughness, double inner) {
    const auto e = static_cast<float>(roughness), d = static_cast<float>(inner);
    // The roughness must be strictly smaller, so a roughness equal to the inner diameter is
    // refused.
    if (e < d) return {};
    return "Drsnost stěny " + platform::generalText(e, true) + " m není menší než vnitřní průměr trubky " +
           platform::generalText(d, true) + " m.";
}

std::string boxPlace(const frmHE& w, const QLineEdit& box) {
    // The place is the accessible name, or the object name when that is empty, followed by each
    // tab page that contains the box, with the '&' of its mnemonic removed.
    QString place = box.accessibleName().isEmpty() ? box.objectName() : box.accessibleName();
    for (int t = 0; t < w.SSTab1->count(); ++t)
        if (w.SSTab1->widget(t)->isAncestorOf(&box))
            place += QStringLiteral(" na listu '") + w.SSTab1->tabText(t).remove(QLatin1Char('&')).trimmed() +
                     QLatin1Char('\'');
    return place.toStdString();
}

std::string refusedBoxMessage(const frmHE& w, const platform::RunTimeError& e) {
    const auto* box =
        e.source().empty() ? nullptr : w.findChild<const QLineEdit*>(QString::fromStdString(e.source()));
    // An error without a source, or one whose source names no line edit of the window, gives "" so
    // the caller can show it some other way.
    if (!box) return {};
    // Only Overflow maps to the range head; every other error number gets the unreadable head.
    const Refusal why = e.number() == platform::err::Overflow ? Refusal::OutOfRange : Refusal::NoNumber;
    return refusalHead(boxPlace(w, *box), why) + "\r\n" + e.description();
}

namespace {

//! The text of a bubble or dew point [°C] in a box: the box's own, or "nenalezen" where the library
//! found none; "" where none was computed.
QString boilingPointText(const platform::Variant& t, tovi::Tovi& units) {
    // An empty or non-numeric value means nothing was computed and gives "".
    if (t.isEmpty() || !t.isNumberLike()) return {};
    if (!boilingPointFound(t.toDouble())) return QStringLiteral("nenalezen");
    return QString::fromStdString(boxText(t.toDouble(), units));
}

} // namespace

// The points follow the pressure typed in the box, converted as PrevezmiZadani converts it (into
// single precision, then times 1e6), so both use one number. A box that does not read falls back
// to the stored points, and no points from boilingPointsAt gives empty values and so empty texts.
void showBoilingPoints(frmHE& w) {
    TARMST& m = w.state().Vymenik();
    tovi::Tovi& units = w.state().Prevodnik();
    // Each stream's points at the pressure its box holds, in Pa as the transfer takes it; the
    // model's own where the box does not read.
    const auto at = [&](const QLineEdit& box, bool tube, const platform::Variant& bubble,
                        const platform::Variant& dew) -> std::pair<platform::Variant, platform::Variant> {
        const BoxReading p = readBox(box, pressureBox, units);
        if (!p.read()) return {bubble, dew};
        const std::optional<BoilingPoints> points =
            boilingPointsAt(m, tube, static_cast<double>(static_cast<float>(p.value)) * 1000000.0);
        if (!points) return {};
        return {platform::Variant(points->bubble), platform::Variant(points->dew)};
    };
    const auto [tubeBubble, tubeDew] = at(*w.txtPtr, true, m.TbvT, m.TrbT);
    const auto [shellBubble, shellDew] = at(*w.txtPpl, false, m.TbvP, m.TrbP);
    const QString texts[4] = {boilingPointText(tubeBubble, units), boilingPointText(shellBubble, units),
                              boilingPointText(tubeDew, units), boilingPointText(shellDew, units)};
    // txtSl[6..9] hold tube bubble, shell bubble, tube dew and shell dew, matching TbvT, TbvP,
    // TrbT and TrbP; a box whose text is already right is not set again.
    for (size_t i = 0; i < 4; ++i)
        if (w.txtSl[6 + i]->text() != texts[i]) w.txtSl[6 + i]->setText(texts[i]);
    w.txtPar[4]->setToolTip(QStringLiteral("Rosný bod (°C) ") + texts[2]);
    w.txtPar[5]->setToolTip(QStringLiteral("Rosný bod (°C) ") + texts[3]);
}

void ZobrazData(frmHE& w) {
    ProgramState& st = w.state();
    TARMST& m = st.Vymenik();
    TARMMORV& k = st.Kondenzator();
    using platform::Variant;

    // The area follows the tube length, unless the length is the area's as its box shows it: a
    // length read back from its rounded box leaves the area as it stands.
    const double perLength = static_cast<double>(m.Ntrub) * k::pi * static_cast<double>(m.Dtrubo);
    const double areasLength = m.Plocha / perLength;
    tovi::Tovi& units = st.Prevodnik();
    if (!(perLength > 0 && std::isfinite(areasLength) &&
          boxText(areasLength, units) == boxText(static_cast<double>(m.L), units)))
        m.Plocha = perLength * static_cast<double>(m.L);

    w.txtZnac->setText(QString::fromStdString(m.Nazev));
    w.txtKod->setText(QString::fromStdString(m.Kod));
    w.txtNum->setText(QString::fromStdString(platform::format(m.Numb, "###")));

    show(w, *w.txtPar[0], m.Tr().m());
    show(w, *w.txtPar[1], m.Pl().m());
    show(w, *w.txtPar[2], static_cast<float>(m.Ttrubi));
    show(w, *w.txtPar[3], static_cast<float>(m.Tplasti));
    show(w, *w.txtPar[4], static_cast<float>(m.Ttrubo));
    show(w, *w.txtPar[5], static_cast<float>(m.Tplasto));
    // The duty in kW, the pressures in MPa: the units of their boxes.
    show(w, *w.txtPar[6], static_cast<double>(static_cast<float>(m.Q)) / 1000.0);
    show(w, *w.txtPar[7], static_cast<float>(m.Plocha));
    show(w, *w.txtPtr, m.Tr().P() / 1000000.0);
    show(w, *w.txtPpl, m.Pl().P() / 1000000.0);

    w.cmbSkS->setCurrentText(m.TrubKap ? Liquid : Gas);
    w.cmbSkT->setCurrentText(m.PlastKap ? Liquid : Gas);

    for (int16_t i = 0; i < 8; ++i) {
        const bool unknown = m.IPOM(i) == 1;
        const auto idx = static_cast<size_t>(i);
        w.chkPar[idx]->setCheckState(unknown ? Qt::Checked : Qt::Unchecked);
        setUnknownBackground(*w.txtPar[idx], unknown);
    }

    streamTypes(w, m);

    // Boxes 0 to 21 are written through the field table, so a baffle count shows as its negative
    // number; box 22 is written separately from Mezer.
    for (size_t i = 0; i < 22; ++i)
        std::visit([&](auto f) { writeConstructionBox(*w.txtPark[i], static_cast<int>(i), m.*f, units); },
                   constructionFields[i]);
    show(w, *w.txtPark[22], m.Mezer);
    w.cmbChar->setCurrentText(m.Natok == 0 ? Horizontal : Vertical);

    show(w, *w.txtTr[0], static_cast<float>(m.Kprostup));
    show(w, *w.txtTr[4], (static_cast<double>(m.Ttrubi) + m.Ttrubo) / 2);
    show(w, *w.txtTr[7], (static_cast<double>(m.Tplasti) + m.Tplasto) / 2);
    show(w, *w.txtTr[8], m.vtrubstr);
    show(w, *w.txtTr[9], m.vplaststr);
    show(w, *w.txtTr[10], m.ReT);
    show(w, *w.txtTr[11], m.PrT);
    show(w, *w.txtTr[12], m.ReP);
    show(w, *w.txtTr[13], m.PrP);
    show(w, *w.txtTr[14], m.NuT);
    show(w, *w.txtTr[15], m.NuP);
    show(w, *w.txtTr[16], static_cast<float>(k.Reko));
    show(w, *w.txtTr[17], static_cast<float>(m.Pterm));

    const Variant* properties[14] = {&m.HustTr, &m.HustPl, &m.ViskTr, &m.ViskPl, &m.VodTr, &m.VodPl, &m.TbvT,
                                     &m.TbvP,   &m.TrbT,   &m.TrbP,   &m.CpTr,   &m.CpPl,  &m.dHTr,  &m.dHPl};
    // Entries 6 to 9 are the boiling points, which showBoilingPoints writes with its own
    // "nenalezen" case.
    for (size_t i = 0; i < 14; ++i)
        if (i < 6 || i > 9) show(w, *w.txtSl[i], *properties[i]);
    showBoilingPoints(w);
    show(w, *w.txtSl[14], static_cast<float>(k.Hustko));
    show(w, *w.txtSl[15], static_cast<float>(k.Viskko));
    show(w, *w.txtSl[16], static_cast<float>(k.Vodko));
    show(w, *w.txtSl[17], static_cast<float>(k.Cpko));
    show(w, *w.txtSl[18], static_cast<float>(k.Xinert));

    w.lblTrSk->setText(m.TrubKap ? Liquid : Gas);
    w.lblPlSk->setText(m.PlastKap ? Liquid : Gas);

    // Rows 1 to 19 of both grids are written, and the rows past a stream's number of components
    // are blanked.
    for (int16_t i = 1; i <= 19; ++i) {
        for (auto [grid, stream] : {std::pair{w.flxG, &m.Tr()}, std::pair{w.flxG1, &m.Pl()}}) {
            const bool shown = i <= stream->S().Nsloz().toInteger();
            grid->TextMatrix(i, 0, shown ? QString::fromStdString(stream->S().Nazev(i)) : QString());
            grid->TextMatrix(
                i, 1, shown ? QString::fromStdString(platform::format(stream->Xh(i), "0.00000")) : QString());
            grid->TextMatrix(
                i, 2, shown ? QString::fromStdString(platform::format(stream->Xm(i), "0.00000")) : QString());
        }
    }

    // The lists are 1-based, with entry 0 unused because count is 6. Positions 1 to 6 check
    // txtTr[8] and [9] (velocities, 0.02 to 1.5 for a liquid or 10 for a gas), [10] and [12] (1500
    // to 1e6), [11] (0.02 to 120) and [17] (0.3 to 1).
    const double tubeTop = m.TrubKap ? 1.5 : 10.0, shellTop = m.PlastKap ? 1.5 : 10.0;
    KontrolaMezi(st.Prevodnik(), std::vector<QLineEdit*>(w.txtTr.begin(), w.txtTr.end()),
                 {Variant(), 0.02, 0.02, 1500.0, 0.02, 1500.0, 0.3},
                 {Variant(), tubeTop, shellTop, 1000000.0, 120.0, 1000000.0, 1.0}, {6, 8, 9, 10, 11, 12, 17},
                 6);
}

void ZobrazTlakZtrTrubky(frmHE& w) {
    TARMST& m = w.state().Vymenik();
    const platform::Variant* fields[15] = {&m.vtrubstr, &m.ReT,     &m.ftr,     &m.Gtr,     &m.dPtru,
                                           &m.dPkom,    &m.vtrvst,  &m.Retrvst, &m.Gtrvst,  &m.dPtrvst,
                                           &m.vtrvys,   &m.Retrvys, &m.Gtrvys,  &m.dPtrvys, &m.dPtr};
    // The tube side fills txtDp[0..14], and ZobrazTlakZtrPlast fills the shell side into [15..29].
    for (size_t i = 0; i < 15; ++i)
        show(w, *w.txtDp[i], *fields[i]);
}

void ZobrazTlakZtrPlast(frmHE& w) {
    TARMST& m = w.state().Vymenik();
    const platform::Variant* fields[15] = {&m.vplaststr, &m.ReP,     &m.fpl,     &m.dPplsv,  &m.vus,
                                           &m.dPus,      &m.vplvst,  &m.Replvst, &m.fplvst,  &m.dPplvst,
                                           &m.vplvys,    &m.Replvys, &m.fplvys,  &m.dPplvys, &m.dPpl};
    for (size_t i = 0; i < 15; ++i)
        show(w, *w.txtDp[15 + i], *fields[i]);
}

namespace {

//! A result box as a new window shows it: empty, its text in the colour of a new box.
void emptyResultBox(QLineEdit& box) {
    box.clear();
    // The colour comes from the application palette for this box, which undoes any in-range or
    // out-of-range colour.
    setTextColour(box, QApplication::palette(&box).color(QPalette::Text));
}

} // namespace

void clearPressureDrops(frmHE& w) {
    for (QLineEdit* box : w.txtDp)
        emptyResultBox(*box);
}

void clearResults(frmHE& w) {
    clearPressureDrops(w);
    for (QLineEdit* box : w.txtTr)
        emptyResultBox(*box);
}

void KontrolaMezi(const tovi::Tovi& units, const std::vector<QLineEdit*>& boxes,
                  const std::vector<platform::Variant>& lower, const std::vector<platform::Variant>& upper,
                  const std::vector<int16_t>& indices, int16_t count) {
    // Positions run from 1. When count is not positive, indices[0] holds the number of positions,
    // as colourPressureDropVelocities passes 7.
    const int16_t n = count > 0 ? count : indices.at(0);
    for (int16_t i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        // Any position missing from a list, or a box index outside boxes, raises a Subscript error
        // before a box is touched.
        if (k >= indices.size() || k >= lower.size() || k >= upper.size() || indices[k] < 0 ||
            static_cast<size_t>(indices[k]) >= boxes.size())
            platform::raise(platform::err::Subscript);
        QLineEdit& b = *boxes[static_cast<size_t>(indices[k])];
        // An empty box ends the whole check, so the boxes after it keep their colours.
        if (b.text().isEmpty()) return;
        // A result beyond what a box reads back lies outside every usual range.
        const BoxReading r = readBox(b, numberBox, units);
        bool outside = r.refusal == Refusal::OutOfRange;
        if (!outside) {
            const double x = readNumber(b, r);
            outside = x < lower[k].toDouble() || x > upper[k].toDouble();
        }
        setTextColour(b, outside ? colour::outOfRange : colour::inRange);
    }
}

void colourPressureDropVelocities(frmHE& w) {
    using platform::Variant;
    std::vector<Variant> lower(31, Variant(0.02)), upper(31, Variant(10.0));
    // Positions 1 to 3 are tube velocities and 4 to 7 shell velocities; a liquid lowers their top
    // from 10 to 1.5 m/s.
    for (int i = 1; i <= 3 && w.state().Vymenik().TrubKap; ++i)
        upper[static_cast<size_t>(i)] = 1.5;
    for (int i = 4; i <= 7 && w.state().Vymenik().PlastKap; ++i)
        upper[static_cast<size_t>(i)] = 1.5;
    std::vector<int16_t> indices(31, 0);
    // Entry 0 is the count, 7. The others pick txtDp[0], [6] and [10] (vtrubstr, vtrvst, vtrvys)
    // and [15], [19], [21] and [25] (vplaststr, vus, vplvst, vplvys).
    const int16_t boxes[8] = {7, 0, 6, 10, 15, 19, 21, 25};
    std::copy(std::begin(boxes), std::end(boxes), indices.begin());
    KontrolaMezi(w.state().Prevodnik(), std::vector<QLineEdit*>(w.txtDp.begin(), w.txtDp.end()), lower, upper,
                 indices, 0);
}

} // namespace morv
