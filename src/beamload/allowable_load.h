#pragma once
// Maximum allowable uniform load, shear/flexure boundary span and maximum end reaction of a simply
// supported W, M, HP, S, C or MC beam whose compression flange is continuously braced (no lateral-
// torsional buckling, as in the Manual's uniform load tables): AISC 9th edition allowable stress
// design, or AISC 13th edition (AISC 360-05) ASD or LRFD. Moments in kip-ft, forces in kips, spans in
// feet.

namespace AllowableLoad {

enum class Edition { Ninth = 1, Thirteenth = 2 };
enum class DesignMethod { Asd = 0, Lrfd = 1 };

// The section's properties as the shape database gives them; a value it lacks is 0.
struct BeamSection {
    double zx_in3 = 0;
    double sx_in3 = 0;
    double d_in = 0;
    double tw_in = 0;
    double h_tw = 0;
    double bf_2tf = 0; // flange slenderness of an I-shape
    double bf_tf = 0;  // flange slenderness of a channel
    bool channel = false;
};

struct BeamLoadInput {
    BeamSection section;
    Edition edition = Edition::Ninth;
    DesignMethod method = DesignMethod::Asd; // the 9th edition ignores it
    double fy_ksi = 50;
    double span_ft = 0;         // above 0; any other span is malformed and gives no result
    double reactionPercent = 0; // enlarges only the shown end reaction
};

struct BeamLoadResult {
    bool valid = false;     // every result finite (false for a section without its values or a span not above 0)
    double w_kip_ft = 0;    // maximum allowable uniform load
    double lb_ft = 0;       // below this span shear governs
    double r_kips = 0;      // end reaction at that load
    double shownR_kips = 0; // r_kips enlarged by the reaction factor
    double ma_kip_ft = 0;   // available flexural strength
    double va_kips = 0;     // available shear strength
};

BeamLoadResult CalculateValues(const BeamLoadInput &input);

} // namespace AllowableLoad
