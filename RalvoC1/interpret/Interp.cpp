#include "Platform/Checked.h"
#include "Platform/Conversions.h"
#include "RalvoC1/RalvoConstants.h"
#include "RalvoC1/interpret/Interpret.h"
#include "RalvoC1/interpret/Operands.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

namespace ralvo {

using platform::Variant;
using platform::VArray;

namespace {

using namespace interp;

constexpr bool isOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == ')';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// A name begins with a character from "A" to "z": the letters and [ \ ] _ and the grave accent.
bool beginsName(char c) {
    return c >= 'A' && c <= 'z';
}
// A character that may stand in the text of a number operand besides an exponent sign: a
// digit, the point, the comma, or a letter, which the lenient reading passes over (an exponent
// letter, or a letter that ends the number: "2kg" is 2). No other character may end a number:
// "[", "\", "]", "_" and the grave accent no more than "%", "@" or a character beyond ASCII.
constexpr bool mayStandInNumber(char c) {
    return isDigit(c) || c == '.' || c == ',' || isLetter(c);
}
// The length in bytes of the character at s[at] that a name may hold: a letter (A to Z, a to
// z, or a Latin letter with diacritics from U+00C0 to U+024F, the signs × U+00D7 and ÷ U+00F7
// aside), a digit or "_"; 0 for any other character.
size_t nameCharacterAt(std::string_view s, size_t at) {
    const char c = s[at];
    if (isLetter(c) || isDigit(c) || c == '_') return 1;
    const auto [code, n] = platform::codePointAt(s, at);
    const bool latin = code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
    return n == 2 && latin ? 2 : 0;
}
// Whether the name of a vector element is one: before its first "[" nothing but characters a
// name may hold (none at all: "[4]"), after it a whole number, an optional sign and digits,
// closed by the "]" that ends the name. A fraction ("X[1.6]"), an index that is no number or
// one not closed, and a name that holds a character no name may hold ("A×Y[1]", "A%Y[1]",
// which would read Y(1) as X[1] does) are no element.
bool isElementName(std::string_view name, size_t bracket) {
    for (size_t at = 0; at < bracket;) {
        const size_t n = nameCharacterAt(name, at);
        if (n == 0) return false;
        at += n;
    }
    size_t at = bracket + 1;
    if (at < name.size() && (name[at] == '+' || name[at] == '-')) ++at;
    const size_t digits = at;
    while (at < name.size() && isDigit(name[at]))
        ++at;
    return at > digits && at + 1 == name.size() && name[at] == ']';
}
// The characters at which a name may end, by their byte: "(", an operator, or a byte that may
// begin a blank. A name runs on over any other character without a second look.
constexpr std::array<bool, 256> endsNameAt = [] {
    std::array<bool, 256> ends{};
    for (size_t c = 0; c < ends.size(); ++c)
        ends[c] =
            platform::mayBeginBlank(static_cast<char>(c)) || c == '(' || isOperator(static_cast<char>(c));
    return ends;
}();

// The lenient reading of the text of a number operand, which holds no blank of any kind
// (platform::valComma). A text without "," and without a D exponent (`inPlace`) is read in
// place, without the copies the general reader makes.
double readNumber(std::string_view text, bool inPlace) {
    if (inPlace) {
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc()) return value;
    }
    return platform::valComma(text);
}

// One evaluation of a text by recursive descent, computing while it reads:
//
//   expression = ["-"] term {("+" | "-") term}      the "-" negates the first operand
//   term       = power {("*" | "/") power}
//   power      = operand {"^" operand}
//   operand    = number | name | name "(" expression ")" | "(" expression ")"
//
// Every loop works from left to right, so 2^3^2 is 64 and 8/2/2 is 2. A member that returns
// false has set the failure code; the evaluation then ends at once.
class Evaluation {
public:
    //! `holdsBlank` tells whether the text holds a blank of any kind (platform::blankAt).
    Evaluation(std::string_view s, bool holdsBlank, int16_t mode, const VArray& Pr, const VArray& Y)
        : m_s(s), m_holdsBlank(holdsBlank), m_mode(mode), m_Pr(Pr), m_Y(Y) {}

