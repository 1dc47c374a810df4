// Composition entry from the main window: for the stream chosen by number, the property
// library's windows choose the components and take the composition; the fractions go into the
// stream, and once both streams have components their properties are computed and shown.

#include "KWELARdll/model/Smes.h"
#include "MORV/model/TARMMORV.h"
#include "MORV/window/UnitEntry.h"
#include "MORV/window/Vypocet.h"
#include "MORV/window/frmHE.h"
#include "Platform/Array.h"
#include "Platform/Conversions.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"
#include "Platform/TypedEntry.h"

#include <QLineEdit>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace morv {

namespace {

const char* const Title = "MORV";
const char* const StreamQuestionTitle = "Složení médií";

//! The stream number of an answer, read by the one rule of a typed number and rounded half
//! to even; none for a text that is no number alone ("0x", "1 0", "1—0") or a number beyond
//! the integers, which one message then names by the question's title.
std::optional<int16_t> streamNumber(const std::string& answer) {
    const platform::TypedEntry e = platform::typedNumberAlone(answer);
    const double rounded = std::nearbyint(e.value);
    const bool whole =
        rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max();
    if (e.read() && whole) return static_cast<int16_t>(rounded);
    const platform::EntryRefusal why = e.read() ? platform::EntryRefusal::OutOfRange : e.refusal;
    platform::msgBox(platform::entryRefusalMessage(StreamQuestionTitle, why, answer), 48, Title);
    return std::nullopt;
}

//! A flow or pressure box of `quantity` that is empty or holds a number whose single-precision
//! value times `scale` (into the model's unit) lies below `bound`, as the transfer reads it. A
//! text the reader refuses is not counted here: the transfer names that box.
bool emptyOrBelow(const QLineEdit& box, BoxQuantity quantity, const tovi::Tovi& units, double scale,
                  double bound) {
    const BoxReading r = readBox(box, quantity, units);
    if (r.refusal == Refusal::Empty) return true;
    return r.read() && static_cast<float>(r.value) * scale < bound;
}

//! Puts a stream's mixture back as it was unless the new definition was confirmed.
class MixtureGuard {
public:
    explicit MixtureGuard(kwelar::Smes& s) : m_s(s), m_before(s.definition()) {}
    ~MixtureGuard() {
        if (!m_confirmed) m_s.restoreDefinition(m_before);
    }
    MixtureGuard(const MixtureGuard&) = delete;
    MixtureGuard& operator=(const MixtureGuard&) = delete;
    void confirm() { m_confirmed = true; }

private:
    kwelar::Smes& m_s;
    kwelar::Smes::Definition m_before;
    bool m_confirmed = false;
};

} // namespace

bool frmHE::basicDataMissing() const {
    const tovi::Tovi& units = m_state.Prevodnik();
    if (emptyOrBelow(*txtPtr, pressureBox, units, 1e6, 1e-6) ||
        emptyOrBelow(*txtPpl, pressureBox, units, 1e6, 1e-5) ||
        emptyOrBelow(*txtPar[0], flowBox, units, 1.0, 1e-5) ||
        emptyOrBelow(*txtPar[1], flowBox, units, 1.0, 1e-5))
        return true;
    for (size_t i = 2; i <= 5; ++i)
        if (readBox(*txtPar[i], temperatureBox, units).refusal == Refusal::Empty) return true;
    return false;
}

