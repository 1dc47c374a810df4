#include "MORV/window/sketch/frmTrubkov.h"

#include "MORV/model/ProgramState.h"
#include "MORV/model/Trubkovnice.h"
#include "MORV/window/UnitEntry.h"
#include "Platform/MessageBox.h"
#include "Platform/qt/Activation.h"
#include "Platform/qt/Keys.h"
#include "Platform/qt/PictureBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <limits>
#include <string>

namespace morv {

namespace {

//! Size of the square sketch [pixels]: 7050 twips.
constexpr int sketchPixels = 470;
//! The main window's construction boxes that the sketch reads and writes.
enum Park {
    ShellDiameter = 0,
    TubeDiameter = 1,
    Tubes = 4,
    PitchAcross = 6,
    PitchAlong = 7,
    CentralRow = 10,
    Rows = 11,
    Arrangement = 12
};
//! The construction box of each dimension box Text3(0..3).
constexpr int parkOfDimension[4] = {ShellDiameter, TubeDiameter, PitchAcross, PitchAlong};

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

//! A box with its caption as its accessible name, by which messages name it.
QLineEdit* box(QWidget* parent, const QString& name, const char* caption, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setAccessibleName(QString::fromUtf8(caption));
    edit->setFixedWidth(90);
    return edit;
}

QLabel* label(QWidget* parent, const QString& name, const char* text) {
    auto* l = new QLabel(u8(text), parent);
    l->setObjectName(name);
    return l;
}

//! The message of a refused drawing.
std::string refusalText(TubeSheetRefusal why) {
    switch (why) {
    case TubeSheetRefusal::TubeNotInShell:
        return "Průměr trubky není menší než průměr pláště!";
    case TubeSheetRefusal::Overlap:
        return "Trubky se překrývají: vzdálenost středů sousedních trubek je menší než průměr trubky!";
    case TubeSheetRefusal::TooFine:
        return "Síť trubek je příliš hustá na nákres! Nakreslit lze nejvýše " +
               std::to_string(TubeSheetLayout::maxDrawnTubes) + " trubek ve čtvrtině trubkovnice.";
    case TubeSheetRefusal::None:
    case TubeSheetRefusal::Unreadable:
    case TubeSheetRefusal::NoTubeFits:
        break;
    }
    return "Nenačtena nebo chybná konstrukční data!";
}

} // namespace

frmTrubkov::frmTrubkov(QWidget& mainWindow, ProgramState& state)
    : QDialog(&mainWindow), m_main(mainWindow), m_state(state) {
    setObjectName("frmTrubkov");
    setWindowTitle(u8(" Zobrazení trubkovnice"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    m_picture = new platform::PictureBox(this);
    m_picture->setObjectName("Picture");
    m_picture->setFixedSize(sketchPixels, sketchPixels);
    auto& surface = m_picture->surface();
    surface.setBackColour(platform::ImageSurface::fromQColor(palette().color(QPalette::Window)));
    surface.clear();

    static const char* const dimensionLabels[4] = {"Prům.pláště", "Prům.trubky", "Rozteč středů napříč",
                                                   "Rozteč středů podél"};
    static const char* const designValues[4] = {"400", "25", "65", "65"};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(label(this, QString("Label%1").arg(i + 3), dimensionLabels[i]), i, 0);
        m_Text3[size_t(i)] = box(this, QString("Text3_%1").arg(i), dimensionLabels[i], designValues[i]);
        m_Text3[size_t(i)]->installEventFilter(this);
        grid->addWidget(m_Text3[size_t(i)], i, 1);
    }
    grid->setRowMinimumHeight(4, 12);
    m_Text1 = box(this, "Text1", "Počet řad", {});
    m_Text2 = box(this, "Text2", "Počet trubek", {});
    m_Text4 = box(this, "Text4", "Středová řada", {});
    grid->addWidget(label(this, "Label1", "Počet řad"), 5, 0);
    grid->addWidget(m_Text1, 5, 1);
    grid->addWidget(label(this, "Label2", "Počet trubek"), 6, 0);
    grid->addWidget(m_Text2, 6, 1);
    grid->addWidget(label(this, "Label7", "Středová řada"), 7, 0);
    grid->addWidget(m_Text4, 7, 1);

    auto* frame = new QGroupBox(u8("Uspořádání "), this);
    frame->setObjectName("Frame1");
    auto* options = new QVBoxLayout(frame);
    static const char* const optionCaptions[2] = {"&Střídavé ", "&Zákrytové "};
    for (int i = 0; i < 2; ++i) {
        m_Option1[size_t(i)] = new QRadioButton(u8(optionCaptions[i]), frame);
        m_Option1[size_t(i)]->setObjectName(QString("Option1_%1").arg(i));
        options->addWidget(m_Option1[size_t(i)]);
        // A choice of arrangement redraws nothing until "Kresli".
        connect(m_Option1[size_t(i)], &QRadioButton::clicked, this, [this] { m_cmdKresli->setFocus(); });
    }
    m_Option1[1]->setChecked(true);

    m_cmdKresli = new QPushButton(u8("K&resli"), this);
    m_cmdKresli->setObjectName("cmdKresli");
    m_cmdKonc = new QPushButton(u8("&Dosadit zpět"), this);
    m_cmdKonc->setObjectName("cmdKonc");
    m_cmdKonc->setToolTip(
        u8("Tím může dojít ke změně počtu trubek a řad. Bez dosazení - klikněte na x v pravém "
           "horním okně okna."));
    connect(m_cmdKresli, &QPushButton::clicked, this, &frmTrubkov::cmdKresli_Click);
    connect(m_cmdKonc, &QPushButton::clicked, this, &frmTrubkov::cmdKonc_Click);

    auto* panel = new QVBoxLayout;
    panel->addLayout(grid);
    panel->addSpacing(8);
    panel->addWidget(frame);
    panel->addSpacing(8);
    panel->addWidget(m_cmdKresli);
    panel->addWidget(m_cmdKonc);
    panel->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 10, 10);
    layout->addWidget(m_picture);
    layout->addLayout(panel);

    // A window that refused its data is hidden: a late activation does not fill it again.
    new platform::ActivationWatcher(*this, [this] {
        if (isVisible()) Form_Activate();
    });
}

QLineEdit* frmTrubkov::park(int index) const {
    return m_main.findChild<QLineEdit*>(QString("txtPark_%1").arg(index));
}

BoxReading frmTrubkov::reading(const QLineEdit& box, BoxQuantity quantity) const {
    return readBox(box, quantity, m_state.Prevodnik());
}

void frmTrubkov::refuse(const QLineEdit& box, const BoxReading& r, int style) {
    platform::msgBox(refusalMessage(box.accessibleName().toStdString(), r), style, "HE");
}

void frmTrubkov::Form_Activate() {
    // The whole texts of the main window's boxes, which hold metres.
    for (int i = 0; i < 4; ++i)
        if (QLineEdit* source = park(parkOfDimension[i])) m_Text3[size_t(i)]->setText(source->text());
    // Arrangement code 0 is staggered; code 1, or a box the reader refuses, keeps the in-line
    // arrangement the window opens with.
    if (QLineEdit* source = park(Arrangement)) {
        const BoxReading code = reading(*source, constructionBox(Arrangement));
        if (code.read() && float(code.value) == 0.0f) m_Option1[0]->setChecked(true);
    }
    cmdKresli_Click();
}

void frmTrubkov::cmdKresli_Click() {
    // A dimension the reader refuses is named; an empty one is no dimension to draw.
    std::array<double, 4> dims{};
    for (size_t i = 0; i < dims.size(); ++i) {
        const BoxReading r = reading(*m_Text3[i], constructionBox(parkOfDimension[i]));
        if (!r.read() && r.refusal != Refusal::Empty) {
            refuse(*m_Text3[i], r, 16);
            reject();
            return;
        }
        dims[i] = r.read() ? r.value : std::numeric_limits<double>::quiet_NaN();
    }
    const TubeSheetLayout sheet = sketchTubeSheet(
        m_picture->surface(), {dims[0], dims[1], dims[2], dims[3], m_Option1[0]->isChecked()});
    if (!sheet.valid) {
        platform::msgBox(refusalText(sheet.refusal), 16, "HE");
        reject();
        return;
    }
    m_Text1->setText(QString::number(sheet.sheetRows()));
    m_Text2->setText(QString::number(sheet.sheetTubes()));
    m_Text4->setText(QString::number(sheet.centralRowTubes()));

    m_cmdKonc->setFocus();
}

void frmTrubkov::cmdKonc_Click() {
    // The boxes written back, each read as its construction box of the main window reads it.
    // The counts go into 16-bit fields of the construction, the dimensions into its lengths: a
    // text the main window's boxes would refuse (a count that is no whole number from 1 to 32767,
    // a dimension not above 0 among them) is not written, or the next calculation could not
    // read it back.
    struct WrittenBack {
        int park;
        QLineEdit* box;
    };
    const WrittenBack written[] = {{Tubes, m_Text2},
                                   {CentralRow, m_Text4},
                                   {Rows, m_Text1},
                                   {ShellDiameter, m_Text3[0]},
                                   {TubeDiameter, m_Text3[1]},
                                   {PitchAcross, m_Text3[2]},
                                   {PitchAlong, m_Text3[3]}};
    std::array<double, std::size(written)> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        const BoxReading r = reading(*written[i].box, constructionBox(written[i].park));
        if (!r.read()) {
            refuse(*written[i].box, r, 16);
            return;
        }
        values[i] = r.value;
    }
    // The values go back as every box of the main window is written, the counts of the last
    // drawing included.
    for (size_t i = 0; i < values.size(); ++i)
        if (QLineEdit* target = park(written[i].park)) writeBox(*target, values[i], m_state.Prevodnik());
    if (QLineEdit* target = park(Arrangement))
        writeBox(*target, m_Option1[0]->isChecked() ? 0.0 : 1.0, m_state.Prevodnik());
    accept();
}

void frmTrubkov::Text3_Enter(int Index) {
    QLineEdit* edit = m_Text3[size_t(Index)];
    // The dimensions are lengths in metres: a unit typed after the number converts into them,
    // a unit of another quantity is refused.
    if (const BoxReading r = reading(*edit, constructionBox(parkOfDimension[Index])); r.read()) {
        writeBox(*edit, r.value, m_state.Prevodnik());
    } else if (r.refusal != Refusal::Empty) {
        refuse(*edit, r, 48);
        return;
    }
    if (Index < 3)
        m_Text3[size_t(Index + 1)]->setFocus();
    else
        m_cmdKresli->setFocus();
}

void frmTrubkov::keyPressEvent(QKeyEvent* event) {
    // A focused button takes Enter itself; elsewhere Enter presses no button of the window.
    if (platform::keyCode(*event) == platform::key::Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmTrubkov::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 4; ++i) {
        if (watched != m_Text3[size_t(i)]) continue;
        if (event->type() == QEvent::KeyPress &&
            platform::keyCode(static_cast<const QKeyEvent&>(*event)) == platform::key::Enter) {
            Text3_Enter(i);
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            // After the click that brought the focus has placed the cursor.
            QLineEdit* edit = m_Text3[size_t(i)];
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace morv
