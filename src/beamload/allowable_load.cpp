#include "beamload/allowable_load.h"

#include <algorithm>
#include <cmath>

namespace AllowableLoad {

namespace {

constexpr double kE = 29000; // ksi

struct Strength {
    double ma_kip_ft;
    double va_kips;
};

double FlangeSlenderness(const BeamSection &s) { return s.channel ? s.bf_tf : s.bf_2tf; }

// AISC 9th edition, allowable stress design.
Strength NinthEdition(const BeamSection &s, double fy)
{
    const double rootFy = std::sqrt(fy);
    const double flange = FlangeSlenderness(s);
    double fb;
    // F1.1 is for members symmetric about the plane of their loading, which a channel is not: F1.3's
    // channel formula is capped at 0.60 Fy, which a continuously braced flange reaches.
    if (s.channel)
        fb = 0.60 * fy;
    else if (flange <= 65 / rootFy) // compact (F1-1)
        fb = 0.66 * fy;
    else if (flange <= 95 / rootFy) // noncompact flange (F1-3)
        fb = fy * (0.79 - 0.002 * flange * rootFy);
    else
        fb = 0.60 * fy;

    if (s.h_tw <= 380 / rootFy) // F4-1, on the overall depth
        return {fb * s.sx_in3 / 12, 0.40 * fy * s.d_in * s.tw_in};
    // F4-2, unstiffened web: the stress acts on the clear web, h = (h/tw) x tw.
    const double kv = 5.34;
    double cv = 45000 * kv / (fy * s.h_tw * s.h_tw);
    if (cv >= 0.8)
        cv = 190 / s.h_tw * std::sqrt(kv / fy);
    const double fv = std::min(fy / 2.89 * cv, 0.40 * fy);
    return {fb * s.sx_in3 / 12, fv * s.h_tw * s.tw_in * s.tw_in};
}

// AISC 360-05, chapters F and G, with full lateral support.
Strength ThirteenthEdition(const BeamSection &s, double fy, DesignMethod method)
{
    const double lambdaW = 2.24 * std::sqrt(kE / fy);
    const double lambdaP = 0.38 * std::sqrt(kE / fy);
    const double lambdaR = lambdaP / 0.38;
    const double flange = FlangeSlenderness(s);
    const bool asd = method == DesignMethod::Asd;

    const double mp = fy * s.zx_in3;
    double mn = mp;       // F2.1, F3 with a compact flange
    if (flange > lambdaP) // F3.2(a), noncompact flange
        mn = mp - (mp - 0.7 * fy * s.sx_in3) * (flange - lambdaP) / (lambdaR - lambdaP);
    const double phiB = asd ? 1 / 1.67 : 0.9;

    double phiV, cv = 1;
    if (!s.channel && s.h_tw <= lambdaW) {
        phiV = asd ? 1 / 1.5 : 1.0; // G2.1(a), rolled I-shapes
    } else {
        phiV = asd ? 1 / 1.67 : 0.9; // G2.1(b), unstiffened web (kv = 5)
        const double root = std::sqrt(5 * kE / fy);
        if (s.h_tw > 1.37 * root)
            cv = 1.51 * kE * 5 / (s.h_tw * s.h_tw * fy);
        else if (s.h_tw > 1.10 * root)
            cv = 1.10 * root / s.h_tw;
    }
    const double vn = 0.6 * fy * s.d_in * s.tw_in * cv;
    return {phiB * mn / 12, phiV * vn};
}

} // namespace

BeamLoadResult CalculateValues(const BeamLoadInput &in)
{
    BeamLoadResult r;
    if (!(in.span_ft > 0) || !std::isfinite(in.span_ft)) // no beam
        return r;
    const Strength st = in.edition == Edition::Ninth ? NinthEdition(in.section, in.fy_ksi)
                                                     : ThirteenthEdition(in.section, in.fy_ksi, in.method);
    r.ma_kip_ft = st.ma_kip_ft;
    r.va_kips = st.va_kips;
    r.lb_ft = 4 * st.ma_kip_ft / st.va_kips;
    // Below Lb the end shear governs: R = Va and w = 2 Va / L, as the Manual's uniform load tables
    // give it; beyond, the moment: w L^2 / 8 = Ma, so R = 4 Ma / L = Va Lb / L.
    r.r_kips = in.span_ft > r.lb_ft ? st.va_kips * r.lb_ft / in.span_ft : st.va_kips;
    r.w_kip_ft = 2 * r.r_kips / in.span_ft;
    r.shownR_kips = (1 + in.reactionPercent / 100) * r.r_kips;
    r.valid = std::isfinite(r.w_kip_ft) && std::isfinite(r.lb_ft) && std::isfinite(r.shownR_kips) && r.lb_ft > 0
              && r.w_kip_ft > 0;
    return r;
}

} // namespace AllowableLoad
