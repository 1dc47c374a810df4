// The arithmetic of a design's bands: the inverse of the derivatives, and how far each unknown may
// move while every residual e changes by no more than its reach r_e: band_j = sum_e r_e |inv(J)_je|,
// which for a diagonal J is r_j / |J_jj| and for J = [[1, 1], [1, -1]] (x + y, x - y, each within
// r) is r in x and in y, the corners of the square |x + y| <= r, |x - y| <= r.

#include "MORV/model/DesignBands.h"
#include "Platform/Array.h"
#include "Platform/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using morv::Matrix3;
using platform::Variant;
using platform::VArray;

//! The vector of a design: flows 10 and 2 kg/s, temperatures 20, 80, 30 and 70 °C, duty 50 (in
//! units of 10 kW) and tube length 2 m.
VArray designVector() {
    VArray x(0, 9);
    const double values[] = {10.0, 2.0, 20.0, 80.0, 30.0, 70.0, 50.0, 2.0};
    for (int32_t i = 1; i <= 8; ++i)
        x(i) = Variant(values[i - 1]);
    return x;
}

struct InverseCase {
    std::string name;
    Matrix3 J;
};

class InverseOfDerivatives : public ::testing::TestWithParam<InverseCase> {};

// The defining identity A inv(A) = I, on well and badly scaled matrices such as a design's
// derivatives are (W per kg/s, per K and per m side by side).
TEST_P(InverseOfDerivatives, TimesTheMatrixIsTheIdentity) {
    const Matrix3& A = GetParam().J;
    const std::optional<Matrix3> inv = morv::inverted(A);
    ASSERT_TRUE(inv);
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (size_t k = 0; k < 3; ++k)
                sum += A[i][k] * (*inv)[k][j];
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << i << " " << j;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, InverseOfDerivatives,
    ::testing::Values(InverseCase{"identity", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
                      InverseCase{"full", {{{4, -2, 1}, {3, 6, -4}, {2, 1, 8}}}},
                      InverseCase{"scaled", {{{4.2e4, 0, -1e4}, {0, -9.8e3, -1e4}, {3.1e2, 5.5e3, -1e4}}}},
                      InverseCase{"nearlySingular", {{{1, 1, 0}, {1, 1 + 1e-3, 0}, {0, 0, 1}}}}),
    [](const auto& info) { return info.param.name; });

// A matrix with a zero row or two equal rows has no inverse: the bands say so instead.
TEST(InverseOfDerivatives, SingularMatrixHasNone) {
    EXPECT_FALSE(morv::inverted({{{1, 2, 3}, {2, 4, 6}, {0, 1, 1}}}));
    EXPECT_FALSE(morv::inverted({{{1, 2, 3}, {0, 0, 0}, {0, 1, 1}}}));
    EXPECT_FALSE(morv::inverted(Matrix3{}));
}

struct BandCase {
    std::string name;
    Matrix3 J;
    morv::Residuals reach;
    std::array<double, 3> expected; //!< infinite: free
};

class BandsOfDerivatives : public ::testing::TestWithParam<BandCase> {};

// The bands of the unknowns at positions 1 (a flow), 3 (a temperature) and 8 (the tube length).
TEST_P(BandsOfDerivatives, AreTheReachTimesTheRowsOfTheInverse) {
    const BandCase& c = GetParam();
    const std::array<double, 3> bands = morv::bandsFrom(c.J, {1, 3, 8}, designVector(), c.reach);
    for (size_t j = 0; j < 3; ++j) {
        if (std::isinf(c.expected[j]))
            EXPECT_TRUE(std::isinf(bands[j])) << j;
        else
            EXPECT_NEAR(bands[j], c.expected[j], 1e-12 * std::max(1.0, c.expected[j])) << j;
    }
}

constexpr double free_ = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Derivatives, BandsOfDerivatives,
    ::testing::Values(
        // Each equation fixes one unknown: its reach over its derivative.
        BandCase{"diagonal", {{{100, 0, 0}, {0, -4, 0}, {0, 0, 0.5}}}, {2, 2, 2}, {0.02, 0.5, 4}},
        // A residual that is not zero at the design widens the band by what it is there.
        BandCase{"residualAtTheDesign", {{{100, 0, 0}, {0, -4, 0}, {0, 0, 0.5}}}, {2, 3, 2}, {0.02, 0.75, 4}},
        // x + y and x - y within r: x and y each within r.
        BandCase{"sumAndDifference", {{{1, 1, 0}, {1, -1, 0}, {0, 0, 1}}}, {1, 1, 1}, {1, 1, 1}},
        // Two unknowns that only their sum fixes: both free, the third held.
        BandCase{"onlyTheSum", {{{1, 1, 0}, {2, 2, 0}, {0, 0, 1}}}, {1, 1, 1}, {free_, free_, 0}},
        // An unknown no equation depends on is free.
        BandCase{"unused", {{{1, 0, 0}, {0, 0, 1}, {1, 0, 1}}}, {1, 1, 1}, {0, free_, 0}}),
    [](const auto& info) { return info.param.name; });

// The free direction of a singular matrix: J v = 0.
TEST(NullDirection, IsLeftUnchangedByTheDerivatives) {
    const Matrix3 J{{{1, 2, 3}, {2, 4, 6.5}, {3, 6, 9.5}}};
    const std::array<double, 3> v = morv::nullDirection(J);
    const double norm = std::hypot(v[0], v[1], v[2]);
    ASSERT_GT(norm, 0.0);
    for (const auto& row : J)
        EXPECT_NEAR((row[0] * v[0] + row[1] * v[1] + row[2] * v[2]) / norm, 0.0, 1e-12);
}

} // namespace
