// The main window: its controls and captions, the load, each activation with the splash of
// the first one, and moving between the tabs.

#include "MainWindowFixture.h"

#include "MORV/model/TaskCommands.h"
#include "MORV/window/Version.h"
#include "MORV/window/Vypocet.h"
#include "MORV/window/frmMetod.h"
#include "MORV/window/frmSplash.h"
#include "Platform/qt/FlexGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using morv::program;
using morvtest::MainWindowTest;

namespace {

// Returns the caption a control shows: the text of a button (which covers check boxes and option
// buttons) or label, or the title of a group box. Any other widget gives an empty string, so a
// check against a non-empty caption fails for it instead of crashing.
QString textOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

// Collects one row of a FlexGrid, cell by cell from column 0 to Cols() - 1, so a whole header row
// can be compared with one expected list.
QStringList gridRow(platform::FlexGrid* g, int row) {
    QStringList r;
    for (int c = 0; c < g->Cols(); ++c)
        r << g->TextMatrix(row, c);
    return r;
}

} // namespace

// Checks the main window's controls by object name: each named control exists and carries its
// caption, each indexed control exists as name_index, and the tab widget has its seven page
// captions in order.
TEST_F(MainWindowTest, EveryControlStandsWithItsCaption) {
    struct Case {
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        {"cmdNactiD", "&Načíst data ze souboru"},
        {"cmdVypoc", "Spustit &výpočet"},
        {"cmdKon", "&Konec"},
        {"cmdVysl", "&Zobrazit výsledkové okno"},
        {"Frame1", " Základní parametry výměníku "},
        {"Frame2", " Řídící parametry "},
        {"chkVysl", "Před zápisem výsledků do okna vyžádat potvrzení"},
        {"chkZap", "Zapsat vložená výchozí data před výpočtem do souboru"},
        {"chkRes", "Výsledky nakonec zapsat do souboru (pokud existuje, přidat)"},
        {"optZadk", "Zadání dat z klávesnice"},
        {"optZads", "Zadání dat ze souboru"},
        {"cmdAnal", "&Analýza citlivosti"},
        {"lblHelp", "Tři z parametrů výměníku, které chcete dopočítat zaklikněte ve čtverečku za polem a "
                    "dosaďte odhadnutou hodnotu."},
        // The temperature boxes take a unit, as the others do.
        {"lblHelp1",
         "Údaje možno vkládat s rozměrem odděleným od čísla mezerou (např. 120 kg/h  nebo  2.5 at ).  "
         "Teploty jsou ve °C, lze je zadat i s jednotkou (např. 85 F).\nHorizontální pohyb po listech "
         "myší nebo pomocí PgUp, PgDn."},
        {"cmdNorm", "Výběr n&ormovaného výměníku"},
        {"cmdLogK", "Lo&gická kontrola dat"},
        {"cmdTrubk", "Nástin &trubkovnice"},
        {"lblKo_0", "Průměr pláště"},
        {"lblKo_2", "Průměr trubky vnitřní nebo sílu stěny záporně"},
        {"lblKo_12", "Uspořádání: 0-střídavé; 1-za sebou"},
        {"lblKo_22", "Mezerovitost svazku"},
        {"lblTran_0", "Celkový koef.prostupu tepla (W/m2/K)"},
        {"lblTran_15", "Nuseltovo č. v plášti "},
        {"lblTran_17", "Termická \"účinnost\" výměníku P"},
        {"lblTran_20", "Parametr k.S/W1"},
        {"lblRed", "Červeně zobrazené výsledky jsou mimo obvyklý rozsah      a vyžadují vaši pozornost!"},
        {"cmdMetP", "Metoda výpočtu"},
        {"cmdTlum", "Tlumící konstanta"},
        {"lblSt", "Medium v trubkách"},
        {"lblSp", "Medium v plášti"},
        {"lblSl_0", "Střední hustota (kg/m3)"},
        {"lblSl_6", "Střední výparné teplo (J/kg)"},
        {"cmdSloz", "Zadat &složení"},
        {"lblDp_0", "Stř.rychlost v trubkách (m/s)"},
        {"lblDp_12", "Souč.místních odporů výstup. hrdo"},
        {"lblDp_29", "Celk.tlak. ztr. v plášt. prostoru (Pa)"},
        {"Frame3", " Nabídka normovaných výměníků "},
        {"Command1", "Načíst n&ormované výměníky"},
        {"cmdGraf", "Zobrazit graf &analýzy"},
        {"cmdNFile", "Založit nový soubor"},
        {"cmdZapis", "Zapsat &do souboru"},
        {"cmdSmaz", "Smazat výsledky"},
    };
    // A missing control stops the test at that name, since the caption check that follows would
    // dereference null.
    for (const Case& c : cases) {
        QWidget* w = control(QString::fromUtf8(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        // Captions are compared with their accelerator ampersands and any leading or trailing
        // blanks exactly as written, so a changed mnemonic or padding fails here.
        EXPECT_EQ(textOf(w), QString::fromUtf8(c.caption)) << c.name;
    }
    // The indexed boxes, each by its name.
    const std::pair<const char*, int> arrays[] = {{"txtPar", 8}, {"chkPar", 8},   {"txtPark", 23},
                                                  {"txtTr", 21}, {"lblTran", 21}, {"txtSl", 19},
                                                  {"lblSl", 7},  {"txtDp", 30},   {"lblDp", 30}};
    // Each array is numbered from 0 to count - 1, e.g. txtPar gives txtPar_0 to txtPar_7 for a
    // count of 8.
    for (const auto& [name, count] : arrays)
        for (int i = 0; i < count; ++i)
            EXPECT_NE(control(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i)), nullptr);
    for (const char* name :
         {"txtZnac",  "txtKod", "txtNum",  "lblStav", "lblFile",  "cmbSkT",  "cmbSkS",    "lblTrTyp",
          "lblPltyp", "txtPtr", "txtPpl",  "pbAn",    "lblHelp1", "cmbChar", "lblHelp2",  "lblFix",
          "flxG",     "flxG1",  "lblTrSk", "lblPlSk", "flxG2",    "txtRes",  "lblResFile"})
        EXPECT_NE(control(QString::fromUtf8(name)), nullptr) << name;
    // The baffle-spacing box carries its meaning as a tool tip from the start, before any mouse
    // move over it.
    EXPECT_EQ(control<QLineEdit>("txtPark_8")->toolTip(),
              QStringLiteral("Záporně zadáno znamená počet přepážek"));

    auto* tabs = control<QTabWidget>("SSTab1");
    const QStringList captions = {"&Základní ",      "Ko&nstrukční", "Přestup &tepla", "S&ložení proudů",
                                  "Tlaková zt&ráta", "Normované",    "Výsledky"};
    // The count is asserted first, so the loop below never asks for a tab index the widget lacks.
    ASSERT_EQ(tabs->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
}

// Checks what loading the window sets before any activation: both medium lists and the
// condenser-type list with two entries each, the model's iteration limit of 100, and an empty
// results file name.
TEST_F(MainWindowTest, LoadFillsTheChoiceListsAndSetsTheIterationLimit) {
    for (const char* name : {"cmbSkT", "cmbSkS"}) {
        auto* c = control<QComboBox>(name);
        ASSERT_EQ(c->count(), 2);
        EXPECT_EQ(c->itemText(0), QStringLiteral("kapalné"));
        EXPECT_EQ(c->itemText(1), QStringLiteral("plynné"));
    }
    auto* kind = control<QComboBox>("cmbChar");
    ASSERT_EQ(kind->count(), 2);
    EXPECT_EQ(kind->itemText(0), QStringLiteral("horizontální"));
    EXPECT_EQ(kind->itemText(1), QStringLiteral("vertikální"));
    EXPECT_EQ(program().MaxIter, 100);
    EXPECT_EQ(program().SouborVysl, "");
}

// Runs the first activation and checks what it leaves behind: the title built from the three
// version parts, exactly one modal dialog (the splash), the flag recording that the splash was
// shown, both composition grids reset to their header and blank rows, the catalogue grid with its
// header and row count, and the focus in the first basic box.
TEST_F(MainWindowTest, FirstStartShowsTitleBlankGridsAndTheSplashOnce) {
    activateFirstTime();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Výpočet trubkového kondenzátoru       V %1.%2.%3")
                                         .arg(morv::version::major)
                                         .arg(morv::version::minor)
                                         .arg(morv::version::revision));
    // Kept beside the exact title check, so the version marker still shows up in the failure
    // output if only the numbers differ.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral(" V ")));
    ASSERT_EQ(modalsShown, std::vector<std::string>{"frmSplash"});
    EXPECT_TRUE(program().SplashZobrazen);
    EXPECT_TRUE(window->splash().isHidden()); // the key closed it

    for (const char* name : {"flxG", "flxG1"}) {
        auto* g = control<platform::FlexGrid>(name);
        EXPECT_EQ(gridRow(g, 0), (QStringList{"Látka", "Xhmot", "Xmol"})) << name;
        EXPECT_EQ(g->Rows(), 20) << name;
        EXPECT_EQ(g->TextMatrix(1, 0).trimmed(), "") << name;
        // Column widths are held in twips. The tolerance of two pixels' worth of twips absorbs
        // rounding when a pixel width is converted back.
        EXPECT_NEAR(g->ColWidth(0), 2200, 2 * platform::twipsPerPixel);
        EXPECT_EQ(g->ColAlignment(1), Qt::AlignHCenter | Qt::AlignTop);
    }
    auto* catalogue = control<platform::FlexGrid>("flxG2");
    EXPECT_EQ(gridRow(catalogue, 0), (QStringList{"Kódové znač.", "Prům.pláště", "Prům.trubek", "Chodů"}));
    EXPECT_EQ(catalogue->Rows(), 22);
    // The first activation ends with the focus in the first box of the basic tab.
    EXPECT_EQ(window->focusWidget(), control("txtPar_0"));

    // A second activation does not show the splash again.
    window->Form_Activate();
    // The splash flag set by the first activation keeps a later activation from showing the splash
    // again, so the count of modals stays at one.
    EXPECT_EQ(modalsShown.size(), 1u);
}

// The splash names the platform the test runs on and carries no text about another system or a
// fixed screen size. Each of three actions hides it: a click on the warning label, a click inside
// its frame, or any key.
TEST_F(MainWindowTest, SplashClosesByAKeyOrAClickAndNamesTheRunningPlatform) {
    morv::frmSplash& s = window->splash();
    EXPECT_TRUE(s.lblVersion->text().startsWith(QStringLiteral("Verze ")));
    EXPECT_EQ(s.lblPlatform->text(), QStringLiteral("  Linux"));
    for (QLabel* l : s.findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("Windows")) ||
                     l->text().contains(QStringLiteral("800x600")));
    s.show();
    QTest::mouseClick(s.lblWarning, Qt::LeftButton);
    EXPECT_TRUE(s.isHidden());
    s.show();
    // The click lands at (3, 3) inside the frame rather than at its centre, where a child label
    // could take the click instead.
    QTest::mouseClick(s.Frame1, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(s.isHidden());
    s.show();
    QTest::keyClick(&s, Qt::Key_A);
    EXPECT_TRUE(s.isHidden());
}

// Activating the window again resets the damping constant to 0.4 and blanks the task-file label.
// The test sets both to other values first, so the resets can be seen.
TEST_F(MainWindowTest, ActivationRestoresTheDampingAndEmptiesTheTaskLabel) {
    activateFirstTime();
    program().TlumKonst = platform::Variant(0.2);
    control<QLabel>("lblFile")->setText("/tmp/ulohy/ukol.dat");
    // Another window of the program closed: the main window is active again.
    window->show();
    // Activation is driven by the application's active-window change, not by calling
    // Form_Activate, so the event path the window connects to is the one tested.
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    EXPECT_EQ(program().TlumKonst.toDouble(), 0.4);
    EXPECT_EQ(control<QLabel>("lblFile")->text(), "");
}

// PageUp steps forward and PageDown steps back through the seven tabs, wrapping at both ends: 6 →
// 0 on PageUp, 0 → 6 on PageDown. The same keys work when pressed inside an edit box on a page,
// and a page change puts the focus in that page's first box.
TEST_F(MainWindowTest, PageKeysCycleThroughTheTabsAlsoFromTheBoxes) {
    activateFirstTime();
    auto* tabs = control<QTabWidget>("SSTab1");
    tabs->setCurrentIndex(6);
    QTest::keyClick(tabs, Qt::Key_PageUp);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(tabs, Qt::Key_PageDown);
    EXPECT_EQ(tabs->currentIndex(), 6);
    tabs->setCurrentIndex(1);
    // The key goes to a box on tab 1 and still moves the tabs, 1 → 0, so the boxes must pass
    // PageUp and PageDown on to the window.
    QTest::keyClick(control("txtPark_3"), Qt::Key_PageDown);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(control("txtPar_2"), Qt::Key_PageUp);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(window->focusWidget(), control("txtPark_0"));
}

// Entering the basic tab rebuilds the tool tips of the dew-point box and the area box from the
// loaded task and the tube-length box as it stands.
TEST_F(MainWindowTest, BasicTabShowsTheDewPointAndTubeLengthAsToolTips) {
    activateFirstTime();
    ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/methanol-condenser.dat"), 0);
    control<QLineEdit>("txtPark_3")->setText("3.0000");
    auto* tabs = control<QTabWidget>("SSTab1");
    // Moving to another tab and back triggers the refresh that happens on entering tab 0. Setting
    // index 0 while already on 0 would not.
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(0);
    // Only the prefix is checked, because the decimals after 64 come from the task's calculated
    // dew point.
    EXPECT_TRUE(control("txtPar_5")->toolTip().startsWith(QStringLiteral("Rosný bod (°C) 64.")))
        << control("txtPar_5")->toolTip().toStdString();
    EXPECT_EQ(control("txtPar_7")->toolTip(), QStringLiteral("Délka trubek (m) 3.0000"));
    EXPECT_EQ(window->focusWidget(), control("txtPar_0"));
}

// A later activation refills the tube grid from the model's streams and clears the catalogue grid.
// The catalogue cell is filled by hand first, so clearing it can be observed.
TEST_F(MainWindowTest, ActivationRefillsTheGridsFromTheStreamsAndEmptiesTheCatalogue) {
    activateFirstTime();
    ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/methanol-condenser.dat"), 0);
    auto* catalogue = control<platform::FlexGrid>("flxG2");
    catalogue->TextMatrix(1, 0, "600425");
    window->Form_Activate();
    auto* tube = control<platform::FlexGrid>("flxG");
    EXPECT_EQ(tube->TextMatrix(1, 1), "1.00000");
    EXPECT_EQ(tube->TextMatrix(1, 2), "1.00000");
    // Either name form is accepted for the first tube-side substance, so only its presence in the
    // grid is pinned, not the exact spelling.
    EXPECT_TRUE(tube->TextMatrix(1, 0).startsWith(QStringLiteral("VODA")) ||
                tube->TextMatrix(1, 0).contains(QStringLiteral("WATER"), Qt::CaseInsensitive))
        << tube->TextMatrix(1, 0).toStdString();
    EXPECT_EQ(catalogue->TextMatrix(1, 0), "");
    EXPECT_EQ(modalsShown.size(), 1u);
}

// Choosing a condenser type moves the focus to the shell-diameter box. Emitting activated imitates
// a user's choice; setting the index from code would not emit it.
TEST_F(MainWindowTest, ChoosingTheCondenserTypeMovesToTheShellDiameter) {
    activateFirstTime();
    control<QTabWidget>("SSTab1")->setCurrentIndex(1);
    auto* kind = control<QComboBox>("cmbChar");
    control<QLineEdit>("txtPark_5")->setFocus();
    emit kind->activated(1);
    EXPECT_EQ(window->focusWidget(), control("txtPark_0"));
}

// Saves a picture of every main-window tab, of the four method-window tabs and of the splash, with
// the sample task loaded and calculated. It runs only when the environment names a folder.
TEST_F(MainWindowTest, ScreenshotsOfEveryTab) {
    const QByteArray folder = qgetenv("MORV_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "MORV_SCREENSHOTS names no folder";
    activateFirstTime();
    ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/methanol-condenser.dat"), 0);
    window->Form_Activate();
    window->resize(1000, 640);
    window->show();
    // Every tab with the sample task solved, the results tab with its report.
    morv::ZobrazData(*window);
    QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);
    // mkpath creates the folder with any missing parents and succeeds if the folder already
    // exists.
    QDir().mkpath(QString::fromLocal8Bit(folder));
    auto* tabs = control<QTabWidget>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Processing events lets the new page lay out and paint before it is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(
            QStringLiteral("%1/frmHE-tab%2.png").arg(QString::fromLocal8Bit(folder)).arg(i)));
    }
    window->cmdMetP_Click();
    for (int i = 0; i < 4; ++i) {
        window->metod().SSTabM->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_TRUE(window->metod().grab().save(
            QStringLiteral("%1/frmMetod-tab%2.png").arg(QString::fromLocal8Bit(folder)).arg(i)));
    }
    window->splash().adjustSize();
    EXPECT_TRUE(
        window->splash().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/frmSplash.png")));
}

