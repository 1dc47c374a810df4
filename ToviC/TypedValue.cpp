#include "ToviC/TypedValue.h"

#include "ToviC/UnitText.h"

#include "Platform/Checked.h"
#include "Platform/CodePage.h"
#include "Platform/Conversions.h"
#include "Platform/MessageBox.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace tovi {

namespace {

namespace chk = platform::chk;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// The length of the separator at s[at] that parts tokens as a blank: 1 for a blank, that of
// the no-break space (U+00A0, U+202F) that begins there, 0 for any other character.
size_t separatorAt(std::string_view s, size_t at) {
    return s[at] == ' ' ? 1 : platform::noBreakSpaceAt(s, at);
}
bool isBlankOnly(std::string_view s) {
    for (size_t at = 0; at < s.size();) {
        const size_t n = separatorAt(s, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}
bool endsStatement(char c) {
    return c == ';' || c == ':';
}
// The end of the token at the start of s: its first blank, no-break space, ";" or ":", or the
// end of s.
size_t tokenEnd(std::string_view s) {
    size_t at = 0;
    while (at < s.size() && !endsStatement(s[at]) && separatorAt(s, at) == 0)
        ++at;
    return at;
}

// Form codes: each number adds 2, the first unit text of a statement 1 (its target unit),
// each later one 4 (its source unit).
constexpr int formNumber = 2;
constexpr int formTarget = 1;
constexpr int formSource = 4;
constexpr int formBoth = formTarget + formNumber + formSource;

// A text is read as at most two statements; the value of the first is returned, the second is
// evaluated for its messages and units, and anything after it is not read.
constexpr int maxStatements = 2;

// The exponents of a temperature: the dimension of the kelvin.
const Exponents& temperatureExponents() {
    static const Exponents kelvin = splitCode(k::temperatureCode);
    return kelvin;
}

// The letter in upper case of the temperature scale the unit text names with the degree sign
// ("°C", "°F" as a caption writes them, in any case), or 0 for any other text.
char degreeScale(std::string_view unit) {
    if (unit.size() != 3 || unit[0] != '\xC2' || unit[1] != '\xB0') return 0;
    const char letter = upperLetter(unit[2]);
    return letter == 'C' || letter == 'F' ? letter : 0;
}

// The letter in upper case of the temperature scale the unit text names: C, F or R of one
// character in any case, C or F of degreeScale; 0 for any other text (K, deg, a unit of the
// table).
char scaleLetter(std::string_view unit) {
    if (unit.size() == 1) {
        const char letter = upperLetter(unit[0]);
        return letter == 'C' || letter == 'F' || letter == 'R' ? letter : 0;
    }
    return degreeScale(unit);
}

// True when the unit text of a temperature names its scale: C, F, R or K in any case, °C, °F.
bool namesScale(std::string_view unit) {
    return scaleLetter(unit) != 0 || (unit.size() == 1 && upperLetter(unit[0]) == 'K');
}

// The value of a temperature in the unit text `unit` (C, F or R in any case, °C or °F) into
// kelvin (`source`) or out of kelvin, with the scale's offset; none for another text.
std::optional<double> temperature(double value, std::string_view unit, bool source) {
    switch (scaleLetter(unit)) {
    case 'C':
        return source ? chk::add(value, k::celsiusZero) : chk::sub(value, k::celsiusZero);
    case 'F':
        return source ? chk::add(chk::mul(value, k::kelvinPerDegreeF), k::fahrenheitZero)
                      : chk::add(chk::div(value, k::kelvinPerDegreeF), k::absoluteZeroF);
    case 'R':
        return source ? chk::mul(value, k::kelvinPerDegreeF) : chk::div(value, k::kelvinPerDegreeF);
    default:
        return std::nullopt;
    }
}

// A source unit takes the value into SI base units, a target unit out of them. A text of one
// character or none is a temperature when it is C, F or R (any case), and so are °C and °F;
// any other text is decoded by `decode(unit, factor, e)` into its factor and exponents.
template <class Decode>
double applySide(double value, const std::string& unit, bool source, double& factor, Exponents& e,
                 Decode&& decode) {
    if (unit.size() < 2 || degreeScale(unit) != 0 || platform::charCount(unit) < 2) {
        e = temperatureExponents();
        if (const std::optional<double> t = temperature(value, unit, source)) return *t;
    }
    decode(unit, factor, e);
    return source ? chk::mul(value, factor) : chk::div(value, factor);
}

class StatementReader {
public:
    StatementReader(const UnitTable& table, int16_t& ch, LastConversion& last)
        : m_table(table), m_ch(ch), m_last(last) {}

    // The value of one statement: the number converted from the source unit into SI base
    // units and from them into the target unit.
    double evaluate(double number, int form) {
        double value = number;
        m_last.sourceFactor = m_last.targetFactor = 1;
        m_last.sourceExponents = m_last.targetExponents = {};
        if (form != 0) {
            auto decode = [&](const std::string& unit, double& factor, Exponents& e) {
                decodeUnitText(m_table, unit, factor, e, m_ch);
            };
            value =
                applySide(value, m_last.source, true, m_last.sourceFactor, m_last.sourceExponents, decode);
            value =
                applySide(value, m_last.target, false, m_last.targetFactor, m_last.targetExponents, decode);
        }
        if (form == formBoth) checkConsistency();
        return value;
    }

private:
    // Reports the first base dimension whose exponents differ: "m :  2  1" for kW against m.
    void checkConsistency() {
        for (size_t i = 0; i < ZaklRozmery.size(); ++i) {
            const int16_t t = m_last.targetExponents[i], s = m_last.sourceExponents[i];
            if (t == s) continue;
            m_ch = problem::Inconsistent;
            platform::msgBox(std::string("Nekonzistentni jednotky!   ") + ZaklRozmery[i] + " : " +
                                 platform::numberText(t) + " " + platform::numberText(s),
                             0, "");
            return;
        }
    }

    const UnitTable& m_table;
    int16_t& m_ch;
    LastConversion& m_last;
};

} // namespace

platform::Variant readTypedValue(const UnitTable& table, std::string text, int16_t& CH, std::string* rozmer,
                                 LastConversion& last) {
    CH = problem::None;
    last.target.clear();
    last.source.clear();

    // Parentheses only separate tokens; a decimal comma reads as a point. A no-break space
    // separates as a blank does, except inside a unit text the table knows with it.
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    for (char& c : text) {
        if (c == '(' || c == ')')
            c = ' ';
        else if (c == ',')
            c = '.';
    }

    StatementReader reader(table, CH, last);
    double number = 0;
    int form = 0;
    int statements = 0;
    platform::Variant first;
    std::string_view rest = text;
    while (statements < maxStatements && !isBlankOnly(rest)) {
        size_t end = tokenEnd(rest);
        const char c = rest.front();
        const bool isNumber = isDigit(c) || c == '-' || c == '+' || c == '.';
        if (!isNumber && end > 0 && platform::noBreakSpaceAt(rest, end) != 0)
            end = unitTextEnd(table, rest, end);
        const std::string_view token = rest.substr(0, end);
        if (!token.empty()) {
            if (isNumber) {
                // The number is read across the blanks that follow it as far as it goes on.
                number = platform::val(rest);
                form += formNumber;
                if (!isDigit(token.back())) {
                    platform::msgBox("Chybí mezera za číslem!  :" + std::string(rest), 0, "");
                    CH = problem::NoBlank;
                }
            } else if (form == 0) {
                last.target = token;
                form += formTarget;
            } else {
                last.source = token;
                form += formSource;
            }
        }
        // A statement ends at ";", ":" or the end of the text, also where only blanks follow.
        const bool atEnd = end == rest.size() || endsStatement(rest[end]);
        rest.remove_prefix(atEnd ? std::min(end + 1, rest.size()) : end + separatorAt(rest, end));
        if (atEnd || isBlankOnly(rest)) {
            const double value = reader.evaluate(number, form);
            if (statements++ == 0) first = value;
            if (rozmer) *rozmer = last.target;
            form = 0;
        }
    }
    return first;
}

UnitConversion convertUnits(const UnitTable& table, double value, const std::string& from,
                            const std::string& to) {
    UnitConversion c;
    auto decode = [&](const std::string& unit, double& factor, Exponents& e) {
        if (c.fit == UnitFit::Fits && !findUnitText(table, unit, factor, e, c.unknown))
            c.fit = UnitFit::Unknown;
    };
    double factor = 1;
    Exponents source{}, target{};
    const double si = applySide(value, from, true, factor, source, decode);
    factor = 1;
    const double converted = applySide(si, to, false, factor, target, decode);
    if (c.fit == UnitFit::Fits) {
        if (source == target)
            c.value = converted;
        else
            c.fit = UnitFit::OtherQuantity;
        if (source == target && source == temperatureExponents() && (!namesScale(from) || !namesScale(to)))
            c.fit = UnitFit::NoScale;
    }
    return c;
}

} // namespace tovi
