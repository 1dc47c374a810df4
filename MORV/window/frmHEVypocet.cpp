// The calculation driver: the checks of the inputs, the design solve with its window steps,
// the display of the results, the pressure drops and the report.

#include "KWELARdll/model/KwelarConstants.h"
#include "MORV/model/Baffles.h"
#include "MORV/model/BalanceProof.h"
#include "MORV/model/DesignConditions.h"
#include "MORV/model/DesignSolve.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/SolutionSearch.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/model/Vysledky.h"
#include "MORV/window/Vypocet.h"
#include "MORV/window/frmHE.h"
#include "Platform/Conversions.h"
#include "Platform/FileDialog.h"
#include "Platform/Format.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/qt/FlexGrid.h"
#include "Platform/qt/QtProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace morv {

namespace {

const std::string Crlf = "\r\n";
//! Longest results text with which a calculation still runs [characters].
constexpr qsizetype resultsLimit = 38000;

//! The length of a text in characters, as the results box counts it.
qsizetype characters(const std::string& text) {
    return QString::fromStdString(text).size();
}

//! What the main window shows as it stands: the text, tool tip and colours of every box, the
//! caption of every label, the choice of every list and mark, the cells of every grid. The
//! windows the main window owns (the method window, the analysis's settings) are not its own.
class ShownWindow {
public:
    explicit ShownWindow(QWidget& w) {
        auto own = [&w](const QWidget* child) { return child->window() == &w; };
        for (QLineEdit* box : w.findChildren<QLineEdit*>())
            if (own(box)) m_boxes.push_back({box, box->text(), box->toolTip(), box->palette()});
        for (QLabel* label : w.findChildren<QLabel*>())
            if (own(label)) m_labels.emplace_back(label, label->text());
        for (QComboBox* list : w.findChildren<QComboBox*>())
            if (own(list)) m_lists.emplace_back(list, list->currentIndex());
        for (QCheckBox* mark : w.findChildren<QCheckBox*>())
            if (own(mark)) m_marks.emplace_back(mark, mark->checkState());
        for (platform::FlexGrid* grid : w.findChildren<platform::FlexGrid*>())
            if (own(grid))
                for (int row = 0; row < grid->Rows(); ++row)
                    for (int col = 0; col < grid->Cols(); ++col)
                        m_cells.push_back({grid, row, col, grid->TextMatrix(row, col)});
    }
    //! Puts back what differs from what was shown.
    void restore() const {
        for (const Box& b : m_boxes) {
            if (b.box->text() != b.text) b.box->setText(b.text);
            if (b.box->toolTip() != b.toolTip) b.box->setToolTip(b.toolTip);
            if (b.box->palette() != b.palette) b.box->setPalette(b.palette);
        }
        for (const auto& [label, text] : m_labels)
            if (label->text() != text) label->setText(text);
        for (const auto& [list, index] : m_lists)
            if (list->currentIndex() != index) list->setCurrentIndex(index);
        for (const auto& [mark, state] : m_marks)
            if (mark->checkState() != state) mark->setCheckState(state);
        for (const Cell& c : m_cells)
            if (c.row < c.grid->Rows() && c.col < c.grid->Cols() &&
                c.grid->TextMatrix(c.row, c.col) != c.text)
                c.grid->TextMatrix(c.row, c.col, c.text);
    }

private:
    struct Box {
        QLineEdit* box;
        QString text, toolTip;
        QPalette palette;
    };
    struct Cell {
        platform::FlexGrid* grid;
        int row, col;
        QString text;
    };
    std::vector<Box> m_boxes;
    std::vector<std::pair<QLabel*, QString>> m_labels;
    std::vector<std::pair<QComboBox*, int>> m_lists;
    std::vector<std::pair<QCheckBox*, Qt::CheckState>> m_marks;
    std::vector<Cell> m_cells;
};

//! One calculation from its click. Until its solve begins it is no calculation yet: a run refused
//! or cancelled before it (a check, a No, a cancelled dialog) puts back every box, label and list,
//! the model and the task state as they were at the click and ends the progress bar, so that the
//! status line says what it said. From `solving` on the task state says it is running, and unless
//! the solve finished, the run ends as a stop (or a failure, ended by an error): the window as at
//! the click, the bar ended, and the task state saying it stopped, so that nothing the run
//! transferred into the model counts as a calculation.
class CalculationRun {
public:
    CalculationRun(frmHE& w, platform::Progress& bar)
        : m_w(w), m_bar(bar), m_shown(w), m_model(w.state()), m_task(w.state().task) {}
    ~CalculationRun() {
        if (m_solved) return;
        m_shown.restore();
        // A task file written before the stop stays written, and its label names it.
        if (!m_savedFile.isEmpty()) m_w.lblFile->setText(m_savedFile);
        m_bar.setVisible(false);
        if (m_failed) {
            m_w.state().task.fail();
        } else if (m_solving) {
            m_w.state().task.stop();
        } else {
            m_model.restore();
            m_w.state().task = m_task;
        }
        // The bubble and dew points on view are those the checks compared with, at the pressures
        // and compositions read: a refusal names the points the window shows.
        showBoilingPoints(m_w);
        m_w.showTaskState();
    }
    CalculationRun(const CalculationRun&) = delete;
    CalculationRun& operator=(const CalculationRun&) = delete;

