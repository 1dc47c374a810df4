#include "Platform/Regional.h"
#include "Platform/TypedEntry.h"
#include "RalvoC1/interpret/Interpret.h"
#include "TestSupport.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using platform::Variant;
using platform::VArray;
using ralvo::Interpret;
namespace code = ralvo::ipokCode;

constexpr double pi = std::numbers::pi;
constexpr double failed = -9999.0;
// The interpreter's pi is 3.14159265358979, 3.2e-15 below the true value.
constexpr double piTolerance = 1e-13;

//! A name table of rows 0..n whose rows 1..n hold (name, value).
VArray table(const std::vector<std::pair<std::string, Variant>>& rows) {
    VArray Pr(0, static_cast<int32_t>(rows.size()), 0, 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        Pr(static_cast<int32_t>(i + 1), 1) = Variant(rows[i].first);
        Pr(static_cast<int32_t>(i + 1), 2) = rows[i].second;
    }
    return Pr;
}

//! The vector Y(0..5) = 0, 1.5, 3, 4, 8, 9.
VArray vector05() {
    VArray Y(0, 5);
    const double values[] = {0, 1.5, 3, 4, 8, 9};
    for (int32_t i = 0; i <= 5; ++i)
        Y(i) = Variant(values[i]);
    return Y;
}

class Evaluator : public ::testing::Test {
protected:
    //! The value of s in mode `mode`; the outcome code goes to `ipok`.
    double eval(const std::string& s, int16_t mode = -2) {
        ipok = mode;
        const Variant v = interpret.Interp(s, ipok, Pr, Y);
        EXPECT_EQ(v.type(), platform::VarType::Double) << s;
        return v.toDouble();
    }

    Interpret interpret;
    VArray Pr = table({{"Z1", Variant(5.0)}, {"ALFA", Variant(0.5)}});
    VArray Y = vector05();
    int16_t ipok = 0;
};

// --- Values -------------------------------------------------------------------------------

struct ValueCase {
    std::string text;
    double expected; // computed here from the formula, not by the interpreter
    double tolerance;
};
void PrintTo(const ValueCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class Values : public Evaluator, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Values, EvaluateToTheirFormula) {
    const ValueCase& c = GetParam();
    EXPECT_NEAR(eval(c.text), c.expected, c.tolerance) << c.text;
    EXPECT_EQ(ipok, 0) << c.text << ": success gives 0 whatever mode came in";
}

INSTANTIATE_TEST_SUITE_P(Precedence, Values,
                         ::testing::Values(ValueCase{"1+2*3", 7, 0}, ValueCase{"1-2*3^2+4", -13, 0},
                                           ValueCase{"2^3*2^2", 32, 0}, ValueCase{"2*3^2", 18, 0},
                                           ValueCase{"8/2/2", 2, 0}, ValueCase{"2^3^2", 64, 0},
                                           ValueCase{"2-3-4", -5, 0}, ValueCase{"8/2*2", 8, 0},
                                           ValueCase{"2+3*4^2/8", 8, 0}, ValueCase{"2^2*3^2", 36, 0},
                                           ValueCase{"1+2-3+4-5", -1, 0}, ValueCase{"((((1+1))))*3", 6, 0},
                                           ValueCase{"2*(3+4)-(5-1)/2", 12, 0}));

