// coefficients: runs the bolt, weld and beam engines on cases read from standard input, one case a
// line, and writes one result line per input line, so that they can be compared with published
// tables in bulk:
//   bolt m n sv sh ex angle                                  -> C Cprime cycles status
//   weld config L kL aL angle segmentsPerUnit                -> C xL yL cycles status
//   beam edition method fy label span_ft reaction_percent    -> w Lb_ft R
// (C of configurations 8 and 9 the smaller of the load inclined either way; w at the given span:
// below Lb the shear limit 2 Va / span)
// edition 9 or 13, method ASD or LRFD, fy 50 or 36, label a US designation (W18X50).
// Status is ok, not-converged or stopped. A line that cannot be read gives "error: <reason>".
//   coefficients [--database <ShapeDataBase.db>]

#include "beamload/allowable_load.h"
#include "beamload/beam_section.h"
#include "check_tool_text.h"
#include "connection/bolt_icr.h"
#include "connection/weld_configs.h"
#include "shapedata/data_proc.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using CheckTool::Shown;
using CheckTool::Tokens;

bool ReadInt(std::string_view s, int &value)
{
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ReadNumber(std::string_view s, double &value)
{
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(value);
}

std::string Number(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

const char *StatusText(Icr::Status s)
{
    switch (s) {
    case Icr::Status::Converged:
        return "ok";
    case Icr::Status::Stopped:
        return "stopped";
    default:
        return "not-converged";
    }
}

struct Error {
    std::string reason;
};

// Reads the numeric fields of a case after its keyword; names say which one failed.
class Fields {
public:
    Fields(const std::vector<std::string_view> &tokens, size_t count, const char *usage) : t_(tokens)
    {
        if (tokens.size() != count + 1)
            throw Error{std::string("expected ") + usage};
    }
    int Int(size_t i, const char *name) const
    {
        int v = 0;
        if (!ReadInt(t_[i], v))
            throw Error{std::string(name) + " is not a whole number: " + Shown(t_[i])};
        return v;
    }
    double Real(size_t i, const char *name) const
    {
        double v = 0;
        if (!ReadNumber(t_[i], v))
            throw Error{std::string(name) + " is not a number: " + Shown(t_[i])};
        return v;
    }
    std::string_view Text(size_t i) const { return t_[i]; }

private:
    const std::vector<std::string_view> &t_;
};

std::string Bolt(const std::vector<std::string_view> &tokens)
{
    const Fields f(tokens, 6, "bolt m n sv sh ex angle");
    const BoltFunctions::BoltGroup g{f.Int(1, "m"),   f.Int(2, "n"),   f.Real(3, "sv"),
                                     f.Real(4, "sh"), f.Real(5, "ex"), f.Real(6, "angle")};
    const BoltFunctions::BoltResult r = BoltFunctions::Bolt_Coefficients(g);
    if (r.status == Icr::Status::InvalidInput)
        throw Error{"invalid bolt group (m and n from 1 to 32767, at most 1000000 bolts)"};
    return Number(r.c) + ' ' + Number(r.cprime) + ' ' + std::to_string(r.cycles) + ' ' + StatusText(r.status);
}

std::string Weld(const std::vector<std::string_view> &tokens)
{
    const Fields f(tokens, 6, "weld config L kL aL angle segmentsPerUnit");
    const int config = f.Int(1, "config");
    const double L = f.Real(2, "L"), kL = f.Real(3, "kL"), aL = f.Real(4, "aL"), angle = f.Real(5, "angle");
    WeldFunctions::WeldIcrOptions options;
    options.segmentsPerUnit = f.Int(6, "segmentsPerUnit");
    if (config < 1 || config > WeldFunctions::kWeldConfigCount)
        throw Error{"config must be 1 to 9"};
    const WeldFunctions::WeldCentroid centroid = WeldFunctions::WeldGroup_Centroid(config, L, kL);
    if (!centroid.valid)
        throw Error{"invalid weld group (L must be above 0, kL not below 0)"};
    const WeldFunctions::WeldGroupResult r = WeldFunctions::WeldGroup_Coefficient(config, L, kL, aL, angle, options);
    if (r.status == Icr::Status::InvalidInput)
        throw Error{"invalid weld group (segmentsPerUnit from 1 to 1024, at most 1000000 segments)"};
    return Number(r.c) + ' ' + Number(centroid.xL) + ' ' + Number(centroid.yL) + ' ' + std::to_string(r.cycles) + ' '
           + StatusText(r.status);
}

std::string Beam(const std::vector<std::string_view> &tokens)
{
    const Fields f(tokens, 6, "beam edition method fy label span_ft reaction_percent");
    AllowableLoad::BeamLoadInput in;
    const int edition = f.Int(1, "edition");
    if (edition != 9 && edition != 13)
        throw Error{"edition must be 9 or 13"};
    in.edition = edition == 9 ? AllowableLoad::Edition::Ninth : AllowableLoad::Edition::Thirteenth;
    if (f.Text(2) == "ASD")
        in.method = AllowableLoad::DesignMethod::Asd;
    else if (f.Text(2) == "LRFD")
        in.method = AllowableLoad::DesignMethod::Lrfd;
    else
        throw Error{"method must be ASD or LRFD"};
    in.fy_ksi = f.Real(3, "fy");
    if (in.fy_ksi != 50 && in.fy_ksi != 36)
        throw Error{"fy must be 50 or 36"};
    in.span_ft = f.Real(5, "span_ft");
    if (!(in.span_ft > 0))
        throw Error{"span_ft must be above 0"};
    in.reactionPercent = f.Real(6, "reaction_percent");
    const std::string label(f.Text(4));
    if (!AllowableLoad::ReadBeamSection(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())),
                                        in.section))
        throw Error{"no W, M, HP, S, C or MC section " + Shown(label) + " in "
                    + DataProc::ShapeDatabaseFile().toStdString()};
    const AllowableLoad::BeamLoadResult r = AllowableLoad::CalculateValues(in);
    if (!r.valid)
        throw Error{"section " + Shown(label) + " lacks the values the computation needs"};
    return Number(r.w_kip_ft) + ' ' + Number(r.lb_ft) + ' ' + Number(r.shownR_kips);
}

std::string Case(std::string_view line)
{
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.empty())
        throw Error{"empty line"};
    if (tokens[0] == "bolt")
        return Bolt(tokens);
    if (tokens[0] == "weld")
        return Weld(tokens);
    if (tokens[0] == "beam")
        return Beam(tokens);
    throw Error{"unknown case " + Shown(tokens[0]) + " (bolt, weld or beam)"};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--database")) {
        DataProc::SetShapeDatabaseFile(args[1]);
    } else if (args.isEmpty()) {
        // The build puts the tool in tools/ and the database one folder up, beside the program.
        const QString up = QCoreApplication::applicationDirPath() + QStringLiteral("/../ShapeDataBase.db");
        if (!QFileInfo::exists(DataProc::ShapeDatabaseFile()) && QFileInfo::exists(up))
            DataProc::SetShapeDatabaseFile(QFileInfo(up).canonicalFilePath());
    } else {
        std::fputs("usage: coefficients [--database <ShapeDataBase.db>] < cases\n", stderr);
        return 2;
    }

    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string out;
        try {
            out = Case(line);
        } catch (const Error &e) {
            out = "error: " + e.reason;
        } catch (const std::exception &e) {
            out = std::string("error: ") + e.what();
        }
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
