/*
 * The editor window of one substance: it builds a tab of identity and point-value boxes and one
 * tab per correlation group, gives every box and label an indexed object name so that the owner
 * can reach it through box(), and turns keys, clicks and text changes into signals. The
 * constructor needs its order: the tabs are built first, then every line edit among the children
 * gets this window's event filter, and only then are the text-changed connections made, since they
 * look the boxes up by name. The three buttons only read the position box and emit.
 */
#include "KWELARdll/windows/frmOprav.h"

#include "KWELARdll/model/KwelarConstants.h"
#include "KWELARdll/model/SubstanceEditor.h"
#include "KWELARdll/windows/WindowSupport.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/qt/Keys.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kwelar {

namespace {

// Point values in the left column of the first tab; the rest stand in the right one.
constexpr int LeftPointRows = 9;
// Width of the boxes of the equation type, accuracy class and validity range [px].
constexpr int SmallBoxWidth = 64;

// The object names built here must end in "_" and the index, because indexOf reads the index back
// from the text after the last "_".
QString name(const char* control, int index) {
    return QString::fromStdString(editor::control(control, index));
}

bool isEnter(const QKeyEvent* key) {
    return platform::keyCode(*key) == platform::key::Enter;
}

} // namespace

frmOprav::frmOprav(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOprav");
    setWindowTitle(QString::fromUtf8(editor::Caption));

    m_SSTab1 = new QTabWidget(this);
    m_SSTab1->setObjectName("SSTab1");
    // Every tab caption stays readable: the window is at least as wide as the tab bar.
    m_SSTab1->setUsesScrollButtons(false);
    // correlationTab(t) reads FirstCorrelationOfTab[t + 1], so that table needs TabCount + 1
    // entries.
    m_SSTab1->addTab(pointTab(), QString::fromUtf8(editor::TabCaptions[0]));
    for (int t = 1; t < editor::TabCount; ++t)
        m_SSTab1->addTab(correlationTab(t), QString::fromUtf8(editor::TabCaptions[t]));

    // Starts empty, and nothing in this file sets its text; it can be reached by its object name.
    QLabel* lblVoda = addLabel({}, "lblVoda");
    lblVoda->setStyleSheet("color: #c00000;");
    lblVoda->setWordWrap(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(addLabel(editor::PositionLabel, "lblPor"));
    QLineEdit* txtPor = addBox(editor::PositionBox);
    txtPor->setMaximumWidth(50);
    bottom->addWidget(txtPor);
    bottom->addStretch();
    struct Button {
        const char* objectName;
        const char* text;
        void (frmOprav::*click)();
    };
    // Each entry pairs an object name and caption with the member function its click calls.
    for (const Button& b : {Button{"cmdZapis", "&Pokračovat se změnami", &frmOprav::cmdZapis_Click},
                            Button{"Command1", "&Dočasně nahrát (700)", &frmOprav::Command1_Click},
                            Button{"cmdPokr", "&Storno beze změn", &frmOprav::cmdPokr_Click}}) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), this);
        button->setObjectName(b.objectName);
        // Enter belongs to the boxes: it never presses a button of this window.
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, b.click);
        bottom->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_SSTab1);
    layout->addWidget(lblVoda);
    layout->addLayout(bottom);

    // The filter is installed once, here, so it covers only the boxes that already exist; a box
    // added later gets no Enter or key handling.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    // The critical constants in other units and the tool tips in °C follow their boxes as the
    // user types, so that they say what the box will give.
    for (int n = 0; n < 3; ++n) {
        // CriticalPoints holds 1-based point numbers, hence the "- 1" for the box index; the
        // labels are the three made after the point labels in pointTab. They stay empty until the
        // first change of their box's text.
        QLabel* label = findChild<QLabel*>(name("lblBod", PointValueCount + n));
        connect(box(name("Text2", editor::CriticalPoints[n] - 1)), &QLineEdit::textChanged, label,
                [label, n](const QString& text) {
                    label->setText(QString::fromStdString(editor::criticalLabel(n, text.toStdString())));
                });
    }
    for (const int32_t j : editor::TemperaturePoints) {
        QLineEdit* edit = box(name("Text2", j - 1));
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
            edit->setToolTip(QString::fromStdString(editor::temperatureToolTip(text.toStdString())));
        });
    }
    // textChanged also fires when the owner sets the text itself, so TipVztah is sent for
    // programmatic fills too, not only for typing.
    for (int i = 0; i < CorrelationCount; ++i) {
        connect(box(name("Text3", i)), &QLineEdit::textChanged, this,
                [this, i] { emit TipVztah(qint16(i)); });
        for (const char* validity : {"txtOd", "txtDo"}) {
            QLineEdit* edit = box(name(validity, i));
            connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
                edit->setToolTip(QString::fromStdString(editor::validityToolTip(text.toStdString())));
            });
        }
    }
}

