/*
 * Turns the Find page's vocabulary into data lookups. A category's TYPE code picks a fixed list of
 * property labels, and each label is reduced to a key (spaces removed, upper case). That key
 * selects the ShapeTable column, through a short rename table, and the unit caption, through lists
 * of keys per unit. The SI profile puts an "x" before the column and takes the SI caption, whose
 * power of ten feeds InCaptionUnits. The criterion texts share one order with the Criterion enum,
 * so a text's index is its enum value.
 */
#include "find_properties.h"

#include "shapedata/vb_format.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <span>

namespace {

// clang-format off
constexpr std::array<const char *, 26> kWLabels{"Wt", "A", "d", "bf", "tw", "tf", "kdes", "kdet", "k1",
    "T", "bf / 2tf", "h / tw", "Ix", "Zx", "Sx", "rx", "Iy", "Zy", "Sy", "ry", "J", "Cw", "Wno", "Sw", "Qf", "Qw"};
constexpr std::array<const char *, 24> kSLabels{"Wt", "A", "d", "bf", "tw", "tf", "k", "T", "bf / 2tf",
    "h / tw", "Ix", "Zx", "Sx", "rx", "Iy", "Zy", "Sy", "ry", "J", "Cw", "Wno", "Sw", "Qf", "Qw"};
constexpr std::array<const char *, 25> kCLabels{"Wt", "A", "d", "bf", "tw", "tf", "kdes", "kdet", "k1",
    "T", "x", "eo", "xp", "Ix", "Zx", "Sx", "rx", "Iy", "Zy", "Sy", "ry", "J", "Cw", "ro", "H"};
constexpr std::array<const char *, 21> kWTLabels{"Wt", "A", "d", "bf", "tw", "tf", "k", "y", "yp",
    "bf / 2tf", "h / tw", "Ix", "Zx", "Sx", "rx", "Iy", "Zy", "Sy", "ry", "J", "Cw"};
constexpr std::array<const char *, 21> kSTLabels{"Wt", "A", "d", "bf", "tw", "tf", "k", "y", "yp",
    "bf / 2tf", "d / tw", "Ix", "Zx", "Sx", "rx", "Iy", "Zy", "Sy", "ry", "J", "Cw"};
constexpr std::array<const char *, 19> kHssRecLabels{"Wt", "A", "Ht", "b", "tnom", "tdes", "b / t", "h / t",
    "Ix", "Zx", "Sx", "rx", "Iy", "Zy", "Sy", "ry", "J", "Cw", "C"};
constexpr std::array<const char *, 14> kHssSqrLabels{"Wt", "A", "Ht", "b", "tnom", "tdes", "b / t", "h / t",
    "I", "Z", "S", "r", "J", "C"};
constexpr std::array<const char *, 12> kHssRndLabels{"Wt", "A", "OD", "tnom", "tdes", "D / t", "I", "Z", "S",
    "r", "J", "C"};
constexpr std::array<const char *, 12> kPipeLabels{"Wt", "A", "OD", "ID", "tnom", "tdes", "D / t", "I", "Z",
    "S", "r", "J"};
constexpr std::array<const char *, 26> kAngleLabels{"Wt", "A", "d", "b", "t", "kdes", "kdet", "x", "y", "eo",
    "xp", "yp", "Ix", "Zx", "Sx", "rx", "Iy", "Zy", "Sy", "ry", "rz", "J", "Cw", "ro", "Tan Alpha", "Qs"};
constexpr std::array<const char *, 14> kDoubleAngleEqLabels{"Wt", "A", "d", "b", "t", "y", "Ix", "Zx", "Sx",
    "rx", "ry", "ro", "H", "Qs"};
constexpr std::array<const char *, 15> kDoubleAngleUnEqLabels{"Wt", "A", "d", "b", "t", "y", "yp", "Ix", "Zx",
    "Sx", "rx", "ry", "ro", "H", "Qs"};
// clang-format on

struct CategoryLabels {
    const char *code;
    // The span views one of the static label arrays above, so codes such as W, M and HP share a
    // single list.
    std::span<const char *const> labels;
};
// In the order of the category list; the first equal code wins.
// clang-format off
const std::array<CategoryLabels, 17> kCategoryLabels{{
    {"W", kWLabels}, {"M", kWLabels}, {"HP", kWLabels}, {"S", kSLabels}, {"C", kCLabels}, {"MC", kCLabels},
    {"WT", kWTLabels}, {"MT", kWTLabels}, {"ST", kSTLabels}, {"HSS-Rec", kHssRecLabels},
    {"HSS-Sqr", kHssSqrLabels}, {"HSS-Rnd", kHssRndLabels}, {"Pipe", kPipeLabels}, {"L-Eq", kAngleLabels},
    {"L-UnEq", kAngleLabels}, {"2L-Eq", kDoubleAngleEqLabels}, {"2L-UnEq", kDoubleAngleUnEqLabels},
}};
// clang-format on

struct Rename {
    // The key is a label as LabelKey reduces it: "bf / 2tf" becomes "BF/2TF", which is renamed to
    // the column "BF_2TF". Keys without an entry are their own column.
    const char *key;
    const char *column;
};
// clang-format off
constexpr std::array<Rename, 13> kRenames{{
    {"WT", "W"}, {"BF/2TF", "BF_2TF"}, {"B/T", "B_T"}, {"K", "KDES"}, {"H/TW", "H_TW"}, {"D/TW", "H_TW"},
    {"H/T", "H_T"}, {"D/T", "D_T"}, {"TANALPHA", "TAN_ALPHA"}, {"I", "IX"}, {"Z", "ZX"}, {"S", "SX"},
    {"R", "RX"},
}};
// clang-format on

struct Caption {
    // A label key found in `keys` gets `us` or `si` beside the value box; the first Caption whose
    // keys contain it is used, so a key belongs in one list only.
    std::span<const char *const> keys;
    const char *us;
    const char *si;
};
constexpr std::array<const char *, 1> kWeightKeys{"WT"};
constexpr std::array<const char *, 2> kAreaKeys{"A", "WNO"};
// Lookup uses the label key before renaming, so K and R need entries here even though they search
// KDES and RX.
constexpr std::array<const char *, 25> kLengthKeys{"D",    "HT",   "OD",   "BF",   "B",  "ID", "TW", "TF", "T",
                                                   "TNOM", "TDES", "KDES", "KDET", "K1", "K",  "X",  "Y",  "EO",
                                                   "XP",   "YP",   "R",    "RX",   "RY", "RZ", "RO"};
constexpr std::array<const char *, 4> kInertiaKeys{"I", "IX", "IY", "SW"};
// Labels absent from every list, such as the ratios, H, Tan Alpha and Qs, get an empty caption.
constexpr std::array<const char *, 9> kModulusKeys{"Z", "S", "ZX", "SX", "ZY", "SY", "C", "QF", "QW"};
constexpr std::array<const char *, 1> kTorsionKeys{"J"};
constexpr std::array<const char *, 1> kWarpingKeys{"CW"};
const std::array<Caption, 7> kCaptions{{
    {kWeightKeys, "lb/ft", "Kg/m"},
    {kAreaKeys, "in^2", "mm^2"},
    {kLengthKeys, "in", "mm"},
    {kInertiaKeys, "in^4", "mm^4/10^6"},
    {kModulusKeys, "in^3", "mm^3/10^3"},
    {kTorsionKeys, "in^4", "mm^4/10^3"},
    {kWarpingKeys, "in^6", "mm^6/10^9"},
}};

// Only the space character is removed: "bf / 2tf" gives "BF/2TF" and "Tan Alpha" gives "TANALPHA".
QString LabelKey(const QString &label)
{
    QString key = label;
    key.remove(u' ');
    return key.toUpper();
}

// The profile value of the SI choice; any other value is treated as US.
constexpr int kProfileSI = 1;

} // namespace