INSTANTIATE_TEST_SUITE_P(LeadingSign, Values,
                         ::testing::Values(ValueCase{"-2^2", 4, 0}, ValueCase{"-(2+3)*4", -20, 0},
                                           ValueCase{"2*(-3)", -6, 0}, ValueCase{"-2*3", -6, 0},
                                           ValueCase{"-2+3", 1, 0}, ValueCase{"-2-3", -5, 0},
                                           ValueCase{"-(-2)", 2, 0}, ValueCase{"-9999", failed, 0},
                                           ValueCase{"EQ(-3)^2", 9, 0}, ValueCase{"-Z1", -5, 0}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, Values,
    ::testing::Values(ValueCase{"2,5*2", 5, 0}, ValueCase{"1.5E-3*1000", 1.5, 1e-15},
                      ValueCase{"1.5e+3-1", 1499, 0}, ValueCase{"2E2", 200, 0},
                      // a D exponent is an exponent, not a subtraction
                      ValueCase{"1D-3*1000", 1, 1e-15}, ValueCase{"1d+2", 100, 0},
                      // an exponent after the decimal point, written either way
                      ValueCase{"1.E-3*1000", 1, 1e-15}, ValueCase{"2,E+2", 200, 0}, ValueCase{".25*4", 1, 0},
                      ValueCase{"3.", 3, 0},
                      // lenient reading stops at the first character that cannot continue
                      ValueCase{"1.5.3+1", 2.5, 0}, ValueCase{"2kg*3", 6, 0}));

INSTANTIATE_TEST_SUITE_P(NamesAndElements, Values,
                         ::testing::Values(ValueCase{"z1*2", 10, 0}, ValueCase{"Z1*ALFA", 2.5, 0},
                                           ValueCase{"alfa", 0.5, 0}, ValueCase{"X[2]+1", 4, 0},
                                           ValueCase{"A[2]", 3, 0}, ValueCase{"[4]", 8, 0},
                                           ValueCase{"X[0]", 0, 0}, ValueCase{"X[1]*X[3]", 6, 0},
                                           ValueCase{"X[04]", 8, 0},
                                           // a sign right after "[" belongs to the index
                                           ValueCase{"X[+2]-1", 2, 0}, ValueCase{"X[-0]+1", 1, 0},
                                           // the name before "[" holds letters, digits and "_"
                                           ValueCase{"T_1[3]", 4, 0}, ValueCase{"Tář[4]", 8, 0}));

INSTANTIATE_TEST_SUITE_P(
    Functions, Values,
    ::testing::Values(
        ValueCase{"EXP(1)", std::exp(1.0), 1e-15}, ValueCase{"SQR(2)", std::sqrt(2.0), 1e-15},
        ValueCase{"SQR(0)", 0, 0}, ValueCase{"LN(10)", std::log(10.0), 1e-15},
        ValueCase{"LOG(1000)", 3, 1e-14}, ValueCase{"LOG10(0.01)", -2, 1e-14}, ValueCase{"sin(0)", 0, 0},
        ValueCase{"Cos(0)", 1, 0}, ValueCase{"1-SIN(0.5)^2", 1 - std::sin(0.5) * std::sin(0.5), 1e-15},
        ValueCase{"1+SIN(2+3)*4", 1 + 4 * std::sin(5.0), 1e-14}, ValueCase{"TAN(0.3)", std::tan(0.3), 1e-15},
        ValueCase{"ATN(1)", pi / 4, 1e-15}, ValueCase{"ASN(0.5)", pi / 6, 1e-15},
        ValueCase{"ASN(1)", pi / 2, piTolerance}, ValueCase{"ASN(-1)", -pi / 2, piTolerance},
        ValueCase{"ACS(0.5)", pi / 3, 1e-15},
        // arccos lies in 0..pi: a negative argument gives an obtuse angle
        ValueCase{"ACS(-0.5)", 2 * pi / 3, piTolerance}, ValueCase{"ACS(-1)", pi, piTolerance},
        ValueCase{"ACS(1)", 0, 0}, ValueCase{"ACS(0)", pi / 2, piTolerance},
        ValueCase{"SINH(1)", std::sinh(1.0), 1e-15}, ValueCase{"COSH(1)", std::cosh(1.0), 1e-15},
        ValueCase{"TANH(0.5)", std::tanh(0.5), 1e-15}, ValueCase{"COTGH(0.5)", 1 / std::tanh(0.5), 1e-14},
        ValueCase{"SGN(-3)", -1, 0}, ValueCase{"SGN(0)", 0, 0}, ValueCase{"SGN(0.1)", 1, 0},
        ValueCase{"FIX(-2.5)", -2, 0}, ValueCase{"INT(-2.5)", -3, 0}, ValueCase{"INT(2.5)", 2, 0},
        ValueCase{"RAD(370)", pi / 18, piTolerance}, ValueCase{"RAD(-370)", -pi / 18, piTolerance},
        // the real angle is reduced, not the angle rounded to whole degrees
        ValueCase{"RAD(30.5)", 30.5 / 180 * pi, piTolerance}, ValueCase{"DEG(1)", 180 / pi, 1e-11},
        ValueCase{"EQ(7)", 7, 0}, ValueCase{"SQR(SQR(16))*EQ(Z1)", 10, 0}));

// --- Failures -----------------------------------------------------------------------------

struct FailureCase {
    std::string text;
    int16_t code;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class Failures : public Evaluator, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, GiveTheFailureValueAndTheirCodeWithoutBoxesInModeMinus2) {
    const FailureCase& c = GetParam();
    testsupport::ScriptedBoxes boxes; // any box fails the test
    EXPECT_EQ(eval(c.text), failed) << c.text;
    EXPECT_EQ(ipok, c.code) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Domains, Failures,
    ::testing::Values(FailureCase{"SQR(-4)", code::Function}, FailureCase{"FOO(1)", code::Function},
                      FailureCase{"LN(0)", code::Function}, FailureCase{"LOG(-1)", code::Function},
                      FailureCase{"LOG10(0)", code::Function}, FailureCase{"ASN(2)", code::Function},
                      FailureCase{"ACS(-1.5)", code::Function}, FailureCase{"1+EQ(-9999)", code::Function},
                      FailureCase{"Q*2", code::Name}, FailureCase{"X[7]", code::Name},
                      FailureCase{"2*SIN(Q)", code::Name}, FailureCase{"Y[-1]", code::Name},
                      FailureCase{"X[-2]*2", code::Name}, FailureCase{"Z1\u00D72", code::Name},
                      // an index read whole: beyond the vector, beyond 16 bits
                      FailureCase{"X[1000]", code::Name}, FailureCase{"X[99999]", code::Name},
                      FailureCase{"2+3 ", code::Blank}, FailureCase{"2 + 3", code::Blank},
                      FailureCase{"SIN( 1)", code::Blank}));

// Texts outside the grammar: unbalanced parentheses, two operators in a row after the start,
// empty operands, characters that begin no operand, an operand right after another.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheGrammar, Failures,
    ::testing::Values(FailureCase{"", code::Syntax}, FailureCase{"(2", code::Syntax},
                      FailureCase{"2)+3", code::Syntax}, FailureCase{"2*-3", code::Syntax},
                      FailureCase{"2+", code::Syntax}, FailureCase{"()", code::Syntax},
                      FailureCase{"-", code::Syntax}, FailureCase{"--2", code::Syntax},
                      FailureCase{"+2", code::Syntax}, FailureCase{"2^*3", code::Syntax},
                      FailureCase{"2(3)", code::Syntax}, FailureCase{"(2)3", code::Syntax},
                      FailureCase{"SIN(1)X", code::Syntax}, FailureCase{"SIN(1", code::Syntax},
                      FailureCase{"((1)", code::Syntax}, FailureCase{"@1", code::Syntax},
                      FailureCase{"2+{3}", code::Syntax}));

