#include "ToviC/windows/frmPrep.h"

#include "TestSupport.h"
#include "ToviWindowsFixture.h"

#include "Platform/Regional.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string>

using tovi::Tovi;

namespace {

class ConversionWindow : public ToviWindowsTest {
protected:
    //! Shows the conversion window of `t` and finds its controls.
    tovi::frmPrep& show(Tovi& t) {
        t.Prepocet();
        tovi::frmPrep* w = shownConversionWindow();
        EXPECT_NE(w, nullptr);
        text1 = control<QLineEdit>(*w, "Text1");
        text2 = control<QLineEdit>(*w, "Text2");
        return *w;
    }
    //! Types `input` into an empty Text1 (pastes it, where it holds a character no key types)
    //! and presses Enter.
    void enter(const char* input) {
        text1->clear();
        const QString text = QString::fromUtf8(input);
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; }))
            QTest::keyClicks(text1, text);
        else
            text1->insert(text);
        QTest::keyClick(text1, Qt::Key_Return);
    }

    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
};

// Expected values from the units' definitions: 1 cm = 0.01 m; 1 kcal = 4186.8 J,
// 1 BTU = 1055.1 J, 1 lb = 0.4536 kg, so 14 kcal/kg = 14 * 4186.8 * 0.4536 / 1055.1 BTU/lb
// = 25.1994 BTU/lb; 25 km/h = 25000 / 3600 m/s; 300 K = 26.85 degC; 500 W = 0.5 kW.
struct ConversionCase {
    const char* input;
    char separator;
    const char* shown;
};
void PrintTo(const ConversionCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class Conversions : public ConversionWindow, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversions, EnterShowsTheValueInTheTargetUnitOrInSi) {
    const ConversionCase& c = GetParam();
    platform::DecimalSeparatorScope separator(c.separator);
    Tovi t;
    show(t);
    enter(c.input);
    EXPECT_EQ(text2->text().toStdString(), c.shown);
    EXPECT_EQ(text1->text().toStdString(), c.input) << "the box keeps what the user typed";
    EXPECT_TRUE(boxes.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ConversionWindow, Conversions,
    ::testing::Values(ConversionCase{"145 cm", '.', "1.4500"}, ConversionCase{"145 cm", ',', "1,4500"},
                      ConversionCase{"BTU/lb 14 kcal/kg", '.', "25.199 BTU/lb"},
                      ConversionCase{"BTU/lb 14 kcal/kg", ',', "25,199 BTU/lb"},
                      ConversionCase{"25 km/h", ',', "6,9444"}, ConversionCase{"1,5 m", ',', "1,5000"},
                      // The number by the typed-number reader: digit groups of
                      // three, a pasted minus, the unit after it.
                      ConversionCase{"26 570 kg/h", ',', "7,3806"},
                      ConversionCase{"1 000 kg/h", '.', "0.27778"},
                      ConversionCase{"1,2E\u22123 km", ',', "1,2000"},
                      ConversionCase{"\u22122 m", '.', "-2.0000"}, ConversionCase{"12cm", '.', "0.12000"},
                      ConversionCase{"K 20 °C", '.', "293.15 K"}, ConversionCase{"C 300", '.', "26.850 C"},
                      ConversionCase{"kW 500 W", ',', "0,50000 kW"},
                      // Temperatures on their scales: 20 degF = 68 degF; 85 degC = 358.15 K. In a
                      // unit of another quantity "deg" is a difference, as the kelvin.
                      ConversionCase{"F 20 C", '.', "68.000 F"}, ConversionCase{"K 85 °C", ',', "358,15 K"},
                      ConversionCase{"W/m2/deg 1 W/m2/K", '.', "1.0000 W/m2/deg"}));

// A conversion that fails shows why in a box and leaves no result, even after a good one.
struct FailureCase {
    const char* input;
    const char* message;
    int style = 0;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class Failures : public ConversionWindow, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, ShowTheMessageAndLeaveTheResultEmpty) {
    const FailureCase& c = GetParam();
    platform::DecimalSeparatorScope separator('.');
    Tovi t;
    show(t);
    enter("145 cm");
    ASSERT_EQ(text2->text(), "1.4500");
    boxes.answer(platform::answer::Ok);
    enter(c.input);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, c.message);
    EXPECT_EQ(boxes.boxes()[0].style, c.style);
    EXPECT_EQ(boxes.boxes()[0].title, "");
    EXPECT_EQ(text2->text(), "");
    EXPECT_EQ(text1->text().toStdString(), c.input);
    // The window after a refusal, for the screenshots script (MORV_SCREENSHOTS names the folder).
    if (const QString folder = qEnvironmentVariable("MORV_SCREENSHOTS");
        !folder.isEmpty() && std::string(c.input) == "12 34") {
        QDir().mkpath(folder);
        EXPECT_TRUE(shownConversionWindow()->grab().save(folder + "/frmPrep-refused.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConversionWindow, Failures,
    ::testing::Values(
        // A text the one rule of a typed number refuses: one message that
        // names the box and quotes the text whole, never a part read.
        FailureCase{"5 xyz", "Nelze přečíst: Přepočet!\r\nV textu \"5 xyz\" je neznámá jednotka \"xyz\".",
                    48},
        FailureCase{"kW 5 m",
                    "Nelze přečíst: Přepočet!\r\nV textu \"kW 5 m\" jsou jednotky \"kW\" a \"m\" různých "
                    "veličin.",
                    48},
        FailureCase{"12 34",
                    "Nelze přečíst: Přepočet!\r\nV textu \"12 34\" stojí za číslem další číslice "
                    "(skupiny číslic se oddělují po třech, např. 26 570).",
                    48},
        FailureCase{"C", "Nelze přečíst: Přepočet!\r\nText \"C\" nezačíná číslem.", 48},
        FailureCase{"--5", "Nelze přečíst: Přepočet!\r\nText \"--5\" nezačíná číslem.", 48},
        FailureCase{"1,2E\u22123 m",
                    "Nelze přečíst: Přepočet!\r\nV textu \"1,2E\u22123 m\" je čárka, ale desetinným "
                    "oddělovačem je tečka.",
                    48},
        FailureCase{"1e999", "Mimo rozsah: Přepočet!\r\nČíslo v textu \"1e999\" je mimo rozsah.", 48},
        // A temperature in a unit that names no scale would be read as the kelvin ("C 85 deg"
        // as -188.15 C): refused as a temperature box refuses it, into SI as much.
        FailureCase{"C 85 deg",
                    "Nelze přečíst: Přepočet!\r\nV textu \"C 85 deg\" jednotka \"deg\" neurčuje teplotní "
                    "stupnici (zadejte C, F, R nebo K).",
                    48},
        FailureCase{"F 20 deg",
                    "Nelze přečíst: Přepočet!\r\nV textu \"F 20 deg\" jednotka \"deg\" neurčuje teplotní "
                    "stupnici (zadejte C, F, R nebo K).",
                    48},
        FailureCase{"85 deg",
                    "Nelze přečíst: Přepočet!\r\nV textu \"85 deg\" jednotka \"deg\" neurčuje teplotní "
                    "stupnici (zadejte C, F, R nebo K).",
                    48},
        FailureCase{"deg 300 K",
                    "Nelze přečíst: Přepočet!\r\nV textu \"deg 300 K\" jednotka \"deg\" neurčuje teplotní "
                    "stupnici (zadejte C, F, R nebo K).",
                    48},
        // A number beyond the double range after the conversion is a failed
        // conversion too, not an error that escapes the key handler.
        FailureCase{"1e308 km", "Chyba č. 6\r\nOverflow"}));

TEST_F(ConversionWindow, AUserUnitOfFactorZeroIsAFailedConversion) {
    folder.write("\"nic\",0,5\r\n");
    Tovi t;
    show(t);
    boxes.answer(platform::answer::Ok);
    enter("nic 5 m");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Chyba č. 11\r\nDivision by zero");
    EXPECT_EQ(text2->text(), "");
}

TEST_F(ConversionWindow, EscEmptiesBothBoxesAndOtherKeysReachTheBox) {
    Tovi t;
    show(t);
    enter("145 cm");
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_EQ(text1->text(), "");
    EXPECT_EQ(text2->text(), "");
    QTest::keyClicks(text1, "20 C");
    QTest::keyClick(text1, Qt::Key_Backspace);
    EXPECT_EQ(text1->text(), "20 ");
}

TEST_F(ConversionWindow, ShowsItsCaptionAndTextsWithTheFocusInTheInputBox) {
    Tovi t;
    tovi::frmPrep& w = show(t);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("  P Ř E P O Č T Y"));
    EXPECT_EQ(control<QPushButton>(w, "Command2")->text(), QString::fromUtf8("&Přehled zkratek rozměrů"));
    EXPECT_EQ(control<QPushButton>(w, "Command1")->text(), "&Konec");
    EXPECT_EQ(
        control<QLabel>(w, "Label1")->text(),
        QString::fromUtf8("Přepočet do SI: číslo mezera rozměr, např. 145 cm, 25 km/h, 70 kcal/kg  Také "
                          "umožní přepočet z jedněch jednotek do druhých. Pak zadejte: rozměr DO mezera "
                          "číslo mezera rozměr Z, BTU/lb 14 kcal/kg                     Výsledek bez "
                          "rozměrů je v základních jednotkách SI."));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), text1);
}

