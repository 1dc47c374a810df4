// The task state as the main window shows it: every input of the task the window holds, and
// the status line, shown anew whenever one of them changes.

#include "MORV/window/Vypocet.h"
#include "MORV/window/frmHE.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace morv {

namespace {

//! The caption of an input: its accessible name, else its object name.
std::string caption(const QWidget& w) {
    return (w.accessibleName().isEmpty() ? w.objectName() : w.accessibleName()).toStdString();
}

//! What the calculation takes from a box's text, as the one reader reads it: the number in the
//! box's unit in the single precision of its field (a count or a code rounded to its whole
//! number), written exactly; a text the reader refuses as the text itself. So "1123.6",
//! "1123.60" and "1,1236 MW" are one input, and a text that is no number is another than any.
std::string readValue(const std::string& text, const BoxReading& r) {
    if (!r.read()) return "text " + text;
    double value = static_cast<float>(r.value);
    if (r.quantity.field != BoxField::Real) value = std::nearbyint(value);
    char exact[40];
    std::snprintf(exact, sizeof exact, "value %a", value);
    return exact;
}

} // namespace

std::vector<QLineEdit*> frmHE::taskBoxes() const {
    std::vector<QLineEdit*> boxes{txtZnac, txtKod, txtNum};
    boxes.insert(boxes.end(), txtPar.begin(), txtPar.end());
    boxes.push_back(txtPtr);
    boxes.push_back(txtPpl);
    // The construction boxes the calculation reads; the voidage txtPark(22) is computed.
    boxes.insert(boxes.end(), txtPark.begin(), txtPark.end() - 1);
    boxes.push_back(txtSl[18]);
    return boxes;
}

TaskInputs frmHE::taskInputs() {
    const tovi::Tovi& units = m_state.Prevodnik();
    // The quantity of each numeric box of the task: the main quantities, the pressures, the
    // construction and the inerts; the name and the code are texts.
    // A construction box as the calculation reads it, with its negative form.
    auto reading = [&, this](const QLineEdit* box, const std::string& text) -> std::optional<BoxReading> {
        const auto as = [&](BoxQuantity q) { return readBoxText(text, q, units); };
        for (size_t i = 0; i < txtPar.size(); ++i)
            if (box == txtPar[i]) return as(mainQuantityBox(static_cast<int>(i)));
        for (size_t i = 0; i < txtPark.size(); ++i)
            if (box == txtPark[i]) return readConstruction(static_cast<int>(i));
        if (box == txtPtr || box == txtPpl) return as(pressureBox);
        if (box == txtNum) return as(codeBox);
        if (box == txtSl[18]) return as(numberBox);
        return std::nullopt;
    };
    TaskInputs inputs;
    for (const QLineEdit* box : taskBoxes()) {
        // The transfer takes an empty identifying number as 0.
        const QString shown =
            box == txtNum && box->text().trimmed().isEmpty() ? QStringLiteral("0") : box->text();
        const std::string text = shown.toStdString();
        const std::optional<BoxReading> r = reading(box, text);
        inputs.add(caption(*box), r ? readValue(text, *r) : "text " + text);
    }
    for (size_t i = 0; i < chkPar.size(); ++i)
        inputs.add(caption(*txtPar[i]) + " - Dopočítat", chkPar[i]->isChecked() ? "1" : "0");
    for (const QComboBox* list : {cmbSkS, cmbSkT, cmbChar})
        inputs.add(caption(*list), list->currentText().toStdString());
    addModelInputs(m_state, inputs);
    return inputs;
}

void frmHE::showTaskState() {
    lblStav->setText(QString::fromStdString(m_state.task.status([this] { return taskInputs(); })));
}

void frmHE::modelSolved() {
    m_modelAsSolved = true;
    m_solvedModel.reset();
    m_solvedResults.clear();
}

void frmHE::keepSolvedModel() {
    if (!m_modelAsSolved) return;
    m_solvedModel = std::make_unique<ModelSnapshot>(m_state);
    m_solvedResults.clear();
    const auto keep = [this](QLineEdit* box) {
        m_solvedResults.emplace_back(box, box->text(), box->palette());
    };
    std::for_each(txtTr.begin(), txtTr.end(), keep);
    std::for_each(txtDp.begin(), txtDp.end(), keep);
    m_modelAsSolved = false;
}

bool frmHE::solvedModelBack() {
    if (m_modelAsSolved || !m_solvedModel || !m_state.task.current([this] { return taskInputs(); }))
        return false;
    m_solvedModel->restore();
    m_modelAsSolved = true;
    // The window as the solve left it: the model shown, then the results that only the
    // calculation writes.
    ZobrazData(*this);
    for (const auto& [box, text, palette] : m_solvedResults) {
        box->setText(text);
        box->setPalette(palette);
    }
    return true;
}

void frmHE::connectTaskInputs() {
    for (QLineEdit* box : taskBoxes())
        connect(box, &QLineEdit::textChanged, this, [this] { showTaskState(); });
    for (QCheckBox* mark : chkPar)
        connect(mark, &QCheckBox::toggled, this, [this] { showTaskState(); });
    for (QComboBox* list : {cmbSkS, cmbSkT, cmbChar})
        connect(list, &QComboBox::currentTextChanged, this, [this] { showTaskState(); });
}

} // namespace morv
