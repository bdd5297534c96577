// Maximum allowable uniform load, boundary span and end reaction.
#include "beamload/allowable_load.h"
#include "beamload/beam_section.h"
#include "shapedata/data_proc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace AllowableLoad;

// The worked section: Zx 100, Sx 88, d 18, tw 0.5, h/tw 30, bf/2tf 8.
BeamSection Worked()
{
    BeamSection s;
    s.zx_in3 = 100;
    s.sx_in3 = 88;
    s.d_in = 18;
    s.tw_in = 0.5;
    s.h_tw = 30;
    s.bf_2tf = 8;
    return s;
}

BeamLoadInput Input(const BeamSection &s, Edition e, DesignMethod m, double fy, double span, double percent = 0)
{
    BeamLoadInput in;
    in.section = s;
    in.edition = e;
    in.method = m;
    in.fy_ksi = fy;
    in.span_ft = span;
    in.reactionPercent = percent;
    return in;
}

struct Row {
    const char *source;
    BeamLoadInput input;
    double lb_ft;
    double r_kips;
    double w_kip_ft;
};

void Check(const Row &row)
{
    const BeamLoadResult r = CalculateValues(row.input);
    EXPECT_TRUE(r.valid) << row.source;
    EXPECT_NEAR(r.lb_ft, row.lb_ft, 5e-5) << row.source;
    EXPECT_NEAR(r.shownR_kips, row.r_kips, 5e-5) << row.source;
    EXPECT_NEAR(r.w_kip_ft, row.w_kip_ft, 5e-5) << row.source;
}

BeamSection With(BeamSection s, double BeamSection::*field, double value)
{
    s.*field = value;
    return s;
}

TEST(AllowableLoad, WorkedExamples)
{
    const BeamSection s = Worked();
    const auto ninth = Edition::Ninth;
    const auto thirteenth = Edition::Thirteenth;
    const auto asd = DesignMethod::Asd;
    const auto lrfd = DesignMethod::Lrfd;
    const Row rows[] = {
        {"worked example, 9th edition", Input(s, ninth, asd, 50, 25), 5.3778, 38.72, 3.0976},
        {"worked example, 9th edition, LRFD chosen on the other tab", Input(s, ninth, lrfd, 50, 25), 5.3778, 38.72,
         3.0976},
        {"worked example, 13th ASD", Input(s, thirteenth, asd, 50, 25), 5.5445, 39.9202, 3.1936},
        {"worked example, 13th LRFD", Input(s, thirteenth, lrfd, 50, 25), 5.5556, 60.0, 4.8},
        {"worked example, 13th ASD, bf/2tf = 10 (Mn = 407.5757)",
         Input(With(s, &BeamSection::bf_2tf, 10), thirteenth, asd, 50, 25), 5.4235, 39.0492, 3.1239},
        // Past 2.24 sqrt(E/Fy) the web takes AISC 360-05 G2.1(b): h/tw = 60 lies between 1.10 and
        // 1.37 sqrt(kv E/Fy), so Cv = 1.10 sqrt(5 x 29000 / 50) / 60 = 0.987280 and Va = 159.620 kips.
        {"worked example, 13th ASD, h/tw = 60", Input(With(s, &BeamSection::h_tw, 60), thirteenth, asd, 50, 25),
         6.2524, 39.9202, 3.1936},
        {"worked example, span below Lb, 9th edition", Input(s, ninth, asd, 50, 4), 5.3778, 180, 66.9421},
        {"worked example, span below Lb, 13th ASD", Input(s, thirteenth, asd, 50, 4), 5.5445, 180, 64.9296},
        {"worked example, reaction factor 15 %", Input(s, thirteenth, asd, 50, 25, 15), 5.5445, 45.9082, 3.1936},
    };
    for (const Row &row : rows)
        Check(row);
    const BeamLoadResult below = CalculateValues(Input(s, Edition::Ninth, DesignMethod::Asd, 50, 4));
    EXPECT_DOUBLE_EQ(below.effectiveSpan_ft, below.lb_ft);
    EXPECT_EQ(below.w_kip_ft, CalculateValues(Input(s, Edition::Ninth, DesignMethod::Asd, 50, -3)).w_kip_ft);
}

// Limits are inclusive on the side of the stronger rule.
TEST(AllowableLoad, SlendernessLimits)
{
    const double lambdaW = 2.24 * std::sqrt(29000.0 / 50);
    const double lambdaP = 0.38 * std::sqrt(29000.0 / 50);
    const BeamSection s = Worked();
    const auto atW = CalculateValues(Input(With(s, &BeamSection::h_tw, lambdaW), Edition::Thirteenth,
                                           DesignMethod::Asd, 50, 25));
    EXPECT_NEAR(atW.va_kips, 270 / 1.5, 1e-9);
    const auto atP = CalculateValues(Input(With(s, &BeamSection::bf_2tf, lambdaP), Edition::Thirteenth,
                                           DesignMethod::Lrfd, 50, 25));
    EXPECT_NEAR(atP.ma_kip_ft, 0.9 * 5000 / 12, 1e-9);
}