TEST_F(ConversionWindow, KonecHidesItAndTheNextShowingKeepsTheTexts) {
    Tovi t;
    tovi::frmPrep& first = show(t);
    enter("BTU/lb 14 kcal/kg");
    QTest::mouseClick(control<QPushButton>(first, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(shownConversionWindow(), nullptr);
    tovi::frmPrep& again = show(t);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(text1->text(), "BTU/lb 14 kcal/kg");
    EXPECT_EQ(text2->text(), "25.199 BTU/lb");
    // The window's close button hides it the same way.
    again.close();
    EXPECT_FALSE(again.isVisible());
    show(t);
    EXPECT_EQ(text2->text(), "25.199 BTU/lb");
}

// The list opened from the window is the one of the window's own converter: the owner's
// converter here uses only three rows, the window's own all 91.
TEST_F(ConversionWindow, ItsListIsThatOfItsOwnConverter) {
    Tovi owner;
    owner.Ncelk(3);
    tovi::frmPrep& w = show(owner);
    int rows = -1;
    QDialog* listFromWindow = nullptr;
    platform::ModalHost::setHook([&](QDialog& d) {
        d.show();
        listFromWindow = &d;
        rows = d.findChild<QListWidget*>("T_Zkratky")->count();
        QTest::keyClick(d.findChild<QListWidget*>("T_Zkratky"), Qt::Key_Escape);
        return 0;
    });
    QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton);
    EXPECT_EQ(rows, 91);
    EXPECT_EQ(w.focusWidget(), text1);
    QDialog* ownersList = nullptr;
    platform::ModalHost::setHook([&](QDialog& d) {
        ownersList = &d;
        rows = d.findChild<QListWidget*>("T_Zkratky")->count();
        d.reject();
        return 0;
    });
    owner.ZobrazPrehled();
    EXPECT_EQ(rows, 3);
    EXPECT_NE(ownersList, listFromWindow);
}

// Both windows laid out: every label shows all its lines. With MORV_SCREENSHOTS naming a
// folder, the pictures are saved there to be looked at.
TEST_F(ConversionWindow, WindowsShowTheirWholeTexts) {
    Tovi t;
    tovi::frmPrep& w = show(t);
    enter("BTU/lb 14 kcal/kg");
    auto* label = control<QLabel>(w, "Label1");
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    const char* folderForPictures = std::getenv("MORV_SCREENSHOTS");
    if (folderForPictures) w.grab().save(QString(folderForPictures) + "/frmPrep.png");
    platform::ModalHost::setHook([&](QDialog& d) {
        d.show();
        auto* heading = d.findChild<QLabel*>("Label1");
        EXPECT_GE(heading->width(), heading->sizeHint().width());
        if (folderForPictures) d.grab().save(QString(folderForPictures) + "/F_Prehled.png");
        d.reject();
        return 0;
    });
    t.ZobrazPrehled();
}

} // namespace