    //! The checks passed and the solve begins: the task state says the calculation is running.
    void solving() {
        m_solving = true;
        m_w.state().task.start();
        m_w.showTaskState();
    }
    //! The task was written into this file before the solve.
    void saved(const std::string& file) {
        m_savedFile = QString::fromStdString(file);
        m_w.lblFile->setText(m_savedFile);
    }
    //! An error ended the run.
    void failed() { m_failed = true; }
    //! The solve ran and its result is shown: the task state records its outcome and the inputs
    //! as the window now holds them.
    void solved(const DesignSolveResult& result) {
        m_solved = true;
        if (!m_solving) solving();
        m_w.state().task.finish(result, m_w.taskInputs());
        m_w.modelSolved();
        m_w.showTaskState();
    }

private:
    frmHE& m_w;
    platform::Progress& m_bar;
    const ShownWindow m_shown;
    const ModelSnapshot m_model;
    const TaskState m_task;
    QString m_savedFile;
    bool m_solving = false;
    bool m_failed = false;
    bool m_solved = false;
};

//! The box of an error.
void showError(const platform::RunTimeError& e) {
    platform::msgBox("Výpočet - Chyba č. " + platform::numberText(e.number()) + Crlf + e.description(), 16,
                     "MORV");
}

} // namespace

namespace {

//! The boxes of "Základní" (with the pressures) and "Konstrukční" whose values lie orders of
//! magnitude beyond any apparatus, where the model's numbers run beyond what they hold: a line
//! each, CR LF and "<place>: <text>".
std::string beyondAnyApparatus(const frmHE& w) {
    constexpr double beyond = 1e15;
    tovi::Tovi& units = const_cast<frmHE&>(w).state().Prevodnik();
    std::string named;
    const auto check = [&](const QLineEdit& box, BoxQuantity quantity) {
        const BoxReading r = readBox(box, quantity, units);
        // A number past what the box reads back lies beyond too.
        if ((r.read() && std::fabs(r.value) > beyond) || r.refusal == Refusal::OutOfRange)
            named += Crlf + boxPlace(w, box) + ": " + visibleText(box.text().toStdString());
    };
    for (size_t i = 0; i < w.txtPar.size(); ++i)
        check(*w.txtPar[i], mainQuantityBox(static_cast<int>(i)));
    check(*w.txtPtr, pressureBox);
    check(*w.txtPpl, pressureBox);
    for (size_t i = 0; i < w.txtPark.size(); ++i)
        check(*w.txtPark[i], constructionBox(static_cast<int>(i)));
    return named;
}

} // namespace

std::string unevaluableText(const frmHE& w, const platform::RunTimeError& e) {
    std::string text =
        "Výpočet nelze provést: model nelze při zadaných hodnotách vyhodnotit (" + e.description() + ").";
    if (const std::string named = beyondAnyApparatus(w); !named.empty())
        text += Crlf + "Hodnoty řádově mimo rozsah aparátu:" + named;
    return text;
}

