#include "KWELARdll/model/SubstanceEditor.h"

#include "KWELARdll/model/KwelarConstants.h"
#include "Platform/Checked.h"
#include "Platform/CodePage.h"
#include "Platform/Conversions.h"
#include "Platform/Format.h"
#include "Platform/RunTimeError.h"
#include "Platform/TypedEntry.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kwelar::editor {

namespace {

// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string joined(const std::vector<std::string>& chars, size_t from, size_t count) {
    std::string s;
    for (size_t k = from; k < from + count && k < chars.size(); ++k)
        s += chars[k];
    return s;
}

// The leading number of a text, or nothing when it lies beyond the double range.
bool leadingNumber(const std::string& text, double& out) {
    try {
        out = platform::val(text);
        return true;
    } catch (const platform::RunTimeError&) {
        return false;
    }
}

// The value in single precision; beyond its range raises 6 with the line that names the text.
float singleOf(double value, const std::string& text) {
    try {
        return platform::chk::single(value);
    } catch (const platform::RunTimeError&) {
        platform::raise(platform::err::Overflow, "",
                        platform::entryRefusalReason(platform::EntryRefusal::OutOfRange, text));
    }
}

// The digits 0 to 9 of the text in their order, read as one decimal number; 6 beyond 32 bits.
int32_t casDigits(const std::string& text) {
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max())
            platform::raise(platform::err::Overflow, "",
                            "V textu " + platform::quotedText(text) + " je číslo CAS mimo rozsah.");
    }
    return static_cast<int32_t>(value);
}

// The value of a box that needs a number, read by the one rule of a typed number: the
// desktop's decimal separator or the point, a pasted minus, digit groups of three; a text
// without a number, or with anything after it, raises 13 and a number beyond the double
// range 6, each with the line that says why as its description.
double numberOf(const std::string& text) {
    const platform::TypedEntry e = platform::typedNumberAlone(text);
    if (e.read()) return e.value;
    const bool outOfRange = e.refusal == platform::EntryRefusal::OutOfRange;
    platform::raise(outOfRange ? platform::err::Overflow : platform::err::TypeMismatch, "",
                    platform::entryRefusalReason(e.refusal, text));
}

// The 16-bit whole number of `value` rounded half to even; beyond that range raises 6 with
// the line that names the text.
int16_t roundedOf(double value, const std::string& text, const std::string& range) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        platform::raise(platform::err::Overflow, "",
                        "V textu " + platform::quotedText(text) + " není " + range + ".");
    return platform::toInteger(value);
}

// The 16-bit whole number `value` of a whole-number box: a fraction ("20.5") is no whole
// number and raises 13, never rounded to a neighbour; beyond the 16-bit range raises 6, each
// with the line that names the text.
int16_t wholeOf(double value, const std::string& text, const std::string& range) {
    if (value != std::floor(value) && std::isfinite(value))
        platform::raise(platform::err::TypeMismatch, "",
                        "V textu " + platform::quotedText(text) + " není " + range + ".");
    return roundedOf(value, text, range);
}

// What the group box holds: tenths in 16 bits, from -3276.8 to 3276.7, written with the
// desktop's decimal separator as the box shows its value.
std::string groupRange() {
    return "skupina od " + platform::format(std::numeric_limits<int16_t>::min() / 10.0, "#0.0") + " do " +
           platform::format(std::numeric_limits<int16_t>::max() / 10.0, "#0.0");
}

// The whole number of a whole-number box's text, read as takeBack reads the box; none for a
// text the box refuses.
std::optional<int16_t> typedWhole(const std::string& text) {
    const platform::TypedEntry e = platform::typedNumberAlone(text);
    if (!e.read() || e.value != std::floor(e.value) || !(e.value >= std::numeric_limits<int16_t>::min()) ||
        !(e.value <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return static_cast<int16_t>(e.value);
}

// The single-precision value of a real box's text, read as takeBack reads the box; none for a
// text the box refuses.
std::optional<float> typedSingle(const std::string& text) {
    const platform::TypedEntry e = platform::typedNumberAlone(text);
    if (!e.read() || !std::isfinite(static_cast<float>(e.value))) return std::nullopt;
    return static_cast<float>(e.value);
}

// The caption of a label without the blanks that lay it out and without its closing ":".
std::string plainCaption(std::string_view label) {
    std::string out;
    for (const char c : label) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ':'))
        out.pop_back();
    return out;
}

