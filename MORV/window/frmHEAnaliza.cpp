// The sensitivity analysis started from the main window: its preconditions, the settings
// window, the analysis itself and the table shown on the results tab.

#include "KWELARdll/model/KwelarConstants.h"
#include "MORV/model/AnalyzaCitlivosti.h"
#include "MORV/window/Vypocet.h"
#include "MORV/window/analysis/frmAnal.h"
#include "MORV/window/frmHE.h"
#include "Platform/Conversions.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/qt/ModalHost.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace morv {

namespace {

const std::string Crlf = "\r\n";
//! Longest results text with which an analysis still runs [characters].
constexpr qsizetype resultsLimit = 41000;

//! The results tab.
constexpr int resultsTab = 6;

} // namespace

frmAnal& frmHE::anal() {
    if (auto* settings = findChild<frmAnal*>(QString(), Qt::FindDirectChildrenOnly)) return *settings;
    return *new frmAnal(*this, m_state);
}

void frmHE::cmdAnal_Click() {
    // The analysis starts from the model as the calculation left it, which is the task the
    // window shows only while the window holds what a converged calculation read.
    if (const std::string why = m_state.task.analysisRefusal([this] { return taskInputs(); }); !why.empty()) {
        platform::msgBox(why, 16, "MORV");
        return;
    }
    // A transfer since the calculation (a composition entry) wrote over the model: the solve's
    // model is the one to start from.
    solvedModelBack();
    if (QString::fromStdString(m_state.Vysledky).size() > resultsLimit) {
        platform::msgBox("Výsledkové okno je již přeplněno! Uložte je nebo zpracujte," + Crlf +
                             "SMAŽTE HO a potom spusťte analýzu ještě jednou!",
                         48, "MORV");
        return;
    }
    platform::ModalHost::exec(anal());
    if (m_state.AnalProm < 0) return;

    const AnalysisOutcome outcome = analyzaCitlivosti(m_state, progress());
    if (outcome.error) showCalculationError(*outcome.error);
    // The points left out for an error, each named, after the analysis went on.
    if (!outcome.pointErrors.empty())
        platform::msgBox(outcome.pointErrors.substr(0, outcome.pointErrors.size() - Crlf.size()), 48,
                         "MORV - analýza citlivosti");
    QTextCursor end = txtRes->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(outcome.table));
    SSTab1->setCurrentIndex(resultsTab);
    // The caret at Len(Vysledky): the end of the box, which counts each line break once.
    QTextCursor caret = txtRes->textCursor();
    caret.setPosition(std::min<int>(static_cast<int>(QString::fromStdString(m_state.Vysledky).size()),
                                    txtRes->document()->characterCount() - 1));
    txtRes->setTextCursor(caret);
    txtRes->ensureCursorVisible();
}

} // namespace morv
