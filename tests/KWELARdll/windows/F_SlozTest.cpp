// Composition entry: `ZadejSloz` with and without the window `F_Sloz`, its normalisation and
// conversion between mole and mass fractions, and its failures.

#include "KWELARdll/windows/F_Sloz.h"
#include "FixtureDb.h"
#include "KWELARdll/model/Smes.h"
#include "Platform/Regional.h"
#include "Platform/TypedEntry.h"
#include "WindowScript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using kwelar::Smes;
using kwelartest::child;
using kwelartest::FixtureDb;
using kwelartest::ModalScript;
using platform::Variant;
using platform::VArray;
using testsupport::ScriptedBoxes;
using testsupport::TempDir;

// Molar masses of the fixture's substances [kg/mol].
constexpr double M1 = 0.018;
constexpr double M2 = 0.046;
constexpr double M3 = 0.032;

// Builds four records. Records 1 to 3 carry a molar mass under point 1; record 4 carries only a
// name, so a composition that includes it meets a zero molar mass, which the failure cases use.
FixtureDb compositionDatabase() {
    FixtureDb db;
    // The molar mass is stored as float, so the model computes with values rounded from M1..M3;
    // mole fractions derived here from the doubles are therefore compared only to 1e-6.
    db.add(1).name("VODA").point(1, static_cast<float>(M1));
    db.add(2).name("ETHANOL").point(1, static_cast<float>(M2)).point(3, 6.14e6f).cas(64175);
    db.add(3).name("METHANOL").point(1, static_cast<float>(M3));
    db.add(4).name("BEZ MOLÁRNÍ HMOTNOSTI");
    return db;
}

// Mole fractions of mass fractions m of components with molar masses M: (m_i / M_i) / sum.
std::vector<double> moleFractions(const std::vector<double>& m, const std::vector<double>& M) {
    // Precondition: m and M have equal sizes and no M is zero; if every m is zero the sum is 0 and
    // each result is NaN.
    double sum = 0.0;
    for (size_t i = 0; i < m.size(); ++i)
        sum += m[i] / M[i];
    std::vector<double> x;
    for (size_t i = 0; i < m.size(); ++i)
        x.push_back(m[i] / M[i] / sum);
    return x;
}

// The boxes are named T_S_0, T_S_1, … by 0-based row; findChild yields nullptr for a row the
// window does not have.
QLineEdit* entry(QDialog& d, int row) {
    return d.findChild<QLineEdit*>(QStringLiteral("T_S_%1").arg(row));
}

