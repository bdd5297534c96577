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
        {"worked example, 13th ASD, h/tw = 60", Input(With(s, &BeamSection::h_tw, 60), thirteenth, asd, 50, 25), 6.2524,
         39.9202, 3.1936},
        {"worked example, reaction factor 15 %", Input(s, thirteenth, asd, 50, 25, 15), 5.5445, 45.9082, 3.1936},
    };
    for (const Row &row : rows)
        Check(row);
}

// Below the boundary span the end shear governs: R = Va and w = 2 Va / L, as the Manual's uniform
// load tables give it (the load at Lb itself would be less than the beam can carry).
TEST(AllowableLoad, ShortSpansCarryTheShearLimit)
{
    const BeamSection s = Worked();
    const Row rows[] = {
        // 9th edition F4-1 on d tw: Va = 0.40 x 50 x 18 x 0.5 = 180 kips; w = 2 x 180 / 4 = 90
        {"shear limit, 9th edition, 4 ft", Input(s, Edition::Ninth, DesignMethod::Asd, 50, 4), 5.3778, 180, 90},
        // 13th ASD G2.1(a): Va = 0.6 x 50 x 18 x 0.5 / 1.5 = 180 kips; w = 2 x 180 / 4 = 90
        {"shear limit, 13th ASD, 4 ft", Input(s, Edition::Thirteenth, DesignMethod::Asd, 50, 4), 5.5445, 180, 90},
        // 13th LRFD: Va = 1.0 x 270 = 270 kips; w = 2 x 270 / 2 = 270
        {"shear limit, 13th LRFD, 2 ft", Input(s, Edition::Thirteenth, DesignMethod::Lrfd, 50, 2), 5.5556, 270, 270},
        // the reaction factor enlarges the shown reaction only: 1.1 x 180
        {"shear limit, 13th ASD, 1 ft, factor 10 %", Input(s, Edition::Thirteenth, DesignMethod::Asd, 50, 1, 10),
         5.5445, 198, 360},
    };
    for (const Row &row : rows)
        Check(row);
    // The two rules meet at Lb: 2 Va / Lb = 8 Ma / Lb^2 because Lb = 4 Ma / Va.
    for (const Edition e : {Edition::Ninth, Edition::Thirteenth}) {
        const double lb = CalculateValues(Input(s, e, DesignMethod::Asd, 50, 25)).lb_ft;
        const double shear = CalculateValues(Input(s, e, DesignMethod::Asd, 50, lb * (1 - 1e-12))).w_kip_ft;
        const double flexure = CalculateValues(Input(s, e, DesignMethod::Asd, 50, lb * (1 + 1e-12))).w_kip_ft;
        EXPECT_NEAR(shear, flexure, 1e-9 * shear);
    }
}

// A span of zero or less is no beam: no result at all (formerly the load at Lb was shown).
TEST(AllowableLoad, SpansNotAboveZeroAreMalformed)
{
    for (const double span : {0.0, -0.0, -3.0, -1e-300, double(NAN), HUGE_VAL})
        for (const Edition e : {Edition::Ninth, Edition::Thirteenth}) {
            const BeamLoadResult r = CalculateValues(Input(Worked(), e, DesignMethod::Asd, 50, span));
            EXPECT_FALSE(r.valid) << span;
            EXPECT_EQ(r.w_kip_ft, 0) << span;
        }
    EXPECT_TRUE(CalculateValues(Input(Worked(), Edition::Ninth, DesignMethod::Asd, 50, 1e-9)).valid);
}

// Limits are inclusive on the side of the stronger rule.
TEST(AllowableLoad, SlendernessLimits)
{
    const double lambdaW = 2.24 * std::sqrt(29000.0 / 50);
    const double lambdaP = 0.38 * std::sqrt(29000.0 / 50);
    const BeamSection s = Worked();
    const auto atW = CalculateValues(
        Input(With(s, &BeamSection::h_tw, lambdaW), Edition::Thirteenth, DesignMethod::Asd, 50, 25));
    EXPECT_NEAR(atW.va_kips, 270 / 1.5, 1e-9);
    const auto atP = CalculateValues(
        Input(With(s, &BeamSection::bf_2tf, lambdaP), Edition::Thirteenth, DesignMethod::Lrfd, 50, 25));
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
}