    //! The value of the whole text; false with code() set when it has none.
    bool run(double& value) {
        if (!expression(value)) return false;
        if (!atEnd()) return fail(ipokCode::Syntax); // a ")" that closes nothing
        return true;
    }
    int16_t code() const { return m_code; }

private:
    bool atEnd() const { return m_pos >= m_s.size(); }
    char peek() const { return m_s[m_pos]; }
    // A blank at the position: any blank of platform::blankAt, each refused as a blank is. A
    // text that holds none needs no look.
    bool atBlank() const { return m_holdsBlank && platform::blankAt(m_s, m_pos) != 0; }

    bool fail(int16_t code) {
        m_code = code;
        return false;
    }
    bool blank() {
        if (showsAll(m_mode)) message("Mezery ve výrazu jsou nepřípustné!", "Interpret");
        return fail(ipokCode::Blank);
    }

    bool expression(double& value) {
        const bool negate = !atEnd() && peek() == '-';
        if (negate) ++m_pos;
        if (!term(value, negate)) return false;
        while (!atEnd() && (peek() == '+' || peek() == '-')) {
            const char op = m_s[m_pos++];
            double right;
            if (!term(right, false)) return false;
            value = op == '+' ? platform::chk::add(value, right) : platform::chk::sub(value, right);
        }
        return true;
    }

    bool term(double& value, bool negateFirst) {
        if (!power(value, negateFirst)) return false;
        while (!atEnd() && (peek() == '*' || peek() == '/')) {
            const char op = m_s[m_pos++];
            double right;
            if (!power(right, false)) return false;
            value = op == '*' ? platform::chk::mul(value, right) : platform::chk::div(value, right);
        }
        return true;
    }

    bool power(double& value, bool negateFirst) {
        if (!operand(value)) return false;
        if (negateFirst) value = -value;
        while (!atEnd() && peek() == '^') {
            ++m_pos;
            double right;
            if (!operand(right)) return false;
            value = platform::chk::pow(value, right);
        }
        return true;
    }

    bool operand(double& value) {
        if (atEnd()) return fail(ipokCode::Syntax);
        const char c = peek();
        // A blank of any kind begins neither a parenthesis, an operator, a number nor a name.
        bool read;
        if (c == '(')
            read = parenthesized(value);
        else if (isOperator(c))
            return fail(ipokCode::Syntax); // two operators in a row, or an empty operand
        else if (isDigit(c) || c == '.')
            read = number(value);
        else if (beginsName(c))
            read = nameOrCall(value);
        else
            return atBlank() ? blank() : fail(ipokCode::Syntax);
        if (!read) return false;
        // An operand is followed by an operator, a ")" or the end of the text.
        if (atEnd() || isOperator(peek())) return true;
        return atBlank() ? blank() : fail(ipokCode::Syntax);
    }

    // The text of a number runs to the next operator or "("; a sign right after an exponent
    // letter (E or D) that follows a digit or the decimal point belongs to the number. A blank
    // in it, of any kind, is refused before the number is read, as the lenient reading would
    // skip it. Any other character that may not stand in a number's text (no digit, point,
    // comma or letter: "_", "\", "[", "]", the grave accent, "%", "@", a control character,
    // every character beyond ASCII such as the dashes U+2014 and U+2015, "×" or "·") is refused
    // as a character that begins no operand is, since the lenient reading would end the number
    // there and read "1_000" as 1 and "2—1" as 2. The text is read leniently: "," counts as
    // ".", reading stops at the first character that cannot continue the number ("1.5.3" is
    // 1.5, "2kg" 2).
    bool number(double& value) {
        const size_t start = m_pos;
        bool inPlace = true; // no "," and no D exponent
        while (!atEnd()) {
            const char c = peek();
            if (isDigit(c)) {
                ++m_pos;
                continue;
            }
            if (c == '(') break;
            if (isOperator(c)) {
                // E, e, D or d before the sign: the letter with its lower-case bit set.
                const char letter = static_cast<char>(m_pos >= start + 2 ? m_s[m_pos - 1] | 0x20 : 0);
                const bool exponentSign =
                    (c == '+' || c == '-') && (letter == 'e' || letter == 'd') &&
                    (isDigit(m_s[m_pos - 2]) || m_s[m_pos - 2] == '.' || m_s[m_pos - 2] == ',');
                if (!exponentSign) break;
            } else if (!mayStandInNumber(c)) {
                return atBlank() ? blank() : fail(ipokCode::Syntax);
            } else if (c == ',' || c == 'D' || c == 'd') {
                inPlace = false;
            }
            ++m_pos;
        }
        value = readNumber(m_s.substr(start, m_pos - start), inPlace);
        return true;
    }

