// Moving data between the main window and the model: the transfer of the inputs, the display
// of the model, the pressure-drop boxes and the colouring of results by their usual range.

#include "MainWindowFixture.h"

#include "MORV/model/TaskCommands.h"
#include "MORV/window/Vypocet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>

using morv::program;
using morvtest::MainWindowTest;
using platform::Variant;

namespace {

// Each test starts from one complete, valid task typed into the window, so a test changes only the
// boxes it is about and every other box still reads cleanly.
class Transfer : public MainWindowTest {
protected:
    // The base set-up and activateFirstTime run before any box is written, so the texts below are
    // the ones every test starts from.
    void SetUp() override {
        MainWindowTest::SetUp();
        activateFirstTime();
        // A complete, valid window: water heated in the tubes, vapour condensing in the shell.
        const char* par[8] = {"10", "1.5", "20", "80", "30", "80", "250", "50"};
        // Box txtPar_i takes par[i]. The tests read them as tube flow, shell flow, tube inlet,
        // shell inlet, tube outlet, shell outlet, duty in kW (250 becomes Q = 250000) and area.
        for (int i = 0; i < 8; ++i)
            box("txtPar", i)->setText(par[i]);
        // txtPark_4 gives Ntrub = 100 and txtPark_11 gives NstredL = 20, as the transfer test
        // checks.
        const char* park[22] = {"0.6",  "0.025",  "0.021",  "6",      "100", "4",   "0.032", "0.0277",
                                "0.36", "0.7",    "16",     "20",     "0",   "0.2", "0.1",   "0.15",
                                "0.15", "0.0001", "0.0002", "0.0003", "1",   "16"};
        for (int i = 0; i < 22; ++i)
            box("txtPark", i)->setText(park[i]);
        box("txtNum")->setText("12");
        // Pressures are typed in MPa: 0.3 for the tubes and 0.1 for the shell.
        box("txtPtr")->setText("0.3");
        box("txtPpl")->setText("0.1");
        // txtSl_18 feeds the condenser's Xinert, not the exchanger.
        box("txtSl", 18)->setText("0.01");
        // cmbSkS sets the tube side's TrubKap and cmbSkT the shell's PlastKap, as the transfer
        // test reads them; kapalné makes the side liquid.
        control<QComboBox>("cmbSkS")->setCurrentText("kapalné");
        control<QComboBox>("cmbSkT")->setCurrentText("plynné");
    }
    // With an index the name becomes "name_i", so box("txtPar", 3) finds txtPar_3; without one the
    // bare name is used.
    QLineEdit* box(const char* name, int i = -1) {
        return control<QLineEdit>(i < 0 ? QString::fromUtf8(name) : QStringLiteral("%1_%2").arg(name).arg(i));
    }
    // Static so that the capture-less lambdas of the edge table can read the model.
    static morv::TARMST& he() { return program().Vymenik(); }
    //! Rewrites every input box with the given decimal separator.
    void writeWith(char sep) {
        for (QLineEdit* b : window->findChildren<QLineEdit*>()) {
            QString t = b->text();
            // Only the other separator is swapped. With ',', "0.025" becomes "0,025", and a text
            // already using sep is left unchanged.
            t.replace(QLatin1Char(sep == ',' ? '.' : ','), QLatin1Char(sep));
            b->setText(t);
        }
    }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
};

} // namespace