// Types the text into the box key by key, each key with its character (the minus sign
// U+2212 of a pasted text included).
void typeText(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
        // Key code 0 with the character as the event text makes the line edit insert that text
        // itself, so a character with no Qt key, such as U+2212, goes through the same key
        // handling as typing.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// Types the values into the boxes, each confirmed with Enter, then presses "&Pokračovat".
ModalScript::Action typeAndContinue(std::vector<QString> values, bool molar = false) {
    // The values are captured by copy because the action runs later, when ZadejSloz opens the
    // window. Focus starts in box 0 and each Enter must move it to the next box; clear drops any
    // text the window put in a box before typing.
    return [values, molar](QDialog& d) {
        // The unit is chosen before typing; without molar, the window's default stays, with O_Hmot
        // checked.
        if (molar) child<QRadioButton>(d, "O_Mol")->click();
        for (size_t i = 0; i < values.size(); ++i) {
            QLineEdit* box = entry(d, static_cast<int>(i));
            EXPECT_EQ(d.focusWidget(), box);
            box->clear();
            typeText(box, values[i]);
            QTest::keyClick(box, Qt::Key_Return);
        }
        EXPECT_EQ(d.focusWidget(), child<QPushButton>(d, "C_OK"))
            << "Enter in the last box leads to the button";
        child<QPushButton>(d, "C_OK")->click();
    };
}

class CompositionEntry : public ::testing::Test {
protected:
    // Each test starts from a database in its own temporary folder with substances 1, 2 and 3
    // defined; the arrays are dimensioned 0..21 and the tests use indices from 1.
    void SetUp() override {
        kwelartest::pointAt(s, compositionDatabase().write(dir.path()));
        define({1, 2, 3});
        Xmol.redim(0, 21);
        Xhmot.redim(0, 21);
    }
    // Replaces the defined components with the given database numbers; loops call it again before
    // each ZadejSloz because a cancelled entry leaves Nsloz at 0.
    void define(std::vector<int16_t> numbers) {
        std::vector<Variant> parm;
        for (int16_t n : numbers)
            parm.emplace_back(n);
        s.DefSlozky(parm);
    }

    TempDir dir;
    kwelartest::QtWindowsScope windows;
    ScriptedBoxes boxes;
    Smes s{};
    VArray Xmol;
    VArray Xhmot;
    // ZadejSloz writes into K, and it reads 3 afterwards even when the entry was cancelled.
    int16_t K = 0;
};

TEST_F(CompositionEntry, TypedMassPartsAreNormalisedAndGiveTheMoleFractions) {
    ModalScript script;
    // Parts 1, 1, 2 in the default mass unit sum to 4 and are normalised to 0.25, 0.25, 0.5, which
    // Xhmot receives. Xmol gets 0.25/0.018 = 13.889, 0.25/0.046 = 5.435 and 0.5/0.032 = 15.625
    // over their sum 34.949, about 0.397, 0.156, 0.447.
    script.then(typeAndContinue({"1", "1", "2"}));
    EXPECT_EQ(s.ZadejSloz(K, Xmol, Xhmot, "Složení").toInteger(), 0);
    EXPECT_EQ(K, 3);
    const std::vector<double> m = {0.25, 0.25, 0.5};
    const std::vector<double> x = moleFractions(m, {M1, M2, M3});
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(Xhmot(i).toDouble(), m[static_cast<size_t>(i - 1)], 1e-12);
        EXPECT_NEAR(Xmol(i).toDouble(), x[static_cast<size_t>(i - 1)], 1e-6);
    }
}

TEST_F(CompositionEntry, WindowShowsTheRowsAndTheCaption) {
    ModalScript script;
    // The fourth argument of ZadejSloz becomes the window title. Row 1 shows the second component,
    // so its number label reads " 2"; with three components box 2 is enabled and box 3 is not.
    script.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Proud v trubkách"));
        EXPECT_EQ(child<QLabel>(d, "L_N_1")->text(), QStringLiteral(" 2"));
        EXPECT_EQ(child<QLabel>(d, "L_J_1")->text().trimmed(), QStringLiteral("ETHANOL"));
        EXPECT_TRUE(entry(d, 2)->isEnabled());
        EXPECT_FALSE(entry(d, 3)->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(d, "O_Hmot")->isChecked());
        kwelartest::screenshot(d, "F_Sloz");
        child<QPushButton>(d, "C_Zpet")->click();
    });
    // Back cancels the entry, which ZadejSloz reports as -1.
    EXPECT_EQ(s.ZadejSloz(K, Xmol, Xhmot, "Proud v trubkách").toInteger(), -1);
}

TEST_F(CompositionEntry, SumNearOneIsUsedAsTypedAndOtherSumsAreNormalised) {
    struct Case {
        QString a, b;
        double xa;
    };
    // 0.50005 + 0.5 = 1.00005 is close enough to 1 to be used as typed. 0.5002 + 0.5 = 1.0002 is
    // not, and gives 0.5002 / 1.0002 ≈ 0.50010, so the model's tolerance lies between these two
    // deviations.
    const Case cases[] = {
        {"0.50005", "0.5", 0.50005},
        {"0.5002", "0.5", 0.5002 / 1.0002},
    };
    for (const Case& c : cases) {
        ModalScript script;
        script.then(typeAndContinue({c.a, c.b}, true));
        // The action is only queued here; the window opens inside ZadejSloz, after the components
        // are redefined.
        define({1, 2});
        ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), 0);
        EXPECT_NEAR(Xmol(1).toDouble(), c.xa, 1e-12) << c.a.toStdString();
    }
}

