/*
 * Builds the window for choosing the calculation method. It has three tabs that only show the text
 * of a condensation correlation, a fourth tab with two coefficient boxes, and one button to
 * confirm. On a fresh opening, showMethod saves the box texts so that reject can put them back.
 * Form_Activate opens the tab of the stored MetodaP. Enter in a box goes through eventFilter to
 * readCoefficient, which checks the box. cmdMet_Click reads both boxes, and only after every check
 * passes does it write the coefficients and the method number into the owner's state. Tab index 3
 * is the fixed-coefficient tab everywhere.
 */
#include "MORV/window/frmMetod.h"

#include "MORV/window/UnitEntry.h"
#include "MORV/window/frmHE.h"
#include "Platform/MessageBox.h"
#include "Platform/qt/Keys.h"
#include "Platform/qt/QtProgress.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace morv {

namespace {

//! A tab of texts, one label a line.
QWidget* page(std::initializer_list<const char*> lines) {
    // The labels and the layout belong to w, which is returned without a parent; addTab later
    // takes ownership of it.
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    for (const char* line : lines)
        v->addWidget(new QLabel(QString::fromUtf8(line)));
    v->addStretch();
    return w;
}

} // namespace

// The owner is the Qt parent, and m_owner is kept as a reference, so the owner must outlive this
// window.
frmMetod::frmMetod(frmHE& owner) : QDialog(&owner), m_owner(owner) {
    setObjectName(QStringLiteral("frmMetod"));
    setWindowTitle(QStringLiteral("Volba metody výpočtu"));
    SSTabM = new QTabWidget;
    SSTabM->setObjectName(QStringLiteral("SSTabM"));
    // The tabs are added in method order, so a tab's index is its method number minus one;
    // Form_Activate and cmdMet_Click both rely on this.
    SSTabM->addTab(page({"Kondenzační prostor",
                         "Metoda založená na hmotovém toku na jednotku délky Gama:", "Horizontální trubky:",
                         "alfa =  0.955 * (g * TeplVodkond ^ 3 * Hustkond^2  / Viskkond / Gama) ^1/3",
                         "Vertikální trubky:",
                         "alfa =  0.926 * (g * TeplVodkond ^ 3 * Hustkond^2  / Viskkond / Gama) ^1/3"}),
                   QStringLiteral("Metoda 1"));
    SSTabM->addTab(
        page({"Kondenzační prostor", "Metoda založená na teplotním rozdílu deltaT:", "Horizontální trubky:",
              "alfa = 0.725 * (g * TeplVodkond ^ 3 * Hustkond^2  * VýpTeplo / Viskkond / Dtrub /\ndeltaT) "
              "^1/4",
              "Vertikální trubky:", "když",
              "(g * TeplVodkond ^ 3 * Hustkond^2  * VýpTeplo / Viskkond / L /\ndeltaT)<1E+15",
              "alfa = 1.13* (g * TeplVodkond ^ 3 * Hustkond^2  * VýpTeplo / Viskkond /L /\ndeltaT)^1/4",
              "jinak",
              "alfa = 0.068* (g * TeplVodkond ^ 3 * Hustkond^2  * VýpTeplo / Viskkond / L /\ndeltaT)^1/3"}),
        QStringLiteral("Metoda 2"));
    SSTabM->addTab(
        page({"Kondenzační prostor", "Metoda založená na kritériích Ar, K32:", "Horizontální trubky:",
              "Nu  = 0.724 * (Ar * Prkond * K32) ^ (1/4) * (Prkond / Prw) ^ 0.25",
              "K32 = VýpTeplo / Cpko / Delta",
              "Vertikální trubky:", "Nu  = 1.13 * (Ar * Prkond * K32) ^ (1/4) * (Prkond / Prw) ^ 0.25"}),
        QStringLiteral("Metoda 3"));
    // The fourth tab, index 3, holds the two fixed coefficients.
    auto* fixed = new QWidget;
    auto* f = new QVBoxLayout(fixed);
    txtIN = new QLineEdit;
    txtIN->setObjectName(QStringLiteral("txtIN"));
    txtOUT = new QLineEdit;
    txtOUT->setObjectName(QStringLiteral("txtOUT"));
    f->addWidget(
        new QLabel(QStringLiteral("Zadat oba koeficienty přestupu jako pevné, konstantní hodnoty:")));
    f->addWidget(new QLabel(QStringLiteral("Hodnota koef. přestupu tepla uvnitř trubek (W/m2/K):")));
    f->addWidget(txtIN);
    f->addWidget(new QLabel(QStringLiteral("Hodnota koef. přestupu tepla vně  trubek (W/m2/K):")));
    f->addWidget(txtOUT);
    // The names a refused coefficient's message gives its box.
    txtIN->setAccessibleName(QStringLiteral("Hodnota koef. přestupu tepla uvnitř trubek (W/m2/K)"));
    txtOUT->setAccessibleName(QStringLiteral("Hodnota koef. přestupu tepla vně trubek (W/m2/K)"));
    f->addStretch();
    SSTabM->addTab(fixed, QStringLiteral("Pevné koef."));
    cmdMet = new QPushButton(QStringLiteral("Potvrďte &metodu"));
    cmdMet->setObjectName(QStringLiteral("cmdMet"));
    // The button is not auto-default, so Enter typed in a box is left to the event filter and does
    // not press it.
    cmdMet->setAutoDefault(false);
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTabM);
    v->addWidget(cmdMet);

    connect(SSTabM, &QTabWidget::currentChanged, this, [this] { SSTabM_Click(); });
    connect(cmdMet, &QPushButton::clicked, this, [this] { cmdMet_Click(); });
    txtIN->installEventFilter(this);
    txtOUT->installEventFilter(this);
}

