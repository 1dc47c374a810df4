#pragma once
//! The main window: identification and the four buttons above seven tabs (basic data,
//! construction, heat transfer, compositions, pressure drops, standard exchangers, results).
//! Every control carries the program's name as its object name (`txtPar_3` for the fourth
//! box of `txtPar`), so the handlers and the tests find it by name.

#include "MORV/model/ProgramState.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/model/Vysledky.h"
#include "MORV/window/UnitEntry.h"
#include "MorvWindow/MorvWindowExport.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class FileDialog;
class FlexGrid;
class Progress;
class QtProgress;
} // namespace platform

namespace morv {

class frmAnal;
class frmMetod;
class frmPreGraf;
class frmSplash;

class MORVWINDOW_EXPORT frmHE : public QWidget {
    Q_OBJECT
public:
    explicit frmHE(ProgramState& state, QWidget* parent = nullptr);
    ~frmHE() override;

    //! Start-up, once before the window is first shown.
    void Form_Load();
    //! Each activation: damping, the grids, the title, the focus and, the first time, the
    //! splash window. Every step that fails is skipped.
    void Form_Activate();
    //! The tab control's click: the focus and the tool tips of the tab shown.
    void SSTab1_Click();
    //! Page Up shows the next tab (from the last back to the first), Page Down the previous.
    void SSTab1_KeyDown(int KeyCode);
    void cmbChar_Click();

    // ---- Entry of the basic and construction tabs (frmHEVstup.cpp) ------------------------
    //! A mark clicked: its box coloured by the mark and given the focus.
    void chkPar_Click(int Index);
    void optZadk_Click();
    void optZads_Click();
    //! Enter in a main-quantity box: converted (a unit typed into a temperature box converts
    //! into °C, into the duty box into kW), shown rounded, the focus on to the next box.
    void txtPar_KeyPress(int Index, int KeyAscii);
    //! Enter in a pressure box: converted into MPa, shown rounded, the bubble and dew points of
    //! its stream shown at it on every tab (`showBoilingPoints`), the focus on.
    void txtPtr_KeyPress(int KeyAscii);
    void txtPpl_KeyPress(int KeyAscii);
    //! Enter in a construction box: converted into SI units, shown rounded, checked against
    //! the other construction boxes, the focus on; a failed check keeps the focus.
    void txtPark_KeyPress(int Index, int KeyAscii);
    //! Enter in the inert-content box `txtSl(18)` (a mole fraction, no unit): converted, shown
    //! rounded.
    void txtSl_KeyPress(int Index, int KeyAscii);
    //! The tool tip of a flow box: the flow in kg/h.
    void txtPar_MouseMove(int Index);
    //! The tool tips of the pitch and baffle boxes.
    void txtPark_MouseMove(int Index);
    //! The tool tip of the area box: "Délka trubek (m) " and the tube length the tube-length
    //! box holds, rounded for display (the text as it stands when the box's reader refuses it).
    QString tubeLengthTip() const;
    //! The tool tip of the baffle spacing: what a negative number means, and for a count the
    //! spacing it gives in the tube length its box holds ("Počet přepážek 5: rozteč 0.50000 m v
    //! délce trubek 3.0000 m").
    QString baffleSpacingTip() const;

    //! The logical check of the construction data (frmHELogK.cpp).
    void cmdLogK_Click();
    //! The tube-sheet sketch of the construction boxes, modal; its "Dosadit zpět" writes the
    //! counts back into the boxes (frmHELogK.cpp).
    void cmdTrubk_Click();

    // ---- Charts of the sensitivity analysis (frmHEGraf.cpp) -------------------------------
    //! "Zobrazit graf analýzy": the choice of the plotted quantity, shown without blocking
    //! this window, the first unknown chosen; refused while no analysis has been made.
    void cmdGraf_Click();
    //! The choice window, created on first use as a child of this window.
    frmPreGraf& preGraf();

