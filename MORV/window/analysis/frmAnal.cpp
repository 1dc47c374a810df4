#include "MORV/window/analysis/frmAnal.h"

#include "MORV/model/AnalyzaCitlivosti.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/ProgramState.h"
#include "MORV/window/UnitEntry.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/qt/Activation.h"
#include "Platform/qt/Keys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace morv {

namespace {

//! Index of the heat duty among the main quantities: its range is typed in kW.
constexpr int16_t duty = 6;
//! Smallest step of a range, compared with the step in single precision.
constexpr double smallestStep = 1e-5;

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

frmAnal::frmAnal(QWidget& mainWindow, ProgramState& state)
    : QDialog(&mainWindow), m_main(mainWindow), m_state(state) {
    setObjectName("frmAnal");
    setWindowTitle(u8(" Zadání analýzy citlivosti"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    lblProm = named(new QLabel(u8("Vyberte zdanou proměnnou   na kterou zkoumáte citlivost řešení."), this),
                    "lblProm");
    lblProm->setWordWrap(true);
    cmbProm = named(new QComboBox(this), "cmbProm");
    cmbProm->setMinimumWidth(260);
    lblPoc = named(new QLabel(u8("Počáteční hodnota proměnné:"), this), "lblPoc");
    lblKon = named(new QLabel(u8("Koncová hodnota proměnné:"), this), "lblKon");
    lblKrok = named(new QLabel(u8("Krok proměnné:"), this), "lblKrok");
    static const char* const boxCaptions[3] = {"Počáteční hodnota proměnné", "Koncová hodnota proměnné",
                                               "Krok proměnné"};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = named(new QLineEdit(this), QStringLiteral("txtPoc_%1").arg(i));
        // The caption by which messages name the box.
        box->setAccessibleName(u8(boxCaptions[i]));
        box->setFixedWidth(110);
        box->installEventFilter(this);
        txtPoc[size_t(i)] = box;
    }
    lblQ = named(new QLabel(this), "lblQ");
    lblQ->setMinimumWidth(80);
    lblUpoz = named(new QLabel(u8("Koncová hodnota musí být vyšší než počáteční!"), this), "lblUpoz");
    cmdAn = named(new QPushButton(u8("Analyzuj"), this), "cmdAn");
    smdSt = named(new QPushButton(u8("Storno"), this), "smdSt");
    // Enter is the windows' own key here: no button is pressed by it behind a box's back.
    for (QPushButton* b : {cmdAn, smdSt})
        b->setAutoDefault(false);
    cmdAn->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(lblPoc, 0, 0);
    grid->addWidget(txtPoc[0], 0, 1);
    grid->addWidget(lblQ, 0, 2);
    grid->addWidget(lblKon, 1, 0);
    grid->addWidget(txtPoc[1], 1, 1);
    grid->addWidget(lblKrok, 2, 0);
    grid->addWidget(txtPoc[2], 2, 1);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAn);
    buttons->addWidget(smdSt);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblProm);
    layout->addWidget(cmbProm);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addWidget(lblUpoz);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    lblProm->setFixedWidth(330);

    connect(cmbProm, qOverload<int>(&QComboBox::activated), this, [this] { cmbProm_Click(); });
    connect(cmdAn, &QPushButton::clicked, this, [this] { cmdAn_Click(); });
    connect(smdSt, &QPushButton::clicked, this, [this] { smdSt_Click(); });
    new platform::ActivationWatcher(*this, [this] { Form_Activate(); });
}

void frmAnal::Form_Activate() {
    cmbProm->clear();
    int16_t position = 0;
    for (int16_t i = 0; i <= 7; ++i) {
        if (m_state.Vymenik().IPOM(i) != 0) continue;
        cmbProm->addItem(QString::fromStdString(analysisListCaption(i)));
        m_PoradiProm[size_t(position++)] = i;
    }
    cmbProm->setCurrentIndex(-1);
}

void frmAnal::cmbProm_Click() {
    const int position = cmbProm->currentIndex();
    if (position < 0) return;
    m_state.AnalProm = m_PoradiProm[size_t(position)];
    m_state.AnalNazev = cmbProm->currentText().toStdString();
    if (auto* value = m_main.findChild<QLineEdit*>(QStringLiteral("txtPar_%1").arg(m_state.AnalProm)))
        txtPoc[0]->setText(value->text());
    m_converted[0] = {};
    // A number shown in another quantity's unit is no number of this one: the text typed is
    // read anew.
    for (size_t i : {1u, 2u}) {
        Converted& c = m_converted[i];
        if (c.quantity >= 0 && c.quantity != m_state.AnalProm && txtPoc[i]->text() == c.shown)
            txtPoc[i]->setText(c.typed);
        if (c.quantity != m_state.AnalProm) c = {};
    }
    lblQ->setText(m_state.AnalProm == duty ? u8("Teplo v kW") : QString());
    txtPoc[0]->setFocus();
}

BoxReading frmAnal::reading(int i, int16_t quantity) const {
    return readBox(*txtPoc[size_t(i)], mainQuantityBox(quantity), m_state.Prevodnik(), i == 2);
}

