/*
 * Turns symbols, units and texts into words by exact lookup on a key made by trimming spaces and
 * upper-casing. SpokenSymbol tries the symbol table first, then gives text with quote marks to the
 * imperial length wording, then speaks "x10^". SpokenUnit tries the US units, whose word depends
 * on the leading number of the value, and then the SI units. SpokenText blanks apostrophes, splits
 * the text on single spaces and speaks each word.
 */
#include "spoken_words.h"

#include "number_words.h"
#include "vb_format.h"

#include <QStringList>

namespace {

// A lookup pair: key is matched whole against Key(text), words is the text returned.
struct Spoken {
    const char16_t *key;
    const char16_t *words;
};

// Keys are the symbol trimmed and in upper case.
// clang-format off
constexpr Spoken kSymbols[] = {
    {u"[BETA]", u"BETA"},       {u"AISC", u"A I S C"},          {u"A", u"AREA"},
    {u"WT", u"WEIGHT"},         {u"WNO", u"W N O"},             {u"IY", u"I Y"},
    {u"IX", u"I X"},            {u"ZY", u"Z Y"},                {u"SY", u"S Y"},
    {u"RY", u"R Y"},            {u"RO", u"R O"},                {u"QS", u"Q S"},
    {u"YP", u"Y P"},            {u"EO", u"E O"},                {u"H / TW", u"H OVER T W"},
    {u"H/TW", u"H OVER T W"},   {u"BF / 2TF", u"BF OVER 2 TF"}, {u"BF/2TF", u"BF OVER 2 TF"},
    {u"B / T", u"B OVER T"},    {u"B/T", u"B OVER T"},          {u"H / T", u"H OVER T"},
    {u"H/T", u"H OVER T"},      {u"D / T", u"D OVER T"},        {u"D/T", u"D OVER T"},
    {u"KDES", u"K DESIGN"},     {u"KDET", u"K DETAIL"},         {u"TDES", u"T DESIGN"},
    {u"TNOM", u"T NOMINAL"},    {u"TAN ALPHA", u"TANGENT ALPHA"}, {u"ID", u"INSIDE DIAMETER"},
    {u"OD", u"OUTSIDE DIAMETER"},
};
// clang-format on

// US units: the word in the number of the value, then the suffix.
struct SpokenUsUnit {
    const char16_t *key;
    const char16_t *plural;
    const char16_t *singular;
    const char16_t *suffix;
    // When true, a value that is not a plain number gives no unit word at all.
    bool needsNumericValue; // a feet-inch value text is spoken by itself
};
// Matching is exact, so "IN" and "IN." each need an entry, and "IN" never matches "IN^3".
constexpr SpokenUsUnit kUsUnits[] = {
    {u"LB/FT", u"POUNDS", u"POUND", u" PER FOOT", false},
    {u"KG/M", u"KILOGRAMS", u"KILOGRAM", u" PER METER", false},
    {u"IN^2", u"SQUARE INCHES", u"SQUARE INCH", u"", false},
    {u"IN", u"INCHES", u"INCH", u"", true},
    {u"IN.", u"INCHES", u"INCH", u"", true},
    {u"IN^3", u"INCHES", u"INCH", u" TO THE POWER 3", false},
    {u"IN^4", u"INCHES", u"INCH", u" TO THE POWER 4", false},
    {u"IN^5", u"INCHES", u"INCH", u" TO THE POWER 5", false},
    {u"IN^6", u"INCHES", u"INCH", u" TO THE POWER 6", false},
};

// SI units have one form whatever the value.
constexpr Spoken kSiUnits[] = {
    {u"MM^2", u"SQUARE MM"},
    {u"MM", u"MM"},
    {u"MM^3", u"MM TO THE POWER 3"},
    {u"MM^4", u"MM TO THE POWER 4"},
    {u"MM^6", u"MM TO THE POWER 6"},
    {u"MM^3/10^3", u"DIVIDED BY 10 TO THE POWER 3 MM TO THE POWER 3"},
    {u"MM^4/10^3", u"DIVIDED BY 10 TO THE POWER 3 MM TO THE POWER 4"},
    {u"MM^4/10^6", u"DIVIDED BY 10 TO THE POWER 6 MM TO THE POWER 4"},
    {u"MM^6/10^9", u"DIVIDED BY 10 TO THE POWER 9 MM TO THE POWER 6"},
};

// Only U+0020 is trimmed, so "lb/ft " and "LB/FT" share a key, but a tab blocks the match.
QString Key(const QString &text) { return VbFormat::TrimBlanks(text).toString().toUpper(); }

} // namespace

namespace Assoc_Property {

QString SpokenSymbol(const QString &text)
{
    const QString key = Key(text);
    for (const Spoken &s : kSymbols)
        if (key == QStringView(s.key))
            return QString::fromUtf16(s.words);
    // The raw text is tested, not the key, and the fallback below also works on the untrimmed
    // text.
    if (text.contains(u'"') || text.contains(u'\''))
        return ImperialProc::DistanceTextToWords(text);
    QString spoken = text;
    // Case-sensitive, so "1.2x10^3" becomes "1.2 :: TIMES 10 TO THE POWER 3", while "X10^" stays
    // as written.
    return spoken.replace(QStringLiteral("x10^"), QStringLiteral(" :: TIMES 10 TO THE POWER "), Qt::CaseSensitive);
}

QString SpokenUnit(const QString &unit, const QString &value)
{
    const QString key = Key(unit);
    for (const SpokenUsUnit &u : kUsUnits) {
        if (key != QStringView(u.key))
            continue;
        if (u.needsNumericValue && !VbFormat::IsNumeric(value))
            return {};
        // Plural only above one: "1.00" and "0.5" both give POUND, "2.5" gives POUNDS.
        const bool plural = VbFormat::LeadingValue(value) > 1;
        return QString::fromUtf16(plural ? u.plural : u.singular) + QString::fromUtf16(u.suffix);
    }
    for (const Spoken &s : kSiUnits)
        if (key == QStringView(s.key))
            return QString::fromUtf16(s.words);
    // Empty for a unit in neither table.
    return {};
}

QString SpokenText(const QString &text)
{
    QString unmarked = text;
    // Foot marks become spaces, so 5'-3" splits into "5", "-3\"" and only the second goes to the
    // length wording.
    unmarked.replace(u'\'', u' ');
    // Doubled spaces give empty words; SpokenSymbol returns an empty word unchanged, so the join
    // keeps the original spacing.
    const QStringList words = unmarked.split(u' ', Qt::KeepEmptyParts);
    if (words.size() <= 1)
        return SpokenSymbol(unmarked);
    QStringList spoken;
    spoken.reserve(words.size());
    for (const QString &w : words)
        spoken << SpokenSymbol(w);
    return spoken.join(u' ');
}

} // namespace Assoc_Property
