// The method of the condensing side's heat transfer and the basic damping of the solve.

#include "MORV/window/frmHE.h"
#include "MORV/window/frmMetod.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/qt/QtProgress.h"

#include <QPushButton>

namespace morv {

frmMetod& frmHE::metod() {
    if (!m_metod) m_metod = std::make_unique<frmMetod>(*this);
    return *m_metod;
}

void frmHE::cmdMetP_Click() {
    const TARMST& m = m_state.Vymenik();
    if (m.PlastKap && m.Natok == 0) {
        platform::msgBox("Pro kondenzaci v horizontálních trubkách nejsou varianntní metody!", 64, "MORV");
        return;
    }
    metod().showMethod();
}

void frmHE::cmdTlum_Click() {
    std::string answer = platform::inputBox(
        "Hodnotu zákl.tlum.konst. (" + platform::format(m_state.TlumKonst.toDouble(), "0.00000") + "):",
        "Dočasně", platform::pointText(0.4));
    // The answer is read as a box is read; Cancel (an empty answer) and a constant that is not
    // positive leave the constant as it is, a text the reader refuses is named in a message.
    const BoxReading r = readBoxText(answer, numberBox, m_state.Prevodnik());
    if (r.read() && r.value > 0.0)
        m_state.TlumKonst = platform::Variant(r.value);
    else if (!r.read() && r.refusal != Refusal::Empty)
        platform::msgBox(refusalMessage("Tlumící konstanta", r), 48, "MORV");
    cmdTlum->setText(QStringLiteral("Tlum.konst. (") +
                     QString::fromStdString(platform::format(m_state.TlumKonst.toDouble(), "0.0000")) +
                     QStringLiteral(" )"));
    cmdVypoc->setFocus();
}

} // namespace morv