int16_t frmAnal::chosenQuantity() const {
    const int16_t q = m_state.AnalProm;
    const bool chosen = q >= 0 && q <= 7 && m_state.AnalNazev == analysisListCaption(q);
    return chosen && m_state.Vymenik().IPOM(q) == 0 ? q : int16_t{-1};
}

void frmAnal::txtPoc_KeyPress(int Index, int KeyAscii) {
    if (KeyAscii != platform::key::Enter) return;
    QLineEdit* box = txtPoc[size_t(Index)];
    // The boxes hold the quantity in the unit of its main box: kg/s, °C, kW or m2; with no
    // quantity chosen there is no unit to read a text in yet: the text stays as typed, and the
    // user is asked to choose the quantity first.
    const int16_t quantity = chosenQuantity();
    const bool anyText = readBox(*box, numberBox, m_state.Prevodnik()).refusal != Refusal::Empty;
    if (quantity < 0 && anyText) {
        platform::msgBox("Nejprve vyberte v seznamu zadanou proměnnou!\r\nRozsah se čte v jednotkách "
                         "zvolené proměnné.",
                         48, "HE");
        cmbProm->setFocus();
        return;
    }
    if (quantity >= 0) {
        const BoxReading r = reading(Index, quantity);
        if (r.read()) {
            const QString typed = box->text();
            writeBox(*box, r.value, m_state.Prevodnik());
            m_converted[size_t(Index)] = {typed, box->text(), quantity};
        } else if (r.refusal != Refusal::Empty) {
            platform::msgBox(refusalMessage(box->accessibleName().toStdString(), r), 48, "HE");
            return;
        }
    }
    if (Index < 2)
        txtPoc[size_t(Index + 1)]->setFocus();
    else
        cmdAn->setFocus();
}

void frmAnal::cmdAn_Click() {
    // With nothing chosen in the list, the quantity chosen last time is varied again; but
    // only while it is still a known quantity of the task: an unknown is what the solve finds.
    const int16_t varied = m_state.AnalProm;
    const bool chosen = varied >= 0 && varied <= 7 && m_state.AnalNazev == analysisListCaption(varied);
    if (chosenQuantity() < 0) {
        std::string text = "Vyberte v seznamu zadanou proměnnou pro analýzu!";
        if (chosen) text = analysisListCaption(varied) + " je nyní jednou z neznámých!\r\n" + text;
        platform::msgBox(text, 16, "HE");
        cmbProm->setFocus();
        return;
    }
    // The range in the varied quantity's unit, each value in single precision. A refused text
    // is named; an empty box is no range either.
    std::array<platform::Variant, 3> range;
    for (int i = 0; i < 3; ++i) {
        const BoxReading r = reading(i, varied);
        if (r.refusal == Refusal::Empty) continue;
        if (!r.read()) {
            platform::msgBox(refusalMessage(txtPoc[size_t(i)]->accessibleName().toStdString(), r), 16, "HE");
            txtPoc[size_t(i)]->setFocus();
            return;
        }
        range[size_t(i)] = platform::Variant(static_cast<float>(r.value));
    }
    auto& [start, end, step] = range;
    if (start.isEmpty() || end.isEmpty() || step.isEmpty() || start > end ||
        std::abs(step.toDouble()) < smallestStep) {
        platform::msgBox("Špatně zadaný rozsah pro analýzu!", 16, "HE");
        return;
    }
    if (m_state.AnalProm == duty) {
        const platform::Variant kW(int16_t{1000});
        start *= kW;
        end *= kW;
        step *= kW;
    }
    // The analysis keeps at most this many points.
    if (analysisPointCount(start, end, step, k::maxAnalysisPoints + 1) > k::maxAnalysisPoints) {
        platform::msgBox("Příliš mnoho bodů analýzy (max. 100)!", 16, "HE");
        return;
    }
    m_state.AnalPoc = start;
    m_state.AnalKon = end;
    m_state.AnalKrok = step;
    accept();
}

void frmAnal::cmdAn_KeyPress(int KeyAscii) {
    if (KeyAscii == platform::key::Enter) cmdAn_Click();
}

void frmAnal::smdSt_Click() {
    m_state.AnalProm = -1;
    QDialog::reject();
}

void frmAnal::reject() {
    smdSt_Click();
}

void frmAnal::keyPressEvent(QKeyEvent* event) {
    // A focused button takes Enter itself; elsewhere Enter presses no button of the window.
    if (platform::keyCode(*event) == platform::key::Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmAnal::eventFilter(QObject* watched, QEvent* event) {
    const bool enter = event->type() == QEvent::KeyPress &&
                       platform::keyCode(static_cast<const QKeyEvent&>(*event)) == platform::key::Enter;
    if (watched == cmdAn && enter) {
        cmdAn_KeyPress(platform::key::Enter);
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = txtPoc[size_t(i)];
        if (watched != box) continue;
        if (enter) {
            txtPoc_KeyPress(i, platform::key::Enter);
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            // After the click that brought the focus has placed the cursor.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace morv
