#include "connection/weld_strength.h"

namespace WeldStrength {

namespace {

// Quintic Hermite pieces (value, slope and curvature matched at both ends) over x = sqrt(theta + 2),
// in which (theta + 2)^0.32 = x^0.64 and (theta + 6)^-0.65 = (x^2 + 4)^-0.65 are gentle enough for
// 256 equal pieces over 0 to 90 degrees to be within about 1e-13 of the powers.
const double kXMin = std::sqrt(2.0);
const double kXMax = std::sqrt(92.0);

// factor x (theta + c)^a as a function of x, with its first two derivatives.
struct PowerOfTheta {
    double factor, c, a;
    void At(double x, double &f, double &df, double &d2f) const
    {
        const double base = x * x - 2 + c; // theta + c
        f = factor * std::pow(base, a);
        const double g1 = a * f / base;                    // d/dtheta
        const double g2 = a * (a - 1) * f / (base * base); // d2/dtheta2
        df = g1 * 2 * x;
        d2f = g2 * 4 * x * x + g1 * 2;
    }
};

void Tabulate(const PowerOfTheta &p, double (*pieces)[6])
{
    const double h = (kXMax - kXMin) / DeformationTables::kPieces;
    double y0, d0, s0;
    p.At(kXMin, y0, d0, s0);
    for (int k = 0; k < DeformationTables::kPieces; ++k) {
        double y1, d1, s1;
        p.At(kXMin + (k + 1) * h, y1, d1, s1);
        const double D0 = d0 * h, D1 = d1 * h, S0 = s0 * h * h, S1 = s1 * h * h;
        const double dy = y1 - y0;
        const double c[6] = {y0,
                             D0,
                             S0 / 2,
                             10 * dy - 6 * D0 - 4 * D1 - (3 * S0 - S1) / 2,
                             -15 * dy + 8 * D0 + 7 * D1 + (3 * S0 - 2 * S1) / 2,
                             6 * dy - 3 * D0 - 3 * D1 - (S0 - S1) / 2};
        std::copy(c, c + 6, pieces[k]);
        y0 = y1, d0 = d1, s0 = s1;
    }
}

} // namespace

DeformationTables::DeformationTables()
{
    xMin = kXMin;
    piecesPerX = kPieces / (kXMax - kXMin);
    Tabulate({1 / (0.209 * kLeg), 2, 0.32}, inverseDeltaM);
    Tabulate({1.087 * kLeg, 6, -0.65}, deltaUCurve);
}

const DeformationTables kDeformationTables;

} // namespace WeldStrength
