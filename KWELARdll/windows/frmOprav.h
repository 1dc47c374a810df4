#pragma once
//! The data editor of one substance: its identity and 17 point values on the first tab, its
//! 11 temperature correlations on three more. The window only moves the focus and filters
//! keys; everything else it reports by its events to the owner, whose handlers read and write
//! the boxes (DataEditorHost).

#include "KwelarWindows/KwelarWindowsExport.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kwelar {

class KWELARWINDOWS_EXPORT frmOprav : public QDialog {
    Q_OBJECT

public:
    explicit frmOprav(QWidget* parent = nullptr);

    //! The box with this object name ("txtRozv_17"); nullptr when there is none.
    QLineEdit* box(const QString& name) const;
    QTabWidget* SSTab1() const { return m_SSTab1; }

signals:
    //! "&Pokračovat se změnami" with the position read from the position box (not sent when
    //! the box refuses its text).
    void ZavriOD(qint16 Ind);
    //! "&Storno beze změn".
    void StornoOD();
    //! The text of the type box Text3(i) changed.
    void TipVztah(qint16 i);
    //! The constant box txtRozv(i) was clicked.
    void SelOD(qint16 i);
    //! A key was typed into the constant box txtRozv(i): 13 for Enter, else its character.
    void RetOD(qint16 i, qint16 KeyAscii);
    //! "&Dočasně nahrát (700)" with the position read from the position box (as ZavriOD).
    void ZapisOD(qint16 Ind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    //! Escape does nothing: only the buttons and the close box end the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* pointTab();
    QWidget* correlationTab(int tab);
    QLineEdit* addBox(const QString& name);
    QLabel* addLabel(const QString& text, const QString& name = {});
    //! The position box's number read as the editor reads a whole-number box (rounded half to
    //! even); none when the box refuses its text, which one message then says, naming the
    //! box, before the box is selected for the text to be typed over.
    std::optional<qint16> position();
    //! Index of an indexed control from its object name ("txtRozv_17" gives 17).
    static int indexOf(const QObject* control);

    void Text1_KeyPress();
    void txtCAS_KeyPress();
    void cmdZapis_Click();
    void cmdPokr_Click();
    void Command1_Click();

    QTabWidget* m_SSTab1 = nullptr;
};

} // namespace kwelar