TEST_F(CompositionEntry, TheDesktopsSeparatorAndThePointAreRead) {
    for (char sep : {'.', ','}) {
        platform::DecimalSeparatorScope scope(sep);
        ModalScript script;
        // The second box always gets a point, so it must also be read under the comma separator.
        script.then(typeAndContinue({sep == ',' ? "0,5" : "0.5", "0.5"}, true));
        define({1, 3});
        ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), 0);
        EXPECT_DOUBLE_EQ(Xmol(1).toDouble(), 0.5);
        // Mole fractions 0.5 and 0.5 of substances 1 and 3 give mass fractions 0.5·0.018 /
        // (0.5·0.018 + 0.5·0.032) = 0.018 / 0.05 = 0.36.
        EXPECT_NEAR(Xhmot(1).toDouble(), M1 / (M1 + M3), 1e-6);
    }
}

TEST_F(CompositionEntry, PrefilledOnesGiveEqualFractionsInTheChosenUnit) {
    for (bool molar : {true, false}) {
        ModalScript script;
        script.then([molar](QDialog& d) {
            // With the fifth argument 1 every box starts with "1.0", so continuing without typing
            // gives three equal parts, 1/3 each, in whichever unit is checked.
            EXPECT_EQ(entry(d, 0)->text(), QStringLiteral("1.0"));
            child<QRadioButton>(d, molar ? "O_Mol" : "O_Hmot")->click();
            child<QPushButton>(d, "C_OK")->click();
        });
        ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot, "", 1).toInteger(), 0);
        VArray& equal = molar ? Xmol : Xhmot;
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(equal(i).toDouble(), 1.0 / 3.0, 1e-12);
    }
}

TEST_F(CompositionEntry, NegativeCompConvertsWithoutAWindow) {
    ModalScript noWindow;
    define({1, 3});
    // With a negative comp the window is skipped: -3 derives Xhmot from Xmol, and -2 derives Xmol
    // from Xhmot.
    Xmol(1) = 0.5;
    Xmol(2) = 0.5;
    ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot, "", -3).toInteger(), 0);
    EXPECT_DOUBLE_EQ(Xmol(1).toDouble(), 0.5);
    EXPECT_NEAR(Xhmot(1).toDouble(), M1 / (M1 + M3), 1e-6);

    Xhmot(1) = 0.25;
    Xhmot(2) = 0.75;
    ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot, "", -2).toInteger(), 0);
    // Mass fractions 0.25 and 0.75 give 0.25/0.018 = 13.889 and 0.75/0.032 = 23.438, so Xmol(1) ≈
    // 13.889 / 37.326 ≈ 0.372, while Xhmot keeps 0.75.
    const std::vector<double> x = moleFractions({0.25, 0.75}, {M1, M3});
    EXPECT_NEAR(Xmol(1).toDouble(), x[0], 1e-6);
    EXPECT_NEAR(Xhmot(2).toDouble(), 0.75, 1e-6);
    // The empty list of shown windows confirms that neither call opened a dialog.
    EXPECT_TRUE(noWindow.shown().empty());
}

TEST_F(CompositionEntry, BackAndCloseButtonCancel) {
    // Xmol(1) is set once before the loop and still holds 0.7 after both cancellations, so a
    // cancelled entry writes nothing into Xmol.
    Xmol(1) = 0.7;
    for (const char* how : {"C_Zpet", "close"}) {
        define({1, 2, 3});
        ModalScript script;
        script.then([how](QDialog& d) {
            // Closing the dialog must count as the same cancellation as the C_Zpet button.
            if (std::string(how) == "close")
                d.close();
            else
                child<QPushButton>(d, how)->click();
        });
        EXPECT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), -1) << how;
        // A cancelled entry drops the defined components, which is why define runs again at the
        // top of each pass.
        EXPECT_EQ(s.Nsloz().toInteger(), 0) << how;
        EXPECT_EQ(K, 3);
        EXPECT_DOUBLE_EQ(Xmol(1).toDouble(), 0.7);
    }
}

