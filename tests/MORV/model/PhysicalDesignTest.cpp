// A design the calculation reports is a physical one: the result, read as the next calculation
// reads it from the window, passes the checks the calculation makes of its inputs, the stream
// roles the solve assumed hold at it, and no stream lies below its melting point. Where no
// physical design exists the solve says which condition the points it found break.

#include "BuiltDatabaseSupport.h"
#include "SolveSupport.h"
#include "TestSupport.h"

#include "MORV/model/DesignConditions.h"
#include "MORV/model/DesignSolve.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/SolutionSearch.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/model/Vysledky.h"
#include "Platform/Conversions.h"
#include "Platform/Regional.h"
#include "ToviC/Tovi.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using morv::program;
using morvtest::UnknownFlags;
using platform::Variant;

namespace {

morv::TARMST& he() {
    return program().Vymenik();
}

//! The model's main quantities and tube length as the window shows them after a calculation
//! and the next calculation reads them back, with the stream types that reading sets.
void asShown() {
    morv::TARMST& m = he();
    const auto shown = [](double x) { return morv::shownValue(x); };
    m.Tr().m(shown(m.Tr().m()));
    m.Pl().m(shown(m.Pl().m()));
    m.Ttrubi = static_cast<float>(shown(static_cast<float>(m.Ttrubi)));
    m.Tplasti = static_cast<float>(shown(static_cast<float>(m.Tplasti)));
    m.Ttrubo = static_cast<float>(shown(static_cast<float>(m.Ttrubo)));
    m.Tplasto = static_cast<float>(shown(static_cast<float>(m.Tplasto)));
    m.Q = shown(static_cast<float>(m.Q) / 1000.0) * 1000.0;
    m.L = static_cast<float>(shown(static_cast<float>(m.L)));
    m.Plocha = static_cast<float>(shown(static_cast<double>(m.Ntrub) * 3.1415 * m.Dtrubo * m.L));
    morv::streamTypesFromTemperatures(m);
}

//! One press of the calculation on the model as it stands: its checks of the inputs first.
struct Press {
    std::optional<morv::InputRefusal> refused;
    morv::DesignSolveResult result;
};
Press press() {
    Press p;
    p.refused = morv::inputRefusal(morv::DesignInputs::of(he()));
    if (!p.refused) p.result = morv::designSolve(program());
    return p;
}

//! The design the fields hold: flows, temperatures, duty and area.
struct Design {
    double flows[2];
    float temperatures[4];
    double Q, area;
    static Design now() {
        const morv::TARMST& m = he();
        return {{he().Tr().m(), he().Pl().m()}, {m.Ttrubi, m.Tplasti, m.Ttrubo, m.Tplasto}, m.Q, m.Plocha};
    }
    //! Each quantity within 0.1 % (a temperature within 0.1 K) of other's.
    bool same(const Design& o) const {
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-3 * std::fabs(b); };
        for (int i = 0; i < 4; ++i)
            if (std::fabs(temperatures[i] - o.temperatures[i]) > 0.1) return false;
        return near(flows[0], o.flows[0]) && near(flows[1], o.flows[1]) && near(Q, o.Q) && near(area, o.area);
    }
};

class PhysicalDesign : public morvtest::BuiltDatabase {
protected:
    void SetUp() override {
        BuiltDatabase::SetUp();
        boxes->allowUnscripted(true);
    }
    //! The sample task calculated with its own unknowns, then the unknowns of flags marked on
    //! the result as the window shows it.
    void calculatedThen(const char* task, const UnknownFlags& flags) {
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(task)), 0);
        ASSERT_TRUE(press().result.converged());
        asShown();
        for (int16_t i = 0; i <= 7; ++i)
            he().IPOM(i, 0);
        for (int16_t i : flags)
            he().IPOM(i, 1);
    }
    //! A press that shows no box: a property the solve asks for at a point it only tries fails
    //! that try alone, and whatever is said is said by the press's result.
    Press quietPress() {
        boxes->clear();
        Press p = press();
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
        return p;
    }
    //! A press whose result claims a design is one: the equations hold, read settled, and the
    //! next press neither refuses it nor finds a breach of its conditions.
    static void expectPhysicalOrSaid(const Press& p) {
        ASSERT_FALSE(p.refused) << p.refused->text;
        if (!p.result.converged()) {
            // No design: the text names why, never with an iteration count.
            EXPECT_FALSE(morv::noSolutionText(p.result).empty());
            return;
        }
        EXPECT_LE(morvtest::settledResidual(), p.result.bound * 1.01);
        platform::VArray x(0, 9);
        for (int16_t i = 1; i <= 8; ++i)
            x(i) = he().xx(i);
        const std::optional<std::string> breach = morv::designBreach(program(), x);
        EXPECT_FALSE(breach) << *breach;
        asShown();
        const std::optional<morv::InputRefusal> next = morv::inputRefusal(morv::DesignInputs::of(he()));
        EXPECT_FALSE(next) << next->text;
    }
};