// The index of an indexed box's name ("txtRozv_17" gives 17), or -1 when `name` is not the
// box `base` with an index.
int indexOfBox(const std::string& name, const std::string& base) {
    if (name.size() <= base.size() + 1 || name.compare(0, base.size() + 1, base + "_") != 0) return -1;
    int i = 0;
    for (size_t at = base.size() + 1; at < name.size(); ++at) {
        if (name[at] < '0' || name[at] > '9') return -1;
        i = i * 10 + (name[at] - '0');
    }
    return i;
}

// The caption of correlation i (0 to 10) with the tab it stands on.
std::string correlationPlace(int i) {
    int tab = 1;
    while (tab + 1 < TabCount && FirstCorrelationOfTab[tab + 1] <= i + 1)
        ++tab;
    return plainCaption(CorrelationCaptions[i]) + ", " + TabCaptions[tab];
}

} // namespace

std::string boxCaption(const std::string& box) {
    if (box == "Text1") return "Číslo látky";
    if (box == "txtGroup") return "Gr.";
    if (box == "txtCAS") return "CAS No.";
    if (box == PositionBox) return plainCaption(PositionLabel);
    if (const int j = indexOfBox(box, "Text2"); j >= 0 && j < PointValueCount)
        return plainCaption(PointLabels[j]);
    if (const int n = indexOfBox(box, "txtRozv"); n >= 0 && n < ConstantsPerCorrelation * CorrelationCount)
        return "A" + std::to_string(n % ConstantsPerCorrelation + 1) + " – " +
               correlationPlace(n / ConstantsPerCorrelation);
    const struct {
        const char* base;
        const char* caption;
    } heads[] = {{"Text3", "Vztah č."},
                 {"txtPresn", "Tř.přesnosti"},
                 {"txtOd", "Platnost (K) - Od"},
                 {"txtDo", "Platnost (K) - Do"}};
    for (const auto& h : heads)
        if (const int i = indexOfBox(box, h.base); i >= 0 && i < CorrelationCount)
            return std::string(h.caption) + " – " + correlationPlace(i);
    return box;
}

std::string control(const std::string& name, int index) {
    return name + "_" + std::to_string(index);
}

std::vector<Field> fields(ZaznamLatky& z) {
    std::vector<Field> f;
    f.push_back({"Text1", FieldKind::Number, &z.N});
    f.push_back({"txtNazev", FieldKind::Text, &z.Nazev, ZaznamLatky::NazevWidth});
    f.push_back({"txtSynon", FieldKind::Text, &z.Syn, ZaznamLatky::SynWidth});
    f.push_back({"txtVzorec", FieldKind::Text, &z.Vzor, ZaznamLatky::VzorWidth});
    f.push_back({"txtCAS", FieldKind::Cas, &z.CAS});
    f.push_back({"txtGroup", FieldKind::Group, &z.Group});
    for (int32_t j = 1; j <= PointValueCount; ++j)
        f.push_back({control("Text2", j - 1), FieldKind::Single, &z.B(j)});
    for (int32_t k = 1; k <= CorrelationCount; ++k) {
        RozvojVztahu& r = z.Rozvoj(k);
        float* const constants[ConstantsPerCorrelation] = {&r.A1, &r.A2, &r.A3, &r.A4, &r.A5, &r.A6};
        for (int m = 0; m < ConstantsPerCorrelation; ++m)
            f.push_back(
                {control("txtRozv", ConstantsPerCorrelation * (k - 1) + m), FieldKind::Single, constants[m]});
        f.push_back({control("Text3", k - 1), FieldKind::Whole, &r.TypVztahu});
        f.push_back({control("txtPresn", k - 1), FieldKind::Whole, &r.Presn});
        f.push_back({control("txtOd", k - 1), FieldKind::Whole, &r.Od});
        f.push_back({control("txtDo", k - 1), FieldKind::Whole, &r.Do});
    }
    return f;
}

std::string displayText(const Field& f) {
    switch (f.kind) {
    case FieldKind::Number:
        return platform::numberText(*std::get<int16_t*>(f.value));
    case FieldKind::Text:
        return *std::get<std::string*>(f.value);
    case FieldKind::Cas:
        return casDisplay(std::to_string(*std::get<int32_t*>(f.value)));
    case FieldKind::Group:
        return platform::generalText(*std::get<int16_t*>(f.value) / 10.0);
    case FieldKind::Single:
        return platform::generalText(*std::get<float*>(f.value), true);
    case FieldKind::Whole:
        return std::to_string(*std::get<int16_t*>(f.value));
    }
    return {};
}