// Texts the boxes read as numbers (mole fractions of three components), whatever the
// regional separator and the C library's locale: a comma, blanks inside, a unit after the
// number, an exponent, and an empty or blank box as 0.
TEST_F(CompositionEntry, BoxesReadTheirLeadingNumbers) {
    struct Case {
        std::vector<QString> typed;
        std::vector<double> x;
    };
    // "1 000" and "2 000" group digits with a blank, giving 1000, 1000, 2000 and so 0.25, 0.25,
    // 0.5. "50 %" reads as 50. A blank box reads as 0, so "   ", "+1", " 1" give 0, 0.5, 0.5.
    const Case cases[] = {
        {{"0.5", "0.5", ""}, {0.5, 0.5, 0.0}},        {{"1 000", "1000", "2 000"}, {0.25, 0.25, 0.5}},
        {{"50 %", "25 %", "25%"}, {0.5, 0.25, 0.25}}, {{"1E-3", "1e-3", "2E-3"}, {0.25, 0.25, 0.5}},
        {{"   ", "+1", " 1"}, {0.0, 0.5, 0.5}},
    };
    // Every case runs under each C library locale and under each regional decimal separator.
    for (const char* locale : testsupport::ProcessLocales) {
        testsupport::ProcessLocale process(locale);
        for (const char sep : {'.', ','}) {
            platform::DecimalSeparatorScope region(sep);
            for (const Case& c : cases) {
                ModalScript script;
                script.then(typeAndContinue(c.typed, true));
                ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), 0) << c.typed[0].toStdString();
                for (int i = 1; i <= 3; ++i)
                    EXPECT_NEAR(Xmol(i).toDouble(), c.x[static_cast<size_t>(i - 1)], 1e-12)
                        << locale << " " << c.typed[0].toStdString() << " row " << i;
            }
        }
    }
    // The recorded boxes are never cleared in this test, so an empty list shows that no text in
    // any pass raised a box.
    EXPECT_TRUE(boxes.boxes().empty());
}

// A box that holds text but no number is refused by "&Pokračovat" with its row: the window
// stays open with every typed text, the box is selected, and the corrected entry goes on.
TEST_F(CompositionEntry, ABoxWithoutANumberIsRefusedAndSelected) {
    // Each bad text sits in box 1 between the valid boxes 0 and 2, so the test can check that the
    // window keeps their texts.
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("-"), QStringLiteral("+ x"),
                               QStringLiteral("\u2212"), QStringLiteral(",,5"), QStringLiteral("%")}) {
        ModalScript script;
        // Capturing by reference is enough because the action runs inside ZadejSloz during the
        // same pass.
        script.then([&](QDialog& d) {
            entry(d, 0)->setText("1");
            entry(d, 1)->setText(bad);
            entry(d, 2)->setText("3");
            entry(d, 0)->setFocus();
            // The refusal box is answered Ok before the click that raises it.
            boxes.answer(platform::answer::Ok);
            child<QPushButton>(d, "C_OK")->click();
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, "Nelze přečíst: Složení 2. složky (ETHANOL)!\r\nText \"" +
                                                 bad.toStdString() + "\" nezačíná číslem.");
            EXPECT_EQ(boxes.boxes()[0].style, 48);
            EXPECT_EQ(boxes.boxes()[0].title, "KWELAR - ZadejSloz");
            EXPECT_EQ(d.focusWidget(), entry(d, 1));
            EXPECT_EQ(entry(d, 1)->selectedText(), bad);
            EXPECT_EQ(entry(d, 0)->text(), "1");
            EXPECT_EQ(entry(d, 2)->text(), "3");
            if (bad == "abc") kwelartest::screenshot(d, "F_Sloz-refused");
            // The recorded boxes are cleared so that the corrected click is checked on its own.
            boxes->clear();
            // The whole bad text is selected, so typing "4" replaces it. In the mass unit, parts
            // 1, 4, 3 sum to 8 and Xhmot(2) becomes 4/8 = 0.5.
            QTest::keyClicks(entry(d, 1), "4");
            child<QPushButton>(d, "C_OK")->click();
        });
        ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), 0) << bad.toStdString();
        EXPECT_DOUBLE_EQ(Xhmot(2).toDouble(), 0.5) << bad.toStdString();
    }
}