    // ---- The task state (frmHEStav.cpp) ---------------------------------------------------
    //! Every input of the task as the window and the model hold it now, each under its
    //! caption: the value the calculation reads from each of its boxes (as the one reader
    //! reads the text; a text it refuses as that text, the name and the code as their texts),
    //! the marks of the unknowns, the phases and the layout, then the model's own inputs
    //! (method, fixed coefficients, compositions).
    TaskInputs taskInputs();
    //! The status line shows the task state (`ProgramState::task`) against what the window
    //! holds now. The window's inputs call it whenever they change; a command that changes the
    //! state, or an input the model holds, calls it afterwards.
    void showTaskState();
    //! A solve has left its model and its results on view: the model holds the solve's task.
    void modelSolved();
    //! Before a transfer outside a calculation writes the boxes into the model: the model and the
    //! results on view as the latest solve left them are kept, the first time since that solve.
    void keepSolvedModel();
    //! Where the window holds what the latest solve read again and a transfer since wrote over
    //! the model, the solve's model and results come back (shown as the solve left them); true
    //! when they did.
    bool solvedModelBack();

    // ---- The calculation and its report (frmHEVypocet.cpp) --------------------------------
    //! One design calculation from the window's inputs to the shown results and the report.
    //! A calculation refused or cancelled before its solve (a check, a No, a cancelled dialog)
    //! puts back every box, label and list, the model and the task state as they were at the
    //! click and ends the progress bar: the status line says what it said, never "Počítám...",
    //! which stands only once the solve begins. One that an error ends, or that stops once its
    //! solve began, puts back the window and says it stopped.
    void cmdVypoc_Click();
    //! The results tab with the caret at the start of the latest report.
    void cmdVysl_Click();
    //! Clears the results text and its box.
    void cmdSmaz_Click();
    //! The captions and box texts the report reads.
    ReportBoxes reportBoxes() const;
    //! The progress bar as the calculation advances it (the window's own bar unless a test
    //! put another in its place).
    platform::Progress& progress();
    void setProgress(platform::Progress* progress) { m_progress = progress; }

    // ---- The sensitivity analysis (frmHEAnaliza.cpp) --------------------------------------
    //! One known main quantity of the last calculation varied over a range: the settings
    //! window, the solve of every point, the table appended to the results, the arrays of the
    //! chart; the results tab shown at the end. Refused, with the reason, unless the window
    //! holds what a converged calculation read.
    void cmdAnal_Click();
    //! The analysis's settings window, created on first use and kept hidden afterwards.
    frmAnal& anal();

    // ---- Task file, results file and export (frmHESoubory.cpp); exit (frmHEKonec.cpp) -----
    //! Loads a design task chosen in the open dialog, asking again while the file is missing
    //! or malformed, and shows it.
    void cmdNactiD_Click();
    //! Chooses the results file and with it the export route.
    void cmdNFile_Click();
    //! Writes the results text to the results file by its route (the file chosen first when
    //! there is none): appended as text, or as a document or a workbook.
    void cmdZapis_Click();
    //! Ends the program, with the results offered for writing and a confirmation first when
    //! `chkRes` is ticked.
    void cmdKon_Click();

    // ---- Method and damping (frmHEMetoda.cpp) ---------------------------------------------
    void cmdMetP_Click();
    void cmdTlum_Click();
    frmMetod& metod();

    // ---- Composition entry (frmHESlozeni.cpp) ---------------------------------------------
    //! Asks which stream's composition to enter ("Složení médií"), lets the property
    //! library's windows choose its components and take its composition, copies the
    //! fractions into the stream, and asks again until both streams have components; then
    //! their properties at the mean temperatures are computed and shown. An answer without a
    //! leading number asks again; going back from the library's windows leaves the stream's
    //! mixture as it was. Refused when the transfer cannot read a box (named in the message),
    //! and, with the basic tab shown, while the temperatures, pressures or flows are not
    //! entered. An entry ended without a composition, or one that enters the composition the
    //! last calculation read while the boxes hold what it read, leaves that calculation's task
    //! and results as they were.
    void cmdSloz_Click();

