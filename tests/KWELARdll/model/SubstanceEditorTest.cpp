#include "KWELARdll/model/SubstanceEditor.h"

#include "Platform/Regional.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <variant>

using kwelar::ZaznamLatky;
namespace editor = kwelar::editor;

namespace {

// The CAS display rule on the texts a box may hold: digits as the record stores them, texts
// a user typed, and the bracketed form the rule itself produces.
TEST(SubstanceEditor, CasDisplayRule) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"7732185", "[7732-18-5]"},
        {"64175", "[64-17-5]"},
        {"123", "[-12-3]"},
        {"0", ""},
        {"5", ""},
        {"abc", ""},
        {"-64175", ""},
        {"", ""},
        {"[64-17-5]", "[64-17-5]"},
        {"12", "12"},
        {"1a", "1a"},
        {"ab", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::casDisplay(c.text), c.shown) << c.text;
}

// The tool tip of a validity box reads the box as it is taken back: a text the box refuses
// (a unit, a second number, a dash after the number, a comma where the point is the decimal
// separator, a fraction of a kelvin, as the limits are stored in whole kelvins) names no
// temperature and gets no tip; 1074 K is 800.85 °C, shown as 801 °C.
TEST(SubstanceEditor, ValidityToolTipsInCelsiusForTheTextsTheBoxTakes) {
    struct Case {
        const char* text;
        const char* point; // the tip where the point is the decimal separator
        const char* comma; // the tip where the comma is
    };
    const Case cases[] = {
        {"300", "27 °C", "27 °C"},
        {"373", "100 °C", "100 °C"},
        {" 373.0 ", "100 °C", "100 °C"},
        {"1074", "801 °C", "801 °C"},
        {"1073", "800 °C", "800 °C"},
        {"373.15", "", ""},
        {"1073.6", "", ""},
        {"1073,5", "", ""},
        {"1073 K", "", ""},
        {"3 73", "", ""},
        {"373\u2014", "", ""},
        {"1E999", "", ""},
        {"40000", "", ""},
        {"", "", ""},
        {"\u2212273", "-546 °C", "-546 °C"},
    };
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        for (const Case& c : cases)
            EXPECT_EQ(editor::validityToolTip(c.text), sep == '.' ? c.point : c.comma)
                << sep << " [" << c.text << "]";
        EXPECT_EQ(editor::temperatureToolTip(373.15f), sep == '.' ? "100.0 °C" : "100,0 °C");
    }
}

// The tool tips of the temperatures among the point values and the labels of the critical
// constants in other units read their boxes as they are taken back, in single precision:
// 513 K is 239.85 °C, shown to one decimal; 8.0959E+06 Pa is 8.096 MPa; 1.18E-04 m3/mol is
// 118 cm3/mol. A text the box refuses names no temperature and leaves a label's caption alone.
TEST(SubstanceEditor, PointValueTipsAndCriticalLabelsFollowTheBoxes) {
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        const auto local = [sep](std::string text) {
            if (sep == ',') std::replace(text.begin(), text.end(), '.', ',');
            return text;
        };
        EXPECT_EQ(editor::temperatureToolTip(local("351.44")), local("78.3 °C"));
        EXPECT_EQ(editor::temperatureToolTip("351 K"), "");
        EXPECT_EQ(editor::criticalLabel(0, local("513")), local("Tkrit (°C):   239.9"));
        EXPECT_EQ(editor::criticalLabel(0, local("512.64")), local("Tkrit (°C):   239.5"));
        EXPECT_EQ(editor::criticalLabel(1, local("8.0959E+06")), local("Pkrit (MPa):   8.096"));
        EXPECT_EQ(editor::criticalLabel(2, local("1.18E-04")), local("Vkrit (cm3/mol):    118.00"));
        EXPECT_EQ(editor::criticalLabel(0, "12 34"), "Tkrit (°C):   ");
        EXPECT_EQ(editor::criticalLabel(2, "1E999"), "Vkrit (cm3/mol):    ");
        EXPECT_EQ(editor::criticalLabel(0, 513.0f), local("Tkrit (°C):   239.9"));
    }
}