// An element's index is a whole number, an optional sign and digits closed by the "]" that
// ends the name: a fraction is refused, never rounded to a neighbour (X[1.6] is no X[2]), and so
// is an index written otherwise, not closed, or followed by more.
INSTANTIATE_TEST_SUITE_P(
    Elements, Failures,
    ::testing::Values(FailureCase{"X[1.6]", code::Syntax}, FailureCase{"X[2.5]", code::Syntax},
                      FailureCase{"X[2.0]", code::Syntax}, FailureCase{"X[2,5]", code::Syntax},
                      FailureCase{"X[2.]", code::Syntax}, FailureCase{"X[1E1]", code::Syntax},
                      FailureCase{"X[2", code::Syntax}, FailureCase{"X[]", code::Syntax},
                      FailureCase{"X[-]", code::Syntax}, FailureCase{"X[2]3", code::Syntax},
                      FailureCase{"X[2]]", code::Syntax}, FailureCase{"X[[2]]", code::Syntax},
                      FailureCase{"X[2]Y", code::Syntax}, FailureCase{"X[2][3]", code::Syntax},
                      FailureCase{"X[a]", code::Syntax}, FailureCase{"1+X[0.5]*2", code::Syntax}));

// A tab, line feed, carriage return and every character of the one set of blanks
// (platform::blankAt: the no-break spaces U+00A0 and U+202F, the ogham, en, em, thin, hair,
// figure, medium mathematical and ideographic spaces, the line separator, and the invisible
// format characters a pasted text carries: the soft hyphen, the zero-width space, non-joiner
// and joiner, the direction marks and embeddings, the word joiner and the invisible operators,
// a variation selector, the byte-order mark, a tag) is refused as a blank is, with its
// message, wherever it stands: inside a number operand, whether the number is read in place
// ("15") or by the general lenient reader, which would skip the blank ("1,05", "15D0"); after a
// name, before a function's "(" and before or inside an element's index, where the reading of
// the index would skip it and read another element (X[1 0] is no X(1), X<soft hyphen>[2] no
// X[2]); before and after an operand. Without the blank each text is a valid expression of
// the value given (X[10] lies outside the vector: the failure value).
TEST_F(Evaluator, BlanksOfEveryKindAreRefusedWhereverTheyStand) {
    struct Case {
        const char* text; // "_" stands for the blank
        double withoutBlank;
    };
    const Case cases[] = {
        {"1_5", 15},
        {"1,0_5", 1.05},
        {"1_5D0", 15},
        {"1_5d0", 15},
        {"1.5E_3", 1500},
        {"1.5E-_3", 1.5e-3},
        {"1_,5", 1.5},
        {"1_", 1},
        {"1_5*2", 30},
        {"2*1_5", 30},
        {"Z1+1_5", 20},
        {"(1_5)+1", 16},
        {"SIN(1,5_)", std::sin(1.5)},
        {"SIN_(1,5)", std::sin(1.5)},
        {"1+EXP_(0)", 2},
        {"X[_2]", 3},
        {"X[2_]", 3},
        {"X[_4]*2", 16},
        {"X[1_0]", failed},
        {"X_[2]", 3},
        {"AL_FA[2]", 3},
        {"Z1_*2", 10},
        {"2*_Z1", 10},
        {"_2+1", 3},
        {"ALFA_", 0.5},
    };
    for (const char* blank : {" ",      "\t",     "\n",     "\r",     "\u00A0", "\u202F", "\u1680",
                              "\u2002", "\u2007", "\u2009", "\u200A", "\u205F", "\u3000", "\u2028",
                              "\u00AD", "\u200B", "\u200C", "\u200D", "\u200E", "\u200F", "\u202A",
                              "\u2060", "\u2061", "\u180E", "\u034F", "\uFE0F", "\uFEFF", "\U000E0020"}) {
        for (const Case& c : cases) {
            std::string text = c.text;
            const size_t at = text.find('_');
            text.erase(at, 1);
            EXPECT_NEAR(eval(text), c.withoutBlank, 1e-15 * std::fabs(c.withoutBlank)) << text;
            text.insert(at, blank);
            SCOPED_TRACE("[" + platform::visibleText(text) + "]");
            testsupport::ScriptedBoxes boxes;
            boxes.answer(platform::answer::Ok);
            EXPECT_EQ(eval(text, 0), failed);
            EXPECT_EQ(ipok, code::Blank);
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, "Mezery ve výrazu jsou nepřípustné!");
            EXPECT_EQ(boxes.boxes()[0].title, "Interpret");
        }
    }
}

