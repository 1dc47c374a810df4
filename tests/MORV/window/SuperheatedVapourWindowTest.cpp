// Ordinary condensing duties with a superheated vapour are designs, driven by typing and clicks
// under both decimal separators: pure vapours and a mixture at 0.1 to 4 MPa on the sample's
// construction, the condensate 3 K below the dew point, water heated from 20 to 30 °C in the
// tubes, the water's flow, the duty and the area unknown. A hotter vapour of the same knowns gives
// a larger duty, by the vapour's heat capacity, and no message names a bound of the model.

#include "SolveSupport.h"
#include "TaskSequenceFixture.h"

#include "Platform/CodePage.h"
#include "Platform/Conversions.h"

#include <QTabWidget>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

using morv::program;

namespace {

class SuperheatedVapour : public morvtest::TaskSequence {
protected:
    //! The sample task with the shell stream of the components given (number, name, mole
    //! fraction) at the pressure p [Pa], loaded through the window's load command.
    void loadVapour(const std::vector<std::tuple<int, const char*, double>>& components, double p) {
        char pressures[96];
        std::snprintf(pressures, sizeof pressures, "26.57,1,300000,%.0f\r\n", p);
        std::string file = "\"Kondenzátor\",\"KS-01\",1,700,1111000,0.2237,0,20,30,64.7,60\r\n"
                           "0.6,0.021,0.025,3,53.24842,4,226,0.032,0.0277,0.000176,0.0001\r\n"
                           "0.36,0.7,16,20,0,#TRUE#,#FALSE#\r\n"
                           "0.2027,0.1023,0.1541,0.1541,1E-05,0.5,45,0\r\n"
                           "1,0,0,0,0,0,1,1,1\r\n" +
                           std::string(pressures) + "1\r\n1,\"Water                         \",1,1\r\n" +
                           std::to_string(components.size()) + "\r\n";
        for (const auto& [number, name, x] : components) {
            std::string padded = name;
            padded.resize(30, ' ');
            file += std::to_string(number) + ",\"" + padded + "\"," + std::to_string(x) + "," +
                    std::to_string(x) + "\r\n";
        }
        loadFile(scratch.write("superheated.dat", platform::toCp1250(file)));
        // The results of the calculations before cleared away: the results window holds a few.
        click("cmdSmaz");
    }
    //! "Spustit výpočet" gives a design and shows no message.
    bool designedSilently() {
        for (const std::string& t : press())
            ADD_FAILURE() << t;
        const bool designed = status().endsWith(QStringLiteral("  iterací"));
        EXPECT_TRUE(designed) << status().toStdString();
        return designed;
    }
    //! A temperature typed as the window would show it: three decimals.
    void enterTemperature(const char* name, double t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", t);
        enter(name, text);
    }