// The equation type of a type box for its tool tip: the box's whole number, 0 (no equation)
// for a text the box refuses, a fraction or a number beyond 16 bits, where the old lenient
// reading took "7x" for 7 and the rounding "2.5" for 2.
TEST(SubstanceEditor, TypedIntegerIsTheWholeNumberOfTheBoxOrZero) {
    struct Case {
        const char* text;
        int16_t point;
        int16_t comma;
    };
    const Case cases[] = {{"13", 13, 13},          {" 2", 2, 2},      {"13.0", 13, 13}, {"2.5", 0, 0},
                          {"3.5", 0, 0},           {"2,5", 0, 0},     {"-4", -4, -4},   {"\u22124", -4, -4},
                          {"32767", 32767, 32767}, {"32768", 0, 0},   {"-32769", 0, 0}, {"1E9", 0, 0},
                          {"1E999", 0, 0},         {"abc", 0, 0},     {"", 0, 0},       {"7x", 0, 0},
                          {"1 3", 0, 0},           {"7\u00D72", 0, 0}};
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        for (const Case& c : cases)
            EXPECT_EQ(editor::typedInteger(c.text), sep == '.' ? c.point : c.comma)
                << sep << " [" << c.text << "]";
    }
}

ZaznamLatky sampleRecord() {
    ZaznamLatky z;
    z.N = 45;
    z.Nazev = "Ethanol                       ";
    z.Vzor = "C2H6O               ";
    z.Syn = "líh                           ";
    z.Group = 12;
    z.CAS = 64175;
    for (int32_t j = 1; j <= 17; ++j)
        z.B(j) = 1.2345678e-3f * static_cast<float>(j * j * j);
    z.B(3) = 6.137e6f;
    for (int32_t k = 1; k <= 11; ++k) {
        kwelar::RozvojVztahu& r = z.Rozvoj(k);
        r.A1 = 1.0f / static_cast<float>(k);
        r.A2 = -2.5e-5f * static_cast<float>(k);
        r.A3 = 3e9f;
        r.A6 = -1e-12f;
        r.TypVztahu = static_cast<int16_t>(k);
        r.Presn = 2;
        r.Od = 200;
        r.Do = static_cast<int16_t>(500 + k);
    }
    return z;
}

// A real value as its box shows it: rounded to seven significant digits.
float sevenDigits(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(x));
    return std::strtof(text, nullptr);
}

kwelar::EditorTexts displayed(ZaznamLatky z) {
    kwelar::EditorTexts texts;
    for (const editor::Field& f : editor::fields(z))
        texts[f.box] = editor::displayText(f);
    return texts;
}

TEST(SubstanceEditor, EveryFieldComesBackFromItsBoxToSevenSignificantDigits) {
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        const ZaznamLatky z = sampleRecord();
        const kwelar::EditorTexts texts = displayed(z);
        // 66 constant boxes, 17 point values, 44 integers of the correlations, 6 identity boxes.
        EXPECT_EQ(texts.size(), 66u + 17u + 44u + 6u);
        EXPECT_EQ(texts.at("Text1"), " 45");
        EXPECT_EQ(texts.at("txtGroup"), sep == '.' ? "1.2" : "1,2");
        EXPECT_EQ(texts.at("txtCAS"), "[64-17-5]");
        EXPECT_EQ(texts.at("Text2_2"), "6137000");
        EXPECT_EQ(texts.at("txtRozv_2"), "3E+09");
        EXPECT_EQ(texts.at("txtRozv_1"), sep == '.' ? "-2.5E-05" : "-2,5E-05");
        EXPECT_EQ(texts.at("txtDo_10"), "511");

        ZaznamLatky expected = z;
        for (int32_t j = 1; j <= 17; ++j)
            expected.B(j) = sevenDigits(z.B(j));
        for (int32_t k = 1; k <= 11; ++k) {
            kwelar::RozvojVztahu& r = expected.Rozvoj(k);
            for (float* a : {&r.A1, &r.A2, &r.A3, &r.A4, &r.A5, &r.A6})
                *a = sevenDigits(*a);
        }
        EXPECT_EQ(editor::recordFrom(texts), expected);
    }
}