// A negative part is refused by "&Pokračovat" with its box, as a number below the box's range,
// under either decimal separator and with the minus pasted from a document: the window stays
// with every typed text, the box selected, where the entry ended with an error and dropped the
// composition; the corrected entry goes on.
TEST_F(CompositionEntry, ANegativePartIsRefusedByNameAndTheTypedCompositionStays) {
    struct Case {
        char separator;
        int row; // 0-based
        const char* text;
        const char* message;
    };
    // The cases cover each row, both separators, a U+2212 minus and a trailing percent sign. The
    // message numbers components from 1, so row 0 is named "1. složky".
    const Case cases[] = {
        {'.', 0, "-1", "Mimo rozsah: Složení 1. složky (VODA)!\r\nČíslo v textu \"-1\" musí být nejméně 0."},
        {',', 1, "\u22120,5",
         "Mimo rozsah: Složení 2. složky (ETHANOL)!\r\nČíslo v textu \"\u22120,5\" musí být nejméně 0."},
        {'.', 2, "-2 %",
         "Mimo rozsah: Složení 3. složky (METHANOL)!\r\nČíslo v textu \"-2 %\" musí být nejméně 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::DecimalSeparatorScope region(c.separator);
        ModalScript script;
        script.then([&](QDialog& d) {
            for (int row = 0; row < 3; ++row)
                entry(d, row)->setText(row == c.row ? QString::fromUtf8(c.text) : QStringLiteral("1"));
            boxes.answer(platform::answer::Ok);
            child<QPushButton>(d, "C_OK")->click();
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, c.message);
            EXPECT_EQ(boxes.boxes()[0].style, 48);
            EXPECT_EQ(boxes.boxes()[0].title, "KWELAR - ZadejSloz");
            EXPECT_EQ(d.focusWidget(), entry(d, c.row));
            EXPECT_EQ(entry(d, c.row)->selectedText(), QString::fromUtf8(c.text));
            for (int row = 0; row < 3; ++row) {
                if (row != c.row) {
                    EXPECT_EQ(entry(d, row)->text(), "1");
                }
            }
            if (c.separator == ',') kwelartest::screenshot(d, "F_Sloz-negative");
            boxes->clear();
            // Typing "2" replaces the selected negative text, so the parts are 2, 1, 1 in some
            // order and the corrected row gets 2/4 = 0.5.
            QTest::keyClicks(entry(d, c.row), "2");
            child<QPushButton>(d, "C_OK")->click();
        });
        ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), 0);
        // The boxes were cleared inside the action, so an empty list means the corrected entry
        // raised no further box.
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_DOUBLE_EQ(Xhmot(c.row + 1).toDouble(), 0.5);
    }
}

// Each box reads its text by the one rule of a typed number, under either decimal separator:
// the fraction the model receives is what the box means, or one message names the box and
// quotes the text whole, and the window stays with the box selected. A "%" after the number
// is passed over (parts are normalised).
struct TypedFraction {
    char separator;
    const char* text;
    double parts;       //!< the parts the box means, when read
    const char* reason; //!< the reason line of the refusal; nullptr when read
};
// Google Test calls this overload to print a case's parameter; it writes the separator and the
// text as platform::visibleText gives it.
void PrintTo(const TypedFraction& c, std::ostream* os) {
    *os << c.separator << " [" << platform::visibleText(c.text) << "]";
}

