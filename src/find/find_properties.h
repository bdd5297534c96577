#pragma once
// The vocabulary of a search on the Find Sections tab: the property labels of each category, the
// ShapeTable column and unit caption of a label, and the six criteria a section's value is tested by.

#include <QString>
#include <QStringList>

#include <optional>

namespace Find_Fill_Property {
// The labels of the category whose TYPE code is `typeCode` (exact, case significant), in list order;
// empty for any other text.
QStringList PropertyLabels(const QString &typeCode);
} // namespace Find_Fill_Property

namespace Assoc_Property {
// The ShapeTable column a label searches: blanks removed, upper case, a few renamed; "x" in front
// under the SI profile (1).
QString Property_FieldName(const QString &propertyLabel, int profile);
// The unit caption of a label beside the value box; empty for ratios and unknown labels.
QString Property_UnitText(const QString &propertyLabel, int profile);
// The power of ten the caption divides by ("mm^4/10^6" is 6); 0 for a caption without one.
int Property_UnitScale(const QString &propertyLabel, int profile);
// True when `fieldValue` cut (not rounded) to as many decimals as `searchValue` shows equals it.
bool Match_AtLeast(double searchValue, double fieldValue);
} // namespace Assoc_Property

namespace Find {

enum class Criterion { AtLeast, Equal, Greater, Less, GreaterOrEqual, LessOrEqual };

// The six criterion texts of the list, in list order.
QStringList CriterionTexts();
// A criterion text, trimmed and in any letter case; nothing for any other text.
std::optional<Criterion> CriterionOf(const QString &text);
// The test of one section's value. "At least" compares whole units of the search value's last digit; the
// other five compare both values as the value list shows them, at 15 significant digits.
bool Meets(Criterion criterion, double value, double searchValue);

// True when a column name, trimmed and in any case, is T or xT: the design depth D - 2 KDET in the
// categories that have one.
bool IsDesignDepthColumn(const QString &column);
// True for the TYPE codes (trimmed) whose "T" is the design depth: W, M, HP, S, C, MC.
bool HasDesignDepth(const QString &typeCode);

// A stored value in the unit of the caption: `stored` / 10^power, shifted in decimal text so that
// the result is the double nearest the exact quotient (12900000 with power 6 is 12.9).
double InCaptionUnits(double stored, int power);

} // namespace Find