// The cases found by trying the samples as an engineer would: each choice of unknowns marked on
// the calculated sample gives a physical design, on every press the same, or says why there is
// none.
TEST_F(PhysicalDesign, ChoicesOfUnknownsOnTheCalculatedSamplesGivePhysicalDesigns) {
    struct Case {
        const char* task;
        UnknownFlags flags;
    };
    const Case cases[] = {
        {morvtest::sampleTask, {0, 3, 7}}, // tube flow, shell inlet, area
        {morvtest::sampleTask, {0, 1, 2}}, // both flows and the tube inlet
        {morvtest::verticalTask, {0, 1, 4}}, {morvtest::verticalTask, {2, 3, 7}}, // both inlets and the area
        {morvtest::verticalTask, {3, 4, 6}}, // shell inlet, tube outlet, duty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " " + std::to_string(c.flags[0]) + std::to_string(c.flags[1]) +
                     std::to_string(c.flags[2]));
        calculatedThen(c.task, c.flags);
        if (HasFatalFailure()) return;
        std::optional<Design> first;
        for (int n = 0; n < 3; ++n) {
            const Press p = press();
            expectPhysicalOrSaid(p);
            if (!p.result.converged()) break;
            const Design d = Design::now();
            if (first)
                EXPECT_TRUE(d.same(*first)) << "press " << n + 1;
            else
                first = d;
        }
    }
}

// Every choice of three unknowns on both calculated samples: what a press reports as a design is
// one, and a press from its result gives the same design.
TEST_F(PhysicalDesign, EveryChoiceOfUnknownsOnTheSamples) {
    for (const char* task : {morvtest::sampleTask, morvtest::verticalTask}) {
        for (const UnknownFlags& flags : morvtest::everyChoiceOfUnknowns()) {
            SCOPED_TRACE(std::string(task) + " " + std::to_string(flags[0]) + std::to_string(flags[1]) +
                         std::to_string(flags[2]));
            calculatedThen(task, flags);
            if (HasFatalFailure()) return;
            morvtest::chooseUnknowns(he(), flags);
            // An estimate of the vapour's inlet, in the shell or in the tubes, 1 K above the
            // result rather than below, where the calculation refuses it under the dew point.
            if (he().TrTyp == 1 && he().IPOM(3) == 1) he().Tplasti = he().Tplasti + 2.0f;
            if (he().TrTyp != 1 && he().IPOM(2) == 1) he().Ttrubi = he().Ttrubi + 2.0f;
            const Press p = quietPress();
            expectPhysicalOrSaid(p);
            if (!p.result.converged()) continue;
            const Design d = Design::now();
            const Press again = quietPress();
            expectPhysicalOrSaid(again);
            ASSERT_TRUE(again.result.converged());
            EXPECT_TRUE(Design::now().same(d));
        }
    }
}

// Every choice of three unknowns marked on the samples as loaded, their values the estimates:
// the first press gives a physical design or says why there is none; a press from the result as
// shown and a press after a fresh load give the same design.
TEST_F(PhysicalDesign, EveryChoiceOfUnknownsOnTheLoadedSamples) {
    const auto load = [&](const char* task, const UnknownFlags& flags) {
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(task)), 0);
        for (int16_t i = 0; i <= 7; ++i)
            he().IPOM(i, 0);
        for (int16_t i : flags)
            he().IPOM(i, 1);
    };
    for (const char* task : {morvtest::sampleTask, morvtest::verticalTask}) {
        for (const UnknownFlags& flags : morvtest::everyChoiceOfUnknowns()) {
            SCOPED_TRACE(std::string(task) + " " + std::to_string(flags[0]) + std::to_string(flags[1]) +
                         std::to_string(flags[2]));
            load(task, flags);
            if (HasFatalFailure()) return;
            const Press first = quietPress();
            if (first.refused) continue;
            expectPhysicalOrSaid(first);
            if (!first.result.converged()) continue;
            const Design d = Design::now();
            const Press again = quietPress();
            expectPhysicalOrSaid(again);
            ASSERT_TRUE(again.result.converged());
            EXPECT_TRUE(Design::now().same(d));
            load(task, flags);
            const Press fresh = quietPress();
            ASSERT_TRUE(fresh.result.converged());
            EXPECT_TRUE(Design::now().same(d));
        }
    }
}