// AISC 9th ed. F4-2: past h/tw = 380/sqrt(Fy) the allowable shear stress acts on the clear web, h tw,
// with h = (h/tw) tw; up to it F4-1's 0.40 Fy acts on d tw.
TEST(AllowableLoad, NinthEditionSlenderWebs)
{
    // d = 18, tw = 0.25, h/tw = 68 (h = 17 in.), Sx 88
    BeamSection s = Worked();
    s.tw_in = 0.25;
    s.h_tw = 68;
    struct {
        const char *source;
        double fy, h_tw, va;
    } rows[] = {
        // 68 > 380 / sqrt 50 = 53.74; 45000 x 5.34 / (50 x 68^2) = 1.0394 is above 0.8, so
        // Cv = 190 / 68 x sqrt(5.34 / 50) = 0.913125; Fv = 50 / 2.89 x 0.913125 = 15.79801 ksi;
        // Va = 15.79801 x 17 x 0.25 = 67.14156 kips (on d tw it would be 71.09106)
        {"F4-2, Fy 50, h/tw 68", 50, 68, 67.14156},
        // 68 > 380 / 6 = 63.33; Cv = 45000 x 5.34 / (36 x 68^2) = 1.443577, so Cv = 190 / 68 x sqrt(5.34 / 36)
        // = 1.076128; Fv = 36 / 2.89 x 1.076128 = 13.40506 ksi, under 0.40 x 36; Va = 13.40506 x 4.25 = 56.97150
        {"F4-2, Fy 36, h/tw 68", 36, 68, 56.97150},
        // h/tw = 150 (h = 37.5 in.): Cv = 45000 x 5.34 / (50 x 150^2) = 0.2136, at most 0.8;
        // Fv = 50 / 2.89 x 0.2136 = 3.695502 ksi; Va = 3.695502 x 37.5 x 0.25 = 34.64533 kips
        {"F4-2, Fy 50, h/tw 150", 50, 150, 34.64533},
        // 50 < 53.74: F4-1, Va = 0.40 x 50 x 18 x 0.25 = 90 kips
        {"F4-1, Fy 50, h/tw 50", 50, 50, 90},
    };
    for (const auto &row : rows) {
        s.h_tw = row.h_tw;
        const BeamLoadResult r = CalculateValues(Input(s, Edition::Ninth, DesignMethod::Asd, row.fy, 25));
        ASSERT_TRUE(r.valid) << row.source;
        EXPECT_NEAR(r.va_kips, row.va, 5e-5) << row.source;
        // compact flange (bf/2tf 8): Ma = 0.66 Fy Sx / 12 and Lb = 4 Ma / Va
        EXPECT_NEAR(r.lb_ft, 4 * 0.66 * row.fy * 88 / 12 / row.va, 1e-5) << row.source;
    }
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
    EXPECT_NEAR(CalculateValues(Input(c, Edition::Thirteenth, DesignMethod::Asd, 50, 25)).ma_kip_ft, 407.5757 / 1.67,
                1e-4);
    // AISC 9th ed.: a channel is not symmetric about its plane of loading, so F1.1 does not hold for it;
    // F1.3 with the flange braced gives 0.60 Fy, compact flange or not (the I-shape: 32.42893 ksi)
    for (const double bf_tf : {5.0, 10.0, 14.0}) {
        c.bf_tf = bf_tf;
        EXPECT_NEAR(CalculateValues(Input(c, Edition::Ninth, DesignMethod::Asd, 50, 25)).ma_kip_ft, 30.0 * 88 / 12,
                    1e-9)
            << bf_tf;
    }
}

