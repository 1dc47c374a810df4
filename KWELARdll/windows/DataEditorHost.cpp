/*
 * Connects the substance data editor window (frmOprav) to its owning Smes, and fills, reads and
 * steers its boxes. The constructor routes the closing, cancelling and writing signals to the
 * owner, and handles type tool tips, selection and Enter keys itself. showEditor writes an
 * EditorForm into the controls by object name and runs the window. editorTexts reads every line
 * edit back by object name, but only after a first showEditor.
 */
#include "KWELARdll/windows/DataEditorHost.h"

#include "Platform/Regional.h"

#include "KWELARdll/model/Smes.h"
#include "KWELARdll/windows/frmOprav.h"
#include "Platform/qt/Keys.h"
#include "Platform/qt/ModalHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kwelar {

namespace {

// Gives the object name as a QString: control("txtRozv", 17) is "txtRozv_17", the name
// editor::control builds.
QString control(const char* name, int index) {
    return QString::fromStdString(editor::control(name, index));
}

} // namespace

DataEditorHost::DataEditorHost(Smes& owner) : m_owner(owner), mOprDoc(std::make_unique<frmOprav>()) {
    frmOprav* w = mOprDoc.get();
    QObject::connect(w, &frmOprav::ZavriOD, w, [this](qint16 Ind) { m_owner.mOprDoc_ZavriOD(Ind); });
    QObject::connect(w, &frmOprav::StornoOD, w, [this] { m_owner.mOprDoc_StornoOD(); });
    QObject::connect(w, &frmOprav::ZapisOD, w, [this](qint16 Ind) { m_owner.mOprDoc_ZapisOD(Ind); });
    QObject::connect(w, &frmOprav::TipVztah, w, [this](qint16 i) { mOprDoc_TipVztah(i); });
    QObject::connect(w, &frmOprav::SelOD, w, [this](qint16 i) { mOprDoc_SelOD(i); });
    QObject::connect(w, &frmOprav::RetOD, w, [this](qint16 i, qint16 key) { mOprDoc_RetOD(i, key); });
}

DataEditorHost::~DataEditorHost() = default;

void DataEditorHost::showEditor(const EditorForm& form) {
    frmOprav& w = *mOprDoc;
    w.setWindowTitle(QString::fromStdString(form.caption));
    for (const auto& [name, text] : form.texts) {
        QWidget* control = w.findChild<QWidget*>(QString::fromStdString(name));
        // Texts go to line edits or labels by object name; a name that matches neither, or no
        // control at all, is skipped.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(QString::fromStdString(text));
            // Putting the cursor at the start keeps the beginning of a long text in view.
            edit->setCursorPosition(0);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(QString::fromStdString(text));
        }
    }
    for (const auto& [name, tip] : form.toolTips)
        if (QWidget* control = w.findChild<QWidget*>(QString::fromStdString(name)))
            control->setToolTip(QString::fromStdString(tip));
    w.SSTab1()->setCurrentIndex(0);
    w.findChild<QPushButton*>("cmdZapis")->setEnabled(true);
    // Until this is set, editorTexts gives nullopt, so no record is taken from boxes that were
    // never filled.
    m_filled = true;
    platform::ModalHost::exec(w);
}

std::optional<EditorTexts> DataEditorHost::editorTexts() const {
    if (!m_filled) return std::nullopt;
    EditorTexts texts;
    // Every line edit in the window is read, keyed by its object name, including any the form did
    // not fill.
    for (const QLineEdit* edit : mOprDoc->findChildren<QLineEdit*>())
        texts[edit->objectName().toStdString()] = edit->text().toStdString();
    return texts;
}

void DataEditorHost::hideEditor() {
    mOprDoc->hide();
}

void DataEditorHost::selectEditorBox(const std::string& name) {
    QLineEdit* edit = mOprDoc->box(QString::fromStdString(name));
    if (!edit) return;
    QTabWidget* tabs = mOprDoc->SSTab1();
    // The tab holding the box is made current before the focus moves, so the selected box is on
    // the tab shown.
    for (int t = 0; t < tabs->count(); ++t)
        if (tabs->widget(t)->isAncestorOf(edit)) tabs->setCurrentIndex(t);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void DataEditorHost::mOprDoc_TipVztah(qint16 i) {
    QLineEdit* type = mOprDoc->box(control("Text3", i));
    // typedInteger gives 0 for a refused text, and the owner's Vztah is asked for that 0 as it
    // stands.
    type->setToolTip(QString::fromStdString(m_owner.Vztah(editor::typedInteger(type->text().toStdString()))));
}

void DataEditorHost::mOprDoc_SelOD(qint16 i) {
    mOprDoc->box(control("txtRozv", i))->selectAll();
}

void DataEditorHost::mOprDoc_RetOD(qint16 i, qint16 KeyAscii) {
    // Any key but Enter leaves the box as it is.
    if (KeyAscii != platform::key::Enter) return;
    const int t = mOprDoc->SSTab1()->currentIndex();
    QLineEdit* constant = mOprDoc->box(control("txtRozv", i));
    // On a desktop whose decimal separator is the comma, Enter writes its first comma as the
    // point; where the point is the separator a comma may group thousands ("2,500"), and the text
    // stays for the box's reader to refuse.
    QString text = constant->text();
    const qsizetype comma = platform::Regional::decimalSeparator() == ',' ? text.indexOf(',') : -1;
    if (comma >= 0) {
        text[comma] = '.';
        constant->setText(text);
    }
    // On the point-value tab 0 only the comma rewrite applies, and the focus stays where it is.
    if (t < 1 || t >= editor::TabCount) return;
    // This is the last constant box of the tab's last correlation. Tab 1 holds correlations 1 to
    // 3, so last = 6 × (4 − 1) − 1 = 17; tab 2 gives 41 and tab 3 gives 65.
    const int last = editor::ConstantsPerCorrelation * (editor::FirstCorrelationOfTab[t + 1] - 1) - 1;
    if (i < last) {
        QLineEdit* next = mOprDoc->box(control("txtRozv", i + 1));
        next->setFocus(Qt::OtherFocusReason);
        next->selectAll();
    } else {
        // After the last constant, focus goes to the type box Text3 of the tab's first
        // correlation, at index FirstCorrelationOfTab[t] − 1 (Text3_3 on tab 2).
        mOprDoc->box(control("Text3", editor::FirstCorrelationOfTab[t] - 1))->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace kwelar
