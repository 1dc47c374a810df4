#pragma once
//! The settings of the sensitivity analysis: which known main quantity is varied (the list is
//! built anew from the unknown flags at each activation, nothing chosen), its start, end and
//! step, "Analyzuj" and "Storno". Modal; created once and hidden after use, so the boxes keep
//! their texts between analyses. The choice and the range go into the program state
//! (`AnalProm`, `AnalNazev`, `AnalPoc`, `AnalKon`, `AnalKrok`); `AnalProm` = -1 after "Storno"
//! or any other closing without "Analyzuj".

#include "MORV/window/UnitEntry.h"
#include "MorvWindow/MorvWindowExport.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morv {

class ProgramState;

class MORVWINDOW_EXPORT frmAnal : public QDialog {
    Q_OBJECT
public:
    //! `mainWindow` holds the main-quantity boxes `txtPar_0` .. `txtPar_7` (QLineEdit), found by
    //! their names.
    frmAnal(QWidget& mainWindow, ProgramState& state);

    //! Each activation: the list of the known quantities anew, none chosen.
    void Form_Activate();
    //! A quantity chosen: the choice, the main window's value as the start, the unit hint. An
    //! end or a step that Enter converted for another quantity gets its text as typed back, to
    //! be read in the unit of the quantity chosen now.
    void cmbProm_Click();
    //! Enter in a box: with a quantity chosen (`AnalProm`, as "Analyzuj" would vary it), its
    //! text is read as the quantity's main box reads it (`readBox`, in kg/s, °C, kW or m2; the
    //! step a difference), shown as a box is written (`writeBox`), and the focus moves on (from
    //! the step to "Analyzuj"); a refused text stays with the focus after a message that names
    //! the box and quotes the text. With none chosen a text has no unit to be read in yet: it
    //! stays as typed, to be read once a quantity is, and a message asks to choose the quantity
    //! first, the focus on the list; an empty box moves the focus on.
    void txtPoc_KeyPress(int Index, int KeyAscii);
    //! Checks the choice and reads the range in the varied quantity's unit (`readBox`) and
    //! checks it; a good one is stored (a duty in W) and the window hidden. With nothing
    //! chosen in the list, the quantity chosen last time is varied while it is still known; a
    //! quantity that is now an unknown, or none chosen yet, is refused with a message that asks
    //! for a choice, and the window stays. A box whose text the reader refuses is named in a
    //! message, with its focus, and the window stays.
    void cmdAn_Click();
    //! Enter on "Analyzuj" acts as its click.
    void cmdAn_KeyPress(int KeyAscii);
    //! No analysis: `AnalProm` = -1, the window hidden.
    void smdSt_Click();
    //! Every closing other than by "Analyzuj" (the title bar's close button, Esc) is "Storno".
    void reject() override;

    QLabel* lblProm;
    QComboBox* cmbProm;
    QLabel* lblPoc;
    QLabel* lblKon;
    QLabel* lblKrok;
    std::array<QLineEdit*, 3> txtPoc{};
    QLabel* lblQ;
    QLabel* lblUpoz;
    QPushButton* cmdAn;
    QPushButton* smdSt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    //! A box whose text Enter converted: the text as typed, the text shown and the quantity
    //! (`AnalProm`) in whose unit it is shown; -1 for a box that shows what was typed.
    struct Converted {
        QString typed, shown;
        int16_t quantity = -1;
    };

    //! The quantity "Analyzuj" would vary: the one chosen in the list, or last time while it
    //! is still known; -1 for none.
    int16_t chosenQuantity() const;
    //! The text of box i read in the unit of main quantity `quantity` (the step a difference).
    BoxReading reading(int i, int16_t quantity) const;

    QWidget& m_main;
    ProgramState& m_state;
    std::array<Converted, 3> m_converted{};
    //! The index i of the quantity at each position of the list.
    std::array<int16_t, 9> m_PoradiProm{};
};

} // namespace morv