TEST(AllowableLoad, MissingValuesGiveNoResult)
{
    const BeamSection none;
    EXPECT_FALSE(CalculateValues(Input(none, Edition::Ninth, DesignMethod::Asd, 50, 25)).valid);
    EXPECT_FALSE(CalculateValues(Input(none, Edition::Thirteenth, DesignMethod::Lrfd, 50, 25)).valid);
    EXPECT_FALSE(
        CalculateValues(Input(With(Worked(), &BeamSection::tw_in, 0), Edition::Thirteenth, DesignMethod::Asd, 50, 25))
            .valid);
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

// Sections of the database with webs past 380/sqrt(Fy) at 50 ksi: the clear web h = (h/tw) tw is 88 to
// 92 per cent of the depth, and so is their allowable shear of the 9th edition against d tw.
TEST_F(ShapeDatabase, NinthEditionShearOnTheClearWeb)
{
    for (const char *label : {"W44X230", "W40X149", "W12X14", "M12X11.8", "MC12X10.6"}) {
        BeamSection b;
        ASSERT_TRUE(ReadBeamSection(QString::fromLatin1(label), b)) << label;
        ASSERT_GT(b.h_tw, 380 / std::sqrt(50.0)) << label;
        const double onDepth = 0.40 * 50 * b.d_in * b.tw_in; // F4-1's area, for the comparison
        const BeamLoadResult r = CalculateValues(Input(b, Edition::Ninth, DesignMethod::Asd, 50, 20));
        const double cv = std::min(45000 * 5.34 / (50 * b.h_tw * b.h_tw) >= 0.8 ? 190 / b.h_tw * std::sqrt(5.34 / 50)
                                                                                : 45000 * 5.34 / (50 * b.h_tw * b.h_tw),
                                   2.89 * 0.40);
        EXPECT_NEAR(r.va_kips, 50 / 2.89 * cv * b.h_tw * b.tw_in * b.tw_in, 1e-9) << label;
        const double clearWeb = b.h_tw * b.tw_in / b.d_in;
        EXPECT_GT(clearWeb, 0.87) << label;
        EXPECT_LT(clearWeb, 0.93) << label;
        EXPECT_LT(r.va_kips, onDepth) << label;
    }
}

// AISC 9th ed., 25 ft: channels take 0.60 Fy (F1.3 with the flange braced), I-shapes with a compact
// flange 0.66 Fy (F1.1), so w = 8 Fb Sx / 12 / 25^2; the 13th edition is not touched by it.
TEST_F(ShapeDatabase, NinthEditionChannelsTakeSixTenthsOfFy)
{
    struct {
        const char *source;
        const char *label;
        Edition edition;
        double fy;
        double w;
    } rows[] = {
        {"C15X50, Sx 53.8: 8 x 0.60 x 50 x 53.8 / 12 / 625", "C15X50", Edition::Ninth, 50, 1.7216},
        {"C15X50: 8 x 0.60 x 36 x 53.8 / 12 / 625", "C15X50", Edition::Ninth, 36, 1.239552},
        {"MC18X58, Sx 75.0: 8 x 0.60 x 50 x 75 / 12 / 625", "MC18X58", Edition::Ninth, 50, 2.4},
        {"MC18X58: 8 x 0.60 x 36 x 75 / 12 / 625", "MC18X58", Edition::Ninth, 36, 1.728},
        {"W18X50, Sx 88.9, bf/2tf 6.57: 8 x 0.66 x 50 x 88.9 / 12 / 625", "W18X50", Edition::Ninth, 50, 3.12928},
        {"W18X50: 8 x 0.66 x 36 x 88.9 / 12 / 625", "W18X50", Edition::Ninth, 36, 2.2530816},
        {"S24X80, Sx 175: 8 x 0.66 x 50 x 175 / 12 / 625", "S24X80", Edition::Ninth, 50, 6.16},
        {"S24X80: 8 x 0.66 x 36 x 175 / 12 / 625", "S24X80", Edition::Ninth, 36, 4.4352},
        {"C15X50, 13th ASD, Zx 68.5: 8 x 50 x 68.5 / 1.67 / 12 / 625", "C15X50", Edition::Thirteenth, 50, 2.1876247505},
    };
    for (const auto &row : rows) {
        BeamSection b;
        ASSERT_TRUE(ReadBeamSection(QString::fromLatin1(row.label), b)) << row.source;
        const BeamLoadResult r = CalculateValues(Input(b, row.edition, DesignMethod::Asd, row.fy, 25));
        ASSERT_TRUE(r.valid) << row.source;
        EXPECT_GT(25, r.lb_ft) << row.source;
        EXPECT_NEAR(r.w_kip_ft, row.w, 1e-9) << row.source;
    }
    // Every channel of the database, at both grades.
    int channels = 0;
    for (const char *code : {"C", "MC"}) {
        Recordset rs;
        ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QString::fromLatin1(code)), rs));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString label = rs.Text(QStringLiteral("AISC_Manual_Label"));
            BeamSection b;
            ASSERT_TRUE(ReadBeamSection(label, b)) << label.toStdString();
            ASSERT_TRUE(b.channel) << label.toStdString();
            for (const double fy : {50.0, 36.0}) {
                const BeamLoadResult r = CalculateValues(Input(b, Edition::Ninth, DesignMethod::Asd, fy, 25));
                EXPECT_NEAR(r.ma_kip_ft, 0.60 * fy * b.sx_in3 / 12, 1e-12 * r.ma_kip_ft) << label.toStdString();
            }
            ++channels;
        }
    }
    EXPECT_GT(channels, 60);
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
