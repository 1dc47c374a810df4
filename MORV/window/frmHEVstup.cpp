// Entry of the basic and construction tabs: Enter confirms a box through the unit
// converter, the construction values are checked against each other, the marks colour their
// boxes.

#include "MORV/model/Baffles.h"
#include "MORV/window/UnitEntry.h"
#include "MORV/window/Vypocet.h"
#include "MORV/window/frmHE.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/qt/Keys.h"
#include "Platform/qt/QtProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace morv {

namespace {

// The title of every message box this entry code shows.
const char* const Title = "MORV";

// Shows the refusal, then selects the box's whole text and focuses it, so the next keystroke
// replaces the refused value.
void refuse(QLineEdit& box, const std::string& text) {
    platform::msgBox(text, 64, Title);
    box.selectAll();
    box.setFocus();
}

//! True when Enter may move on from a box: its text was read, or it is empty.
bool confirmed(const BoxReading& r) {
    return r.read() || r.refusal == Refusal::Empty;
}

//! The proposal line of a count that does not fit the shell: "\r\n" + words + (D - s) / s,
//! left out when the pitch is not a positive number.
std::string proposal(const char* words, double D, double s) {
    // The negated comparison also rejects a NaN pitch. For example, D = 0.6 and s = 0.032 give
    // (0.6 - 0.032) / 0.032 = 17.75, which is then formatted with the pattern "#0".
    if (!(s > 0.0)) return {};
    return std::string("\r\n") + words + platform::format((D - s) / s, "#0");
}

} // namespace

// Pressing Enter in a box reaches the same KeyPress handlers with the Enter key code. Each lambda
// captures its index by value, so every box reports its own index. Mouse tracking is turned on
// only for the boxes whose MouseMove handlers set tooltips: the two flows and construction boxes
// 6, 7 and 8.
void frmHE::connectEntryHandlers() {
    for (size_t i = 0; i < txtPar.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(txtPar[i], &QLineEdit::returnPressed, this,
                [this, index] { txtPar_KeyPress(index, platform::key::Enter); });
        connect(chkPar[i], &QCheckBox::clicked, this, [this, index] { chkPar_Click(index); });
    }
    for (size_t i = 0; i < txtPark.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(txtPark[i], &QLineEdit::returnPressed, this,
                [this, index] { txtPark_KeyPress(index, platform::key::Enter); });
    }
    connect(txtPtr, &QLineEdit::returnPressed, this, [this] { txtPtr_KeyPress(platform::key::Enter); });
    connect(txtPpl, &QLineEdit::returnPressed, this, [this] { txtPpl_KeyPress(platform::key::Enter); });
    connect(optZadk, &QRadioButton::clicked, this, [this] { optZadk_Click(); });
    connect(optZads, &QRadioButton::clicked, this, [this] { optZads_Click(); });
    connect(cmdLogK, &QPushButton::clicked, this, [this] { cmdLogK_Click(); });
    connect(cmdTrubk, &QPushButton::clicked, this, [this] { cmdTrubk_Click(); });
    connect(cmdAnal, &QPushButton::clicked, this, [this] { cmdAnal_Click(); });
    connect(cmdGraf, &QPushButton::clicked, this, [this] { cmdGraf_Click(); });
    connect(cmdVypoc, &QPushButton::clicked, this, [this] { cmdVypoc_Click(); });
    connect(cmdVysl, &QPushButton::clicked, this, [this] { cmdVysl_Click(); });
    connect(cmdSmaz, &QPushButton::clicked, this, [this] { cmdSmaz_Click(); });
    connect(cmdMetP, &QPushButton::clicked, this, [this] { cmdMetP_Click(); });
    connect(cmdTlum, &QPushButton::clicked, this, [this] { cmdTlum_Click(); });
    connect(cmdSloz, &QPushButton::clicked, this, [this] { cmdSloz_Click(); });
    connectCatalogueHandlers();
    connect(txtSl[18], &QLineEdit::returnPressed, this, [this] { txtSl_KeyPress(18, platform::key::Enter); });
    for (QLineEdit* b : {txtPtr, txtPpl, txtSl[18]})
        b->installEventFilter(this);
    txtPar[0]->setMouseTracking(true);
    txtPar[1]->setMouseTracking(true);
    for (size_t i : {6u, 7u, 8u})
        txtPark[i]->setMouseTracking(true);
}

// A checked mark gives its box the background for a quantity to be computed. Focus returns to the
// box so the estimate can be typed at once.
void frmHE::chkPar_Click(int Index) {
    const auto i = static_cast<size_t>(Index);
    setUnknownBackground(*txtPar[i], chkPar[i]->checkState() == Qt::Checked);
    txtPar[i]->setFocus();
}

