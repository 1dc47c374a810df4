// The model's own heat balance apart from its residuals, its heat rising with the vapour's inlet,
// and the proof from the known quantities alone that no physical design exists, on the sample task
// with the substance database of this build: methanol vapour at 1 atm condensing in the shell from
// 64.7 °C to 60 °C, cooling water at 3 bar heated from 20 to 30 °C in the tubes.

#include "BuiltDatabaseSupport.h"
#include "TestSupport.h"

#include "MORV/model/BalanceProof.h"
#include "MORV/model/DesignConditions.h"
#include "MORV/model/DesignSolve.h"
#include "MORV/model/ModelBalance.h"
#include "MORV/model/MorvConstants.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/TaskCommands.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using morv::DesignSolveKind;
using morv::HeldShortfall;
using morv::ImpossibleBalance;
using morv::program;
using platform::Variant;
using platform::VArray;

namespace {

morv::TARMST& he() {
    return program().Vymenik();
}

class ModelBalance : public morvtest::BuiltDatabase {
protected:
    void SetUp() override {
        BuiltDatabase::SetUp();
        ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    }

    static morv::ModelBalance balance() { return morv::ModelBalance(he(), morv::StreamRoles::of(he())); }

    //! Flags the main quantities at IPOM indices unknown and every other known.
    static void unknowns(std::array<int16_t, 3> flags) {
        for (int16_t i = 0; i <= 7; ++i)
            he().IPOM(i, 0);
        for (int16_t i : flags)
            he().IPOM(i, 1);
    }

