#pragma once
//! The main window on a sample task loaded through its own load command under the decimal
//! separator of the test's parameter, and what a user does with it: typing into boxes with
//! Enter or Tab, marking the unknowns and pressing "Spustit výpočet", running the sensitivity
//! analysis through its settings window.

#include "LibraryWindowsScript.h"
#include "MainWindowFixture.h"

#include "KWELARdll/windows/SmesOknaQt.h"
#include "MORV/window/frmMetod.h"
#include "Platform/Conversions.h"
#include "Platform/FileSystem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvtest {

//! The head line of the analysis's refusal.
inline constexpr const char* analysisRefused = "Nejprve musí být proveden základní výpočet!";

//! What an analysis tabulates, bit for bit: its table and its arrays.
struct Tabulated {
    std::string table;
    std::vector<double> x;
    std::array<std::vector<double>, 7> y;
    bool operator==(const Tabulated&) const = default;
};

//! A sample task (`task`, the horizontal one unless a test sets another before `load`) loaded
//! through the window's own load command, the decimal separator of the test's parameter in
//! force.
class TaskSequence : public MainWindowTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        kwelar::installSmesWindows();
        MainWindowTest::SetUp();
        region.emplace(GetParam());
        activateFirstTime();
        window->setProgress(&bar);
        window->setProgramFolders({platform::folderOf(MORV_CATALOGUE)});
        window->show();
        load();
        modalsShown.clear();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        kwelar::setSmesOknaFactory(nullptr);
    }

    //! A number as the user types it under the test's separator.
    QString typed(const char* text) const { return QString::fromUtf8(text).replace('.', GetParam()); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(name); }
    //! The number a box shows, read under the test's separator.
    double number(const char* name) { return platform::regionalNumber(box(name)->text().toStdString()); }
    QString status() { return control<QLabel>("lblStav")->text(); }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    //! "Zadání dat ze souboru", "Načíst data ze souboru" and the sample task chosen.
    void load() {
        QTest::mouseClick(control<QRadioButton>("optZads"), Qt::LeftButton);
        dialogs.choose(sampleTaskPath(task), 3);
        click("cmdNactiD");
    }
    //! A task file of the given path opened through the window's load command.
    void loadFile(const std::string& path) {
        QTest::mouseClick(control<QRadioButton>("optZads"), Qt::LeftButton);
        dialogs.choose(path, 3);
        click("cmdNactiD");
    }
    //! The boxes of the main quantities (in the order of "Základní", 0 to 7) ticked in "Dopočítat"
    //! as the unknowns, every other unticked, by clicks.
    void mark(const std::vector<int>& unknowns) {
        for (int i = 0; i < 8; ++i) {
            QCheckBox* tick = window->chkPar[size_t(i)];
            if (tick->isChecked() != (std::find(unknowns.begin(), unknowns.end(), i) != unknowns.end()))
                QTest::mouseClick(tick, Qt::LeftButton);
        }
    }
    //! The texts of the messages a click of the button shows, every one answered OK.
    std::vector<std::string> said(const char* button) {
        boxes->clear();
        boxes->allowUnscripted(true);
        click(button);
        std::vector<std::string> texts;
        for (const auto& b : boxes.boxes())
            texts.push_back(b.text);
        return texts;
    }
    //! "Spustit výpočet", every message answered OK; the texts of the messages shown.
    std::vector<std::string> press() { return said("cmdVypoc"); }
    //! Message texts one after another, for a failure's output.
    static std::string joined(const std::vector<std::string>& texts) {
        std::string all;
        for (const std::string& t : texts)
            all += t + "\n---\n";
        return all;
    }
    //! A picture of the main tab under the decimal comma, when MORV_SCREENSHOTS names a folder:
    //! frmHE-NAME.png there.
    void screenshot(const QString& name) {
        const QByteArray shots = qgetenv("MORV_SCREENSHOTS");
        if (shots.isEmpty() || GetParam() != ',') return;
        window->resize(1180, 660);
        control<QTabWidget>("SSTab1")->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(shots) + "/frmHE-" + name + ".png"));
    }
    //! Types into a box (replacing its text) and presses Enter.
    void enter(const char* name, const char* text) { type(name, typed(text), Qt::Key_Return); }
    //! Types into a box (replacing its text) and leaves it with Tab; returns the text it held.
    QString typeAndLeave(const char* name, const QString& text) {
        const QString held = box(name)->text();
        type(name, text, Qt::Key_Tab);
        return held;
    }
    void type(const char* name, const QString& text, Qt::Key last) {
        QLineEdit* b = box(name);
        b->setFocus();
        b->selectAll();
        b->del();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, last);
    }
    //! A list's entry chosen as a user chooses it.
    void choose(const char* name, const char* entry) {
        auto* list = control<QComboBox>(name);
        const int at = list->findText(QString::fromUtf8(entry));
        ASSERT_GE(at, 0) << entry;
        list->setCurrentIndex(at);
        emit list->activated(at);
    }
    //! The unknowns marked with clicks, then "Spustit výpočet"; expects a converged solve.
    void calculate(std::initializer_list<int> unknowns = {}) {
        if (unknowns.size() > 0)
            for (int i = 0; i < 8; ++i) {
                QCheckBox* mark = window->chkPar[size_t(i)];
                if (mark->isChecked() != (std::find(unknowns.begin(), unknowns.end(), i) != unknowns.end()))
                    QTest::mouseClick(mark, Qt::LeftButton);
            }
        click("cmdVypoc");
        ASSERT_TRUE(status().endsWith(QStringLiteral("  iterací"))) << status().toStdString();
    }
    //! "Analýza citlivosti" with the quantity chosen in its list and the range typed, each value
    //! with Enter, then "Analyzuj"; returns what it tabulated.
    Tabulated analyse(const char* quantity, const char* start, const char* end, const char* step) {
        onModal([=, this](QDialog& d) {
            return drive(d, [=, this](QDialog& w) {
                auto* list = w.findChild<QComboBox*>("cmbProm");
                const int at = list->findText(QString::fromUtf8(quantity));
                EXPECT_GE(at, 0) << quantity;
                list->setCurrentIndex(at);
                emit list->activated(at);
                for (int i = 0; i < 3; ++i) {
                    auto* b = w.findChild<QLineEdit*>(QStringLiteral("txtPoc_%1").arg(i));
                    b->selectAll();
                    const QString text = typed(i == 0 ? start : i == 1 ? end : step);
                    // A character no key types (the degree sign) is pasted.
                    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; }))
                        QTest::keyClicks(b, text);
                    else
                        b->insert(text);
                    QTest::keyClick(b, Qt::Key_Return);
                }
                QTest::keyClick(w.findChild<QPushButton*>("cmdAn"), Qt::Key_Return);
            });
        });
        const size_t before = morv::program().Vysledky.size();
        click("cmdAnal");
        Tabulated t{morv::program().Vysledky.substr(before), morv::program().AnalX, {}};
        for (size_t j = 0; j < 7; ++j)
            t.y[j] = morv::program().AnalY[j];
        return t;
    }
    //! "Analýza citlivosti" pressed while it may not run: its message, which says why on its
    //! second line (`why` its beginning), and no settings window.
    void expectAnalysisRefused(const std::string& after, const std::string& why) {
        boxes.answer(platform::answer::Ok);
        const size_t shown = boxes.boxes().size(), windows = modalsShown.size();
        click("cmdAnal");
        ASSERT_EQ(boxes.boxes().size(), shown + 1) << after;
        const std::string& text = boxes.boxes().back().text;
        // Never the head line alone.
        EXPECT_EQ(text.rfind(std::string(analysisRefused) + "\r\n" + why, 0), 0u) << after << ": " << text;
        EXPECT_GT(text.size(), std::string(analysisRefused).size() + 2) << after;
        EXPECT_EQ(modalsShown.size(), windows) << after;
    }
    //! The method window opened on its fixed coefficients, both typed each with Enter.
    morv::frmMetod& typeFixedCoefficients(const char* inside, const char* outside) {
        click("cmdMetP");
        morv::frmMetod& m = window->metod();
        EXPECT_TRUE(m.isVisible());
        m.SSTabM->setCurrentIndex(3);
        for (auto [b, text] : {std::pair{m.txtIN, inside}, {m.txtOUT, outside}}) {
            b->setFocus();
            b->selectAll();
            QTest::keyClicks(b, typed(text));
            QTest::keyClick(b, Qt::Key_Return);
        }
        return m;
    }
    //! The result boxes of the heat-transfer, composition and pressure-drop tabs as shown.
    std::map<std::string, std::string> results() {
        std::map<std::string, std::string> shown;
        for (const auto& [name, state] : shownState(*window))
            if (name.rfind("box txtTr_", 0) == 0 || name.rfind("box txtDp_", 0) == 0 ||
                (name.rfind("box txtSl_", 0) == 0 && name != "box txtSl_18"))
                shown[name] = state;
        return shown;
    }

    std::optional<platform::DecimalSeparatorScope> region;
    platform::RecordingProgress bar;
    const char* task = sampleTask;
};

} // namespace morvtest