// A stream that heats up (20 to 30) is cold, type 1 and "studený". One that cools or keeps its
// temperature is warm, type -1. Two streams of the same type raise one error box. In these cases
// IPOM(8) is 1 exactly where the shell's inlet equals its outlet.
TEST_F(Transfer, StreamTypesFollowTheTemperaturesAndWarnWhenBothAgree) {
    struct Case {
        const char *tubeIn, *tubeOut, *shellIn, *shellOut;
        int16_t TrTyp, PlTyp, flag8;
        bool warned;
    };
    const Case cases[] = {
        {"20", "30", "80", "80", 1, -1, 1, false},
        {"120", "60", "15", "25", -1, 1, 0, false},
        {"20", "30", "10", "25", 1, 1, 0, true},
        {"50", "50", "70", "70", -1, -1, 1, true},
    };
    for (const Case& c : cases) {
        box("txtPar", 2)->setText(c.tubeIn);
        box("txtPar", 4)->setText(c.tubeOut);
        box("txtPar", 3)->setText(c.shellIn);
        box("txtPar", 5)->setText(c.shellOut);
        // The warning box needs an answer queued before the transfer. Cases without a warning
        // queue none.
        if (c.warned) boxes.answer(platform::answer::Ok);
        // Boxes pile up across cases, so the count is taken first and then exactly one new box is
        // expected per warned case.
        const size_t before = boxes.boxes().size();
        morv::PrevezmiZadani(*window);
        EXPECT_EQ(he().TrTyp, c.TrTyp) << c.tubeIn;
        EXPECT_EQ(he().PlTyp, c.PlTyp) << c.shellIn;
        EXPECT_EQ(he().IPOM(8), c.flag8) << c.shellIn;
        EXPECT_EQ(label("lblTrTyp"), c.TrTyp == 1 ? "studený" : "teplý zm.skup.");
        EXPECT_EQ(label("lblPltyp"), c.PlTyp == 1 ? "studený" : "teplý zm.skup.");
        ASSERT_EQ(boxes.boxes().size(), before + (c.warned ? 1 : 0));
        if (c.warned) {
            EXPECT_EQ(boxes.boxes().back().text, "Chybně zadané teploty proudů!");
            EXPECT_EQ(boxes.boxes().back().style, 16);
            EXPECT_EQ(boxes.boxes().back().title, "MORV");
        }
    }
}

// Each run is repeated under both separators, after the boxes are rewritten to match. The run
// checks the unit changes: 0.2 MPa passes through single precision to 200000.003 Pa, and 250 kW
// becomes 250000 W. txtNum rounds half to even, so 7.5 gives 8 and 6.5 gives 6.
TEST_F(Transfer, BoxesReachTheirFieldsInTheModelsUnits) {
    for (char sep : {'.', ','}) {
        platform::DecimalSeparatorScope scope(sep);
        writeWith(sep);
        auto dec = [sep](std::string s) {
            for (char& ch : s)
                if (ch == '.') ch = sep;
            return QString::fromStdString(s);
        };
        box("txtPtr")->setText(dec("0.2"));
        box("txtNum")->setText(dec("7.5"));
        box("txtPark", 4)->setText(dec("100.0"));
        box("txtPar", 0)->setText(dec("26.78"));
        // A greyed (partially checked) mark reads as 0 and a full check as 1 in IPOM.
        control<QCheckBox>("chkPar_3")->setTristate(true);
        control<QCheckBox>("chkPar_3")->setCheckState(Qt::PartiallyChecked);
        control<QCheckBox>("chkPar_6")->setChecked(true);
        // vertikální gives Natok 1 and horizontální gives 0.
        control<QComboBox>("cmbChar")->setCurrentText("vertikální");
        morv::PrevezmiZadani(*window);
        EXPECT_EQ(static_cast<float>(he().Q), 250000.0f) << sep;
        EXPECT_NEAR(he().Tr().P(), 200000.003, 0.001) << sep;
        EXPECT_EQ(he().Pl().P(), static_cast<double>(0.1f) * 1e6) << sep;
        EXPECT_EQ(he().Tr().m(), static_cast<double>(26.78f)) << sep; // single precision on the way
        EXPECT_EQ(he().Numb, 8) << sep;
        EXPECT_EQ(he().Ntrub, 100) << sep;
        EXPECT_EQ(static_cast<float>(he().NstredL), 20.0f);
        EXPECT_EQ(static_cast<float>(he().Vodw), 16.0f);
        EXPECT_EQ(he().IPOM(3), 0) << "a greyed mark is no unknown";
        EXPECT_EQ(he().IPOM(6), 1);
        EXPECT_TRUE(he().TrubKap);
        EXPECT_FALSE(he().PlastKap);
        EXPECT_EQ(he().Natok, 1);
        EXPECT_EQ(static_cast<float>(program().Kondenzator().Xinert), 0.01f);
    }
    // Outside any separator scope, '.' is used again for the last run.
    writeWith('.');
    box("txtNum")->setText("6.5");
    control<QComboBox>("cmbChar")->setCurrentText("horizontální");
    control<QComboBox>("cmbSkS")->setCurrentText("plynné");
    morv::PrevezmiZadani(*window);
    EXPECT_EQ(he().Numb, 6);
    EXPECT_EQ(he().Natok, 0);
    EXPECT_FALSE(he().TrubKap);
}