class TypedFractions : public CompositionEntry, public ::testing::WithParamInterface<TypedFraction> {};

TEST_P(TypedFractions, AreReadAsTheBoxMeansOrRefusedByName) {
    const TypedFraction& c = GetParam();
    platform::DecimalSeparatorScope region(c.separator);
    // With two components, box 0 holds 1 part and box 1 the tested text, so a value p gives
    // Xhmot(2) = p / (1 + p). For example "3" gives 0.75 and "1 000" gives 1000/1001.
    define({1, 2});
    ModalScript script;
    script.then([&](QDialog& d) {
        entry(d, 0)->setText("1");
        entry(d, 1)->setText(QString::fromUtf8(c.text));
        boxes.answer(platform::answer::Ok);
        child<QPushButton>(d, "C_OK")->click();
        if (c.reason) {
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text,
                      std::string("Nelze přečíst: Složení 2. složky (ETHANOL)!\r\n") + c.reason);
            EXPECT_EQ(d.focusWidget(), entry(d, 1));
            if (std::string(c.text) == "12 34" && c.separator == ',')
                kwelartest::screenshot(d, "F_Sloz-12-34");
            // A refused case leaves through C_Zpet, so ZadejSloz returns -1 and the checks end
            // there.
            child<QPushButton>(d, "C_Zpet")->click();
        }
    });
    const int result = s.ZadejSloz(K, Xmol, Xhmot).toInteger();
    if (c.reason) {
        EXPECT_EQ(result, -1);
        return;
    }
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_NEAR(Xhmot(2).toDouble(), c.parts / (1 + c.parts), 1e-12);
}

// Accepted: "1.5" under either separator; a blank, no-break, thin or zero-width space before a
// group of three digits; and a trailing percent sign. Refused: digits left after the number, as in
// "12 34" or "1.000,5"; a comma under the point separator; and letters or signs after the number,
// as in "0x10" or "1e".
INSTANTIATE_TEST_SUITE_P(
    ZadejSloz, TypedFractions,
    ::testing::Values(
        TypedFraction{'.', "3", 3, nullptr}, TypedFraction{',', "1,5", 1.5, nullptr},
        TypedFraction{'.', "1.5", 1.5, nullptr}, TypedFraction{',', "1.5", 1.5, nullptr},
        TypedFraction{',', "1 000", 1000, nullptr}, TypedFraction{'.', "1\u00A0000", 1000, nullptr},
        TypedFraction{',', "3 %", 3, nullptr}, TypedFraction{'.', "3%", 3, nullptr},
        TypedFraction{'.', "12 34", 0,
                      "V textu \"12 34\" stojí za číslem další číslice (skupiny číslic se oddělují po třech, "
                      "např. 26 570)."},
        TypedFraction{',', "12 34", 0,
                      "V textu \"12 34\" stojí za číslem další číslice (skupiny číslic se oddělují po třech, "
                      "např. 26 570)."},
        TypedFraction{'.', "20 30", 0,
                      "V textu \"20 30\" stojí za číslem další číslice (skupiny číslic se oddělují po třech, "
                      "např. 26 570)."},
        TypedFraction{',', "1.5 2.5", 0,
                      "V textu \"1.5 2.5\" stojí za číslem další číslice (skupiny číslic se oddělují po "
                      "třech, např. 26 570)."},
        TypedFraction{',', "1.000,5", 0,
                      "V textu \"1.000,5\" stojí za číslem další číslice (skupiny číslic se oddělují po "
                      "třech, např. 26 570)."},
        TypedFraction{'.', "1,000", 0, "V textu \"1,000\" je čárka, ale desetinným oddělovačem je tečka."},
        TypedFraction{'.', "0x10", 0, "V textu \"0x10\" stojí za číslem \"x10\", ale pole bere jen číslo."},
        TypedFraction{',', "1_000", 0,
                      "V textu \"1_000\" stojí za číslem \"_000\", ale pole bere jen číslo."},
        TypedFraction{'.', "1e", 0, "V textu \"1e\" stojí za číslem \"e\", ale pole bere jen číslo."},
        // Every space of the one set of blanks groups digits as a blank does; a zero-width space
        // before a digit that begins no group parts two numbers.
        TypedFraction{',', "1\u2009000", 1000, nullptr}, TypedFraction{'.', "1\u200B000", 1000, nullptr},
        TypedFraction{',', "1\u200B5", 0,
                      "V textu \"1<U+200B>5\" stojí za číslem další číslice (skupiny číslic se oddělují po "
                      "třech, např. 26 570)."}));