std::string beyondLibraryText(const frmHE& w, bool estimatesToo) {
    std::string text;
    if (const std::string named = beyondAnyApparatus(w); !named.empty())
        text += Crlf + "Hodnoty řádově mimo rozsah aparátu:" + named;
    // A liquid where the library has none (above the critical temperature of a component). The
    // estimate of an unknown is no data to the calculation, which moves it
    // (`liquidEstimatesIntoRange`); the composition entry computes the properties at it.
    TARMST& m = const_cast<frmHE&>(w).state().Vymenik();
    std::string hot;
    for (const bool tube : {true, false}) {
        if (!(tube ? m.TrubKap : m.PlastKap)) continue;
        const std::array<std::pair<size_t, double>, 2> temperatures =
            tube ? std::array{std::pair{size_t{2}, double(m.Ttrubi)}, std::pair{size_t{4}, double(m.Ttrubo)}}
                 : std::array{std::pair{size_t{3}, double(m.Tplasti)},
                              std::pair{size_t{5}, double(m.Tplasto)}};
        for (const auto& [box, t] : temperatures) {
            if (!estimatesToo && m.IPOM(static_cast<int16_t>(box)) == 1) continue;
            if (const std::optional<std::string> failed = liquidFailure(m, tube, t))
                hot += Crlf + boxPlace(w, *w.txtPar[box]) + ": " +
                       visibleText(w.txtPar[box]->text().toStdString()) + " °C (" + *failed + ")";
        }
    }
    if (!hot.empty()) text += Crlf + "Teploty, při nichž knihovna vlastností nemá kapalinu:" + hot;
    if (text.empty()) return {};
    return "Zadané hodnoty nelze předat knihovně vlastností:" + text;
}

void showCalculationError(const platform::RunTimeError& e) {
    if (e.number() == kwelar::ChybaVypoctu)
        platform::msgBox("Fatální chyba pro daná data!" + Crlf + e.source() + Crlf + "Změňte zadání!", 16,
                         "MORV - výpočet");
    else
        showError(e);
}

platform::Progress& frmHE::progress() {
    if (m_progress) return *m_progress;
    if (!m_barProgress) m_barProgress = std::make_unique<platform::QtProgress>(*pbAn);
    return *m_barProgress;
}

ReportBoxes frmHE::reportBoxes() const {
    ReportBoxes b;
    auto texts = [](auto& out, const auto& widgets) {
        for (size_t i = 0; i < widgets.size(); ++i)
            out[i] = widgets[i]->text().toStdString();
    };
    texts(b.lblKo, lblKo);
    texts(b.txtPark, txtPark);
    texts(b.lblSl, lblSl);
    texts(b.txtSl, txtSl);
    texts(b.lblTran, lblTran);
    texts(b.txtTr, txtTr);
    texts(b.lblDp, lblDp);
    texts(b.txtDp, txtDp);
    return b;
}