QWidget* frmOprav::pointTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    struct Identity {
        const char* label;
        const char* box;
    };
    const Identity identity[] = {{"Číslo látky:", "Text1"}, {"Látka:", "txtNazev"}, {"Vzorec:", "txtVzorec"},
                                 {"Synonyma:", "txtSynon"}, {"Gr.:", "txtGroup"},   {"CAS No.:", "txtCAS"}};
    // Identity in three rows of two, the point values below in two columns.
    for (int n = 0; n < 6; ++n) {
        // Three rows of two pairs: for n = 3, row 1 and column 3, so the pairs sit in columns 0–1
        // and 3–4, with column 2 as a gap.
        const int row = n / 2, column = 3 * (n % 2);
        grid->addWidget(addLabel(identity[n].label), row, column);
        grid->addWidget(addBox(identity[n].box), row, column + 1);
    }
    // Row 3 stays empty as a 12 px spacer between the identity and the point values.
    grid->setRowMinimumHeight(3, 12);
    constexpr int firstPointRow = 4;
    for (int j = 0; j < PointValueCount; ++j) {
        // Values 0 to 8 fill rows 4 to 12 of the left column; value j from 9 on goes to row 4 + (j
        // − 9) of the right column.
        const int row = firstPointRow + j % LeftPointRows, column = j < LeftPointRows ? 0 : 3;
        grid->addWidget(addLabel(editor::PointLabels[j], name("lblBod", j)), row, column);
        grid->addWidget(addBox(name("Text2", j)), row, column + 1);
    }
    // The critical constants in other units, below the right column.
    for (int n = 0; n < 3; ++n)
        grid->addWidget(addLabel({}, name("lblBod", PointValueCount + n)),
                        firstPointRow + PointValueCount - LeftPointRows + n, 3, 1, 2);
    // This is the gap column between the two label-and-box pairs; columns 1 and 4, the boxes, take
    // the extra width.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(firstPointRow + LeftPointRows, 1);
    return page;
}

QWidget* frmOprav::correlationTab(int tab) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* heading = new QHBoxLayout;
    heading->addWidget(addLabel("Konstanty korelačních vztahů"));
    heading->addSpacing(24);
    heading->addWidget(addLabel({}, name("lblNaz", tab - 1)), 1);
    column->addLayout(heading);
    // k counts correlations from 1 and the boundaries come from the table; the object names use
    // the 0-based i.
    for (int k = editor::FirstCorrelationOfTab[tab]; k < editor::FirstCorrelationOfTab[tab + 1]; ++k) {
        const int i = k - 1;
        column->addSpacing(8);
        // The caption with the type, the accuracy class and the validity range [K] ...
        auto* head = new QHBoxLayout;
        QLabel* caption = addLabel(editor::CorrelationCaptions[i], name("lblRozv", i));
        caption->setStyleSheet("font-weight: bold;");
        head->addWidget(caption, 1);
        struct Small {
            const char* label;
            const char* box;
        };
        for (const Small& b : {Small{"Vztah č.:", "Text3"}, Small{"Tř.přesnosti:", "txtPresn"},
                               Small{"Platnost (K) - Od:", "txtOd"}, Small{"Do:", "txtDo"}}) {
            head->addWidget(addLabel(b.label));
            QLineEdit* edit = addBox(name(b.box, i));
            edit->setFixedWidth(SmallBoxWidth);
            head->addWidget(edit);
        }
        column->addLayout(head);
        // ... and below them the six constants A1 to A6.
        auto* constants = new QHBoxLayout;
        // With six constants per correlation, correlation i = 2 and constant m = 5 give the name
        // txtRozv_17.
        for (int m = 0; m < editor::ConstantsPerCorrelation; ++m)
            constants->addWidget(addBox(name("txtRozv", editor::ConstantsPerCorrelation * i + m)), 1);
        column->addLayout(constants);
    }
    column->addStretch(1);
    return page;
}