TEST(AllowableLoad, NinthEditionStresses)
{
    const BeamSection s = Worked();
    const auto ninth = Edition::Ninth;
    const auto asd = DesignMethod::Asd;
    // AISC 9th ed. F1-3: 65/sqrt(Fy) < bf/2tf = 10 <= 95/sqrt(Fy): Fb = 50 (0.79 - 0.002 x 10 x sqrt 50) = 32.4289 ksi
    const auto noncompact = CalculateValues(Input(With(s, &BeamSection::bf_2tf, 10), ninth, asd, 50, 25));
    EXPECT_NEAR(noncompact.ma_kip_ft, 32.42893 * 88 / 12, 1e-4);
    // beyond 95/sqrt(Fy): 0.60 Fy
    const auto beyond = CalculateValues(Input(With(s, &BeamSection::bf_2tf, 14), ninth, asd, 50, 25));
    EXPECT_NEAR(beyond.ma_kip_ft, 30.0 * 88 / 12, 1e-9);
    // AISC 9th ed. F4-2, kv = 5.34: h/tw = 60 > 380/sqrt 50; Cv = 190/60 sqrt(5.34/50) = 1.03487 (above 0.8),
    // Fv = 50/2.89 x 1.03487 = 17.9044 ksi
    const auto web = CalculateValues(Input(With(s, &BeamSection::h_tw, 60), ninth, asd, 50, 25));
    EXPECT_NEAR(web.va_kips, 17.9044 * 9, 1e-3);
    // h/tw = 150: Cv = 45000 x 5.34 / (50 x 150^2) = 0.2136
    const auto slender = CalculateValues(Input(With(s, &BeamSection::h_tw, 150), ninth, asd, 50, 25));
    EXPECT_NEAR(slender.va_kips, 50 / 2.89 * 0.2136 * 9, 1e-9);
}

TEST(AllowableLoad, Channels)
{
    BeamSection c = Worked();
    c.channel = true;
    c.bf_2tf = 0; // the database has no bf/2tf for channels
    c.bf_tf = 8;
    // AISC 360-05 G2.1(b): channels take phi_v = 0.90 and Omega_v = 1.67 whatever their web
    const auto asd = CalculateValues(Input(c, Edition::Thirteenth, DesignMethod::Asd, 50, 25));
    EXPECT_NEAR(asd.va_kips, 270 / 1.67, 1e-9);
    const auto lrfd = CalculateValues(Input(c, Edition::Thirteenth, DesignMethod::Lrfd, 50, 25));
    EXPECT_NEAR(lrfd.va_kips, 0.9 * 270, 1e-9);
    // the flange slenderness of a channel is bf/tf: 10 is noncompact, as for the I-shape with bf/2tf = 10
    c.bf_tf = 10;
    EXPECT_NEAR(CalculateValues(Input(c, Edition::Thirteenth, DesignMethod::Asd, 50, 25)).ma_kip_ft,
                407.5757 / 1.67, 1e-4);
    EXPECT_NEAR(CalculateValues(Input(c, Edition::Ninth, DesignMethod::Asd, 50, 25)).ma_kip_ft,
                32.42893 * 88 / 12, 1e-4);
}

TEST(AllowableLoad, MissingValuesGiveNoResult)
{
    const BeamSection none;
    EXPECT_FALSE(CalculateValues(Input(none, Edition::Ninth, DesignMethod::Asd, 50, 25)).valid);
    EXPECT_FALSE(CalculateValues(Input(none, Edition::Thirteenth, DesignMethod::Lrfd, 50, 25)).valid);
    EXPECT_FALSE(CalculateValues(Input(With(Worked(), &BeamSection::tw_in, 0), Edition::Thirteenth,
                                       DesignMethod::Asd, 50, 25)).valid);
}

class ShapeDatabase : public ::testing::Test {
protected:
    void SetUp() override { DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db")); }
    void TearDown() override { DataProc::SetShapeDatabaseFile({}); }
};

TEST_F(ShapeDatabase, AgreesWithTheManual)
{
    BeamSection w;
    ASSERT_TRUE(ReadBeamSection(QStringLiteral(" W18X50 "), w));
    EXPECT_FALSE(w.channel);
    // AISC Table 3-2, W18X50, Fy = 50 ksi: Mp/Omega_b = 252 kip-ft, Vn/Omega_v = 128 kips
    const auto asd = CalculateValues(Input(w, Edition::Thirteenth, DesignMethod::Asd, 50, 30));
    EXPECT_NEAR(asd.ma_kip_ft, 252, 0.5);
    EXPECT_NEAR(asd.va_kips, 128, 0.5);
    EXPECT_NEAR(asd.w_kip_ft, 8 * asd.ma_kip_ft / (30 * 30), 1e-12);

    // M12.5X12.4, h/tw = 74.8 beyond 1.37 sqrt(kv E/Fy): AISC 360-05 G2.1(b)(iii) Cv = 1.51 E kv / ((h/tw)^2 Fy)
    BeamSection m;
    ASSERT_TRUE(ReadBeamSection(QStringLiteral("M12.5X12.4"), m));
    const double cv = 1.51 * 29000 * 5 / (74.8 * 74.8 * 50);
    EXPECT_NEAR(CalculateValues(Input(m, Edition::Thirteenth, DesignMethod::Lrfd, 50, 10)).va_kips,
                0.9 * 0.6 * 50 * 12.5 * 0.155 * cv, 1e-9);
}

TEST_F(ShapeDatabase, ReadsChannelsAndOnlyBeams)
{
    BeamSection c;
    ASSERT_TRUE(ReadBeamSection(QStringLiteral("C15X50"), c));
    EXPECT_TRUE(c.channel);
    EXPECT_EQ(c.bf_tf, 5.72);
    EXPECT_EQ(c.d_in, 15);
    BeamSection untouched = Worked();
    EXPECT_FALSE(ReadBeamSection(QStringLiteral("L4X4X1/2"), untouched));
    EXPECT_FALSE(ReadBeamSection(QStringLiteral("W18X51"), untouched));
    EXPECT_FALSE(ReadBeamSection(QStringLiteral("W18X50' OR '1'='1"), untouched));
    EXPECT_EQ(untouched.zx_in3, 100);
}

} // namespace
