// The controls of the main window and their places: the identification and buttons above
// the seven tabs.

#include "MORV/window/frmHE.h"
#include "Platform/qt/QtProgress.h"

#include "Platform/qt/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace morv {

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression. The object name is the caption that caption() in the task state falls
// back on when an input has no accessible name.
template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Builds the object name of one element of a widget array as name, underscore, index. For example,
// indexed("txtPar", 3) gives "txtPar_3", so each box of an array gets its own name.
QString indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// The box has no parent until a layout's widget is set or the box is added to one. The fixed width
// keeps the columns of boxes aligned whatever their text; 90 is the default for result boxes.
QLineEdit* box(const QString& name, int width = 90) {
    auto* b = named(new QLineEdit, name);
    b->setFixedWidth(width);
    return b;
}

// A box for values only the calculation writes. Read-only blocks typing, but setText still works,
// which is how results and restored results reach these boxes.
QLineEdit* resultBox(const QString& name) {
    QLineEdit* b = box(name);
    b->setReadOnly(true);
    return b;
}

// An empty name leaves the object name unset, so headings and captions created without a name
// cannot be looked up by name.
QLabel* label(const QString& text, const QString& name = {}) {
    auto* l = new QLabel(text);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

//! Gives an input its caption (its accessible name), by which messages name it.
template <class W> W* captioned(W* input, const QString& caption) {
    // caption() in the task state prefers this accessible name over the object name. The task
    // inputs are therefore listed under this text rather than under names such as "txtPar_0".
    input->setAccessibleName(caption);
    return input;
}

// The '&' in a caption makes the following letter the button's keyboard mnemonic, as Qt reads it.
QPushButton* button(const QString& name, const QString& caption) {
    return named(new QPushButton(caption), name);
}

} // namespace

// Creates the identification boxes, the top buttons and the two status labels but adds none of
// them to a layout. txtZnac, txtKod and txtNum are among the task inputs taskBoxes lists, so
// taskInputs reports them under the captions given here.
void frmHE::buildHeader() {
    txtZnac = captioned(box(QStringLiteral("txtZnac"), 260), QStringLiteral("Označení aparátu"));
    txtKod = captioned(box(QStringLiteral("txtKod"), 120), QStringLiteral("Kódové značení"));
    txtNum = captioned(box(QStringLiteral("txtNum"), 60), QStringLiteral("Číslo aparátu"));
    cmdNactiD = button(QStringLiteral("cmdNactiD"), QStringLiteral("&Načíst data ze souboru"));
    cmdVypoc = button(QStringLiteral("cmdVypoc"), QStringLiteral("Spustit &výpočet"));
    cmdKon = button(QStringLiteral("cmdKon"), QStringLiteral("&Konec"));
    cmdVysl = button(QStringLiteral("cmdVysl"), QStringLiteral("&Zobrazit výsledkové okno"));
    // The label showTaskState writes the task status into; the sunken panel frame sets it apart
    // from the plain labels.
    lblStav = label(QString(), QStringLiteral("lblStav"));
    lblStav->setMinimumWidth(150);
    lblStav->setFrameShape(QFrame::Panel);
    lblStav->setFrameShadow(QFrame::Sunken);
    lblFile = label(QString(), QStringLiteral("lblFile"));
    lblFile->setMinimumWidth(250);
}