// Estimates at which the model cannot be evaluated, or only with errors of the property library
// at the iterates: the coolant's outlet estimated at its inlet (a log-mean difference over ln 1),
// a vapour estimated at 32768 °C. The press gives a design or says why there is none, with no box
// of the property library and no bare error of the arithmetic.
TEST_F(PhysicalDesign, EstimatesTheModelCannotEvaluateEndInADesignOrItsReason) {
    struct Case {
        const char* task;
        UnknownFlags flags;
        int16_t field; //!< the main quantity estimated: 3 the shell inlet, 5 the shell outlet
        float estimate;
    };
    for (const Case& c : {Case{morvtest::verticalTask, {0, 2, 5}, 5, 20.0f},
                          Case{morvtest::verticalTask, {0, 1, 2}, 5, 30.0f},
                          Case{morvtest::sampleTask, {0, 3, 7}, 3, 32768.0f}}) {
        SCOPED_TRACE(std::string(c.task) + " " + std::to_string(c.flags[0]) + std::to_string(c.flags[1]) +
                     std::to_string(c.flags[2]));
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(c.task)), 0);
        for (int16_t i = 0; i <= 7; ++i)
            he().IPOM(i, 0);
        for (int16_t i : c.flags)
            he().IPOM(i, 1);
        (c.field == 3 ? he().Tplasti : he().Tplasto) = c.estimate;
        morv::streamTypesFromTemperatures(he());
        Press p;
        EXPECT_NO_THROW(p = quietPress());
        if (p.refused) continue;
        expectPhysicalOrSaid(p);
    }
}

// With fixed coefficients the outlet of the condensing stream at its dew point leaves its
// balance and hardly enters the other equations: the singular step names it as the unknown the
// equations do not fix, with how far it may move.
TEST_F(PhysicalDesign, SingularStepNamesTheUnknownTheEquationsDoNotFix) {
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    program().Kondenzator().MetodaP = 4;
    he().AlfaiK = 2000.0;
    he().AlfaoK = 1500.0;
    for (int16_t i = 0; i <= 7; ++i)
        he().IPOM(i, 0);
    for (int16_t i : {0, 1, 5})
        he().IPOM(i, 1);
    // An estimate above the dew point, which the calculation lowers to it.
    he().Tplasto = 70.0f;
    const morv::DesignSolveResult r = morv::designSolve(program());
    ASSERT_FALSE(r.converged());
    EXPECT_EQ(r.ID.toDouble(), 2.0);
    ASSERT_EQ(r.unfixed.size(), 1u);
    EXPECT_EQ(r.unfixed[0].index, 5);
    // With the coefficients fixed the rate equation holds none of the unknowns: the outlet is not
    // fixed at all, and no band is quoted for it.
    EXPECT_FALSE(std::isfinite(r.unfixed[0].band));
    EXPECT_EQ(morv::noSolutionText(r), "Rovnice výměníku neurčují neznámou (nebo téměř nezávisí na ní):\r\n"
                                       "Výstupní teplota z pláště: rovnice ji neurčují.\r\n"
                                       "Zvolte jinou neznámou.\r\n");
}

// A result whose roles differ from those the solve assumed is no design, whatever its
// residuals: the conditions are read as the window shows the result.
TEST_F(PhysicalDesign, BreachNamesTheConditionWithItsValues) {
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    ASSERT_TRUE(press().result.converged());
    platform::VArray x(0, 9);
    const auto solved = [&] {
        for (int16_t i = 1; i <= 8; ++i)
            x(i) = he().xx(i);
    };
    solved();
    EXPECT_FALSE(morv::designBreach(program(), x));
    const double dew = he().TrbP.toDouble();
    struct Case {
        int32_t index;
        double value;
        const char* begins;
    };
    const Case cases[] = {
        {1, -0.068, "Průtok v trubkách "},
        {2, 0.0001, "Průtok v plášti "},
        {7, -0.00066, "Převedené teplo "},
        {8, -2.0, "Teplosměnná plocha "},
        {4, 61.0, "Vstupní teplota par v plášti 61"}, // below the dew point, above the outlet
        {4, 37.169, "Proud v plášti vstupuje při 37"},
        {3, 35.0, "Proud v trubkách vstupuje při 35"},
        {5, dew + 1.0, "Chladivo v trubkách vystupuje při "},
        // A point below a melting point is said to lie there, its temperature not quoted as a stream's.
        {3, -20.0, "Proud v trubkách by měl teplotu pod nejnižším bodem tání svých složek."},
    };
    for (const Case& c : cases) {
        solved();
        x(c.index) = Variant(c.value);
        he().IPOM(static_cast<int16_t>(c.index - 1), 1);
        const std::optional<std::string> breach = morv::designBreach(program(), x);
        ASSERT_TRUE(breach) << c.index;
        EXPECT_EQ(breach->rfind(c.begins, 0), 0u) << *breach;
    }
}