QLineEdit* frmOprav::addBox(const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    return edit;
}

QLabel* frmOprav::addLabel(const QString& text, const QString& objectName) {
    auto* label = new QLabel(text, this);
    // A label without a name keeps Qt's empty object name.
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    return label;
}

// findChild searches the whole tree and returns the first match, or nullptr. The lookups in this
// file use the result directly, so their names must be among those built above.
QLineEdit* frmOprav::box(const QString& objectName) const {
    return findChild<QLineEdit*>(objectName);
}

// When positionOf throws, the message is shown, the box is selected for retyping, and neither
// ZavriOD nor ZapisOD is sent.
std::optional<qint16> frmOprav::position() {
    QLineEdit* txtPor = box(editor::PositionBox);
    try {
        return editor::positionOf(txtPor->text().toStdString());
    } catch (const platform::RunTimeError& e) {
        platform::msgBox(editor::refusalMessage(e), 48, "KWELAR");
        txtPor->setFocus(Qt::OtherFocusReason);
        txtPor->selectAll();
        return std::nullopt;
    }
}

// A name with no "_" gives lastIndexOf −1, so the whole name is parsed, and toInt yields 0 for
// text that is not a number.
int frmOprav::indexOf(const QObject* control) {
    const QString n = control->objectName();
    return n.mid(n.lastIndexOf('_') + 1).toInt();
}

bool frmOprav::eventFilter(QObject* watched, QEvent* event) {
    const QString n = watched->objectName();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter here is taken and goes no further: it only moves the focus.
        if (n == "Text1" && isEnter(key)) {
            Text1_KeyPress();
            return true;
        }
        if (n == "txtCAS" && isEnter(key)) {
            txtCAS_KeyPress();
            return true;
        }
        // Enter is taken after its report; every other key goes on to the box.
        if (n.startsWith("txtRozv_")) {
            // Every typed key is reported; the box then handles it as usual.
            const int ascii = platform::keyAscii(*key);
            // Keys without a character (ascii 0) are not reported, and the mask keeps the value
            // within a positive qint16.
            if (ascii != 0) emit RetOD(qint16(indexOf(watched)), qint16(ascii & 0x7FFF));
            return isEnter(key);
        }
    } else if (event->type() == QEvent::MouseButtonRelease && n.startsWith("txtRozv_")) {
        // Only a left-button release reports the box; the event is still passed on.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit SelOD(qint16(indexOf(watched)));
    }
    return QDialog::eventFilter(watched, event);
}

void frmOprav::keyPressEvent(QKeyEvent* event) {
    // Every edit would be discarded without a question.
    if (!ignoreCancelKey(*event)) QDialog::keyPressEvent(event);
}

void frmOprav::Text1_KeyPress() {
    box("txtSynon")->setFocus(Qt::OtherFocusReason);
}

void frmOprav::txtCAS_KeyPress() {
    QLineEdit* cas = box("txtCAS");
    // The CAS text is rewritten by casDisplay before the focus moves on to the first point-value
    // box, Text2 with index 0.
    cas->setText(QString::fromStdString(editor::casDisplay(cas->text().toStdString())));
    box(name("Text2", 0))->setFocus(Qt::OtherFocusReason);
}

void frmOprav::cmdZapis_Click() {
    // The signal is sent only when the position box yields a number.
    if (const std::optional<qint16> Ind = position()) emit ZavriOD(*Ind);
}

void frmOprav::cmdPokr_Click() {
    emit StornoOD();
}

void frmOprav::Command1_Click() {
    if (const std::optional<qint16> Ind = position()) emit ZapisOD(*Ind);
}

} // namespace kwelar