// Lays out the eight main quantities. Row 0 holds the column headings, rows 1 to 3 the flow and
// the two temperatures, rows 6 and 7 the heat and the area. Tube space values go in column 1 and
// shell space values in column 3, each with its Dopočítat mark to the right in column 2 or 4.
QWidget* frmHE::buildBasicTab() {
    auto* page = new QWidget;
    Frame1 = named(new QGroupBox(QStringLiteral(" Základní parametry výměníku ")), QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    g->addWidget(label(QStringLiteral("Trubkový prostor")), 0, 1);
    g->addWidget(label(QStringLiteral("Dopočítat")), 0, 2);
    g->addWidget(label(QStringLiteral("Prostor pláště")), 0, 3);
    g->addWidget(label(QStringLiteral("Dopočítat")), 0, 4);
    // All eight boxes and marks exist before the rows below index them. chkPar[i] belongs to
    // txtPar[i]: chkPar_Click colours that box, and taskInputs names the mark after that box's
    // caption.
    for (int i = 0; i < 8; ++i) {
        txtPar[static_cast<size_t>(i)] = box(indexed("txtPar", i), 110);
        chkPar[static_cast<size_t>(i)] = named(new QCheckBox, indexed("chkPar", i));
    }
    const QString rowCaptions[] = {QStringLiteral("Průtok (kg/s)"), QStringLiteral("Vstupní teplota (°C)"),
                                   QStringLiteral("Výstupní teplota (°C)")};
    // Even indexes are tube space and odd indexes are shell space. For example, k = 1 puts
    // txtPar[2] (tube inlet temperature) and txtPar[3] (shell inlet temperature) in grid row 2.
    for (int k = 0; k < 3; ++k) {
        captioned(txtPar[static_cast<size_t>(2 * k)], rowCaptions[k] + QStringLiteral(" - Trubkový prostor"));
        captioned(txtPar[static_cast<size_t>(2 * k + 1)],
                  rowCaptions[k] + QStringLiteral(" - Prostor pláště"));
        g->addWidget(label(rowCaptions[k]), k + 1, 0);
        g->addWidget(txtPar[static_cast<size_t>(2 * k)], k + 1, 1);
        g->addWidget(chkPar[static_cast<size_t>(2 * k)], k + 1, 2, Qt::AlignCenter);
        g->addWidget(txtPar[static_cast<size_t>(2 * k + 1)], k + 1, 3);
        g->addWidget(chkPar[static_cast<size_t>(2 * k + 1)], k + 1, 4, Qt::AlignCenter);
    }
    // The combos are created shell first, but each caption follows the column the combo is placed
    // in, not the order of creation.
    cmbSkT = captioned(named(new QComboBox, QStringLiteral("cmbSkT")),
                       QStringLiteral("Skupenství - Prostor pláště"));
    cmbSkS = captioned(named(new QComboBox, QStringLiteral("cmbSkS")),
                       QStringLiteral("Skupenství - Trubkový prostor"));
    g->addWidget(label(QStringLiteral("Skupenství")), 4, 0);
    // The phase of the tube medium is chosen in cmbSkS, that of the shell medium in cmbSkT.
    g->addWidget(cmbSkS, 4, 1);
    g->addWidget(cmbSkT, 4, 3);
    // Row 5 holds a label under each phase combo; both start empty.
    lblTrTyp = label(QString(), QStringLiteral("lblTrTyp"));
    lblPltyp = label(QString(), QStringLiteral("lblPltyp"));
    g->addWidget(lblTrTyp, 5, 1);
    g->addWidget(lblPltyp, 5, 3);
    // Heat and area have one value each, so they use only the tube column and its mark column.
    // Their captions carry no space suffix.
    g->addWidget(label(QStringLiteral("Převedené teplo (kW)")), 6, 0);
    g->addWidget(captioned(txtPar[6], QStringLiteral("Převedené teplo (kW)")), 6, 1);
    g->addWidget(chkPar[6], 6, 2, Qt::AlignCenter);
    g->addWidget(label(QStringLiteral("Teplosměnná plocha (m2)      (dopočet z délky trubek)")), 7, 0);
    g->addWidget(captioned(txtPar[7], QStringLiteral("Teplosměnná plocha (m2)")), 7, 1);
    g->addWidget(chkPar[7], 7, 2, Qt::AlignCenter);
    // Column 5 takes all spare width, so the fixed-width boxes and marks stay packed at the left.
    g->setColumnStretch(5, 1);

    // Each pressure label reuses its box's accessible name, so the text on screen and the caption
    // used in messages are one string.
    auto* pressures = new QGridLayout;
    txtPtr = captioned(box(QStringLiteral("txtPtr"), 110), QStringLiteral("Tlak na vstupu do trubek (MPa)"));
    txtPpl = captioned(box(QStringLiteral("txtPpl"), 110), QStringLiteral("Tlak na vstupu do pláště (MPa)"));
    pressures->addWidget(label(txtPtr->accessibleName()), 0, 0);
    pressures->addWidget(txtPtr, 0, 1);
    pressures->addWidget(label(txtPpl->accessibleName()), 1, 0);
    pressures->addWidget(txtPpl, 1, 1);
    pressures->setColumnStretch(2, 1);

    // Adding the radio buttons to f2 makes them children of Frame2, and Qt's auto-exclusive radio
    // buttons then exclude each other within that group. Neither is checked here.
    Frame2 = named(new QGroupBox(QStringLiteral(" Řídící parametry ")), QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    chkVysl = named(new QCheckBox(QStringLiteral("Před zápisem výsledků do okna vyžádat potvrzení")),
                    QStringLiteral("chkVysl"));
    chkZap = named(new QCheckBox(QStringLiteral("Zapsat vložená výchozí data před výpočtem do souboru")),
                   QStringLiteral("chkZap"));
    chkRes =
        named(new QCheckBox(QStringLiteral("Výsledky nakonec zapsat do souboru (pokud existuje, přidat)")),
              QStringLiteral("chkRes"));
    optZadk = named(new QRadioButton(QStringLiteral("Zadání dat z klávesnice")), QStringLiteral("optZadk"));
    optZads = named(new QRadioButton(QStringLiteral("Zadání dat ze souboru")), QStringLiteral("optZads"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkVysl, chkZap, chkRes, optZadk, optZads})
        f2->addWidget(w);

    // The progress bar runs from 0 to 100 and starts hidden; this code only creates and places it
    // under cmdAnal.
    cmdAnal = button(QStringLiteral("cmdAnal"), QStringLiteral("&Analýza citlivosti"));
    pbAn = named(new QProgressBar, QStringLiteral("pbAn"));
    pbAn->setRange(0, 100);
    pbAn->hide();

    lblHelp =
        label(QStringLiteral("Tři z parametrů výměníku, které chcete dopočítat zaklikněte ve čtverečku za "
                             "polem a dosaďte odhadnutou hodnotu."),
              QStringLiteral("lblHelp"));
    lblHelp1 =
        label(QStringLiteral("Údaje možno vkládat s rozměrem odděleným od čísla mezerou (např. 120 kg/h  "
                             "nebo  2.5 at ).  Teploty jsou ve °C, lze je zadat i s jednotkou (např. 85 F)."
                             "\nHorizontální pohyb po listech myší nebo pomocí PgUp, PgDn."),
              QStringLiteral("lblHelp1"));
    lblHelp->setWordWrap(true);
    lblHelp1->setWordWrap(true);

    // The left column (main quantities and pressures) gets three parts of the width and the right
    // column (control options and analysis) two parts. The help texts run below both at full
    // width.
    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addWidget(cmdAnal);
    right->addWidget(pbAn);
    right->addStretch();
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addLayout(pressures);
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto* v = new QVBoxLayout(page);
    v->addLayout(top);
    v->addWidget(lblHelp);
    v->addWidget(lblHelp1);
    v->addStretch();
    return page;
}

// Each construction box has its index into txtPark, and its caption is its label's text. The
// position of a caption in this array therefore fixes which box the calculation and
// checkConstruction treat as that quantity.
QWidget* frmHE::buildConstructionTab() {
    static const char* const captions[23] = {"Průměr pláště",
                                             "Průměr trubky vnější",
                                             "Průměr trubky vnitřní nebo sílu stěny záporně",
                                             "Délka trubek",
                                             "Počet trubek ve svazku",
                                             "Počet chodů v trubkách",
                                             "Rozteč trubek napříč proudu",
                                             "Rozteč trubek podél proudu",
                                             "Rozteč mezi přepážkami",
                                             "Relativní výška přepážky (např.0.65)",
                                             "Počet trub.středové řady kolmo na proud",
                                             "Počet řad trubek ve směru proudu",
                                             "Uspořádání: 0-střídavé; 1-za sebou",
                                             "Průměr vstupního hrdla pláště",
                                             "Průměr výstupního hrdla pláště",
                                             "Průměr vstupního hrdla trubky",
                                             "Průměr výstupního hrdla trubky",
                                             "Abs.drsnost pro tlak.ztrátu",
                                             "Faktor znečištění uvnitř trubek",
                                             "Faktor znečištění vně trubek",
                                             "Index protiproudnosti",
                                             "Tepel.vodivost stěny trubky (W/m/K)",
                                             "Mezerovitost svazku"};
    auto* page = new QWidget;
    auto* g = new QGridLayout;
    for (int i = 0; i < 23; ++i) {
        const auto k = static_cast<size_t>(i);
        lblKo[k] = label(QString::fromUtf8(captions[i]), indexed("lblKo", i));
        txtPark[k] = captioned(box(indexed("txtPark", i), 110), lblKo[k]->text());
        // Boxes 0 to 11 fill columns 0 and 1, and boxes 12 to 22 fill columns 3 and 4; column 2 is
        // a spacer at least 24 wide. For example, i = 13 goes to row 1, column 3. Box 22 ends at
        // row 10, which leaves row 11 of columns 3 and 4 for cmbChar.
        const int row = i % 12, col = (i / 12) * 3;
        g->addWidget(lblKo[k], row, col);
        g->addWidget(txtPark[k], row, col + 1);
    }
    // txtPark_MouseMove replaces this tooltip with baffleSpacingTip, which starts with the same
    // sentence.
    txtPark[8]->setToolTip(QStringLiteral("Záporně zadáno znamená počet přepážek"));
    // The voidage box is read-only; taskBoxes leaves it out of the task inputs.
    txtPark[22]->setReadOnly(true);
    g->setColumnMinimumWidth(2, 24);
    cmbChar = captioned(named(new QComboBox, QStringLiteral("cmbChar")), QStringLiteral("Typ kondenzátoru"));
    g->addWidget(label(QStringLiteral("Typ kondenzátoru")), 11, 3);
    g->addWidget(cmbChar, 11, 4);

    cmdNorm = button(QStringLiteral("cmdNorm"), QStringLiteral("Výběr n&ormovaného výměníku"));
    cmdLogK = button(QStringLiteral("cmdLogK"), QStringLiteral("Lo&gická kontrola dat"));
    cmdTrubk = button(QStringLiteral("cmdTrubk"), QStringLiteral("Nástin &trubkovnice"));
    lblHelp2 = label(
        QStringLiteral("Všechny údaje jsou v metrech a SI !\nÚdaje možno vkládat s rozměrem odděleným od "
                       "čísla mezerou (např. 120 cm nebo 2.5 mm)"),
        QStringLiteral("lblHelp2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNorm);
    buttons->addWidget(cmdLogK);
    buttons->addWidget(cmdTrubk);
    buttons->addStretch();
    auto* v = new QVBoxLayout(page);
    v->addLayout(g);
    v->addLayout(buttons);
    v->addWidget(lblHelp2);
    v->addStretch();
    return page;
}

// All 21 heat transfer boxes are read-only results. keepSolvedModel saves their text and palette,
// and solvedModelBack writes both back.
QWidget* frmHE::buildHeatTransferTab() {
    static const char* const captions[21] = {"Celkový koef.prostupu tepla (W/m2/K)",
                                             "Koef. přestupu uvnitř trubek (W/m2/K)",
                                             "Koef. přestupu ve svazku (W/m2/K)",
                                             "Střední teplotní log. spád (K)",
                                             "Stř. teplota media v trubce (°C)",
                                             "Stř. teplota vnitřní stěny trubky (°C)",
                                             "Stř. teplota vnější stěny trubky (°C)",
                                             "Stř. teplota media v plášti (°C)",
                                             "Stř. rychlost media v trubkách (m/s)",
                                             "Stř. rychlost media v plášti (m/s)",
                                             "Reynoldsovo č. v trubkách",
                                             "Prandtlovo číslo v trubkách",
                                             "Reynoldsovo č. v plášti",
                                             "Prandtlovo č. v plášti",
                                             "Nuseltovo č. v trubkách",
                                             "Nuseltovo č. v plášti ",
                                             "Reynoldsovo č. kondenzátu",
                                             "Termická \"účinnost\" výměníku P",
                                             "Archimedovo č. kondenzátu",
                                             "Střední teplotní rozdíl (K)",
                                             "Parametr k.S/W1"};
    auto* page = new QWidget;
    auto* g = new QGridLayout;
    for (int i = 0; i < 21; ++i) {
        const auto k = static_cast<size_t>(i);
        lblTran[k] = label(QString::fromUtf8(captions[i]), indexed("lblTran", i));
        txtTr[k] = resultBox(indexed("txtTr", i));
        // Boxes 0 to 10 go in columns 0 and 1, and boxes 11 to 20 in columns 3 and 4. For example,
        // i = 20 lands in row 9, column 3.
        const int row = i % 11, col = (i / 11) * 3;
        g->addWidget(lblTran[k], row, col);
        g->addWidget(txtTr[k], row, col + 1);
    }
    g->setColumnMinimumWidth(2, 24);
    // The red style applies to this label only. Results are marked red through each box's palette,
    // which keepSolvedModel keeps with the text.
    lblRed = label(
        QStringLiteral("Červeně zobrazené výsledky jsou mimo obvyklý rozsah      a vyžadují vaši pozornost!"),
        QStringLiteral("lblRed"));
    lblRed->setStyleSheet(QStringLiteral("color: red"));
    // lblFix starts empty and sits in the button row after the two buttons.
    lblFix = label(QString(), QStringLiteral("lblFix"));
    cmdMetP = button(QStringLiteral("cmdMetP"), QStringLiteral("Metoda výpočtu"));
    cmdTlum = button(QStringLiteral("cmdTlum"), QStringLiteral("Tlumící konstanta"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdMetP);
    buttons->addWidget(cmdTlum);
    buttons->addWidget(lblFix);
    buttons->addStretch();
    auto* v = new QVBoxLayout(page);
    v->addLayout(g);
    v->addWidget(lblRed);
    v->addLayout(buttons);
    v->addStretch();
    return page;
}

// Builds two property grids, one for each medium. Below them are seven property rows with tube and
// shell values side by side and a condensate column, and the editable inert content box sits at
// the bottom.
QWidget* frmHE::buildCompositionTab() {
    static const char* const captions[7] = {
        "Střední hustota (kg/m3)",     "Střední viskozita (Pa.s)",  "Střední tepelná vodivost (W/m/K)",
        "Teplota bodu varu (°C)",      "Teplota rosného bodu (°C)", "Střední tepelná kapacita (J/kg/K)",
        "Střední výparné teplo (J/kg)"};
    auto* page = new QWidget;
    flxG = named(new platform::FlexGrid, QStringLiteral("flxG"));
    flxG1 = named(new platform::FlexGrid, QStringLiteral("flxG1"));
    // flxG (tube) and flxG1 (shell) get the same initial size through their Cols and Rows calls
    // and a minimum height of 160.
    for (platform::FlexGrid* grid : {flxG, flxG1}) {
        grid->Cols(3);
        grid->Rows(2);
        grid->setMinimumHeight(160);
    }
    lblSt = label(QStringLiteral("Medium v trubkách"), QStringLiteral("lblSt"));
    lblSp = label(QStringLiteral("Medium v plášti"), QStringLiteral("lblSp"));
    lblTrSk = label(QString(), QStringLiteral("lblTrSk"));
    lblPlSk = label(QString(), QStringLiteral("lblPlSk"));
    auto* grids = new QGridLayout;
    grids->addWidget(lblSt, 0, 0);
    grids->addWidget(lblTrSk, 0, 1);
    grids->addWidget(lblSp, 0, 2);
    grids->addWidget(lblPlSk, 0, 3);
    // Each grid spans two columns, under its medium caption and its phase label.
    grids->addWidget(flxG, 1, 0, 1, 2);
    grids->addWidget(flxG1, 1, 2, 1, 2);

    auto* g = new QGridLayout;
    g->addWidget(label(QStringLiteral("Kondenzát:")), 0, 3);
    // All 19 boxes start as read-only results. txtSl[18] is then made editable as the inert
    // content input, and it is the only txtSl box in taskBoxes.
    for (int i = 0; i < 19; ++i)
        txtSl[static_cast<size_t>(i)] = resultBox(indexed("txtSl", i));
    txtSl[18]->setReadOnly(false);
    captioned(txtSl[18], QStringLiteral("Obsah inertů (mol.zlomek)"));
    // Rows of the condensate's density, viscosity, conductivity and heat capacity.
    const int condensateRow[4] = {0, 1, 2, 5};
    // Property k takes row k + 1, with the tube value txtSl[2k] in column 1 and the shell value
    // txtSl[2k + 1] in column 2. For example, k = 6 (heat of vaporisation) places txtSl[12] and
    // txtSl[13] in row 7. This covers boxes 0 to 13.
    for (int k = 0; k < 7; ++k) {
        lblSl[static_cast<size_t>(k)] = label(QString::fromUtf8(captions[k]), indexed("lblSl", k));
        g->addWidget(lblSl[static_cast<size_t>(k)], k + 1, 0);
        g->addWidget(txtSl[static_cast<size_t>(2 * k)], k + 1, 1);
        g->addWidget(txtSl[static_cast<size_t>(2 * k + 1)], k + 1, 2);
    }
    // txtSl[14] to txtSl[17] go in column 3 next to the matching property. For example, c = 3 puts
    // txtSl[17] in row 6, the heat capacity row. The boiling, dew and vaporisation rows get no
    // condensate box.
    for (int c = 0; c < 4; ++c)
        g->addWidget(txtSl[static_cast<size_t>(14 + c)], condensateRow[c] + 1, 3);
    // Row 8 is the first row below the seven property rows.
    g->addWidget(label(QStringLiteral("Zadejte obsah inertů (mol.zlomek):")), 8, 0);
    g->addWidget(txtSl[18], 8, 1);
    g->setColumnStretch(4, 1);
    cmdSloz = button(QStringLiteral("cmdSloz"), QStringLiteral("Zadat &složení"));
    auto* v = new QVBoxLayout(page);
    v->addLayout(grids);
    v->addLayout(g);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSloz);
    buttons->addStretch();
    v->addLayout(buttons);
    v->addStretch();
    return page;
}

// Going by the captions, boxes 0 to 14 are the tube space, ending with its total in box 14, and
// boxes 15 to 29 are the shell space, ending with its total in box 29.
QWidget* frmHE::buildPressureDropTab() {
    static const char* const captions[30] = {"Stř.rychlost v trubkách (m/s)",
                                             "Reynoldsovo č. v trubkách",
                                             "Součinitel odporu v trubkách",
                                             "Souč.místních odporů v trubkách",
                                             "Tlaková ztráta v trubkách (Pa)",
                                             "Tlak. ztráta obratem v komoře (Pa)",
                                             "Rychlost ve vstup.hrdle (m/s)",
                                             "Re ve vstupním hrdle",
                                             "Souč.místních odporů vstup. hrdlo",
                                             "Tlak. ztráta ve vstupním hrdle (Pa)",
                                             "Rychlost ve výstup.hrdle (m/s)",
                                             "Re ve výstupním hrdle",
                                             "Souč.místních odporů výstup. hrdo",
                                             "Tlak. ztráta ve výstupním hrdle (Pa)",
                                             "Celk.tlak. ztr. v trubk. prostoru (Pa)",
                                             "Stř. max. rychlost ve svazku (m/s)",
                                             "Reynoldsovo č. ve svazku",
                                             "Součinitel odporu segmentu svazku",
                                             "Tlaková ztráta segmentu svazku (Pa)",
                                             "Stř. rychlost v úseči přepážek (m/s)",
                                             "Tlaková ztráta v úseči přepážek (Pa)",
                                             "Rychlost ve vstup. hrdle (m/s)",
                                             "Re ve vstupním hrdle",
                                             "Souč.místních odporů vstup. hrdlo",
                                             "Tlak. ztráta ve vstupním hrdle (Pa)",
                                             "Rychlost ve výstup.hrdle (m/s)",
                                             "Re ve výstupním hrdle",
                                             "Souč.místních odporů výstup. hrdo",
                                             "Tlak. ztráta ve výstupním hrdle (Pa)",
                                             "Celk.tlak. ztr. v plášt. prostoru (Pa)"};
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    for (int i = 0; i < 30; ++i) {
        const auto k = static_cast<size_t>(i);
        lblDp[k] = label(QString::fromUtf8(captions[i]), indexed("lblDp", i));
        txtDp[k] = resultBox(indexed("txtDp", i));
        // row = i % 15 and col = (i / 15) * 3 put the tube space in columns 0 and 1 and the shell
        // space in columns 3 and 4. For example, i = 29 lands in row 14, column 3.
        const int row = i % 15, col = (i / 15) * 3;
        g->addWidget(lblDp[k], row, col);
        g->addWidget(txtDp[k], row, col + 1);
    }
    g->setColumnMinimumWidth(2, 24);
    // Row 15 is the first empty row; stretching it keeps the 15 filled rows packed at the top.
    g->setRowStretch(15, 1);
    return page;
}

// The catalogue grid takes three parts of Frame3's width and the help texts and load button two
// parts. The help labels follow the indexed naming pattern by hand.
QWidget* frmHE::buildCatalogueTab() {
    auto* page = new QWidget;
    Frame3 = named(new QGroupBox(QStringLiteral(" Nabídka normovaných výměníků ")), QStringLiteral("Frame3"));
    flxG2 = named(new platform::FlexGrid, QStringLiteral("flxG2"));
    flxG2->Cols(4);
    flxG2->Rows(2);
    auto* help1 =
        label(QStringLiteral("Všechny rozměry mm\nVyberte požadovaný výměník dvojklikem nebo najetím "
                             "kursoru a stiskem Enter."),
              QStringLiteral("lblNorm_0"));
    help1->setWordWrap(true);
    auto* help2 =
        label(QStringLiteral("Kódové značení:\nD D D C d d\nDDD je prům.pláště\nC  počet chodů (tr.)\ndd    "
                             "průměr trubek"),
              QStringLiteral("lblNorm_1"));
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("Načíst n&ormované výměníky"));
    auto* side = new QVBoxLayout;
    side->addWidget(help1);
    side->addWidget(help2);
    side->addWidget(Command1);
    side->addStretch();
    auto* h = new QHBoxLayout(Frame3);
    h->addWidget(flxG2, 3);
    h->addLayout(side, 2);
    auto* v = new QVBoxLayout(page);
    v->addWidget(Frame3);
    return page;
}

// The results text can be read and scrolled but not edited.
QWidget* frmHE::buildResultsTab() {
    auto* page = new QWidget;
    txtRes = named(new QPlainTextEdit, QStringLiteral("txtRes"));
    txtRes->setReadOnly(true);
    txtRes->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab stops every eight space widths let tab-separated result columns line up. For example,
    // with a 6-pixel space the stops fall every 48 pixels.
    txtRes->setTabStopDistance(txtRes->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 8);
    lblResFile = label(QString(), QStringLiteral("lblResFile"));
    cmdGraf = button(QStringLiteral("cmdGraf"), QStringLiteral("Zobrazit graf &analýzy"));
    cmdNFile = button(QStringLiteral("cmdNFile"), QStringLiteral("Založit nový soubor"));
    cmdZapis = button(QStringLiteral("cmdZapis"), QStringLiteral("Zapsat &do souboru"));
    cmdSmaz = button(QStringLiteral("cmdSmaz"), QStringLiteral("Smazat výsledky"));
    auto* buttons = new QHBoxLayout;
    // The file label takes all spare width, so the four buttons sit at the right.
    buttons->addWidget(lblResFile, 1);
    for (QPushButton* b : {cmdGraf, cmdNFile, cmdZapis, cmdSmaz})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(page);
    v->addWidget(txtRes, 1);
    v->addLayout(buttons);
    return page;
}

} // namespace morv
