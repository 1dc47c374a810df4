// The task state as the main window shows it: every input of the task the window holds, and
// the status line, shown anew whenever one of them changes.

#include "MORV/window/frmHE.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace morv {

namespace {

//! The caption of an input: its accessible name, else its object name.
std::string caption(const QWidget& w) {
    return (w.accessibleName().isEmpty() ? w.objectName() : w.accessibleName()).toStdString();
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
    TaskInputs inputs;
    for (const QLineEdit* box : taskBoxes())
        inputs.add(caption(*box), box->text().toStdString());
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

void frmHE::connectTaskInputs() {
    for (QLineEdit* box : taskBoxes())
        connect(box, &QLineEdit::textChanged, this, [this] { showTaskState(); });
    for (QCheckBox* mark : chkPar)
        connect(mark, &QCheckBox::toggled, this, [this] { showTaskState(); });
    for (QComboBox* list : {cmbSkS, cmbSkT, cmbChar})
        connect(list, &QComboBox::currentTextChanged, this, [this] { showTaskState(); });
}

} // namespace morv