// The README's walk through the sample task, as a newcomer does it: the file entry chosen, the
// task opened from data/tasks in the source tree, the calculation started. The results are
// those the README quotes beside its steps; with MORV_SCREENSHOTS naming a folder the main
// window is saved as readme-main-window.png, which scripts/screenshots copies into docs/images.
TEST_F(MainWindowTest, SampleTaskAsTheReadmeWalksThroughIt) {
    // The program started: its window shown and activated, the splash closed by a key.
    closeSplashByKey();
    // Fixes the window size so the saved picture and the click offsets do not depend on the
    // desktop's default geometry.
    window->resize(1180, 660);
    window->show();
    window->activateWindow();
    // A click arriving before the window is active could be lost, so the walk waits for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(modalsShown, std::vector<std::string>{"frmSplash"});
    auto* fromFile = control<QAbstractButton>("optZads");
    // Clicks at x = 8, half-way down, so the click lands on the option button's indicator and not
    // only on its caption.
    QTest::mouseClick(fromFile, Qt::LeftButton, {}, QPoint(8, fromFile->height() / 2)); // on its circle
    ASSERT_TRUE(fromFile->isChecked());
    // The file name as the README writes it, relative to the source tree.
    const QString previous = QDir::currentPath();
    // Makes the working directory two levels above the sample folder, so the relative name the
    // file dialog returns resolves to the sample file.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(MORV_SAMPLE_TASKS "/../..")));
    dialogs.choose("data/tasks/methanol-condenser.dat", 3);
    QTest::mouseClick(control<QPushButton>("cmdNactiD"), Qt::LeftButton);
    // The working directory is restored right after loading, so later tests and the saved file
    // paths keep their own base.
    QDir::setCurrent(previous);
    QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);

    EXPECT_EQ(control<QLabel>("lblFile")->text().toStdString(), "data/tasks/methanol-condenser.dat");
    // The status label reports the iteration count of the converged calculation, with its padding
    // blanks.
    EXPECT_EQ(control<QLabel>("lblStav")->text().toStdString(), " 5  iterací");
    struct Case {
        const char* box;
        const char* text;
    };
    const Case results[] = {
        {"txtPar_0", "26.786"},     // cooling water (kg/s)
        {"txtPar_6", "1123.70"},    // duty (kW)
        {"txtPar_7", "40.283"},     // area (m2)
        {"txtPark_3", "2.2695"},    // tube length (m)
        {"txtTr_0", "708.12"},      // overall heat-transfer coefficient (W/m2/K)
        {"txtDp_14", "2.3502E+04"}, // tube-side pressure drop (Pa)
        {"txtDp_29", "3372.77"},    // shell-side pressure drop (Pa)
    };
    for (const Case& c : results)
        EXPECT_EQ(control<QLineEdit>(c.box)->text().toStdString(), c.text) << c.box;

    const QByteArray folder = qgetenv("MORV_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        control<QTabWidget>("SSTab1")->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_TRUE(
            window->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/readme-main-window.png")));
    }

    // Pressed again: the same figures in every box, in fewer iterations from its own result.
    QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);
    // Starting from its own converged result, the second calculation settles in 3 iterations
    // instead of 5, while every box keeps the same figures.
    EXPECT_EQ(control<QLabel>("lblStav")->text().toStdString(), " 3  iterací");
    for (const Case& c : results)
        EXPECT_EQ(control<QLineEdit>(c.box)->text().toStdString(), c.text) << c.box;
}

