#include "Platform/Checked.h"
#include "Platform/Conversions.h"
#include "RalvoC1/RalvoConstants.h"
#include "RalvoC1/interpret/Interpret.h"
#include "RalvoC1/interpret/Operands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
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
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// A name begins with a character from "A" to "z": the letters and [ \ ] _ and the grave accent.
bool beginsName(char c) {
    return c >= 'A' && c <= 'z';
}
// The length in bytes of the space that begins at s[at], which the evaluation treats as a
// blank: a blank, tab, line feed or carriage return, every space separator (U+00A0, U+1680,
// U+2000 to U+200A, U+202F, U+205F, U+3000) and the invisible format characters that texts
// pasted from documents carry (the zero-width space, non-joiner and joiner U+200B to U+200D,
// the word joiner U+2060 and the byte-order mark U+FEFF); 0 for any other character. Unseen
// in a box, each would otherwise end a number or a vector index where it stands.
size_t spaceAt(std::string_view s, size_t at) {
    if (const size_t n = platform::blankAt(s, at)) return n;
    if (at + 2 >= s.size()) return 0;
    const auto b0 = static_cast<unsigned char>(s[at]), b1 = static_cast<unsigned char>(s[at + 1]),
               b2 = static_cast<unsigned char>(s[at + 2]);
    const bool space = (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) ||                 // U+1680
                       (b0 == 0xE2 && b1 == 0x80 && b2 >= 0x80 && b2 <= 0x8D) ||   // U+2000..U+200D
                       (b0 == 0xE2 && b1 == 0x81 && (b2 == 0x9F || b2 == 0xA0)) || // U+205F, U+2060
                       (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) ||                 // U+3000
                       (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF);                   // U+FEFF
    return space ? 3 : 0;
}
// The bytes that may begin a space of spaceAt.
constexpr char spaceLeads[] = " \t\n\r\xC2\xE1\xE2\xE3\xEF";
// A character that may begin a space of spaceAt: a control character or blank, or the lead
// byte of a wider space. Any other character begins none.
constexpr bool mayBeBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '\xC2' || c == '\xE1' || c == '\xE2' || c == '\xE3' ||
           c == '\xEF';
}
// A character that may stand in the text of a number operand besides an exponent sign: a
// digit, the point, the comma, or a letter of beginsName, which the lenient reading passes
// over (an exponent letter, or the end of the number: "2kg" is 2).
bool mayStandInNumber(char c) {
    return isDigit(c) || c == '.' || c == ',' || beginsName(c);
}
// The characters at which a name may end, by their byte: "(", an operator, or the first byte
// of a blank. A name runs on over any other character without a second look.
constexpr std::array<bool, 256> endsNameAt = [] {
    std::array<bool, 256> ends{};
    for (size_t c = 0; c < ends.size(); ++c)
        ends[c] = mayBeBlank(static_cast<char>(c)) || c == '(' || isOperator(static_cast<char>(c));
    return ends;
}();