// Escape has no role in the window: the typed fractions stay and the entry goes on.
TEST_F(CompositionEntry, EscapeKeepsTheWindowAndTheTypedFractions) {
    ModalScript script;
    script.then([](QDialog& d) {
        QTest::keyClicks(entry(d, 0), "1");
        // Enter in box 0 moves focus on. Escape is then sent both to box 1 and to the dialog, and
        // neither may close the window or clear a box; parts 1 and 3 give 0.25 and 0.75.
        QTest::keyClick(entry(d, 0), Qt::Key_Return);
        QTest::keyClicks(entry(d, 1), "3");
        QTest::keyClick(entry(d, 1), Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(entry(d, 0)->text(), "1");
        EXPECT_EQ(entry(d, 1)->text(), "3");
        child<QPushButton>(d, "C_OK")->click();
    });
    ASSERT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), 0);
    EXPECT_DOUBLE_EQ(Xhmot(1).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(Xhmot(2).toDouble(), 0.75);
    // After a completed entry Nsloz stays 3, unlike after a cancelled one.
    EXPECT_EQ(s.Nsloz().toInteger(), 3);
}

// Failures reported by the trap: the box, the result -2 and the outputs untouched.
struct Failure {
    const char* name;
    // Runs before the outputs are filled, so any change it makes to the arrays' bounds decides
    // which elements are filled and checked.
    std::function<void(Smes&, VArray&, VArray&)> arrange;
    // Passed as the fifth argument of ZadejSloz.
    int16_t comp;
    std::vector<QString> typed; // empty: no window
    std::string box;
    // Matters only when typed is not empty.
    bool molar = true;
};

class CompositionFailure : public CompositionEntry, public ::testing::WithParamInterface<Failure> {};

TEST_P(CompositionFailure, IsReportedAndTouchesNothing) {
    const Failure& f = GetParam();
    f.arrange(s, Xmol, Xhmot);
    // The sentinel values 0.125 and 0.375 fill every element from 1 to the upper bound, so any
    // write by the failing call shows.
    for (int i = 1; i <= Xmol.ubound(); ++i)
        Xmol(i) = 0.125;
    for (int i = 1; i <= Xhmot.ubound(); ++i)
        Xhmot(i) = 0.375;
    ModalScript script;
    if (!f.typed.empty()) script.then(typeAndContinue(f.typed, f.molar));
    boxes.answer(platform::answer::Ok);
    // Each failure must end with -2 and at least one box; only the last box is compared.
    EXPECT_EQ(s.ZadejSloz(K, Xmol, Xhmot, "", f.comp).toInteger(), -2);
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes().back().text, f.box);
    EXPECT_EQ(boxes.boxes().back().title, "KWELAR - ZadejSloz");
    EXPECT_EQ(boxes.boxes().back().style, 48);
    for (int i = 1; i <= Xmol.ubound(); ++i)
        EXPECT_DOUBLE_EQ(Xmol(i).toDouble(), 0.125);
    for (int i = 1; i <= Xhmot.ubound(); ++i)
        EXPECT_DOUBLE_EQ(Xhmot(i).toDouble(), 0.375);
}

// Pairs substance 1 with record 4, which carries no molar mass.
void withZeroMolarMass(Smes& s, VArray&, VArray&) {
    s.DefSlozky({Variant(int16_t{1}), Variant(int16_t{4})});
}