// A value as the window shows it and the next calculation reads it back, in every band of the
// display: the same number as the display's text read back.
TEST(ShownValue, IsTheDisplayedTextReadBack) {
    tovi::Tovi units;
    for (double x : {0.0, 1e-5, 0.0012345, 0.0123456, 0.123456, 0.99995, 1.23456, 9.99951, 26.7845, 64.6039,
                     99.995, 120.24999, 1123.6149, 9999.4, 12345.678, 1.1236e6, -0.5, -20.00049, -206.3456}) {
        for (char separator : {'.', ','}) {
            platform::DecimalSeparatorScope scope(separator);
            EXPECT_EQ(morv::shownValue(x), platform::regionalNumber(units.RoundX(Variant(x)).toString()))
                << x << " " << separator;
        }
    }
}

// The region of physical designs: estimates outside it move in, as far as the knowns allow, and
// those inside stay.
TEST_F(PhysicalDesign, EstimatesMoveIntoThePhysicalRegion) {
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    ASSERT_TRUE(press().result.converged());
    platform::VArray x(0, 9);
    for (int16_t i = 1; i <= 8; ++i)
        x(i) = he().xx(i);
    EXPECT_FALSE(morv::intoPhysicalRegion(program(), x));
    struct Case {
        UnknownFlags flags;
        std::vector<std::pair<int32_t, double>> values;
    };
    const Case cases[] = {
        {{0, 3, 7}, {{1, -1.0}, {4, 30.0}, {8, -3.0}}},
        {{2, 4, 6}, {{3, -50.0}, {5, 80.0}, {7, -1.0}}},
        {{1, 5, 6}, {{2, 0.0}, {6, 70.0}, {7, 0.0}}},
    };
    for (const Case& c : cases) {
        for (int16_t i = 0; i <= 7; ++i)
            he().IPOM(i, 0);
        for (int16_t i : c.flags)
            he().IPOM(i, 1);
        platform::VArray y = x;
        for (const auto& [i, v] : c.values)
            y(i) = Variant(v);
        EXPECT_TRUE(morv::intoPhysicalRegion(program(), y));
        const std::optional<std::string> breach = morv::designBreach(program(), y);
        EXPECT_FALSE(breach) << *breach;
    }
}

} // namespace

// In the sample's construction, steam of 0.5 MPa entering the shell at its dew point and leaving 1 K below
// it, water of 0.3 MPa entering the tubes at 20 °C; the water's outlet, the duty and the area are sought. Of
// 6 kg/s of water the balance makes a design; 4.2 kg/s would leave at about 140 °C, above the water's boiling
// point of 133.5 °C though below the steam's: no design, and the message says so.
TEST_F(PhysicalDesign, LiquidCoolantHeatedPastItsBoilingPointIsNoDesign) {
    struct Case {
        double water;
        bool design;
    };
    for (const Case& c : {Case{6.0, true}, Case{4.2, false}}) {
        SCOPED_TRACE(c.water);
        // The sample's construction.
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
        morv::TARMST& m = he();
        pure(m.Tr(), morvtest::water);
        pure(m.Pl(), morvtest::water);
        m.Tr().P(300000.0);
        m.Pl().P(500000.0);
        m.TrubKap = true;
        m.PlastKap = false;
        m.Tr().m(c.water);
        m.Pl().m(1.0);
        morv::refreshBoilingPoints(m);
        // IAPWS-IF97: saturation at 151.83 °C at 0.5 MPa, at 133.52 °C at 0.3 MPa.
        ASSERT_NEAR(m.TrbP.toDouble(), 151.83, 0.5);
        ASSERT_NEAR(m.TbvT.toDouble(), 133.52, 0.5);
        m.Ttrubi = 20.0f;
        m.Ttrubo = 60.0f;
        m.Tplasti = static_cast<float>(m.TrbP.toDouble());
        m.Tplasto = m.Tplasti - 1.0f;
        m.Q = 2.0e6;
        for (int16_t i = 0; i <= 7; ++i)
            m.IPOM(i, 0);
        for (int16_t i : {4, 6, 7})
            m.IPOM(i, 1);
        morv::streamTypesFromTemperatures(m);
        const Press p = press();
        ASSERT_FALSE(p.refused) << p.refused->text;
        EXPECT_EQ(p.result.converged(), c.design) << morv::noSolutionText(p.result);
        if (c.design) {
            expectPhysicalOrSaid(p);
            EXPECT_LT(m.Ttrubo, m.TbvT.toDouble());
        } else {
            EXPECT_NE(morv::noSolutionText(p.result).find("bod varu "), std::string::npos)
                << morv::noSolutionText(p.result);
        }
    }
}