// The transfer writes field by field and does not roll back. The boxes before the blank txtPar_3
// (flows and tube inlet) already hold the new values. The shell inlet, every later field and the
// stream labels stay as they were.
TEST_F(Transfer, FirstUnreadableBoxStopsTheTransferWithTypeMismatch) {
    // Marker values that would change if the transfer went past the blank box.
    he().Tplasti = 99.0;
    he().L = 1.0;
    box("txtPar", 3)->clear();
    try {
        morv::PrevezmiZadani(*window);
        FAIL() << "no error";
    } catch (const platform::RunTimeError& e) {
        EXPECT_EQ(e.number(), platform::err::TypeMismatch);
        EXPECT_EQ(e.source(), "txtPar_3");
        // The message names the box's caption, its sheet and the reason the text could not be
        // read.
        EXPECT_EQ(
            morv::refusedBoxMessage(*window, e),
            "Nelze přečíst: Vstupní teplota (°C) - Prostor pláště na listu 'Základní'!\r\nPole je prázdné.");
    }
    EXPECT_EQ(he().Tr().m(), 10.0);
    EXPECT_EQ(he().Pl().m(), 1.5);
    EXPECT_EQ(static_cast<float>(he().Ttrubi), 20.0f);
    EXPECT_EQ(static_cast<float>(he().Tplasti), 99.0f);
    EXPECT_EQ(static_cast<float>(he().L), 1.0f);
    EXPECT_EQ(label("lblTrTyp"), "");
}

// ZobrazData writes the model into the boxes in display units. 250000 W shows as "250.00" kW, 5000
// W as "5,0000" and 123456 W as "123.46". A Numb of 0 shows an empty box.
TEST_F(Transfer, DisplayShowsTheModelInTheBoxes) {
    struct Case {
        char sep;
        double duty, pressure;
        int16_t number;
        const char *dutyText, *pressureText, *numberText;
    };
    const Case cases[] = {
        // The duty in kW and the pressure in MPa, as Enter writes them.
        {'.', 250000, 200000, 0, "250.00", "0.20000", ""},
        {',', 5000, 200000, 12, "5,0000", "0,20000", "12"},
        {'.', 123456, 250000, 12, "123.46", "0.25000", "12"},
    };
    for (const Case& c : cases) {
        platform::DecimalSeparatorScope scope(c.sep);
        writeWith(c.sep);
        morv::PrevezmiZadani(*window);
        // These are set after a transfer, so the display must show these values and not the typed
        // ones.
        he().Q = c.duty;
        he().Tr().P(c.pressure);
        he().Numb = c.number;
        he().Ntrub = 100;
        he().Dtrubo = 0.025;
        he().L = 6;
        he().Natok = 3;
        he().IPOM(3, 1);
        morv::ZobrazData(*window);
        EXPECT_EQ(box("txtPar", 6)->text().toStdString(), c.dutyText);
        EXPECT_EQ(box("txtPtr")->text().toStdString(), c.pressureText);
        EXPECT_EQ(box("txtNum")->text().toStdString(), c.numberText);
        // The area always follows the tubes: 100 x 3.1415 x 0.025 x 6, whatever was typed.
        EXPECT_EQ(static_cast<float>(he().Plocha), static_cast<float>(100 * 3.1415 * 0.025 * 6));
        // The area 100 × 3.1415 × 0.025 × 6 = 47.1225 is shown as 47.123.
        EXPECT_EQ(box("txtPar", 7)->text(), c.sep == ',' ? "47,123" : "47.123");
        EXPECT_EQ(control<QComboBox>("cmbChar")->currentText(), "vertikální");
        EXPECT_TRUE(control<QCheckBox>("chkPar_3")->isChecked());
        // IPOM(3) = 1 ticks chkPar_3 and paints the shell inlet box in the unknown colour. The
        // tube inlet box keeps another colour.
        EXPECT_EQ(box("txtPar", 3)->palette().color(QPalette::Base), morv::colour::unknown);
        EXPECT_NE(box("txtPar", 2)->palette().color(QPalette::Base), morv::colour::unknown);
        EXPECT_EQ(box("txtPark", 4)->text(), c.sep == ',' ? "100,00" : "100.00");
        // Never computed: shown as the zero of the display, no failure.
        EXPECT_EQ(box("txtTr", 14)->text(), c.sep == ',' ? "0,0000E00" : "0.0000E00");
        EXPECT_EQ(label("lblTrSk"), "kapalné");
        EXPECT_EQ(label("lblPlSk"), "plynné");
        // The empty box reads back as 0, so the round trip keeps Numb.
        morv::PrevezmiZadani(*window); // an empty number box reads back as 0
        EXPECT_EQ(he().Numb, c.number);
    }
}

