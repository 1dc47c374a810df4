// The logical check of the construction data: each rule that the boxes break is reported in
// a box of its own, then one summary.

#include "MORV/model/Baffles.h"
#include "MORV/window/frmHE.h"
#include "MORV/window/sketch/frmTrubkov.h"
#include "Platform/Format.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/qt/ModalHost.h"
#include "Platform/qt/QtProgress.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <string>

namespace morv {

void frmHE::cmdLogK_Click() {
    const std::optional<double> D = constructionValue(0), d = constructionValue(1);
    const double bound = static_cast<float>(1e-5);
    if (!D || !d || *D < bound || *d < bound) {
        platform::msgBox("Nenačtena nebo neúplná konstrukční data!", 16, "MORV");
        return;
    }
    // A box whose text the reader refuses is named by its caption, and the reason of a text
    // that is not empty follows: the rules that need the box cannot be checked, so the data
    // cannot pass as sound.
    std::string unread, reasons;
    auto value = [&](int i) -> std::optional<double> {
        const auto k = static_cast<size_t>(i);
        const BoxReading r = readConstruction(i);
        if (r.read()) return static_cast<float>(r.value);
        unread += (unread.empty() ? "" : ", ") + lblKo[k]->text().toStdString();
        if (r.refusal != Refusal::Empty) reasons += "\r\n" + refusalReason(r);
        return std::nullopt;
    };
    const std::optional<double> L = value(3), sT = value(6), sL = value(7), b = value(8), nT = value(10),
                                nL = value(11);
    bool faults = false;
    auto report = [&](const std::string& text) {
        platform::msgBox(text, 64, "MORV");
        faults = true;
    };
    if (!unread.empty()) report("Nelze přečíst: " + unread + "!" + reasons);
    // The proposal divides the shell diameter by the pitch, both as their boxes stand, as Enter
    // in a count box proposes; without a pitch there is none to make.
    auto proposal = [&](const char* words, const std::optional<double>& pitch) {
        return pitch && *pitch > 0.0
                   ? std::string("\r\n") + words + platform::format((*D - *pitch) / *pitch, "#0")
                   : std::string();
    };
    if (L && *L < 8.0 * *d) report("Nereálná délka trubky!");
    if ((sT && *sT < 1.04 * *d) || (sL && *sL < 1.04 * *d)) report("Rozteč trubek menší než průměr trubky!");
    if (b && L && *b > *L) report("Rozteč přepážek větší než délka trubek!");
    if (b && L)
        if (const std::string reason = baffleCountReason(*L, *b, sT.value_or(0.0), sL.value_or(0.0));
            !reason.empty())
            report(reason);
    if (nT && *nT * *d > 0.98 * *D)
        report("Počet trubek vedle sebe převyšuje průměr pláště!" +
               proposal("Odpovídal by počet trubek ", sT));
    if (nL && *nL * *d > 0.98 * *D)
        report("Počet řad trubek za sebou převyšuje průměr pláště!" +
               proposal("Odpovídal by počet řad ", sL));
    platform::msgBox(faults ? "Zjištěny chyby v konstrukčních datech!" : "Data jsou O.K.", 64,
                     "HE logická kontrola konstrukčních dat");
}

void frmHE::cmdTrubk_Click() {
    frmTrubkov sketch(*this, m_state);
    platform::ModalHost::exec(sketch);
}

} // namespace morv
