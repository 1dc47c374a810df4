#pragma once
//! The fixture of the main window's tests: a fresh program state on the database of this
//! build, scripted message boxes, file dialogs and modal windows, the decimal separator
//! pinned, and the main window built and loaded. Controls are found by object name.

#include "BuiltDatabaseSupport.h"

#include "MORV/model/TaskCommands.h"
#include "MORV/window/Vypocet.h"
#include "MORV/window/frmHE.h"
#include "Platform/FileDialog.h"
#include "Platform/MessageBox.h"
#include "Platform/Progress.h"
#include "Platform/Regional.h"
#include "Platform/qt/FlexGrid.h"
#include "Platform/qt/ModalHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvtest {

class MainWindowTest : public BuiltDatabase {
protected:
    void SetUp() override {
        BuiltDatabase::SetUp();
        platform::ModalHost::setHook([this](QDialog& d) { return modal(d); });
        window = std::make_unique<morv::frmHE>(morv::program());
    }
    void TearDown() override {
        window.reset();
        platform::ModalHost::setHook({});
        EXPECT_TRUE(unexpectedModals.empty()) << unexpectedModals.front();
        EXPECT_TRUE(dialogs.unexpected().empty());
        BuiltDatabase::TearDown();
    }

    //! Queues what the next modal window does: the handler gets the dialog and returns its
    //! result, as the user's closing of it would.
    void onModal(std::function<int(QDialog&)> handler) { m_modals.push_back(std::move(handler)); }
    //! Lets the splash window of the first activation be closed by a key.
    void closeSplashByKey() {
        onModal([](QDialog& d) {
            QTest::keyClick(&d, Qt::Key_Space);
            return d.result();
        });
    }
    //! The first activation of a new program, its splash closed by a key.
    void activateFirstTime() {
        closeSplashByKey();
        window->Form_Activate();
    }

    template <class W = QWidget> W* control(const QString& name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    std::unique_ptr<morv::frmHE> window;
    platform::ScriptedFileDialogs dialogs;
    platform::FileDialogBackendScope dialogScope{dialogs};
    platform::DecimalSeparatorScope separator{'.'};
    //! The object names of the modal windows shown, in order.
    std::vector<std::string> modalsShown;
    std::vector<std::string> unexpectedModals;

private:
    int modal(QDialog& d) {
        modalsShown.push_back(d.objectName().toStdString());
        if (m_modals.empty()) {
            unexpectedModals.push_back(d.objectName().toStdString());
            return QDialog::Rejected;
        }
        auto handler = std::move(m_modals.front());
        m_modals.pop_front();
        return handler(d);
    }
    std::deque<std::function<int(QDialog&)>> m_modals;
};

//! The boxes of the test's scripted service, each seen first by `atBox`, as the window stands
//! while the box waits.
class WatchedBoxes final : public platform::MessageService {
public:
    WatchedBoxes(platform::ScriptedMessageService& boxes, std::function<void()> atBox)
        : m_boxes(boxes), m_atBox(std::move(atBox)), m_scope(*this) {}
    int msgBox(const std::string& text, int style, const std::string& title) override {
        m_atBox();
        return m_boxes.msgBox(text, style, title);
    }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& def) override {
        m_atBox();
        return m_boxes.inputBox(prompt, title, def);
    }

private:
    platform::ScriptedMessageService& m_boxes;
    std::function<void()> m_atBox;
    platform::MessageServiceScope m_scope;
};

//! Everything the main window shows that a command could change: the text, tool tip, text colour
//! and background of every box, the caption of every label, the choice of every list and check
//! box and the cells of both composition grids, by object name. The windows it owns (the method
//! window, the analysis's settings) are windows of their own and not among them.
inline std::map<std::string, std::string> shownState(QWidget& window) {
    std::map<std::string, std::string> shown;
    auto own = [&window](const QWidget* w) { return w->window() == &window; };
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        if (own(box))
            shown["box " + box->objectName().toStdString()] =
                box->text().toStdString() + "|" + box->toolTip().toStdString() + "|" +
                box->palette().color(QPalette::Text).name().toStdString() + "|" +
                box->palette().color(QPalette::Base).name().toStdString();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (own(label)) shown["label " + label->objectName().toStdString()] = label->text().toStdString();
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        if (own(list)) shown["list " + list->objectName().toStdString()] = list->currentText().toStdString();
    for (const QCheckBox* check : window.findChildren<QCheckBox*>())
        if (own(check)) shown["check " + check->objectName().toStdString()] = check->isChecked() ? "1" : "0";
    for (const platform::FlexGrid* grid : window.findChildren<platform::FlexGrid*>())
        for (int row = 0; own(grid) && row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                shown["grid " + grid->objectName().toStdString() + " " + std::to_string(row) + "," +
                      std::to_string(col)] = grid->TextMatrix(row, col).toStdString();
    return shown;
}

//! The entries in which two of `shownState`'s pictures of the window differ, one a line with
//! both values; "" when they are the same.
inline std::string differences(const std::map<std::string, std::string>& now,
                               const std::map<std::string, std::string>& before) {
    std::string lines;
    for (const auto& [name, shown] : now)
        if (auto at = before.find(name); at == before.end() || at->second != shown)
            lines += name + ": " + (at == before.end() ? "(none)" : at->second) + " -> " + shown + "\n";
    for (const auto& [name, shown] : before)
        if (!now.count(name)) lines += name + ": " + shown + " -> (none)\n";
    return lines;
}

//! The main window after its first activation with the sample task loaded and shown as the
//! load command does, its progress bar recorded.
class SampleTaskWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        activateFirstTime();
        window->setProgress(&bar);
        ASSERT_EQ(morv::loadTask(morv::program(), sampleTaskPath(sampleTask)), 0);
        morv::showLoadedTask(*window);
        modalsShown.clear(); // the splash window
    }

    platform::RecordingProgress bar;
};

} // namespace morvtest