// The load-from-file button is enabled only while keyboard entry is not chosen; optZads_Click
// keeps it in step from the other side.
void frmHE::optZadk_Click() {
    cmdNactiD->setEnabled(!optZadk->isChecked());
}

void frmHE::optZads_Click() {
    cmdNactiD->setEnabled(optZads->isChecked());
}

// On a successful read, the box is rewritten with the value as boxText formats it through the same
// unit converter that read it.
BoxReading frmHE::confirmEntry(QLineEdit& box, BoxQuantity quantity) {
    const BoxReading r = readBox(box, quantity, m_state.Prevodnik());
    return confirmReading(box, r, r.read() ? boxText(r.value, m_state.Prevodnik()) : std::string());
}

// VstupText keeps the text as typed before the box is rewritten, which is what checkConstruction
// puts back on refusal. A read value replaces the text. An empty box gets no message. Any other
// refusal shows a message and keeps the text.
BoxReading frmHE::confirmReading(QLineEdit& box, BoxReading r, const std::string& shown) {
    m_state.VstupText = box.text().toStdString();
    if (r.read()) {
        box.setText(QString::fromStdString(shown));
    } else if (r.refusal != Refusal::Empty) {
        platform::msgBox(refusalMessage(boxPlace(*this, box), r), 48, Title);
        box.setFocus();
    }
    return r;
}

// Enter moves along txtPar[0] to txtPar[7], then to txtPtr, then txtPpl, and back to txtPar[0]. A
// refused entry keeps focus in its box.
void frmHE::txtPar_KeyPress(int Index, int KeyAscii) {
    if (KeyAscii != platform::key::Enter) return;
    if (!confirmed(confirmEntry(*txtPar[static_cast<size_t>(Index)], mainQuantityBox(Index)))) return;
    (Index < 7 ? txtPar[static_cast<size_t>(Index + 1)] : txtPtr)->setFocus();
}

void frmHE::txtPtr_KeyPress(int KeyAscii) {
    if (KeyAscii != platform::key::Enter) return;
    // The boiling points are shown for any read pressure before the move-on check; an empty box
    // shows nothing and still moves on.
    const BoxReading r = confirmEntry(*txtPtr, pressureBox);
    // The bubble and dew points at the pressure confirmed.
    if (r.read()) showBoilingPoints(*this);
    if (!confirmed(r)) return;
    txtPpl->setFocus();
}

void frmHE::txtPpl_KeyPress(int KeyAscii) {
    if (KeyAscii != platform::key::Enter) return;
    const BoxReading r = confirmEntry(*txtPpl, pressureBox);
    if (r.read()) showBoilingPoints(*this);
    if (!confirmed(r)) return;
    txtPar[0]->setFocus();
}

// Only the inert content box is editable, so only index 18 is handled.
void frmHE::txtSl_KeyPress(int Index, int KeyAscii) {
    if (Index != 18 || KeyAscii != platform::key::Enter) return;
    confirmEntry(*txtSl[18], inertBox);
}

// The inner diameter box is read with the outer diameter as context. Every other box is read with
// an empty context.
BoxReading frmHE::readConstruction(int i) const {
    ConstructionContext c;
    if (i == innerDiameterBox) c.outerDiameter = constructionValue(outerDiameterBox);
    return readConstructionText(txtPark[static_cast<size_t>(i)]->text().toStdString(), i, c,
                                m_state.Prevodnik());
}

// Cast to float so that the checks compare the same single-precision number the box shows and
// readValue hands the calculation.
std::optional<double> frmHE::constructionValue(int i) const {
    const BoxReading r = readConstruction(i);
    if (!r.read()) return std::nullopt;
    // The single-precision number the box shows.
    return static_cast<float>(r.value);
}