// The README's two exact designs a baffle apart: the sample with the tube sheet its shell holds,
// drawn by "Nástin trubkovnice" and taken back by "Dosadit zpět", gives the shorter design on
// every press, whether the task was calculated before the sketch or not.
TEST_F(MainWindowTest, SketchedTubeSheetGivesTheReadmeDesignOnEveryPress) {
    activateFirstTime();
    // The sample loaded with the tube sheet drawn and taken back, calculated first or not.
    const auto loadSketched = [this](bool calculatedFirst) {
        ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/methanol-condenser.dat"), 0);
        morv::ZobrazData(*window);
        if (calculatedFirst) QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);
        onModal([&](QDialog& d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            QTest::mouseClick(d.findChild<QPushButton*>("cmdKonc"), Qt::LeftButton);
            return d.result();
        });
        QTest::mouseClick(control<QPushButton>("cmdTrubk"), Qt::LeftButton);
        // 273.00 is the tube count written back from the sketch into the tube-count box.
        EXPECT_EQ(control<QLineEdit>("txtPark_4")->text().toStdString(), "273.00");
    };
    // Both orders are run, so the sketched design must not depend on a result left from an earlier
    // calculation.
    for (const bool calculatedFirst : {false, true}) {
        SCOPED_TRACE(calculatedFirst);
        loadSketched(calculatedFirst);
        // Pressing twice checks that a second calculation started from the first result gives the
        // same area and tube length.
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);
            EXPECT_TRUE(control<QLabel>("lblStav")->text().endsWith(QStringLiteral("  iterací")));
            EXPECT_EQ(control<QLineEdit>("txtPar_7")->text().toStdString(), "38.435") << press;
            EXPECT_EQ(control<QLineEdit>("txtPark_3")->text().toStdString(), "1.7926") << press;
        }
    }
    // The longer design past the baffle step, each length on the task loaded and sketched: with the
    // tube length known and the two flows and the duty unknown, 1.85 m falls short of the design's
    // 1123.70 kW and 1.8525 m meets it.
    struct Longer {
        const char *length, *duty, *vapour;
    };
    // Each case gives a tube length and the duty and vapour fraction it produces. At 1.85 m the
    // duty stays below 1123.70 kW and the vapour fraction below 1; at 1.8525 m both are reached.
    for (const Longer& c : {Longer{"1.85", "1121.99", "0.99847"}, Longer{"1.8525", "1123.69", "1.0000"}}) {
        loadSketched(false);
        for (int i = 0; i < 8; ++i)
            window->chkPar[size_t(i)]->setChecked(i == 0 || i == 1 || i == 6);
        control<QLineEdit>("txtPark_3")->setText(c.length);
        QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>("txtPar_6")->text().toStdString(), c.duty) << c.length;
        EXPECT_EQ(control<QLineEdit>("txtPar_1")->text().toStdString(), c.vapour) << c.length;
    }
}