    // A name runs to the next operator, "(" or blank; followed by "(" it names a function. A
    // sign right after "[" belongs to the index of a vector element, so Y[-1] is the element
    // -1 (outside the vector), not Y[ minus 1]. A blank of any kind where the name ends,
    // before its "(" or inside its index, is refused before the name is looked up, as the
    // reading of the index would skip it. A name with "[" that is no element's
    // (isElementName: a fraction as its index, a character no name holds before it) is
    // refused as a text outside the grammar, never read as another element.
    bool nameOrCall(double& value) {
        const size_t start = m_pos;
        for (; !atEnd(); ++m_pos) {
            const char c = peek();
            if (!endsNameAt[static_cast<unsigned char>(c)]) continue;
            if (c == '(' || atBlank()) break;
            const bool indexSign = (c == '+' || c == '-') && m_pos > start && m_s[m_pos - 1] == '[';
            if (isOperator(c) && !indexSign) break;
        }
        if (atBlank()) return blank();
        const std::string_view name = m_s.substr(start, m_pos - start);
        if (!atEnd() && peek() == '(') {
            double argument;
            if (!parenthesized(argument)) return false;
            value = Funkce(name, argument, m_mode);
            return isFailure(value) ? fail(ipokCode::Function) : true;
        }
        if (const size_t bracket = name.find('['); bracket != std::string_view::npos)
            if (!isElementName(name, bracket)) return fail(ipokCode::Syntax);
        value = Promenna(name, m_Pr, m_mode, m_Y);
        return isFailure(value) ? fail(ipokCode::Name) : true;
    }

    // "(" expression ")", at the "(".
    bool parenthesized(double& value) {
        // A blank anywhere in the text is reported before the inner part is read.
        if (m_holdsBlank) return blank();
        if (m_depth == constants::interpMaxDepth) return fail(ipokCode::Syntax);
        ++m_pos;
        ++m_depth;
        if (!expression(value)) return false;
        if (atEnd()) return fail(ipokCode::Syntax); // the ")" is missing
        ++m_pos;
        --m_depth;
        return true;
    }

    std::string_view m_s;
    bool m_holdsBlank;
    int16_t m_mode;
    const VArray& m_Pr;
    const VArray& m_Y;
    size_t m_pos = 0;
    int m_depth = 0;
    int16_t m_code = 0;
};

} // namespace

Variant Interpret::Interp(const std::string& s, int16_t& ipok, const VArray& Pr, const VArray& Y) const {
    // A text of printable ASCII holds neither a blank nor a pasted minus: it is read in place
    // as it is. Any other text is looked over once for both: a minus pasted from a document
    // (U+2212, a dash, a hyphen: platform::minusAt) is read as "-", and a blank of any kind
    // (platform::blankAt) is noted, to be refused where the evaluation meets it.
    bool holdsBlank = false, pastedMinus = false;
    if (!platform::plainAscii(s)) {
        for (size_t at = 0; at < s.size();) {
            size_t n = platform::minusAt(s, at);
            if (n > 1)
                pastedMinus = true;
            else if ((n = platform::blankAt(s, at)) != 0)
                holdsBlank = true;
            at += n != 0 ? n : 1;
        }
    }
    const std::string plain = pastedMinus ? platform::plainMinus(s) : std::string();
    Evaluation evaluation(pastedMinus ? std::string_view(plain) : std::string_view(s), holdsBlank, ipok, Pr,
                          Y);
    double value = 0.0;
    if (!evaluation.run(value)) {
        ipok = evaluation.code();
        return Variant(constants::chybnaHodnota);
    }
    ipok = 0;
    return Variant(value);
}

} // namespace ralvo