// Linear search in list order; the labels are converted as Latin-1 text.
QStringList Find_Fill_Property::PropertyLabels(const QString &typeCode)
{
    for (const CategoryLabels &c : kCategoryLabels) {
        if (typeCode != QLatin1String(c.code))
            continue;
        QStringList labels;
        for (const char *label : c.labels)
            labels << QString::fromLatin1(label);
        return labels;
    }
    return {};
}

QString Assoc_Property::Property_FieldName(const QString &propertyLabel, int profile)
{
    const QString key = LabelKey(propertyLabel);
    QString us = key;
    // The loop does not stop at a match, but the keys of kRenames are distinct, so at most one
    // applies. "D / tw" becomes "D/TW" and then "H_TW", the same column as "h / tw".
    for (const Rename &r : kRenames)
        if (key == QLatin1String(r.key))
            us = QString::fromLatin1(r.column);
    // Under SI, "Ix" gives "IX" and then "xIX"; Trimmed is applied only on this branch.
    return profile == kProfileSI ? QStringLiteral("x") + VbFormat::Trimmed(us) : us;
}

QString Assoc_Property::Property_UnitText(const QString &propertyLabel, int profile)
{
    const QString key = LabelKey(propertyLabel);
    // Both loops stop at the first match. The SI caption is returned only when profile equals
    // kProfileSI.
    for (const Caption &c : kCaptions)
        for (const char *k : c.keys)
            if (key == QLatin1String(k))
                return QString::fromLatin1(profile == kProfileSI ? c.si : c.us);
    return {};
}