// The interpreter and the entry boxes take one set of blanks: a character between two digit
// groups ("26" c "570") is refused by the interpreter as a blank exactly where a box reads the
// text as it reads "26 570", for every character of the basic plane and of the plane of tags.
// Only the tab, line feed and carriage return, blanks to both, part no digit groups in a box:
// a tab parts the cells of a table copied.
TEST_F(Evaluator, BlanksAreTheCharactersThatABoxReadsAsTheBlankBetweenDigitGroups) {
    platform::DecimalSeparatorScope region('.');
    size_t blanks = 0;
    for (char32_t c = 1; c < 0xE1000; c = c == 0xFFFF ? 0xE0000 : c + 1) {
        if (c >= 0xD800 && c < 0xE000) continue; // surrogates are no characters
        const std::string text = "26" + testsupport::utf8(c) + "570";
        const platform::TypedEntry box = platform::typedNumberAlone(text);
        const bool grouped = box.read() && box.value == 26570;
        bool blank = false;
        try {
            eval(text);
            blank = ipok == code::Blank;
        } catch (const platform::RunTimeError&) {
            // "26^570", "26E570": beyond the double range, an operator, no blank
        }
        blanks += blank;
        if (c == '\t' || c == '\n' || c == '\r')
            EXPECT_TRUE(blank && !grouped) << platform::visibleText(text);
        else
            ASSERT_EQ(blank, grouped) << platform::visibleText(text);
    }
    EXPECT_GT(blanks, 60u) << "the spaces and the invisible format characters";
}

