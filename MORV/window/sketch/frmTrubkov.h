#pragma once
//! The tube-sheet sketch: one quarter of the tube sheet drawn from the shell and tube
//! dimensions of the main window's construction boxes, with the counts of rows, tubes and
//! tubes of the central row, which "Dosadit zpět" writes back into those boxes.

#include "MORV/window/UnitEntry.h"
#include "MorvWindow/MorvWindowExport.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace morv {

class ProgramState;

class MORVWINDOW_EXPORT frmTrubkov : public QDialog {
    Q_OBJECT
public:
    //! `mainWindow` holds the construction boxes `txtPark_0` .. `txtPark_22` (QLineEdit), found
    //! by their names; the unit converter is the program state's `Prevodnik`.
    frmTrubkov(QWidget& mainWindow, ProgramState& state);

    //! Each activation: the dimensions and the arrangement from the main window, then a
    //! drawing.
    void Form_Activate();
    //! Draws the quarter sheet and shows the counts; dimensions the layout refuses (faulty,
    //! overlapping tubes, a tube not inside the shell, a grid too fine to draw) are refused
    //! with a message saying why and the window is hidden. A dimension whose text the reader
    //! refuses (`readBox` as its construction box reads it: in m, above 0) is named in the
    //! message, quoted.
    void cmdKresli_Click();
    //! Writes the dimensions, the counts and the arrangement back into the main window's
    //! boxes (the main window's task state follows their change) and closes the window. Every
    //! box is read first as its construction box is read (`readBox`: lengths in m above 0,
    //! counts whole from 1 to 32767): a box the reader refuses, a fraction of a count or a count
    //! beyond what the construction holds among them, is named in a message, nothing is written
    //! and the window stays open with its counts.
    void cmdKonc_Click();
    //! Enter in a dimension box: the typed value (a number, or a number and a unit) is
    //! converted into m and shown rounded, and the focus moves on; a refused text stays with
    //! the focus after a message that names the box and quotes the text.
    void Text3_Enter(int Index);

    platform::PictureBox& picture() { return *m_picture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* park(int index) const;
    //! The text of one of the window's boxes read as the main window reads a box.
    BoxReading reading(const QLineEdit& box, BoxQuantity quantity) const;
    //! The message of a box whose reading was refused, with the message icon `style`.
    static void refuse(const QLineEdit& box, const BoxReading& r, int style);

    QWidget& m_main;
    ProgramState& m_state;
    platform::PictureBox* m_picture;
    std::array<QLineEdit*, 4> m_Text3{};
    QLineEdit* m_Text1;
    QLineEdit* m_Text2;
    QLineEdit* m_Text4;
    std::array<QRadioButton*, 2> m_Option1{};
    QPushButton* m_cmdKresli;
    QPushButton* m_cmdKonc;
};

} // namespace morv