// Showing a loaded task and reading it back must keep each numeric field within a relative 5e-5,
// the loss from the rounded texts. The flags, fluid states and layout must come back exactly, and
// no message box may appear.
TEST_F(Transfer, LoadedTaskShownAndTransferredBackGivesTheSameFields) {
    ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/methanol-condenser.dat"), 0);
    morv::ZobrazData(*window);
    morv::TARMST& m = he();
    const double before[] = {
        m.Tr().m(),      m.Pl().m(),      m.Ttrubi,   m.Ttrubo, m.Tplasti, m.Tplasto, m.Q,
        m.Plocha,        m.Tr().P(),      m.Pl().P(), m.Dplast, m.Dtrubo,  m.Dtrubi,  m.L,
        double(m.Ntrub), double(m.Chod),  m.sT,       m.sL,     m.dPrep,   m.hPrep,   double(m.NstredT),
        m.NstredL,       double(m.Uspor), m.Vodw,     m.Zneci,  m.Zneco};
    const int16_t flags[9] = {m.IPOM(0), m.IPOM(1), m.IPOM(2), m.IPOM(3), m.IPOM(4),
                              m.IPOM(5), m.IPOM(6), m.IPOM(7), m.IPOM(8)};
    const bool tubeLiquid = m.TrubKap, shellLiquid = m.PlastKap;
    const int16_t layout = m.Natok;
    morv::PrevezmiZadani(*window);
    const double after[] = {
        m.Tr().m(),      m.Pl().m(),      m.Ttrubi,   m.Ttrubo, m.Tplasti, m.Tplasto, m.Q,
        m.Plocha,        m.Tr().P(),      m.Pl().P(), m.Dplast, m.Dtrubo,  m.Dtrubi,  m.L,
        double(m.Ntrub), double(m.Chod),  m.sT,       m.sL,     m.dPrep,   m.hPrep,   double(m.NstredT),
        m.NstredL,       double(m.Uspor), m.Vodw,     m.Zneci,  m.Zneco};
    for (size_t i = 0; i < std::size(before); ++i)
        EXPECT_NEAR(after[i], before[i], 5e-5 * std::abs(before[i])) << "field " << i;
    for (int16_t i = 0; i < 9; ++i)
        EXPECT_EQ(m.IPOM(i), flags[i]) << i;
    EXPECT_EQ(m.TrubKap, tubeLiquid);
    EXPECT_EQ(m.PlastKap, shellLiquid);
    EXPECT_EQ(m.Natok, layout);
    EXPECT_TRUE(boxes.boxes().empty());
}