// A character that may end no number and is no operator is refused as a character that begins
// no operand is, wherever a number or an element's index would otherwise end at it unseen and
// be read in part ("1_000" is no 1, "2\3" no 2, "2—1" no 2, "X[2]×3" no X[2]): "[", "\",
// "]", "_" and the grave accent, which may begin a name, and "%", "@", a control character, and
// every character beyond ASCII that is no blank or pasted minus (the em dash and the horizontal
// bar, which are no minus, "×", "·", "°", a lone byte that is no UTF-8). The characters that
// begin no name are refused after an operator too. Without the character each text is a valid
// expression of the value given.
TEST_F(Evaluator, CharactersOutsideTheLanguageAreRefusedNotReadAsTheEndOfANumber) {
    struct Case {
        const char* text; // "_" stands for the character
        double without;
        bool beginsOperand; // the character stands where an operand begins
    };
    const Case cases[] = {
        {"2_1", 21, false},    {"2_", 2, false},       {"2,5_*2", 5, false}, {"1E_3", 1000, false},
        {"1D3_", 1000, false}, {"1_000", 1000, false}, {"Z1*3_", 15, false}, {"(2_)+1", 3, false},
        {"SIN(0_)", 0, false}, {"X[2_]", 3, false},    {"X[_2]", 3, false},  {"X[2]_", 3, false},
        {"X[2]_*2", 6, false}, {"X[-_0]+1", 1, false}, {"2+_1", 3, true},    {"_2", 2, true},
    };
    const struct {
        const char* text;
        bool beginsName;
    } foreigns[] = {{"_", true},       {"\\", true},      {"[", true},       {"]", true},
                    {"`", true},       {"\u2014", false}, {"\u2015", false}, {"\u00D7", false},
                    {"\u00B7", false}, {"\u00B0", false}, {"\u20AC", false}, {"\u2026", false},
                    {"%", false},      {"@", false},      {"#", false},      {"!", false},
                    {"=", false},      {"$", false},      {"\x01", false},   {"\x7F", false},
                    {"\xC3", false}};
    for (const auto& foreign : foreigns) {
        for (const Case& c : cases) {
            // A name may begin with such a character ("_2" is a name the table does not hold).
            if (foreign.beginsName && c.beginsOperand) continue;
            std::string text = c.text;
            const size_t at = text.find('_');
            text.erase(at, 1);
            EXPECT_NEAR(eval(text), c.without, 1e-15 * std::fabs(c.without)) << text;
            text.insert(at, foreign.text);
            SCOPED_TRACE("[" + text + "]");
            testsupport::ScriptedBoxes boxes; // the refusal shows no box, as for "@1"
            EXPECT_EQ(eval(text, 0), failed);
            EXPECT_EQ(ipok, code::Syntax);
        }
    }
}