// How the text of one box becomes its field, under both decimal separators ("*": either),
// by the one rule of a typed number: the desktop's separator or the point, a pasted minus in
// the number and in its exponent, digit groups of three.
TEST(SubstanceEditor, TextsBecomeFieldsAsTheirBoxesRead) {
    struct Case {
        const char* box;
        const char* text;
        double value; // the field's value
        char separator = '*';
    };
    const Case cases[] = {
        {"Text1", " 45", 45},
        {"Text1", "20.0", 20},
        {"Text1", "1 000", 1000},
        {"txtGroup", "1,2", 12, ','},
        {"txtGroup", "1.2", 12},
        {"txtGroup", "20.50", 205},
        {"txtGroup", "-0,5", -5, ','},
        {"txtGroup", "\u22120.5", -5},
        {"txtCAS", "[7732-18-5]", 7732185},
        {"txtCAS", "", 0},
        {"txtCAS", "ab12", 12},
        {"txtCAS", "0064175", 64175},
        {"Text2_0", "0,018", 0.018f, ','},
        {"Text2_0", "0.018", 0.018f},
        {"Text2_0", "0", 0},
        {"Text2_0", "1.2E\u22123", 1.2e-3f},
        {"Text2_0", "1,2E\u20133", 1.2e-3f, ','},
        {"Text2_1", "\u22125", -5},
        {"Text2_2", "26 570,5", 26570.5f, ','},
        {"Text2_2", "4\u00A0600\u202F000", 4.6e6f},
        {"txtRozv_5", "2,5E-03", 2.5e-3f, ','},
        {"Text3_0", " 13 ", 13},
        {"Text3_0", "\u22125", -5},
        {"txtOd_10", "1000", 1000},
        {"txtOd_10", "1 000", 1000},
        {"txtDo_10", "1073.000", 1073},
    };
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        for (const Case& c : cases) {
            if (c.separator != '*' && c.separator != sep) continue;
            kwelar::EditorTexts texts = displayed(sampleRecord());
            texts[c.box] = c.text;
            ZaznamLatky z = editor::recordFrom(texts);
            double got = 0;
            for (const editor::Field& f : editor::fields(z)) {
                if (f.box != c.box) continue;
                std::visit(
                    [&](auto* v) {
                        if constexpr (!std::is_same_v<decltype(v), std::string*>)
                            got = static_cast<double>(*v);
                    },
                    f.value);
            }
            EXPECT_EQ(got, c.value) << c.box << " [" << c.text << "] separator " << sep;
        }
    }
}

// A whole-number box takes a blank of any kind at its ends, a no-break space (U+00A0, U+202F)
// as much as a blank, as the real-valued boxes do; inside the number it is no number (13).
TEST(SubstanceEditor, WholeNumberBoxesTakeEveryKindOfBlankAtTheirEnds) {
    struct Case {
        const char* text;             // "_" stands for the blank
        std::optional<int16_t> value; // nothing: refused as no number (13)
    };
    const Case cases[] = {
        {"5_", 5},
        {"_5", 5},
        {"__-7__", -7},
        {"_ 12\t_", 12},
        {"1_2", std::nullopt},
        {"_", std::nullopt},
        {"5_x", std::nullopt},
    };
    platform::DecimalSeparatorScope region('.');
    for (const char* blank : {" ", "\t", "\n", "\r", "\u00A0", "\u202F"}) {
        for (const Case& c : cases) {
            std::string text = c.text;
            for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
                text.replace(at, 1, blank);
            kwelar::EditorTexts texts = displayed(sampleRecord());
            texts["txtPresn_4"] = text;
            try {
                const int16_t got = editor::recordFrom(texts).Rozvoj(5).Presn;
                EXPECT_EQ(std::optional<int16_t>(got), c.value) << "[" << text << "]";
            } catch (const platform::RunTimeError& e) {
                EXPECT_EQ(c.value, std::nullopt) << "[" << text << "] refused";
                EXPECT_EQ(e.number(), 13) << "[" << text << "]";
                EXPECT_EQ(e.source(), "txtPresn_4");
            }
        }
    }
}