// Box 0 is the shell diameter D and box 1 the outer tube diameter d. Each check runs only when the
// boxes it needs can be read; otherwise the value passes. Returns false after showing a refusal.
bool frmHE::checkConstruction(int Index, double v) {
    QLineEdit& box = *txtPark[static_cast<size_t>(Index)];
    const std::optional<double> D = constructionValue(0), d = constructionValue(1);
    switch (Index) {
    case innerDiameterBox:
    case roughnessBox: {
        // The inner diameter against the outer, the roughness against the inner.
        const std::optional<double> other =
            Index == innerDiameterBox ? d : constructionValue(innerDiameterBox);
        const std::string reason = other ? diameterReason(Index, v, *other) : std::string();
        if (!reason.empty()) {
            platform::msgBox(refusalHead(boxPlace(*this, box), Refusal::Bound) + "\r\n" + reason, 48, Title);
            // The box gets back the text as typed, not the normalised text confirmReading wrote.
            box.setText(QString::fromStdString(m_state.VstupText));
            box.setFocus();
            return false;
        }
        return true;
    }
    // The pitch across the flow must be at least 1.05 d. For example, with d = 0.025 any pitch
    // below 0.02625 is refused.
    case 6:
        if (d && v < 1.05 * *d) {
            refuse(box, "Rozteč trubek menší než průměr trubky!");
            return false;
        }
        return true;
    // A spacing longer than the tubes is refused outright. Otherwise baffleCountReason checks the
    // count the spacing gives, using 0 for an unread pitch.
    case baffleSpacingBox:
        if (const std::optional<double> L = constructionValue(tubeLengthBox)) {
            if (v > *L) {
                refuse(box,
                       "Zadáváte rozteč větší než délka trubek!\r\nPočet přepážek musíte zadat záporně!");
                return false;
            }
            // A count of baffles spaced closer than a baffle can be in the length its box holds.
            if (const std::string reason = baffleCountReason(*L, v, constructionValue(6).value_or(0.0),
                                                             constructionValue(7).value_or(0.0));
                !reason.empty()) {
                refuse(box, reason);
                return false;
            }
        }
        return true;
    // The count times d must stay within 0.98 D. For example, with D = 0.6 and d = 0.025 the limit
    // is 0.588, so 24 tubes (0.6) are refused and 23 (0.575) pass. The proposal uses the pitch
    // across for box 10 and the pitch along for box 11.
    case 10:
    case 11:
        if (D && d && v * *d > 0.98 * *D) {
            const bool across = Index == 10;
            const std::optional<double> pitch = constructionValue(across ? 6 : 7);
            refuse(box,
                   std::string(across ? "Počet trubek vedle sebe převyšuje průměr pláště!"
                                      : "Počet řad trubek za sebou převyšuje průměr pláště!") +
                       (pitch ? proposal(across ? "Odpovídal by počet trubek " : "Odpovídal by počet řad ",
                                         *D, *pitch)
                              : std::string()));
            return false;
        }
        return true;
    default:
        return true;
    }
}

// The checks run only on a read value; an empty box moves on unchecked. Focus goes to the next
// construction box up to box 20, and from index 20 onward to cmbChar.
void frmHE::txtPark_KeyPress(int Index, int KeyAscii) {
    if (KeyAscii != platform::key::Enter) return;
    QLineEdit& box = *txtPark[static_cast<size_t>(Index)];
    BoxReading r = readConstruction(Index);
    r = confirmReading(box, r,
                       r.read() ? constructionText(Index, r.value, m_state.Prevodnik()) : std::string());
    if (!confirmed(r) || (r.read() && !checkConstruction(Index, r.value))) return;
    if (Index < 20)
        txtPark[static_cast<size_t>(Index + 1)]->setFocus();
    else
        cmbChar->setFocus();
}

// Only the two flow boxes get this tooltip. A positive flow in kg/s is shown per hour; for
// example, 0.5 kg/s shows "1800.0 (kg/h)". A zero, negative or unreadable flow gives the warning
// instead.
void frmHE::txtPar_MouseMove(int Index) {
    if (Index > 1) return;
    QLineEdit& box = *txtPar[static_cast<size_t>(Index)];
    if (const BoxReading flow = readBox(box, flowBox, m_state.Prevodnik()); flow.read() && flow.value > 0.0)
        box.setToolTip(QString::fromStdString(platform::format(flow.value * 3600.0, "0.0")) +
                       QStringLiteral(" (kg/h)"));
    else
        box.setToolTip(QStringLiteral("Nezadáno nebo špatně!"));
}

// The baffle box's tip is rebuilt on every move, so it follows the current spacing and length.
void frmHE::txtPark_MouseMove(int Index) {
    if (Index == 6 || Index == 7)
        txtPark[static_cast<size_t>(Index)]->setToolTip(QStringLiteral(
            "Doporučená rozteč: d=20 mm  s=0.025-0.045;  d=25 mm  s=0.0317-0.0554; d=38 mm  s=0.0831"));
    else if (Index == baffleSpacingBox)
        txtPark[8]->setToolTip(baffleSpacingTip());
}

// When the box holds a baffle count as holdsBaffleCount judges it, the tip adds the count with its
// sign flipped (for example, -5 shows as 5), the spacing baffleSpacing derives from it and the
// tube length.
QString frmHE::baffleSpacingTip() const {
    QString tip = QStringLiteral("Záporně zadáno znamená počet přepážek");
    // A count held: the spacing it gives in the tube length the length box holds.
    const std::optional<double> count = constructionValue(baffleSpacingBox),
                                L = constructionValue(tubeLengthBox);
    if (count && L && holdsBaffleCount(*count)) {
        tovi::Tovi& units = m_state.Prevodnik();
        tip += QString::fromStdString("\nPočet přepážek " + platform::generalText(-*count) + ": rozteč " +
                                      boxText(baffleSpacing(*L, *count), units) + " m v délce trubek " +
                                      boxText(*L, units) + " m");
    }
    return tip;
}

} // namespace morv