// Before "[" stands the name of the vector, which does not choose the element (X[1] and A[1]
// are the same), but it holds only the characters a name may hold: a text that holds another
// there is refused, never read as the element after it. With A = 2 and Y(1) = 101, A-Y[1] is
// -99, and A×Y[1], A—Y[1] or A%Y[1] are no Y(1).
TEST_F(Evaluator, ANameBeforeTheIndexHoldsOnlyTheCharactersOfAName) {
    Pr = table({{"A", Variant(2.0)}});
    Y(1) = Variant(101.0);
    EXPECT_EQ(eval("A-Y[1]"), -99);
    EXPECT_EQ(eval("AY[1]"), 101);
    for (const char* between : {"\u00D7", "\u00F7", "\u2014", "%", "\\", "`", "]", "@", ".", ",", "\u00B7"}) {
        const std::string text = std::string("A") + between + "Y[1]";
        testsupport::ScriptedBoxes boxes;
        EXPECT_EQ(eval(text, 0), failed) << text;
        EXPECT_EQ(ipok, code::Syntax) << text;
    }
}

// A minus pasted from a document (the minus sign, the dashes and hyphens a word processor puts
// in its place, the small and full-width hyphen-minus) is a minus wherever "-" may stand:
// between operands, before the first, in an exponent and in a vector index (Y[-1] lies outside
// the vector: the failure value).
TEST_F(Evaluator, PastedMinusFormsAreMinus) {
    struct Case {
        const char* text; // "~" stands for the pasted minus
        double value;
    };
    const Case cases[] = {
        {"2~1", 1},        {"~2+5", 3},    {"1E~3", 1e-3},   {"1.5D~2*2", 3e-2},
        {"Y[~1]", failed}, {"X[~0]+1", 1}, {"Z1*(~2)", -10}, {"ALFA~Z1", -4.5},
    };
    for (const char* minus : {"-", "\u2212", "\u2013", "\u2012", "\u2010", "\u2011", "\uFE63", "\uFF0D"}) {
        for (const Case& c : cases) {
            std::string text = c.text;
            text.replace(text.find('~'), 1, minus);
            EXPECT_NEAR(eval(text), c.value, 1e-15) << text;
        }
    }
}

TEST_F(Evaluator, NestingIsLimitedTo100Levels) {
    const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    EXPECT_EQ(eval(nested(100)), 1.0);
    EXPECT_EQ(ipok, 0);
    EXPECT_EQ(eval(nested(101)), failed);
    EXPECT_EQ(ipok, code::Syntax);
    EXPECT_EQ(eval(std::string(100000, '(')), failed) << "a deep unbalanced text ends at the limit";
    EXPECT_EQ(ipok, code::Syntax);
    std::string calls;
    for (int i = 0; i < 101; ++i)
        calls += "EQ(";
    EXPECT_EQ(eval(calls + "1" + std::string(101, ')')), failed) << "function arguments count as levels";
    EXPECT_EQ(ipok, code::Syntax);
}

TEST_F(Evaluator, ArithmeticErrorsReachTheCaller) {
    EXPECT_RUNTIME_ERROR(eval("1/0"), platform::err::DivisionByZero);
    EXPECT_RUNTIME_ERROR(eval("0/0"), platform::err::Overflow);
    EXPECT_RUNTIME_ERROR(eval("(-8)^0.5"), platform::err::InvalidCall);
    EXPECT_RUNTIME_ERROR(eval("EXP(1000)"), platform::err::Overflow);
    EXPECT_RUNTIME_ERROR(eval("COSH(-1000)"), platform::err::Overflow);
    EXPECT_RUNTIME_ERROR(eval("COTGH(0)"), platform::err::DivisionByZero);
    EXPECT_RUNTIME_ERROR(eval("10^400"), platform::err::Overflow);
}

// --- Names ----------------------------------------------------------------------------------