void takeBack(const Field& f, const std::string& text) {
    try {
        switch (f.kind) {
        case FieldKind::Number: {
            // A substance is a record of the database: its number is 1 or more.
            const int16_t number = wholeOf(numberOf(text), text, "číslo látky od 1 do 32767");
            if (number < 1)
                platform::raise(platform::err::TypeMismatch, "",
                                "V textu " + platform::quotedText(text) + " není číslo látky od 1 do 32767.");
            *std::get<int16_t*>(f.value) = number;
            return;
        }
        case FieldKind::Text:
            *std::get<std::string*>(f.value) = platform::padChars(text, f.width);
            return;
        case FieldKind::Cas:
            *std::get<int32_t*>(f.value) = casDigits(text);
            return;
        case FieldKind::Group: {
            // The field holds tenths: a value it cannot hold exactly is refused, never rounded.
            const double value = numberOf(text);
            const int16_t tenths = roundedOf(10.0 * value, text, groupRange());
            if (tenths / 10.0 != value)
                platform::raise(platform::err::TypeMismatch, "",
                                "V textu " + platform::quotedText(text) +
                                    " není skupina s nejvýše jedním desetinným místem.");
            *std::get<int16_t*>(f.value) = tenths;
            return;
        }
        case FieldKind::Single:
            *std::get<float*>(f.value) = singleOf(numberOf(text), text);
            return;
        case FieldKind::Whole:
            *std::get<int16_t*>(f.value) = wholeOf(numberOf(text), text, "celé číslo od -32768 do 32767");
            return;
        }
    } catch (const platform::RunTimeError& e) {
        // The box is the source, so that the caller can tell which one failed.
        platform::raise(e.number(), f.box, e.description());
    }
}

ZaznamLatky recordFrom(const EditorTexts& texts) {
    ZaznamLatky z;
    for (const Field& f : fields(z)) {
        const auto it = texts.find(f.box);
        takeBack(f, it == texts.end() ? std::string() : it->second);
    }
    return z;
}

std::string casDisplay(const std::string& text) {
    if (text.empty() || text[0] == '[') return text;
    const std::vector<std::string> c = characters(text);
    const size_t n = c.size();
    double number = 0.0;
    if (n <= 1 || !leadingNumber(text, number) || !(number > 0.0)) return {};
    // Two characters have no three last digits to split off: the digits stay.
    if (n == 2) return text;
    return "[" + joined(c, 0, n - 3) + "-" + joined(c, n - 3, 2) + "-" + c[n - 1] + "]";
}

std::string validityToolTip(const std::string& text) {
    const std::optional<int16_t> kelvin = typedWhole(text);
    if (!kelvin) return {};
    return platform::format(*kelvin - CelsiusOffset, "#0") + " °C";
}

std::string temperatureToolTip(float kelvin) {
    return platform::format(static_cast<double>(kelvin) - CelsiusOffset, "#0.0") + " °C";
}

std::string temperatureToolTip(const std::string& text) {
    const std::optional<float> kelvin = typedSingle(text);
    return kelvin ? temperatureToolTip(*kelvin) : std::string();
}

std::string criticalLabel(int n, float value) {
    const double v = value;
    switch (n) {
    case 0:
        return CriticalCaptions[0] + platform::format(v - CelsiusOffset, "#0.0");
    case 1:
        return CriticalCaptions[1] + platform::format(v * MegapascalPerPascal, "#0.000");
    default:
        return CriticalCaptions[2] + platform::format(v * CubicCentimetrePerCubicMetre, "#0.00");
    }
}

std::string criticalLabel(int n, const std::string& text) {
    if (const std::optional<float> value = typedSingle(text)) return criticalLabel(n, *value);
    return CriticalCaptions[n];
}

int16_t typedInteger(const std::string& text) {
    return typedWhole(text).value_or(0);
}

int16_t positionOf(const std::string& text) {
    try {
        return wholeOf(numberOf(text), text, "celé číslo od -32768 do 32767");
    } catch (const platform::RunTimeError& e) {
        platform::raise(e.number(), PositionBox, e.description());
    }
}

std::string refusalMessage(const platform::RunTimeError& e) {
    const bool outOfRange = e.number() == platform::err::Overflow;
    return platform::entryRefusalHead(boxCaption(e.source()), outOfRange) + "\r\n" + e.description();
}

} // namespace kwelar::editor