int Assoc_Property::Property_UnitScale(const QString &propertyLabel, int profile)
{
    // The pattern is anchored at the end, so only a trailing "/10^n" counts: "mm^4/10^6" gives 6,
    // while "mm^4" or any US caption gives 0. Being static, it is compiled once.
    static const QRegularExpression kDivisor(QStringLiteral("/10\\^(\\d+)$"));
    const QRegularExpressionMatch m = kDivisor.match(Property_UnitText(propertyLabel, profile));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool Assoc_Property::Match_AtLeast(double searchValue, double fieldValue)
{
    const QString text = VbFormat::NumberText(searchValue);
    const qsizetype point = text.indexOf(u'.');
    // Example: a search of 1.1 has the text "1.1", so one decimal and a scale of 10. A field of
    // 1.15 becomes 11.5, which truncates to 11 and equals 11, so it matches; so does 1.19, while
    // 1.2 gives 12 and does not. A whole-number search has scale 1 and matches any field with the
    // same integer part.
    const int decimals = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // Brought to 15 significant digits, so that 1.15 x 100 counts as 115.
    const double a = VbFormat::LeadingValue(VbFormat::NumberText(fieldValue * scale));
    const double b = VbFormat::LeadingValue(VbFormat::NumberText(searchValue * scale));
    // A product that overflows to infinity, or a NaN field, makes the test fail instead of
    // comparing.
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    // trunc cuts toward zero, so with a search of -1.1 a field of -1.19 gives -11.9, then -11, and
    // matches.
    return std::trunc(a) == std::trunc(b);
}

namespace Find {

namespace {
// The order of these texts is the order of Criterion's enumerators. CriterionOf casts the index,
// so reordering one without the other changes what each text means.
const std::array<const char *, 6> kCriterionTexts{"At least", "=", ">", "<", ">=", "<="};
} // namespace

QStringList CriterionTexts()
{
    QStringList texts;
    for (const char *t : kCriterionTexts)
        texts << QString::fromLatin1(t);
    return texts;
}

std::optional<Criterion> CriterionOf(const QString &text)
{
    const QString key = VbFormat::Trimmed(text).toUpper();
    // Each stored text is upper-cased for the comparison, so "at least" and " AT LEAST " both give
    // AtLeast.
    for (std::size_t i = 0; i < kCriterionTexts.size(); ++i)
        if (key == QString::fromLatin1(kCriterionTexts[i]).toUpper())
            return static_cast<Criterion>(i);
    return std::nullopt;
}

bool Meets(Criterion criterion, double value, double searchValue)
{
    // AtLeast returns here. Its case in the switch below only keeps the switch complete, and the
    // final return false covers any other enumerator value.
    if (criterion == Criterion::AtLeast)
        return Assoc_Property::Match_AtLeast(searchValue, value);
    // Both as the value list shows them, at 15 significant digits: a computed value such as
    // 5.15 - 2 x 0.8125 = 3.5250000000000004 is the 3.525 that the user picked from the list.
    const double shown = VbFormat::LeadingValue(VbFormat::NumberText(value));
    const double sought = VbFormat::LeadingValue(VbFormat::NumberText(searchValue));
    switch (criterion) {
    case Criterion::Equal:
        return shown == sought;
    case Criterion::Greater:
        return shown > sought;
    case Criterion::Less:
        return shown < sought;
    case Criterion::GreaterOrEqual:
        return shown >= sought;
    case Criterion::LessOrEqual:
        return shown <= sought;
    case Criterion::AtLeast:
        break;
    }
    return false;
}

bool IsDesignDepthColumn(const QString &column)
{
    // Both are upper-cased, so "xT" from Property_FieldName under SI matches as "XT".
    const QString key = VbFormat::Trimmed(column).toUpper();
    return key == QLatin1String("T") || key == QLatin1String("XT");
}

bool HasDesignDepth(const QString &typeCode)
{
    // Built once on the first call; the comparison after trimming is case-sensitive.
    static const QStringList kCodes{QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("HP"),
                                    QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("MC")};
    return kCodes.contains(VbFormat::Trimmed(typeCode));
}

double InCaptionUnits(double stored, int power)
{
    // A zero or negative power, infinity and NaN are returned unchanged.
    if (power <= 0 || !std::isfinite(stored))
        return stored;
    // Moving the decimal point of the exact decimal text avoids the error of a division.
    const QString text = VbFormat::NumberText(stored);
    // Exponent notation has no plain digit string to shift, so this case falls back to division.
    if (text.contains(u'E'))
        return stored / std::pow(10.0, power);
    // The sign is taken off before shifting so that the prepended zeros go after it; it is put
    // back on the parsed result.
    const bool negative = text.startsWith(u'-');
    QString digits = negative ? text.mid(1) : text;
    qsizetype point = digits.indexOf(u'.');
    // Text without a point is an integer, whose point sits after the last digit.
    if (point < 0)
        point = digits.size();
    digits.remove(u'.');
    qsizetype newPoint = point - power;
    // Example: 5000 with power 6 has its point at 4, so newPoint is -2. Three zeros prepended give
    // "0005000", and a point after the first digit gives "0.005000", read as 0.005.
    if (newPoint <= 0) {
        digits.prepend(QString(-newPoint + 1, u'0'));
        newPoint = 1;
    }
    digits.insert(newPoint, u'.');
    const double v = VbFormat::LeadingValue(digits);
    return negative ? -v : v;
}

} // namespace Find
