#include "KWELARdll/model/Smes.h"

#include "KWELARdll/model/KwelarConstants.h"
#include "Platform/CodePage.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "Platform/MessageBox.h"
#include "Platform/TypedEntry.h"

#include <cmath>
#include <string>

namespace kwelar {

using platform::RunTimeError;
using platform::Variant;
namespace err = platform::err;

namespace {

//! `Nsloz` while the user's "&Zpět" waits for `ZadejSloz`.
constexpr int16_t CancelMarker = -9999;
//! Sums nearer to 1 than this are used as typed.
constexpr double NormalisationTolerance = 1e-4;
//! Sums below this count as no composition.
constexpr double EmptySum = 1e-10;

//! Title of the composition entry's error messages.
const char* const ErrorTitle = "KWELAR - ZadejSloz";

//! a / b, where a zero divisor is a run-time error 11 (never infinity or not-a-number).
double quotient(double a, double b) {
    if (b == 0.0) platform::raise(err::DivisionByZero);
    return a / b;
}

//! The parts of a composition box, or why its text gives none.
struct Parts {
    double value = 0;
    std::string reason;      //!< the line that says why the text gives no parts
    bool outOfRange = false; //!< a number beyond the double range, or below 0
    bool read() const { return reason.empty(); }
};

//! The reading of a composition box by the one rule of a typed number: the desktop's decimal
//! separator or the point, a pasted minus, digit groups of three, anything else after the
//! number refused; a "%" after it is passed over, as parts in per cent are normalised as any
//! other parts. An empty or blank box is 0. A negative number is no part of a mixture: it is
//! refused as a number below the range of the box.
Parts fractionEntry(const std::string& text) {
    if (platform::withoutEndBlanks(text).empty()) return {};
    const platform::TypedEntry e = platform::typedNumberAlone(text, "%");
    if (!e.read())
        return {0, platform::entryRefusalReason(e.refusal, text),
                e.refusal == platform::EntryRefusal::OutOfRange};
    if (e.value < 0) return {0, "Číslo v textu " + platform::quotedText(text) + " musí být nejméně 0.", true};
    Parts parts;
    parts.value = e.value;
    return parts;
}

//! The one message of composition box i, of the component `name`, that refuses its text.
std::string compositionRefusal(int16_t i, const std::string& name, const Parts& parts) {
    const std::string place = "Složení " + std::to_string(i) + ". složky (" + platform::trim(name) + ")";
    return platform::entryRefusalHead(place, parts.outOfRange) + "\r\n" + parts.reason;
}

//! "Chyba č. <number> : <description>".
std::string errorMessage(const RunTimeError& e) {
    return "Chyba č. " + std::to_string(e.number()) + " : " + e.description();
}

} // namespace

Variant Smes::ZadejSloz(int16_t& K, platform::VArray& Xmol, platform::VArray& Xhmot, const std::string& Capt,
                        int16_t Comp) {
    // Typed or given values w, mole fractions x and mass fractions m of components 1..K.
    Fractions w{};
    Fractions x{};
    Fractions m{};
    try {
        for (;;) {
            K = m_Nsloz;
            // The outputs must hold the components from element 1.
            if (Xmol.ubound() < K || Xhmot.ubound() < K) platform::raise(err::Subscript);

            const int16_t prefill = static_cast<int16_t>(std::abs(Comp));
            std::vector<SmesOkna::CompositionRow> rows;
            bool missing = false;
            for (int16_t i = 1; i <= K; ++i) {
                SmesOkna::CompositionRow row;
                if (prefill == 1)
                    row.value = "1.0";
                else if (prefill == 2)
                    row.value = platform::format(Xhmot(i).toDouble(), "#0.0000");
                else if (prefill == 3)
                    row.value = platform::format(Xmol(i).toDouble(), "#0.0000");
                const int16_t number = Nslozky(i).toInteger();
                row.number = platform::numberText(number);
                row.name = Nazev(i);
                if (number == 0) missing = true;
                rows.push_back(std::move(row));
            }
            if (missing) {
                if (m_okna) m_okna->hideComposition();
                platform::msgBox(std::string("Některá ze složek není v bázi (0), opravte neznámou složku,") +
                                     "\r" + "event. náhradní složku!",
                                 16, "KWELAR");
                ZadejSmes();
                // A choice left without confirmation ends the entry as "Zpět" does.
                if (!m_VolbaPotvrzena) {
                    m_Nsloz = 0;
                    return Variant(int16_t{-1});
                }
                continue;
            }

            if (Comp >= 0) {
                // Without windows nothing can be entered.
                if (!m_okna) return Variant(int16_t{-1});
                m_okna->fillComposition(rows, Capt);
                m_okna->showComposition();
            }
            if (m_Nsloz == CancelMarker) {
                m_Nsloz = 0;
                return Variant(int16_t{-1});
            }
            if (Comp < 0 && Comp != -2 && Comp != -3) platform::raise(err::InvalidCall);

            if (Comp == -2) {
                double s = 0.0;
                for (int16_t i = 1; i <= K; ++i) {
                    w[i] = Xhmot(i).toDouble();
                    s += quotient(w[i], point(i, 1));
                }
                for (int16_t i = 1; i <= K; ++i)
                    w[i] = quotient(quotient(w[i], point(i, 1)), s);
            }

            const std::vector<std::string> typed =
                Comp >= 0 ? m_okna->compositionTexts() : std::vector<std::string>{};
            double s = 0.0;
            for (int16_t i = 1; i <= K; ++i) {
                if (Comp == -3) {
                    w[i] = Xmol(i).toDouble();
                } else if (Comp >= 0) {
                    const std::string text =
                        static_cast<size_t>(i) <= typed.size() ? typed[static_cast<size_t>(i - 1)] : "";
                    const Parts parts = fractionEntry(text);
                    if (!parts.read()) {
                        platform::msgBox(compositionRefusal(i, Nazev(i), parts), 48, ErrorTitle);
                        return Variant(int16_t{-2});
                    }
                    w[i] = parts.value;
                }
                s += w[i];
            }

            if (std::fabs(s) < EmptySum) {
                // Without the boxes there is nothing to divide by.
                if (!showsResultMessages()) platform::raise(err::DivisionByZero);
                platform::msgBox("Je třeba zadat složení směsi!", 16, "KWELAR");
                if (Comp < 0) return Variant(int16_t{0});
                continue;
            }
            if (std::fabs(s - 1.0) > NormalisationTolerance)
                for (int16_t i = 1; i <= K; ++i)
                    w[i] = quotient(w[i], s);

            const bool molar = Comp < 0 || (m_okna && m_okna->molarInput());
            if (molar) {
                double vsm = 0.0;
                for (int16_t i = 1; i <= K; ++i) {
                    x[i] = w[i];
                    vsm += x[i] * point(i, 1);
                }
                for (int16_t i = 1; i <= K; ++i)
                    m[i] = quotient(point(i, 1) * w[i], vsm);
            } else {
                double t = 0.0;
                for (int16_t i = 1; i <= K; ++i) {
                    m[i] = w[i];
                    t += quotient(w[i], point(i, 1));
                }
                for (int16_t i = 1; i <= K; ++i)
                    x[i] = quotient(quotient(w[i], point(i, 1)), t);
            }
            for (int16_t i = 1; i <= K; ++i) {
                Xmol(i) = x[i];
                Xhmot(i) = m[i];
            }
            return Variant(int16_t{0});
        }
    } catch (const RunTimeError& e) {
        platform::msgBox(errorMessage(e), 48, ErrorTitle);
        return Variant(int16_t{-2});
    }
}

void Smes::mSloz_ZavriSloz() {
    if (!m_okna) return;
    // A box that the one rule of a typed number refuses, or that holds a negative part, is
    // refused before the window closes, so that the typed composition stays for the user to
    // correct.
    const std::vector<std::string> typed = m_okna->compositionTexts();
    for (size_t k = 0; k < typed.size(); ++k) {
        const Parts parts = fractionEntry(typed[k]);
        if (parts.read()) continue;
        const auto row = static_cast<int16_t>(k + 1);
        platform::msgBox(compositionRefusal(row, Nazev(row), parts), 48, ErrorTitle);
        m_okna->selectCompositionBox(row);
        return;
    }
    m_okna->hideComposition();
}

void Smes::mSloz_ZpetSloz() {
    m_Nsloz = CancelMarker;
    if (m_okna) m_okna->hideComposition();
}

} // namespace kwelar
