#pragma once
//! The method window: the condensation correlation of the condensing side (three methods)
//! or both heat-transfer coefficients fixed, confirmed with one button. Modeless; hidden,
//! not destroyed, so the fixed coefficients typed stay in their boxes. Nothing reaches the
//! model before the confirmation: Escape or the close button leave it as it was.

#include "MorvWindow/MorvWindowExport.h"
#include "Platform/Variant.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace morv {

class frmHE;

class MORVWINDOW_EXPORT frmMetod : public QDialog {
    Q_OBJECT
public:
    explicit frmMetod(frmHE& owner);

    //! Shows the window, raised and activated. Opened anew (not already shown), it starts from
    //! the fixed coefficients of the model and from the boxes as they stand.
    void showMethod();
    //! The tab of the stored method, the focus on the button (on the first fixed
    //! coefficient for the fixed coefficients).
    void Form_Activate();
    void SSTabM_Click();
    //! Enter in a coefficient box takes the coefficient for the confirmation and moves on; a
    //! coefficient typed without Enter is not taken. The box is read as every box of the
    //! program is (`readBox`, W/m2/K, a unit of that dimension converted): a text it refuses is
    //! named in one message, nothing is taken and the focus stays.
    void txtIN_KeyPress(int KeyAscii);
    void txtOUT_KeyPress(int KeyAscii);
    //! Confirms the method of the tab shown with the coefficients taken: both go into the
    //! model, and the main window shows the task state anew (a method or a coefficient changed
    //! leaves the task uncalculated). Fixed coefficients below 0.49 W/m2/K are refused with a
    //! message, the window stays and the model is left as it was.
    void cmdMet_Click();
    //! Escape or the close button: nothing taken reaches the model, the boxes show again what
    //! they showed when the window was opened, and the window is hidden.
    void reject() override;

    QTabWidget* SSTabM;
    QLineEdit* txtIN;
    QLineEdit* txtOUT;
    QPushButton* cmdMet;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    //! Reads a coefficient box into `into`; false, with the message, when it is refused.
    bool takeCoefficient(QLineEdit& box, platform::Variant& into);

    frmHE& m_owner;
    //! The coefficients taken with Enter since the window was opened, for the confirmation.
    platform::Variant m_AlfaiK, m_AlfaoK;
    //! The boxes' texts when the window was opened.
    QString m_openedIN, m_openedOUT;
};

} // namespace morv
