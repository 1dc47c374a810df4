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

    //! Shows the window, raised and activated. Opened anew (not already shown), it keeps the
    //! boxes' texts to put back on Escape.
    void showMethod();
    //! The tab of the stored method, the focus on the button (on the first fixed
    //! coefficient for the fixed coefficients).
    void Form_Activate();
    void SSTabM_Click();
    //! Enter in a coefficient box reads it and moves on. The box is read as every box of the
    //! program is (`readBox`, W/m2/K, a unit of that dimension converted): a text it refuses is
    //! named in one message and the focus stays.
    void txtIN_KeyPress(int KeyAscii);
    void txtOUT_KeyPress(int KeyAscii);
    //! Confirms the method of the tab shown with the coefficients the boxes show, typed with
    //! Enter or without: both boxes are read as Enter reads them, and both coefficients go into
    //! the model (an empty box, beside a method that needs no coefficient, as none), so that
    //! the model holds what the window shows; the main window shows the task state anew (a
    //! method or a coefficient changed leaves the task uncalculated). A box the reader refuses
    //! (an empty one beside the fixed coefficients among them) is named in a message, and fixed
    //! coefficients below 0.49 W/m2/K are refused with a message: the window stays and the
    //! model is left as it was.
    void cmdMet_Click();
    //! Escape or the close button: nothing reaches the model, the boxes show again what they
    //! showed when the window was opened, and the window is hidden.
    void reject() override;

    QTabWidget* SSTabM;
    QLineEdit* txtIN;
    QLineEdit* txtOUT;
    QPushButton* cmdMet;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    //! Reads a coefficient box into `into` (none for an empty box, unless `required`); false,
    //! with the message naming the box and the focus on it, when it is refused.
    bool readCoefficient(QLineEdit& box, bool required, platform::Variant& into);

    frmHE& m_owner;
    //! The boxes' texts when the window was opened.
    QString m_openedIN, m_openedOUT;
};

} // namespace morv