// The README's duty of 1130 kW on the sample loaded, with the tube flow, the shell inlet and the
// area unknown: a design, the vapour entering at 68.976 °C.
TEST_F(MainWindowTest, SampleAt1130KilowattsGivesTheReadmeInlet) {
    activateFirstTime();
    ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/methanol-condenser.dat"), 0);
    morv::ZobrazData(*window);
    for (int i = 0; i < 8; ++i)
        window->chkPar[size_t(i)]->setChecked(i == 0 || i == 3 || i == 7);
    control<QLineEdit>("txtPar_6")->setText("1130");
    QTest::mouseClick(control<QPushButton>("cmdVypoc"), Qt::LeftButton);
    EXPECT_TRUE(control<QLabel>("lblStav")->text().endsWith(QStringLiteral("  iterací")));
    // The shell inlet temperature is the solved result checked here.
    EXPECT_EQ(control<QLineEdit>("txtPar_3")->text().toStdString(), "68.976");
}

// The tube-sheet window opens with the shell diameter from the construction tab, writes its tube
// count back into the count box, and leaves the task marked uncalculated.
TEST_F(MainWindowTest, TubeSheetSketchOpensOnTheConstructionAndWritesItsCountsBack) {
    activateFirstTime();
    ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/methanol-condenser.dat"), 0);
    morv::ZobrazData(*window);
    // A count of 1 is typed first, so a count above 1 afterwards can only come from the sketch.
    control<QLineEdit>("txtPark_4")->setText("1");
    std::string shell;
    onModal([&](QDialog& d) {
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        shell = d.findChild<QLineEdit*>("Text3_0")->text().toStdString();
        QTest::mouseClick(d.findChild<QPushButton*>("cmdKonc"), Qt::LeftButton);
        return d.result();
    });
    QTest::mouseClick(control<QPushButton>("cmdTrubk"), Qt::LeftButton);
    // The sketch must be the last modal shown, so the checks below describe what it returned.
    ASSERT_EQ(modalsShown.back(), "frmTrubkov");
    EXPECT_EQ(shell, control<QLineEdit>("txtPark_0")->text().toStdString());
    // The count of tubes comes from the drawing, not from the box it replaced.
    EXPECT_GT(control<QLineEdit>("txtPark_4")->text().toDouble(), 1.0);
    // The construction changed: the task waits for a new calculation.
    EXPECT_EQ(control<QLabel>("lblStav")->text(), QStringLiteral("Nespočteno"));
}