    //! The proof the calculation makes from the task's knowns before it solves anything.
    static std::optional<ImpossibleBalance> proof() {
        std::optional<ImpossibleBalance> made;
        morv::designSolve(program(), DesignSolveKind::Calculation, [&](const morv::DesignSolveResult& r) {
            made = r.impossible;
            return false;
        });
        return made;
    }
};

// The heats the balance gives are those the residuals take: the residuals at a zero duty are the
// heats themselves, at temperatures far from the task's as at its own, with the condensate
// cooled below the dew point and without.
TEST_F(ModelBalance, HeatsAreThoseOfTheResiduals) {
    ASSERT_TRUE(morv::designSolve(program()).converged());
    const double dew = balance().dew();
    struct Case {
        double vapourIn, vapourOut, waterIn, waterOut;
    };
    for (const Case& c : {Case{64.7, 60.0, 20.0, 30.0}, Case{dew, dew, 20.0, 30.0},
                          Case{120.0, 25.0, 15.0, 40.0}, Case{250.0, dew, 5.0, 60.0}}) {
        SCOPED_TRACE(c.vapourIn);
        const double water = 20.0, vapour = 1.5;
        VArray x(0, 9), F(0, 3), z(0, 10);
        const double values[] = {0,          water,       vapour, c.waterIn, c.vapourIn,
                                 c.waterOut, c.vapourOut, 0.0,    he().L};
        for (int16_t i = 1; i <= 8; ++i)
            x(i) = values[i];
        Variant n(int16_t{3});
        program().Kondenzator().FUN(x, F, n, z);
        morv::ModelBalance b = balance();
        EXPECT_NEAR(F(2).toDouble(), vapour * b.vapourHeat(c.vapourIn, c.vapourOut), 1e-9 * F(2).toDouble());
        EXPECT_NEAR(F(1).toDouble(), b.coolantHeat(water, c.waterIn, c.waterOut), 1e-6 * F(1).toDouble());
    }
}

// The vapour condenses from its dew point down to its outlet whatever its inlet: a hotter vapour
// gives more heat, by its own heat capacity, all the way to where the library's correlations end;
// a colder outlet gives more heat; and a vapour entering at its dew point gives what the mean
// temperature gives.
TEST_F(ModelBalance, HotterVapourGivesMoreHeat) {
    morv::ModelBalance b = balance();
    const double dew = b.dew();
    for (const double out : {dew, 60.0, 25.0}) {
        SCOPED_TRACE(out);
        double before = b.vapourHeat(dew, out);
        for (double in = dew + 5.0; in <= dew + 600.0; in += 5.0) {
            const double q = b.vapourHeat(in, out);
            ASSERT_GT(q, before) << in;
            before = q;
        }
    }
    for (const double in : {dew, dew + 50.0, dew + 300.0}) {
        SCOPED_TRACE(in);
        double before = b.vapourHeat(in, dew);
        for (double out = dew - 2.0; out >= 10.0; out -= 2.0) {
            const double q = b.vapourHeat(in, out);
            ASSERT_GT(q, before) << out;
            before = q;
        }
    }
    // Above the dew point the vapour adds its sensible heat alone: the heat of condensation and
    // the condensate's stay those of the range from the dew point to the outlet.
    const double superheat = 100.0;
    const double added = b.vapourHeat(dew + superheat, 60.0) - b.vapourHeat(dew, 60.0);
    EXPECT_GT(added, 1000.0 * superheat); // methanol vapour, about 1.5 kJ/kg/K
    EXPECT_LT(added, 2500.0 * superheat);
}

// The proof reads the knowns alone: the same answer whatever the estimates of the unknowns, each
// reason where its knowns show it, and none where a design exists.
TEST_F(ModelBalance, ProofFromTheKnownsAlone) {
    struct Case {
        const char* what;
        std::array<int16_t, 3> unknowns;
        void (*set)();
        HeldShortfall expected; //!< None: no proof
    };
    const Case cases[] = {
        {"the sample", {0, 6, 7}, [] {}, HeldShortfall::None},
        {"1130 kW from the vapour's inlet", {0, 3, 7}, [] { he().Q = 1130e3; }, HeldShortfall::None},
        {"water out above its boiling point",
         {1, 6, 7},
         [] { he().Ttrubo = 140.0f; },
         HeldShortfall::KnownTemperatures},
        {"water out above the vapour's inlet",
         {1, 6, 7},
         [] { he().Ttrubo = 70.0f; },
         HeldShortfall::KnownTemperatures},
        {"vapour in 300 K above its dew point",
         {0, 6, 7},
         [] { he().Tplasti = 367.963f; },
         HeldShortfall::None},
        {"a tenth of the water", {5, 6, 7}, [] { he().Tr().m(2.6784); }, HeldShortfall::CoolantShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        unknowns(c.unknowns);
        c.set();
        const std::optional<ImpossibleBalance> made = proof();
        EXPECT_EQ(made ? made->shortfall : HeldShortfall::None, c.expected) << (made ? made->text : "");
    }

    // The 1117.06 kW knowns of a 227-tube sample: a vapour at its dew point gives more already.
    const auto knowns1117 = [this](bool farEstimates) {
        SetUp();
        program().Kondenzator().MetodaP = 2;
        he().Ntrub = 227;
        he().L = 2.99096f;
        he().Plocha = 227 * 3.1415 * 0.025 * 2.99096;
        he().Tr().m(26.7148);
        he().Pl().m(1.00545);
        he().Q = 1117.06e3;
        unknowns({2, 3, 4});
        if (farEstimates) {
            he().Ttrubi = 41.2386f;
            he().Tplasti = 367.963f;
            he().Ttrubo = 51.2105f;
        }
        return proof();
    };
    const std::optional<ImpossibleBalance> near = knowns1117(false), far = knowns1117(true);
    ASSERT_TRUE(near.has_value());
    ASSERT_TRUE(far.has_value());
    EXPECT_EQ(near->shortfall, far->shortfall);
    EXPECT_EQ(near->limit, far->limit);
    EXPECT_GT(near->limit, 1117.06e3);
}

// Where the water is short, the flow the proof asks for takes up the vapour's least heat with its
// margin, in the model's balance.
TEST_F(ModelBalance, ShortWaterAsksForTheFlowOfTheLeastHeat) {
    unknowns({5, 6, 7});
    he().Tr().m(2.6784);
    const std::optional<ImpossibleBalance> made = proof();
    ASSERT_TRUE(made.has_value());
    ASSERT_EQ(made->shortfall, HeldShortfall::CoolantShort);
    morv::ModelBalance b = balance();
    EXPECT_NEAR(b.coolantHeat(made->requiredFlow, 20.0, 30.0), 1.01 * made->limit, 1e-6 * made->limit);
    EXPECT_GT(made->limit, b.coolantHeat(2.6784, 20.0, 30.0));
}

} // namespace