TEST_F(Evaluator, NameTableIsSearchedInOrderForAnUpperCaseText) {
    Pr = table({{"B", Variant(1.0)}, {"A", Variant(2.0)}, {"A", Variant(3.0)}});
    Pr(1, 1) = Variant(int16_t{7}); // a number in the name column matches no name
    EXPECT_EQ(eval("a"), 2.0) << "the first equal row gives the value";
    EXPECT_EQ(eval("B"), failed);
    EXPECT_EQ(ipok, code::Name);
    Pr(2, 2) = Variant("2,5x");
    EXPECT_EQ(eval("A"), failed) << "a value that is no number cannot be read";
    EXPECT_EQ(ipok, code::Name);
    Pr(2, 2) = Variant(-9999.000001);
    EXPECT_EQ(eval("A+1"), failed) << "a value within 1e-5 of -9999 counts as failure";
    EXPECT_EQ(ipok, code::Name);
}

TEST_F(Evaluator, EmptyVectorElementCountsAsZero) {
    Y(3) = Variant();
    EXPECT_EQ(eval("X[3]+1"), 1.0);
}

// --- Messages -------------------------------------------------------------------------------

struct MessageCase {
    std::string text;
    int16_t mode;
    std::vector<std::pair<std::string, std::string>> boxes; // (text, title), each style 16
    bool withTable = true;
};
void PrintTo(const MessageCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class Messages : public Evaluator, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(Messages, AreShownAsTheModeAllows) {
    const MessageCase& c = GetParam();
    testsupport::ScriptedBoxes boxes;
    for (size_t i = 0; i < c.boxes.size(); ++i)
        boxes.answer(platform::answer::Ok);
    if (!c.withTable) Pr = VArray(0, 0, 0, 2);
    EXPECT_EQ(eval(c.text, c.mode), failed);
    ASSERT_EQ(boxes.boxes().size(), c.boxes.size()) << c.text << " in mode " << c.mode;
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        EXPECT_EQ(boxes.boxes()[i].text, c.boxes[i].first);
        EXPECT_EQ(boxes.boxes()[i].title, c.boxes[i].second);
        EXPECT_EQ(boxes.boxes()[i].style, 16) << "critical stop, OK";
    }
}

const std::string missing = "Nenaplněno pole proměnná - hodnota!";

INSTANTIATE_TEST_SUITE_P(
    Texts, Messages,
    ::testing::Values(MessageCase{"SQR(-4)", 0, {{"Odmocnina: záporný argument -4", "Interpret"}}},
                      MessageCase{"SQR(-4)", -1, {}},
                      MessageCase{"FOO(1)", 0, {{"Neznámá fce: FOO", "Interp"}}},
                      MessageCase{"2*foo(1)", 5, {{"Neznámá fce: foo", "Interp"}}},
                      MessageCase{"2 + 3", 0, {{"Mezery ve výrazu jsou nepřípustné!", "Interpret"}}},
                      MessageCase{"2 + 3", -1, {}}, MessageCase{"Q*2", 0, {{"Proměnná Q nenalezena!", ""}}},
                      MessageCase{"q*2", 0, {{"Proměnná q nenalezena!", ""}}}, MessageCase{"Q*2", -1, {}},
                      MessageCase{"Q*2", -2, {}}, MessageCase{"X[7]", 0, {{missing, ""}}},
                      MessageCase{"X[7]", -1, {{missing, ""}}}, MessageCase{"X[7]", -2, {}},
                      MessageCase{"Q", 0, {{missing, ""}}, false},
                      MessageCase{"Q", -1, {{missing, ""}}, false}, MessageCase{"Q", -2, {}, false},
                      MessageCase{"(2", 0, {}}, MessageCase{"2*-3", 0, {}}, MessageCase{"", 0, {}}));

TEST_F(Evaluator, TableWithoutValueColumnOrRowsIsReportedAsUnfilled) {
    testsupport::ScriptedBoxes boxes;
    boxes.answer(platform::answer::Ok).answer(platform::answer::Ok);
    Pr = VArray(0, 3, 0, 1);
    Pr(1, 1) = Variant("Z1");
    EXPECT_EQ(eval("Z1", 0), failed);
    Pr = VArray();
    EXPECT_EQ(eval("Z1", -1), failed);
    EXPECT_EQ(ipok, code::Name);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, missing);
    EXPECT_EQ(boxes.boxes()[1].text, missing);
}

} // namespace