TEST(SubstanceEditor, TextFieldsAreCutOrPaddedToTheirWidthInCharacters) {
    kwelar::EditorTexts texts = displayed(sampleRecord());
    texts["txtNazev"] = "Čaj";
    texts["txtSynon"] = std::string(40, 'x');
    texts["txtVzorec"] = "";
    const ZaznamLatky z = editor::recordFrom(texts);
    EXPECT_EQ(z.Nazev, "Čaj" + std::string(27, ' '));
    EXPECT_EQ(z.Syn, std::string(30, 'x'));
    EXPECT_EQ(z.Vzor, std::string(20, ' '));
}

// A box that cannot be taken back names itself as the source; nothing is half taken. A box
// that needs a number and holds none or more than one, a whole-number box that holds a
// fraction (never rounded: "20.5" is no substance 20, "1073.5" no limit of 1074 K), or a
// substance number below 1, is a type mismatch.
TEST(SubstanceEditor, BoxesThatCannotBeTakenBackRaiseTheirError) {
    struct Case {
        const char* box;
        const char* text;
        int32_t error;
    };
    const Case cases[] = {
        {"Text3_0", "", 13},
        {"Text3_0", "abc", 13},
        {"txtPresn_4", "1 2", 13},
        {"txtOd_3", "1,5", 13},
        {"txtDo_10", "40000", 6},
        {"Text1", "40000", 6},
        {"txtGroup", "3276.8", 6},
        {"txtCAS", "2147483648", 6},
        {"txtCAS", "[99999-99-99999]", 6},
        {"Text2_0", "1E39", 6},
        {"txtRozv_65", "-4E38", 6},
        {"Text2_16", "1E999", 6},
        {"Text1", "", 13},
        {"Text1", "abc", 13},
        {"Text1", "-5", 13},
        {"Text1", "0", 13},
        {"Text1", "0.4", 13},
        {"Text1", "20.5", 13},
        {"Text1", "3.5", 13},
        {"txtOd_3", "1073.5", 13},
        {"txtDo_3", "1073.6", 13},
        {"Text3_0", "2.5", 13},
        {"txtPresn_0", "1.5", 13},
        {"txtDo_0", "1E-3", 13},
        {"Text1", ",5", 13},
        {"txtGroup", "", 13},
        {"txtGroup", "x1", 13},
        // The group is stored in tenths: more decimals are refused, never rounded.
        {"txtGroup", "1.25", 13},
        {"txtGroup", "20.55", 13},
        {"txtGroup", "0.0025", 13},
        {"txtGroup", "-0.05", 13},
        {"Text2_0", "", 13},
        {"Text2_1", "abc", 13},
        {"Text2_2", "l,5", 13},
        {"txtRozv_7", "-", 13},
        {"txtRozv_30", "  ", 13},
        // Anything after the number is refused, never read in part.
        {"Text1", "7x", 13},
        {"Text2_0", " 1,5 kg", 13},
        {"Text2_0", "12 34", 13},
        {"txtOd_3", "1 00", 13},
        {"Text2_0", "1,000", 13},
        {"Text2_0", "1.000,5", 13},
        {"txtRozv_0", "0x10", 13},
        {"Text2_0", "1e", 13},
        {"Text2_0", "--5", 13},
        {"Text3_1", "1_000", 13},
        {"txtPresn_2", "1.5.2", 13},
    };
    platform::DecimalSeparatorScope region('.');
    for (const Case& c : cases) {
        kwelar::EditorTexts texts = displayed(sampleRecord());
        texts[c.box] = c.text;
        try {
            editor::recordFrom(texts);
            ADD_FAILURE() << c.box << " [" << c.text << "] was taken back";
        } catch (const platform::RunTimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.box << " [" << c.text << "]";
            EXPECT_EQ(e.source(), c.box);
        }
    }
}

} // namespace