void frmMetod::showMethod() {
    // A window that is already visible keeps its earlier snapshot, so Escape returns to the texts
    // from the first opening.
    if (!isVisible()) {
        m_openedIN = txtIN->text();
        m_openedOUT = txtOUT->text();
    }
    show();
    raise();
    Form_Activate();
}

void frmMetod::Form_Activate() {
    int m = m_owner.state().Kondenzator().MetodaP;
    // A stored method outside 1..4 opens the first tab; for example, MetodaP 0 or 7 gives index 0.
    if (m < 1 || m > 4) m = 1;
    SSTabM->setCurrentIndex(m - 1);
    cmdMet->setFocus();
    // The focus goes to the button first and moves to the first box only on the fixed tab.
    if (SSTabM->currentIndex() == 3) txtIN->setFocus();
}

void frmMetod::SSTabM_Click() {
    if (SSTabM->currentIndex() == 3)
        txtIN->setFocus();
    else
        cmdMet->setFocus();
}

bool frmMetod::readCoefficient(QLineEdit& box, bool required, platform::Variant& into) {
    const BoxReading r = readBox(box, coefficientBox, m_owner.state().Prevodnik());
    // An empty box that is not required is stored as an empty Variant, for example both boxes
    // blank while method 2 is chosen.
    if (r.refusal == Refusal::Empty && !required) {
        into = platform::Variant();
        return true;
    }
    if (!r.read()) {
        platform::msgBox(refusalMessage(box.accessibleName().toStdString(), r), 48, "MORV - Metoda");
        box.setFocus();
        return false;
    }
    into = r.value;
    return true;
}

void frmMetod::txtIN_KeyPress(int KeyAscii) {
    platform::Variant read;
    // The value read is thrown away; Enter only checks the box and then moves the focus.
    if (KeyAscii != platform::key::Enter || !readCoefficient(*txtIN, false, read)) return;
    txtOUT->selectAll();
    txtOUT->setFocus();
}

void frmMetod::txtOUT_KeyPress(int KeyAscii) {
    platform::Variant read;
    if (KeyAscii != platform::key::Enter || !readCoefficient(*txtOUT, false, read)) return;
    cmdMet->setFocus();
}

void frmMetod::cmdMet_Click() {
    ProgramState& st = m_owner.state();
    // The fixed coefficients need both boxes; beside a method an empty box is no coefficient.
    const bool fixed = SSTabM->currentIndex() == 3;
    platform::Variant inside, outside;
    // Because of the short-circuit, a refused inside box stops the check before the outside box is
    // read, and the focus stays on the inside box.
    if (!readCoefficient(*txtIN, fixed, inside) || !readCoefficient(*txtOUT, fixed, outside)) return;
    // This check applies only to the fixed tab: 0.3 is refused and 0.5 is accepted.
    if (fixed && (inside.toDouble() < 0.49 || outside.toDouble() < 0.49)) {
        platform::msgBox("Koeficienty nesmí být nulové!", 48, "MORV - Metoda");
        return;
    }
    // The model is touched only after every check has passed, so a refusal leaves it as it was.
    hide();
    TARMST& m = st.Vymenik();
    m.AlfaiK = inside;
    m.AlfaoK = outside;
    st.Kondenzator().MetodaP = SSTabM->currentIndex() + 1;
    // currentIndex is -1 when no tab is current, which gives 0 here; that case, like any value of
    // 5 or more, becomes method 1.
    if (st.Kondenzator().MetodaP < 1 || st.Kondenzator().MetodaP >= 5) st.Kondenzator().MetodaP = 1;
    m_owner.cmdMetP->setText(QStringLiteral("Metoda výpočtu ( %1 )").arg(int(st.Kondenzator().MetodaP)));
    m_owner.cmdVypoc->setFocus();
    // The owner shows the task state again, now with the new method and coefficients.
    m_owner.showTaskState();
}

void frmMetod::reject() {
    txtIN->setText(m_openedIN);
    txtOUT->setText(m_openedOUT);
    QDialog::reject();
}

bool frmMetod::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = platform::keyAscii(*static_cast<QKeyEvent*>(event));
        if (key == platform::key::Enter) {
            if (watched == txtIN)
                txtIN_KeyPress(key);
            else
                txtOUT_KeyPress(key);
            // Enter is consumed here, so it never reaches the dialog's own key handling.
            return true;
        }
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
        // The cast holds only because the filter is installed on just the two boxes.
        static_cast<QLineEdit*>(watched)->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace morv