    // ---- Standard-exchanger catalogue (frmHENorm.cpp) -------------------------------------
    //! Reads the catalogue into the grid `flxG2` (row k for record k) and shows its tab.
    void cmdNorm_Click();
    void Command1_Click();
    //! Copies the code and the construction values of the exchanger in the grid's current
    //! row into `txtKod` and `txtPark(0..21)` and shows the construction tab.
    void flxG2_DblClick();
    //! Enter in the grid picks as a double click does.
    void flxG2_KeyPress(int KeyAscii);
    //! The folders searched for the catalogue and the sample tasks, in order; none set means
    //! the program's own (beside the executable, then ../share/MORV).
    void setProgramFolders(std::vector<std::string> folders);
    //! The folder of the sample tasks, where the first task-open dialog starts: "tasks" in the
    //! first program folder that holds one (../share/MORV/tasks installed), else the tasks of
    //! the source tree when the program runs from its build; "" when neither is there.
    std::string sampleTaskFolder() const;

    //! The window's title for a version.
    static QString title(int major, int minor, int revision);

    ProgramState& state() { return m_state; }
    frmSplash& splash();

    // ---- Controls outside the tabs --------------------------------------------------------
    QLineEdit* txtZnac;
    QLineEdit* txtKod;
    QLineEdit* txtNum;
    QPushButton* cmdNactiD;
    QPushButton* cmdVypoc;
    QPushButton* cmdKon;
    QPushButton* cmdVysl;
    QLabel* lblStav;
    QLabel* lblFile;
    std::unique_ptr<platform::FileDialog> CommonDialog1;
    QTabWidget* SSTab1;

    // ---- Tab 0: basic data ----------------------------------------------------------------
    QGroupBox* Frame1;
    std::array<QLineEdit*, 8> txtPar;
    std::array<QCheckBox*, 8> chkPar;
    QComboBox* cmbSkT;
    QComboBox* cmbSkS;
    QLabel* lblTrTyp;
    QLabel* lblPltyp;
    QLineEdit* txtPtr;
    QLineEdit* txtPpl;
    QGroupBox* Frame2;
    QCheckBox* chkVysl;
    QCheckBox* chkZap;
    QCheckBox* chkRes;
    QRadioButton* optZadk;
    QRadioButton* optZads;
    QPushButton* cmdAnal;
    QProgressBar* pbAn;
    QLabel* lblHelp;
    QLabel* lblHelp1;

    // ---- Tab 1: construction --------------------------------------------------------------
    std::array<QLineEdit*, 23> txtPark;
    std::array<QLabel*, 23> lblKo;
    QComboBox* cmbChar;
    QPushButton* cmdNorm;
    QPushButton* cmdLogK;
    QPushButton* cmdTrubk;
    QLabel* lblHelp2;

    // ---- Tab 2: heat transfer -------------------------------------------------------------
    std::array<QLineEdit*, 21> txtTr;
    std::array<QLabel*, 21> lblTran;
    QLabel* lblRed;
    QLabel* lblFix;
    QPushButton* cmdMetP;
    QPushButton* cmdTlum;

    // ---- Tab 3: compositions --------------------------------------------------------------
    platform::FlexGrid* flxG;
    platform::FlexGrid* flxG1;
    std::array<QLineEdit*, 19> txtSl;
    std::array<QLabel*, 7> lblSl;
    QLabel* lblSt;
    QLabel* lblSp;
    QLabel* lblTrSk;
    QLabel* lblPlSk;
    QPushButton* cmdSloz;

    // ---- Tab 4: pressure drops ------------------------------------------------------------
    std::array<QLineEdit*, 30> txtDp;
    std::array<QLabel*, 30> lblDp;

    // ---- Tab 5: standard exchangers -------------------------------------------------------
    QGroupBox* Frame3;
    platform::FlexGrid* flxG2;
    QPushButton* Command1;

    // ---- Tab 6: results -------------------------------------------------------------------
    QPlainTextEdit* txtRes;
    QLabel* lblResFile;
    QPushButton* cmdGraf;
    QPushButton* cmdNFile;
    QPushButton* cmdZapis;
    QPushButton* cmdSmaz;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    //! The close button takes the way of `cmdKon`: a No to its confirmation keeps the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader();
    QWidget* buildBasicTab();
    QWidget* buildConstructionTab();
    QWidget* buildHeatTransferTab();
    QWidget* buildCompositionTab();
    QWidget* buildPressureDropTab();
    QWidget* buildCatalogueTab();
    QWidget* buildResultsTab();