// ZeroSumInSilentMode: after ChyboveHlasky(2), three zeros end in a division by zero and -2,
// rather than the box asking again seen with an empty composition. ShortOutputArray redims Xmol to
// 0..2 for three components. OtherNegativeComp uses -5, a negative comp other than -2 and -3.
INSTANTIATE_TEST_SUITE_P(
    ZadejSloz, CompositionFailure,
    ::testing::Values(
        Failure{"ZeroMolarMassMassInput",
                withZeroMolarMass,
                0,
                {"0.5", "0.5"},
                "Chyba č. 11 : Division by zero",
                false},
        Failure{
            "ZeroMolarMassFromMassFractions", withZeroMolarMass, -2, {}, "Chyba č. 11 : Division by zero"},
        Failure{"ZeroMeanMolarMass",
                [](Smes& s, VArray&, VArray&) { s.DefSlozky({Variant(int16_t{4})}); },
                -3,
                {},
                "Chyba č. 11 : Division by zero"},
        Failure{"ZeroSumInSilentMode",
                [](Smes& s, VArray&, VArray&) { s.ChyboveHlasky(2); },
                0,
                {"0", "0", "0"},
                "Chyba č. 11 : Division by zero"},
        Failure{"ShortOutputArray",
                [](Smes&, VArray& x, VArray&) { x.redim(0, 2); },
                1,
                {},
                "Chyba č. 9 : Subscript out of range"},
        Failure{"OtherNegativeComp",
                [](Smes&, VArray&, VArray&) {},
                -5,
                {},
                "Chyba č. 5 : Invalid procedure call or argument"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositionEntry, EmptyCompositionAsksAgainOrReturnsWithoutTheWindow) {
    // Two Ok answers are queued and two windows scripted. The first window gets only blanks and a
    // zero in the mass unit, so the entry asks again; the second gives mole fractions 1, 0, 0.
    boxes.answer(platform::answer::Ok).answer(platform::answer::Ok);
    ModalScript script;
    script.then(typeAndContinue({"", "0", ""}));
    script.then(typeAndContinue({"1", "0", "0"}, true));
    EXPECT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), 0);
    EXPECT_DOUBLE_EQ(Xmol(1).toDouble(), 1.0);
    Xmol(1) = 0.0;
    Xmol(2) = 0.0;
    Xmol(3) = 0.0;
    // With every Xmol element zero, comp -3 still returns 0 without opening a window.
    EXPECT_EQ(s.ZadejSloz(K, Xmol, Xhmot, "", -3).toInteger(), 0);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "Je třeba zadat složení směsi!");
    // Style 16 marks the empty-composition box, unlike the 48 of the reading refusals.
    EXPECT_EQ(boxes.boxes()[0].style, 16);
}

TEST_F(CompositionEntry, MissingComponentLeadsToTheChoiceAndAClosedChoiceEndsTheEntry) {
    s.ZapisNslozky(1, 5); // no substance 5 in the database
    s.ZapisNslozky(2, 0);
    boxes.answer(platform::answer::Ok).answer(platform::answer::Ok);
    // Inikwl runs after the components are written. With component 1 unknown, ZadejSloz opens the
    // F_Seznam choice instead of the composition window, and two Ok answers are queued for the
    // boxes that follow.
    s.Inikwl();
    ModalScript script;
    script.then([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("F_Seznam"));
        d.close();
    });
    // Closing the choice ends the entry with -1 and no components, and the last box names the
    // missing component with style 16.
    EXPECT_EQ(s.ZadejSloz(K, Xmol, Xhmot).toInteger(), -1);
    EXPECT_EQ(s.Nsloz().toInteger(), 0);
    const auto& shown = boxes.boxes();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.back().text,
              "Některá ze složek není v bázi (0), opravte neznámou složku,\revent. náhradní složku!");
    EXPECT_EQ(shown.back().style, 16);
}

} // namespace