// No stored task is refused by the ranges of the boxes: each sample task, shown, goes back into
// the model with no message, under either separator.
TEST_F(Transfer, EverySampleTaskLiesWithinTheRanges) {
    const QStringList tasks = QDir(QStringLiteral(MORV_SAMPLE_TASKS)).entryList({QStringLiteral("*.dat")});
    ASSERT_GE(tasks.size(), 2);
    for (char sep : {'.', ','})
        for (const QString& task : tasks) {
            SCOPED_TRACE(task.toStdString() + " '" + sep + "'");
            platform::DecimalSeparatorScope scope(sep);
            ASSERT_EQ(morv::loadTask(program(), std::string(MORV_SAMPLE_TASKS) + "/" + task.toStdString()),
                      0);
            morv::ZobrazData(*window);
            // A refused box becomes a test failure that names the box and its reason, and the loop
            // goes on to the next task.
            try {
                morv::PrevezmiZadani(*window);
            } catch (const platform::RunTimeError& e) {
                ADD_FAILURE() << morv::refusedBoxMessage(*window, e);
            }
            EXPECT_TRUE(boxes.boxes().empty());
        }
}

// The edge of each closed range goes into the model: a flow, the duty and the area of 0 (an
// unknown's estimate), absolute zero, a clean wall, an arrangement and an index of 1, no inerts,
// an inner diameter equal to the outer.
TEST_F(Transfer, EdgesOfTheRangesReachTheModel) {
    // Each field is read through a lambda after the transfer, so one table covers fields of
    // different types and the condenser.
    struct Edge {
        const char* box;
        int index;
        const char* text; //!< with "." for the desktop's separator
        std::function<double()> field;
        double value;
    };
    const Edge edges[] = {
        {"txtPar", 0, "0", [] { return he().Tr().m(); }, 0},
        {"txtPar", 1, "0", [] { return he().Pl().m(); }, 0},
        {"txtPar", 2, "-273.15", [] { return double(he().Ttrubi); }, double(-273.15f)},
        {"txtPar", 5, "0 K", [] { return double(he().Tplasto); }, double(-273.15f)},
        {"txtPar", 6, "0", [] { return he().Q; }, 0},
        {"txtPar", 7, "0", [] { return double(he().Plocha); }, 0},
        {"txtPark", 2, "0.025", [] { return double(he().Dtrubi); }, double(0.025f)},
        {"txtPark", 12, "1", [] { return double(he().Uspor); }, 1},
        {"txtPark", 17, "0", [] { return double(he().Drsnost); }, 0},
        {"txtPark", 18, "0", [] { return double(he().Zneci); }, 0},
        {"txtPark", 19, "0", [] { return double(he().Zneco); }, 0},
        {"txtPark", 20, "1", [] { return double(he().indProti); }, 1},
        {"txtPark", 20, "0", [] { return double(he().indProti); }, 0},
        {"txtSl", 18, "0", [] { return double(program().Kondenzator().Xinert); }, 0},
    };
    for (char sep : {'.', ','}) {
        platform::DecimalSeparatorScope scope(sep);
        writeWith(sep);
        for (const Edge& e : edges) {
            SCOPED_TRACE(std::string(e.box) + "_" + std::to_string(e.index) + " " + e.text + " '" + sep +
                         "'");
            QLineEdit& b = *box(e.box, e.index);
            const QString before = b.text();
            // Only '.' is replaced, so "0 K" is written unchanged under either separator.
            b.setText(QString::fromUtf8(e.text).replace('.', QChar(sep)));
            EXPECT_NO_THROW(morv::PrevezmiZadani(*window));
            EXPECT_EQ(e.field(), e.value);
            // The old text is restored so each edge is tried alone against the otherwise valid
            // task.
            b.setText(before);
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// Bounds and the list share positions: the first entry, 5, sits opposite the empty Variants. Box 0
// (10.000 against [0.02, 10]) and box 15 (1.5000 against [0.02, 1.5]) sit on a bound and count as
// inside. Box 6 (1.5001) lies out. Box 10 (0.020000) comes out below the lower bound here.
TEST_F(Transfer, RangeColouringTreatsBoundsAsInsideAndStopsAtAnEmptyBox) {
    std::vector<QLineEdit*> dp(window->txtDp.begin(), window->txtDp.end());
    const char* texts[4] = {"10.000", "1.5001", "0.020000", "1.5000"};
    const int16_t at[4] = {0, 6, 10, 15};
    for (int i = 0; i < 4; ++i)
        dp[static_cast<size_t>(at[i])]->setText(texts[i]);
    const std::vector<Variant> lower = {Variant(), 0.02, 0.02, 0.02, 0.02, 0.02};
    const std::vector<Variant> upper = {Variant(), 10.0, 1.5, 10.0, 1.5, 10.0};
    // Box 19 is emptied and pre-coloured, so an unchanged colour shows that the check stopped
    // there.
    dp[19]->clear();
    morv::setTextColour(*dp[19], morv::colour::outOfRange);
    morv::KontrolaMezi(program().Prevodnik(), dp, lower, upper, {5, 0, 6, 10, 15, 19});
    EXPECT_EQ(dp[0]->palette().color(QPalette::Text), morv::colour::inRange);
    EXPECT_EQ(dp[6]->palette().color(QPalette::Text), morv::colour::outOfRange);
    EXPECT_EQ(dp[10]->palette().color(QPalette::Text), morv::colour::outOfRange);
    EXPECT_EQ(dp[15]->palette().color(QPalette::Text), morv::colour::inRange);
    EXPECT_EQ(dp[19]->palette().color(QPalette::Text), morv::colour::outOfRange); // not visited
    // A count limits the entries visited.
    dp[6]->setText("1.0");
    dp[10]->setText("1.0");
    // A count of 2 visits only boxes 0 and 6. Box 10 therefore keeps its old colour even though
    // 1.0 lies within [0.02, 10].
    morv::KontrolaMezi(program().Prevodnik(), dp, lower, upper, {5, 0, 6, 10, 15, 19}, 2);
    EXPECT_EQ(dp[6]->palette().color(QPalette::Text), morv::colour::inRange);
    EXPECT_EQ(dp[10]->palette().color(QPalette::Text), morv::colour::outOfRange);
}

// ReP 12345.6 appears in exponent form with four decimals ("1.2346E+04"), and dPtr 1500 in fixed
// form with two decimals.
TEST_F(Transfer, PressureDropsAreShownAsTheDisplayWritesThem) {
    he().ReP = 12345.6;
    he().dPtr = 1500.0;
    he().vtrvst = 2.0;
    he().TrubKap = true;
    morv::ZobrazTlakZtrTrubky(*window);
    morv::ZobrazTlakZtrPlast(*window);
    EXPECT_EQ(box("txtDp", 16)->text(), "1.2346E+04");
    EXPECT_EQ(box("txtDp", 14)->text(), "1500.00");
    // Every box the colouring reads is filled, since an empty box stops a range check.
    for (int i : {0, 6, 10, 15, 19, 21, 25})
        box("txtDp", i)->setText("1.0000");
    box("txtDp", 6)->setText("2.0000");
    // Box 6 at 2.0 is out of range while the tube stream is liquid and inside once TrubKap is
    // false. The velocity range for that box depends on the tube fluid's state.
    morv::colourPressureDropVelocities(*window);
    EXPECT_EQ(box("txtDp", 6)->palette().color(QPalette::Text), morv::colour::outOfRange);
    he().TrubKap = false;
    morv::colourPressureDropVelocities(*window);
    EXPECT_EQ(box("txtDp", 6)->palette().color(QPalette::Text), morv::colour::inRange);
}