void frmHE::cmdVypoc_Click() {
    if (m_calculating) return;
    m_calculating = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{m_calculating};

    ProgramState& st = m_state;
    platform::Progress& bar = progress();
    auto end = [&] { bar.setVisible(false); };
    // No bar stays behind a message or a question.
    auto refuse = [&](const std::string& text, int style) {
        end();
        platform::msgBox(text, style, "MORV");
    };
    // Every return before `run.solved` ends the run as a stop.
    CalculationRun run(*this, bar);

    if (characters(st.Vysledky) > resultsLimit) {
        refuse("Výsledkové okno je již přeplněno! Uložte je nebo zpracujte," + Crlf +
                   "SMAŽTE HO a potom spusťte výpočet ještě jednou!",
               48);
        return;
    }
    // The pressure drops shown belong to the last calculation; this one shows its own only
    // once it has converged.
    clearPressureDrops(*this);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        PrevezmiZadani(*this);
    } catch (const platform::RunTimeError& e) {
        // The fields behind the refused box still hold an earlier task: no solve on them. The
        // box is refused with the message that Enter shows for its text.
        if (const std::string refused = refusedBoxMessage(*this, e); !refused.empty())
            refuse(refused, 16);
        else
            showError(e);
        return;
    }

    // Values the property library cannot evaluate, by name, before it is asked anything.
    if (const std::string beyond = beyondLibraryText(*this, false); !beyond.empty())
        return refuse(beyond, 48);

    TARMST& m = st.Vymenik();
    // The dew points of the streams at the pressures just read: the checks below, the solve and
    // its acceptance compare with the same.
    refreshBoilingPoints(m);
    if (const std::optional<InputRefusal> refused = inputRefusal(DesignInputs::of(m)))
        return refuse(refused->text, refused->style);
    // A count of baffles that the known tube length cannot hold; a solved length is judged with
    // the design (`designBreach`).
    if (m.IPOM(7) == 0)
        if (const std::string reason = baffleCountReason(m.L, m.dPrep, m.sT, m.sL); !reason.empty())
            return refuse(reason, 16);
    // A rough check of the area: Q / (shell outlet - tube inlet) / 600 W/m2/K. Where the two
    // temperatures meet or cross, the check has no difference to divide by and warns of nothing:
    // the conditions of the temperatures name that case.
    if (m.IPOM(8) == 0) {
        const double difference = static_cast<double>(m.Tplasto) - static_cast<double>(m.Ttrubi);
        const double needed = difference > 0.0 ? static_cast<double>(m.Q) / difference / 600.0 : 0.0;
        if (std::isfinite(needed) && needed > static_cast<double>(m.Plocha))
            refuse("Pro zadané podmínky patrně nedostatečná plocha!", 48);
    }

    if (!unknownsChosenRightly(m))
        return refuse("Nevybrali jste správně 3 neznámé k výpočtu!" + Crlf +
                          "Nebo zadáváte přeurčené známé (Q a údaje jednoho proudu)",
                      16);
    unknownPositions(m, st.Nezname);

    if (chkZap->isChecked()) {
        CommonDialog1->CancelError = true;
        CommonDialog1->Filter = "Všechny soubory (*.*)|*.*|Datové(*.dat)|*.dat|Výsledkové (*.res)|*.res";
        CommonDialog1->FilterIndex = 2;
        try {
            CommonDialog1->ShowSave();
        } catch (const platform::RunTimeError& e) {
            if (e.number() != platform::err::Cancelled) throw;
            platform::msgBox("Uživatel stiskl CANCEL, data neuložena!", 16, "MORV");
            return;
        }
        // The label names the task's file only once the file has been written; a failed
        // write is shown and the calculation goes on.
        try {
            m.UlozData(CommonDialog1->FileName);
            run.saved(CommonDialog1->FileName);
        } catch (const platform::RunTimeError& e) {
            showError(e);
        }
    }

    // Compositions entered, a dew point of the condensing stream at its pressure and above a
    // known inlet of the coolant.
    if (const std::optional<InputRefusal> refused = compositionRefusal(m))
        return refuse(refused->text, refused->style);
    bar.setVisible(true);
    bar.setValue(1);

    DesignSolveResult result;
    try {
        startCoefficients(m);
        ZobrazData(*this);
        // No result of an earlier calculation on view while a question about this one waits; a
        // run that stops shows them again.
        clearResults(*this);
        result = designSolve(st, DesignSolveKind::Calculation, [&](const DesignSolveResult& proof) {
            if (m.ReP.toDouble() < 0.0) {
                refuse("Záporné Re v plášti, zajistěte aby Dplast > Nstřed.Dtrubvněj", 16);
                return false;
            }
            // The known quantities show that the coolant, in the tubes or in the shell, cannot take up
            // the least heat the vapour gives condensing.
            if (proof.impossible && proof.impossible->shortfall == HeldShortfall::CoolantShort) {
                refuse("Zadané množství chladící vody nestačí na zkondenzování!" + Crlf +
                           "Potřebujete min. " + platform::format(proof.impossible->requiredFlow, "#0.0000") +
                           " kg/s vody",
                       48);
                return false;
            }
            run.solving();
            bar.setValue(10);
            lblFix->setText(st.Kondenzator().MetodaP == 4
                                ? QStringLiteral("Koeficienty přestupu fixně zadány !")
                                : QString());
            return true;
        });
    } catch (const platform::RunTimeError& e) {
        // Any failure on the way to the solution: nothing half-iterated is shown as a result. An
        // error of the arithmetic is no error box: the message names the cause and the boxes whose
        // values lie orders of magnitude beyond an apparatus.
        end();
        if (e.number() == kwelar::ChybaVypoctu)
            showCalculationError(e);
        else
            platform::msgBox(unevaluableText(*this, e), 48, "MORV");
        run.failed();
        return;
    }
    // Stopped before the solve (the shell's Reynolds number, too little cooling water): nothing of
    // the starting state is a result, and nothing was solved.
    if (result.status != DesignSolveStatus::Solved) return;
    bar.setValue(25);

    // The solution (or the last iterate) in the window.
    auto step = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::RunTimeError& e) {
            showError(e);
        }
    };
    st.PosledniVysl = static_cast<int32_t>(txtRes->toPlainText().size());
    step([&] {
        showBoilingPoints(*this);
        txtPar[7]->setToolTip(QStringLiteral("Délka trubek (m) ") +
                              QString::fromStdString(platform::format(m.xx(8).toDouble(), "0.000")));
    });
    step([&] { ZobrazData(*this); });
    bar.setValue(50);
    // A calculation that found no solution shows its estimates in the boxes of the unknowns
    // (the solve put them back) and no heat-transfer result.
    if (!result.converged()) clearResults(*this);
    if (result.converged())
        step([&] {
            const double D1 = m.Tplasto - m.Ttrubi, D2 = m.Tplasti - m.Ttrubo;
            double r = platform::chk::div(D1, D2);
            if (r < 0.0) r = std::abs(r);
            if (std::abs(1.0 - r) < 1e-5) r = 0.99999;
            const double lmtd = std::abs(platform::chk::div(D1 - D2, platform::chk::log(r)));
            const double required = platform::chk::div(platform::chk::div(m.Q, m.Kprostup), m.Plocha);
            tovi::Tovi& t = st.Prevodnik();
            auto show = [&](size_t i, const platform::Variant& x) {
                txtTr[i]->setText(QString::fromStdString(t.RoundX(x).toString()));
            };
            show(1, m.Alfai);
            show(2, m.Alfao);
            show(3, lmtd);
            show(5, m.Twi);
            show(6, m.Two);
            show(18, static_cast<float>(st.Kondenzator().Ar));
            show(19, required);
            show(20, platform::chk::div(static_cast<double>(m.Kprostup) * m.Plocha, m.WTr.toDouble()));
        });
    // The window holds the task as this solve leaves it: the task state records it. A solve
    // without a solution has ended: no bar stays behind its messages.
    run.solved(result);
    if (!result.converged()) end();
    if (st.task.outcome() == TaskOutcome::IterationLimit) {
        const double sum = std::abs(st.Rezidua(1).toDouble()) + std::abs(st.Rezidua(2).toDouble()) +
                           std::abs(st.Rezidua(3).toDouble());
        // The limit with the residuals, and why the search found nothing after it.
        const std::string why = noSolutionText(result);
        platform::msgBox("Překročen max.počet iterací " + platform::numberText(st.MaxIter) + Crlf +
                             "Suma Abs reziduí = " + st.Prevodnik().RoundX(sum).toString() + Crlf +
                             why.substr(0, why.size() - Crlf.size()),
                         64, "MORV");
    }
    if (st.task.outcome() == TaskOutcome::NoSolution ||
        (st.task.outcome() == TaskOutcome::Singular && !result.unfixed.empty())) {
        // Why there is none, in a box and in the results: a singular step names the unknowns
        // the equations do not depend on.
        const std::string why = noSolutionText(result);
        platform::msgBox(why.substr(0, why.size() - Crlf.size()), 48, "MORV");
        if (!chkVysl->isChecked() ||
            platform::msgBox("Zapsat výsledky do okna výsledků?", 36, "HE") == platform::answer::Yes) {
            VypisBezReseni(st, result);
            txtRes->setPlainText(QString::fromStdString(st.Vysledky));
        }
    }
    if (!result.converged()) return end();

    bar.setValue(70);
    step([&] { ZobrazTlakZtrTrubky(*this); });
    bar.setValue(90);
    step([&] { ZobrazTlakZtrPlast(*this); });
    step([&] { colourPressureDropVelocities(*this); });
    // The calculation has ended: no bar stays behind the messages about its result.
    end();
    // A condensate's outlet typed above its dew point, in the shell or in the tubes, was lowered
    // to it for the solve.
    if (result.outletLowered)
        platform::msgBox("Výst.teplota kondenzátu vyšší než ros.bod : " +
                             platform::format(condensingDew(m), "#0.0"),
                         48, "MORV");
    // A design whose equations fix an unknown no better than to 1 K or 1 %: which one, and how far it
    // may move, or that no equation fixes it.
    const std::string unfixed =
        result.unfixed.empty()
            ? std::string()
            : "Rovnice výměníku určují neznámou jen přibližně:" + Crlf + unfixedText(result);
    if (!unfixed.empty()) platform::msgBox(unfixed.substr(0, unfixed.size() - Crlf.size()), 64, "MORV");
    if (!chkVysl->isChecked() ||
        platform::msgBox("Zapsat výsledky do okna výsledků?", 36, "HE") == platform::answer::Yes) {
        step([&] { VypisVysledky(st, reportBoxes()); });
        if (!unfixed.empty()) st.Vysledky += unfixed + Crlf;
        txtRes->setPlainText(QString::fromStdString(st.Vysledky));
    }
    end();
}

void frmHE::cmdVysl_Click() {
    SSTab1->setCurrentIndex(6);
    QTextCursor c = txtRes->textCursor();
    c.setPosition(
        std::min<int>(m_state.PosledniVysl, static_cast<int>(txtRes->document()->characterCount() - 1)));
    txtRes->setTextCursor(c);
    txtRes->ensureCursorVisible();
}

void frmHE::cmdSmaz_Click() {
    txtRes->clear();
    m_state.Vysledky.clear();
}

} // namespace morv