// The lenient reading of the text of a number operand, which holds no blank of any kind
// (platform::valComma). A text without "," and without a D exponent is read in place, without
// the copies the general reader makes.
double readNumber(std::string_view text) {
    if (text.find_first_of(",Dd") == std::string_view::npos) {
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
    Evaluation(const std::string& s, int16_t mode, const VArray& Pr, const VArray& Y)
        : m_s(s), m_mode(mode), m_Pr(Pr), m_Y(Y) {}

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
    // A blank at the position: any space of spaceAt, each refused as a blank is.
    bool atBlank() const { return spaceAt(m_s, m_pos) != 0; }
    // Whether the text holds a blank of any kind anywhere, found at the first need. The text is
    // a std::string's, so a null character follows it: strcspn looks for every byte that may
    // begin a blank in one pass, and goes on past a null character inside the text.
    bool holdsBlank() {
        if (!m_holdsBlank) {
            m_holdsBlank = false;
            for (size_t at = 0; at < m_s.size() && !*m_holdsBlank; ++at) {
                at += std::strcspn(m_s.data() + at, spaceLeads);
                m_holdsBlank = spaceAt(m_s, at) != 0;
            }
        }
        return *m_holdsBlank;
    }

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
    // in it, any space of spaceAt as much as a blank, is refused before the number is read, as the lenient
    // reading would skip it. Any other character that may not stand in a number's text (no
    // digit, point, comma or letter: "%", "@", a control character, every character beyond
    // ASCII such as the dashes U+2014 and U+2015, "×" or "·") is refused as a character that
    // begins no operand is, since the lenient reading would end the number there and read
    // "2—1" as 2. The text is read leniently: "," counts as ".", reading stops at the first
    // character that cannot continue the number ("1.5.3" is 1.5, "2kg" 2).
    bool number(double& value) {
        const size_t start = m_pos;
        while (!atEnd()) {
            const char c = peek();
            if (isDigit(c)) {
                ++m_pos;
                continue;
            }
            if (c == '(') break;
            if (isOperator(c)) {
                const bool exponentSign =
                    (c == '+' || c == '-') && m_pos >= start + 2 &&
                    std::string_view("EeDd").find(m_s[m_pos - 1]) != std::string_view::npos &&
                    (isDigit(m_s[m_pos - 2]) || m_s[m_pos - 2] == '.' || m_s[m_pos - 2] == ',');
                if (!exponentSign) break;
            } else if (atBlank()) {
                return blank();
            } else if (!mayStandInNumber(c)) {
                return fail(ipokCode::Syntax);
            }
            ++m_pos;
        }
        value = readNumber(m_s.substr(start, m_pos - start));
        return true;
    }

    // A name runs to the next operator, "(" or blank; followed by "(" it names a function. A
    // sign right after "[" belongs to the index of a vector element, so Y[-1] is the element
    // -1 (outside the vector), not Y[ minus 1]. A blank of any kind where the name ends,
    // before its "(" or inside its index, is refused before the name is looked up, as the
    // reading of the index would skip it.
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
        // The index of an element is read leniently from the characters after "[" (Promenna),
        // so a character there that may stand in no number would end it unseen: X[2]×3 would
        // be X[2]. It is refused as in a number.
        if (const size_t bracket = name.find('['); bracket != std::string_view::npos) {
            const std::string_view index = name.substr(bracket + 1);
            const bool plain = std::all_of(index.begin(), index.end(), [](char c) {
                return mayStandInNumber(c) || c == '+' || c == '-';
            });
            if (!plain) return fail(ipokCode::Syntax);
        }
        value = Promenna(name, m_Pr, m_mode, m_Y);
        return isFailure(value) ? fail(ipokCode::Name) : true;
    }

    // "(" expression ")", at the "(".
    bool parenthesized(double& value) {
        // A blank anywhere in the rest of the text is reported before the inner part is read.
        if (holdsBlank()) return blank();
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
    int16_t m_mode;
    const VArray& m_Pr;
    const VArray& m_Y;
    std::optional<bool> m_holdsBlank;
    size_t m_pos = 0;
    int m_depth = 0;
    int16_t m_code = 0;
};

} // namespace

Variant Interpret::Interp(const std::string& s, int16_t& ipok, const VArray& Pr, const VArray& Y) const {
    // A minus pasted from a document (U+2212, a dash, a hyphen: platform::minusAt) is a minus:
    // the text is read with each as "-". A text without the lead bytes of one is read in place.
    std::string plain;
    const bool pasted = s.find_first_of("\xE2\xEF") != std::string::npos;
    if (pasted) plain = platform::plainMinus(s);
    Evaluation evaluation(pasted ? plain : s, ipok, Pr, Y);
    double value = 0.0;
    if (!evaluation.run(value)) {
        ipok = evaluation.code();
        return Variant(constants::chybnaHodnota);
    }
    ipok = 0;
    return Variant(value);
}

} // namespace ralvo