    //! Sets a composition grid up empty: widths, heads, 19 blank rows, centred fractions.
    static void setUpCompositionGrid(platform::FlexGrid& grid);
    //! Fills a composition grid from a stream: names, mass and mole fractions.
    static void fillCompositionGrid(platform::FlexGrid& grid, Proud& stream);
    //! Sets the catalogue grid up empty: widths, heads, 21 blank rows, every column centred.
    void setUpCatalogueGrid();

    //! Enter in an entry box of `quantity`: its text read (`readBox`). A text read is shown as
    //! its value in the box's unit, written as every box is (`writeBox`); a refused one stays as typed, with
    //! the focus, after one message that names the box and quotes the text. An empty box is left as it is.
    //! The reading is returned.
    BoxReading confirmEntry(QLineEdit& box, BoxQuantity quantity);
    //! confirmEntry of a reading already made of the box's text, a text read shown as `shown`.
    BoxReading confirmReading(QLineEdit& box, BoxReading r, const std::string& shown);
    //! Construction box i's text as Enter, the checks and the calculation read it
    //! (`readConstructionText`, a wall thickness with the outer diameter its box holds).
    BoxReading readConstruction(int i) const;
    //! The number construction box i holds in its unit, as readConstruction reads it; none when it
    //! refuses the text.
    std::optional<double> constructionValue(int i) const;
    //! The checks of a confirmed construction value against the other construction boxes;
    //! false when one refused it (message shown, the typed text back in the box, focus kept).
    bool checkConstruction(int Index, double v);
    void connectEntryHandlers();
    //! The boxes whose texts the calculation reads, in the order of the task's inputs.
    std::vector<QLineEdit*> taskBoxes() const;
    //! Every change of an input the window holds shows the task state anew.
    void connectTaskInputs();
    void connectFileHandlers();
    void connectExitHandlers();
    void connectCatalogueHandlers();
    //! Shows the save dialog of the results file with a filter list and takes the name chosen
    //! (with the extension of its filter when it has none) and its filter index as the route.
    //! Cancel raises 32755.
    void chooseResultsFile(const std::string& filter);
    //! The exit: false when the user keeps the program running.
    bool exitProgram();
    //! True when a temperature, pressure or flow that the properties need is not entered: a
    //! temperature box empty, a flow or pressure box empty or below its bound (1e-5 kg/s,
    //! 1e-6 Pa in the tubes, 1e-5 Pa in the shell) as the transfer takes it. A box whose text
    //! is no number counts as neither: the transfer names it.
    bool basicDataMissing() const;
    //! The loop of questions and library windows of the composition entry.
    void enterCompositions();
    //! The model after a composition entry: inputs, compositions and properties shown, the
    //! result boxes of the heat-transfer and pressure-drop tabs empty.
    void showEntered();
    //! The catalogue file in the program's folders; "" when none holds it.
    std::string catalogueFile() const;

    ProgramState& m_state;
    //! The model as the latest solve left it, kept before a transfer wrote over it, with the
    //! text and colours of each result box then on view.
    std::unique_ptr<ModelSnapshot> m_solvedModel;
    std::vector<std::tuple<QLineEdit*, QString, QPalette>> m_solvedResults;
    //! The model holds what the latest solve left.
    bool m_modelAsSolved = false;
    std::unique_ptr<frmSplash> m_splash;
    std::unique_ptr<frmMetod> m_metod;
    std::unique_ptr<platform::QtProgress> m_barProgress;
    platform::Progress* m_progress = nullptr;
    //! A calculation is running: a second one started while pending messages are let
    //! through is refused.
    bool m_calculating = false;
    //! The exit has run: the program is ending.
    bool m_ended = false;
    //! The folders searched for the catalogue and the sample tasks; none: the program's own.
    std::vector<std::string> m_programFolders;
};

} // namespace morv