void frmHE::cmdSloz_Click() {
    // The transfer writes the boxes' rounded values over the solved ones; the solve's model is
    // kept to come back when the window holds its inputs again.
    keepSolvedModel();
    std::string unreadable;
    try {
        PrevezmiZadani(*this);
    } catch (const platform::RunTimeError& e) {
        unreadable = refusedBoxMessage(*this, e);
        if (unreadable.empty())
            unreadable = "Chyba č. " + std::to_string(e.number()) + " : " + e.description();
    }
    // The model holds the boxes now (those before an unreadable one).
    m_state.task.transferred();
    showTaskState();
    const bool missing = basicDataMissing();
    // Values the property library cannot evaluate are named before it computes the properties of
    // an entered composition.
    if (unreadable.empty()) unreadable = beyondLibraryText(*this, true);
    if (missing || !unreadable.empty()) {
        std::string text = unreadable;
        if (missing)
            text += (text.empty() ? "" : "\r\n") +
                    std::string("Dříve než zadáváte složení, musí být zadány všechny teploty a tlaky a "
                                "průtoky na listu 'Základní'!\r\nJinak nemohu spočítat fyz. veličiny při "
                                "střed.teplotách.");
        platform::msgBox(text, 64, Title);
        if (missing) SSTab1->setCurrentIndex(0);
        return;
    }
    try {
        enterCompositions();
    } catch (const platform::RunTimeError& e) {
        platform::msgBox("Chyba č. " + std::to_string(e.number()) + " : " + e.description(), 48, Title);
    }
    // A composition entered as the calculation read it, with the boxes holding what it read: the
    // calculation's model and results are back.
    solvedModelBack();
    showTaskState();
}

void frmHE::showEntered() {
    ZobrazData(*this);
    // The model holds properties at the entered estimates, not a calculation's results: the
    // heat-transfer and pressure-drop tabs show none until the task is calculated again.
    clearResults(*this);
}

void frmHE::enterCompositions() {
    TARMST& m = m_state.Vymenik();
    int16_t suggested = 0;
    for (;;) {
        const std::string answer =
            platform::inputBox("Bude se zadávat složení: \r\n0 - V TRUBKÁCH     1 - V PLÁŠTI",
                               StreamQuestionTitle, std::to_string(suggested));
        if (answer.empty()) return;
        const std::optional<int16_t> k = streamNumber(answer);
        // A typo is no stream: after its message the question comes again as it was.
        if (!k) continue;
        if (k == 0)
            m_state.AktProud = m.TrRef();
        else if (k == 1)
            m_state.AktProud = m.PlRef();
        // Another number keeps the stream of an earlier entry; before the first there is
        // none to work on, and the question comes again.
        if (!m_state.AktProud) continue;

        Proud& stream = *m_state.AktProud;
        kwelar::Smes& s = stream.S();
        int16_t K = *k;
        platform::VArray Xmol(0, 21);
        platform::VArray Xhmot(0, 21);
        {
            // Going back from the windows leaves the stream's mixture as it was.
            MixtureGuard guard(s);
            s.ResetujSmes();
            s.ZadejSmes();
            s.Inikwl();
            if (s.ZadejSloz(K, Xmol, Xhmot).toDouble() < 0.0) continue;
            guard.confirm();
        }
        const int16_t n = s.Nsloz().toInteger();
        for (int16_t i = 1; i <= n; ++i) {
            stream.Xm(i, Xmol(i).toDouble());
            stream.Xh(i, Xhmot(i).toDouble());
        }

        const bool tubeMissing = m.Tr().S().Nsloz().toInteger() <= 0;
        if (tubeMissing || m.Pl().S().Nsloz().toInteger() <= 0) {
            platform::msgBox(std::string("Je třeba ještě zadat") +
                                 (tubeMissing ? " trubkový " : " plášťový ") + "proud!",
                             64, Title);
            suggested = tubeMissing ? 0 : 1;
            showEntered();
            continue;
        }
        // The composition the calculation read entered again: the model and the window hold
        // its task and its results still.
        if (m_state.task.current([this] { return taskInputs(); })) return;
        m_state.Kondenzator().he(m_state.VymenikRef());
        m_state.Kondenzator().FyzVlast();
        showEntered();
        if (m.ReP.toDouble() < 0.0)
            platform::msgBox("Záporné Re v plášti, zajistěte aby Dplast > Nstřed.Dtrubvněj", 16, Title);
        return;
    }
}

} // namespace morv