    testsupport::TempDir scratch;
};

struct Vapour {
    const char* name;
    std::vector<std::tuple<int, const char*, double>> components;
    double pressure;  //!< [Pa]
    double superheat; //!< [K] above the dew point; or, below 0, the inlet itself [°C] negated
};

const Vapour vapours[] = {
    {"ammonia 1.5 MPa, 10 K", {{10, "Ammonia", 1.0}}, 1.5e6, 10.0},
    {"ammonia 1.5 MPa, 60 K", {{10, "Ammonia", 1.0}}, 1.5e6, 60.0},
    {"steam 2 MPa, 20 K", {{1, "Water", 1.0}}, 2e6, 20.0},
    {"steam 4 MPa, 20 K", {{1, "Water", 1.0}}, 4e6, 20.0},
    {"methanol 1 MPa, 30 K", {{23, "Methanol", 1.0}}, 1e6, 30.0},
    {"steam 10 bar at 250 °C", {{1, "Water", 1.0}}, 1e6, -250.0},
    {"methanol-water 10 bar, 40 K", {{23, "Methanol", 0.6}, {1, "Water", 0.4}}, 1e6, 40.0},
    {"methanol 0.1 MPa, 150 K", {{23, "Methanol", 1.0}}, 1e5, 150.0},
};

// Each vapour fed superheated is a design: its iterations on the status line, no message, the
// vapour entering as typed and the condensate leaving 3 K below the dew point.
TEST_P(SuperheatedVapour, OrdinaryDutiesAreDesigns) {
    for (const Vapour& v : vapours) {
        SCOPED_TRACE(v.name);
        loadVapour(v.components, v.pressure);
        const double dew = number("txtSl_9");
        ASSERT_GT(dew, 0.0);
        const double in = v.superheat < 0.0 ? -v.superheat : dew + v.superheat;
        enterTemperature("txtPar_3", in);
        enterTemperature("txtPar_5", dew - 3.0);
        mark({0, 6, 7});
        ASSERT_TRUE(designedSilently());
        EXPECT_NEAR(number("txtPar_3"), in, 1e-3);
        if (v.name == vapours[1].name) screenshot(QStringLiteral("superheated-ammonia"));
        EXPECT_GT(number("txtPar_6"), 0.0);
    }
}

// The same knowns with the vapour 0, 10, 60 and 200 K above its dew point: each design's duty is
// larger than the one before, by about the vapour's heat capacity times the added superheat.
TEST_P(SuperheatedVapour, HotterVapourGivesALargerDuty) {
    for (const Vapour& v : {vapours[0], vapours[2], vapours[4], vapours[6]}) {
        SCOPED_TRACE(v.name);
        double before = 0.0, superheatBefore = 0.0;
        for (const double superheat : {0.0, 10.0, 60.0, 200.0}) {
            SCOPED_TRACE(superheat);
            loadVapour(v.components, v.pressure);
            const double dew = number("txtSl_9");
            enterTemperature("txtPar_3", dew + superheat);
            enterTemperature("txtPar_5", dew - 3.0);
            mark({0, 6, 7});
            ASSERT_TRUE(designedSilently());
            const double duty = number("txtPar_6"); // kW of 1 kg/s of vapour
            if (superheat > 0.0) {
                const double perKelvin = (duty - before) / (superheat - superheatBefore);
                // A vapour's heat capacity, 1 to 4 kJ/kg/K.
                EXPECT_GT(perKelvin, 0.8) << duty << " after " << before;
                EXPECT_LT(perKelvin, 4.5) << duty << " after " << before;
            }
            before = duty, superheatBefore = superheat;
        }
    }
}

// A known inlet hotter than the property library gives the vapour's heat capacity (methanol's
// correlation ends at 1500 K) is refused by name, with the box's temperature and the library's
// bound, and no box of the library; just below it the vapour is a design.
TEST_P(SuperheatedVapour, InletBeyondTheLibrarysHeatCapacityIsRefusedByName) {
    for (const char* inlet : {"1500", "1200"}) {
        SCOPED_TRACE(inlet);
        loadVapour({{23, "Methanol", 1.0}}, 101325.0);
        enter("txtPar_3", inlet);
        if (inlet == std::string("1200")) {
            EXPECT_TRUE(designedSilently());
            continue;
        }
        press();
        EXPECT_EQ(status(), QStringLiteral("Řešení nenalezeno!"));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(
            boxes.boxes()[0].text,
            typed("Rovnice výměníku nemají fyzikálně možné řešení:\r\nVstupní teplota par v plášti 1500.000 "
                  "°C je "
                  "nad 1226.850 °C, nejvyšší teplotou, při níž knihovna vlastností dává tepelnou kapacitu "
                  "par")
                    .toStdString() +
                ".");
    }
}

// A benzene-toluene vapour at 4 MPa condensing from its dew point to 3 K below it: the model
// takes its condensate above benzene's critical temperature, where the property library has no
// liquid of it: refused by name, with what the library cannot give, before the solve. An unknown's estimate
// above the water's critical temperature is no data: the calculation moves it and finds the design.
TEST_P(SuperheatedVapour, CondensateBeyondTheLibraryIsRefusedAndAnEstimateIsMoved) {
    loadVapour({{30, "Benzene", 0.5}, {31, "Toluene", 0.5}}, 4e6);
    enterTemperature("txtPar_3", number("txtSl_9") + 10.0);
    enterTemperature("txtPar_5", number("txtSl_9") - 3.0);
    press();
    EXPECT_EQ(status(), QStringLiteral("Nespočteno"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const std::string& refused = boxes.boxes()[0].text;
    EXPECT_EQ(refused.rfind("Kondenzát par v plášti při jeho střední teplotě ", 0), 0u) << refused;
    EXPECT_NE(refused.find(" (mezi rosným bodem a výstupem) knihovna vlastností nedá: KWELAR - ROLW"),
              std::string::npos)
        << refused;

    load();
    click("cmdSmaz");
    mark({4, 6, 7});
    enter("txtPar_0", "26.784");
    enter("txtPar_4", "1000");
    EXPECT_TRUE(designedSilently());
    EXPECT_NEAR(number("txtPar_4"), 30.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Separators, SuperheatedVapour, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return info.param == '.' ? "Point" : "Comma";
                         });

} // namespace
