/*
 * Turns numbers, fraction denominators and typed feet-inch lengths into English words.
 * NumberToWords pads the whole part's digits to three-digit groups, words each group through
 * HundredsToWords and TensToWords with its scale word, and appends the two rounded decimals after
 * "Point". DistanceTextToWords takes off the sign, lets LengthPhrase cut the text apart by the
 * form code from ClassifyDistanceText, and words each number. If any number was not a whole one
 * above zero, it words the parsed length through FeetInchText instead.
 */
#include "number_words.h"

#include "length_text.h"
#include "vb_format.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr const char16_t *kUnitWords[] = {u"",     u"One", u"Two",   u"Three", u"Four",
                                          u"Five", u"Six", u"Seven", u"Eight", u"Nine"};
constexpr const char16_t *kTeenWords[] = {u"Ten",     u"Eleven",  u"Twelve",    u"Thirteen", u"Fourteen",
                                          u"Fifteen", u"Sixteen", u"Seventeen", u"Eighteen", u"Nineteen"};
// Each tens word carries a trailing blank so the unit word can follow directly; 20 gives "Twenty
// ", which callers trim.
constexpr const char16_t *kTensWords[] = {u"",       u"",       u"Twenty ",  u"Thirty ", u"Forty ",
                                          u"Fifty ", u"Sixty ", u"Seventy ", u"Eighty ", u"Ninety "};
// By the place of a three-digit group, counted from the right from 1.
constexpr const char16_t *kScaleWords[] = {u"",        u"",         u"Thousand",    u"Million",
                                           u"Billion", u"Trillion", u"Quadrillion", u"Quintillion"};
// Every group place from 8 upward, past Quintillion, gets this one word.
constexpr const char16_t *kBeyondScale = u"Infinitillion";

// Denominators with a word of their own; the others are "th" words of their number.
struct FractionName {
    int denominator;
    const char16_t *word;
};
// Other denominators are worded as their number plus "th", then repaired by kOrdinalFixes: 16
// gives "Sixteenth", and 8 gives "Eightth", which the "tth" fix turns into "Eighth".
constexpr FractionName kFractionNames[] = {{2, u"Half"},  {3, u"Third"},   {4, u"Fourth"}, {5, u"Fifth"},
                                           {6, u"Sixth"}, {7, u"Seventh"}, {9, u"Ninth"}};
// Turns "<number>th" into the ordinal; applied in this order, case-sensitive.
constexpr const char16_t *kOrdinalFixes[][2] = {
    {u"tyth", u"tieth"},       {u"iveth", u"ifth"},  {u"Twoth", u"Second"}, {u"Threeth", u"Third"},
    {u"Twelveth", u"Twelfth"}, {u"Oneth", u"First"}, {u"tth", u"th"},       {u"Nineth", u"Ninth"}};

// A non-digit gives a value outside 0..9, which DigitToWord and TeenToWords answer with an empty
// text.
int DigitValue(QChar c) { return c.unicode() - u'0'; }

// The words of a run of digits, group by group from the left, blanks folded.
QString DigitsToWords(QStringView digits)
{
    // Example: "1234567" pads to "001234567", giving groups at places 3, 2 and 1: "One Million",
    // "Two Hundred Thirty Four Thousand" and "Five Hundred Sixty Seven".
    const QString padded = ImperialProc::PadDigitGroups(digits);
    const qsizetype groups = padded.size() / 3;
    QString words;
    for (qsizetype k = 0; k < groups; ++k) {
        const QString group = ImperialProc::DigitGroupToWords(QStringView(padded).sliced(3 * k, 3),
                                                              static_cast<int>(groups - k));
        // Trimming and simplifying fold the blank runs left by empty hundreds words or "000"
        // groups, so an all-zero run words as "".
        words = words.trimmed() + u' ' + group.simplified();
    }
    return words.trimmed();
}

QString Words(int value) { return ImperialProc::NumberToWords(value).trimmed(); }
// Only counts above 1 are plural; 0 or less takes the singular, but Round already marks such a
// number as not plain.
QString FeetWord(int feet) { return feet > 1 ? QStringLiteral(" Feet") : QStringLiteral(" Foot"); }
QString InchWord(int inches) { return inches > 1 ? QStringLiteral(" Inches") : QStringLiteral(" Inch"); }

// The phrase of a typed length. Each number it speaks goes through Whole(), which rounds it to a
// 16-bit whole number and notes when it was not already a whole number above zero.
class LengthPhrase {
public:
    // t_ is a view and does not own the text, so the text must outlive the phrase.
    explicit LengthPhrase(QStringView t) : t_(t) {}

    bool plain() const { return plain_; }

    std::optional<QString> build(int code)
    {
        // These are 1-based positions as Mid takes them, and 0 when the character is absent; only
        // the first foot mark, blank and slash are found.
        const qsizetype a = t_.indexOf(u'\'') + 1, b = t_.indexOf(u' ') + 1, l = t_.indexOf(u'/') + 1;
        if (code == 1) {
            const auto feet = WholeText(t_.first(t_.size() - 1));
            if (!feet)
                return std::nullopt;
            return Words(*feet) + FeetWord(*feet);
        }
        // Inches only. For "6 1/2\"": b=2 and l=4, so the whole part is Mid(1,1)="6", the
        // numerator is Mid(3,1)="1", and the denominator is From(5)="2\"", whose leading number is
        // 2.
        if (code == 4) {
            if (b > 0)
                return wholeAndFraction(Mid(1, b - 1), Mid(b + 1, l - 1 - b), From(l + 1));
            if (l > 0)
                return fraction(Mid(1, l - 1), From(l + 1));
            const auto inches = WholeText(t_.first(t_.size() - 1));
            if (!inches)
                return std::nullopt;
            return Words(*inches) + InchWord(*inches);
        }
        // Feet and inches. For "5'-6 1/2\"": a=2, so the inch part starts at a+2=4, past the foot
        // mark and the character after it. With b=5 and l=7 it yields "6", "1" and "2".
        if (code == 7) {
            const auto feet = Whole(Mid(1, a));
            if (!feet)
                return std::nullopt;
            std::optional<QString> inches;
            // With no slash, the inches are the leading number after the dash; if that cannot be
            // read, inches stays empty and the phrase fails.
            if (l == 0) {
                const auto whole = Whole(From(a + 2));
                if (whole)
                    inches = Words(*whole) + InchWord(*whole);
            } else if (b > 0) {
                inches = wholeAndFraction(Mid(a + 2, b - a - 2), Mid(b + 1, l - 1 - b), From(l + 1));
            } else {
                inches = fraction(From(a + 2), From(l + 1));
            }
            if (!inches)
                return std::nullopt;
            return Words(*feet) + FeetWord(*feet) + QStringLiteral(" and ") + *inches;
        }
        // Codes 0, 3, 5 and 100 have no phrase, so DistanceTextToWords answers "*ERROR*" for them.
        return std::nullopt;
    }

private:
    // A text whose whole number is a position out of range stays unread: the phrase fails.
    std::optional<QStringView> Mid(qsizetype p, qsizetype n) const
    {
        // A start below 1 or a negative count fails. A start past the end gives an empty view. The
        // count is clipped at the end, so Mid(4, 9) on a 5-character text gives the last 2
        // characters.
        if (p < 1 || n < 0)
            return std::nullopt;
        if (p > t_.size())
            return QStringView();
        return t_.sliced(p - 1).first(std::min(n, t_.size() - p + 1));
    }
    std::optional<QStringView> From(qsizetype p) const { return Mid(p, t_.size()); }

    std::optional<int> Round(double v)
    {
        const double w = VbFormat::RoundHalfEven(v);
        // The rounded value must fit qint16 (-32768..32767), or the whole phrase fails.
        if (!(w >= std::numeric_limits<qint16>::min() && w <= std::numeric_limits<qint16>::max()))
            return std::nullopt;
        // Clearing plain_ does not stop the phrase. It is still finished, so a text that fails to
        // phrase gives "*ERROR*" even when its length could be parsed.
        if (w != v || w <= 0)
            plain_ = false;
        return static_cast<int>(w);
    }
    // The leading number of a part.
    std::optional<int> Whole(std::optional<QStringView> part)
    {
        if (!part)
            return std::nullopt;
        // Only the leading number of the trimmed part is read, so trailing marks such as the inch
        // mark in "2\"" are ignored.
        const VbFormat::LeadingNumber n = VbFormat::ReadLeadingNumber(VbFormat::TrimBlanks(*part));
        if (!n.inRange)
            return std::nullopt;
        return Round(n.value);
    }
    // A text that as a whole must be a number.
    std::optional<int> WholeText(QStringView part)
    {
        // Unlike Whole, the entire part must be numeric, so a stray character before the final
        // mark fails the phrase.
        if (!VbFormat::IsNumeric(part))
            return std::nullopt;
        return Round(VbFormat::LeadingValue(VbFormat::TrimBlanks(part)));
    }

    std::optional<QString> fraction(std::optional<QStringView> num, std::optional<QStringView> den)
    {
        const auto n = Whole(num), d = Whole(den);
        if (!n || !d)
            return std::nullopt;
        // A bare fraction always ends in the singular: "3/4\"" gives "Three-Fourths Inch".
        return Words(*n) + u'-' + DataProc::FractionWord(*d, *n) + QStringLiteral(" Inch");
    }
    std::optional<QString> wholeAndFraction(std::optional<QStringView> whole, std::optional<QStringView> num,
                                            std::optional<QStringView> den)
    {
        const auto i = Whole(whole), n = Whole(num), d = Whole(den);
        if (!i || !n || !d)
            return std::nullopt;
        // The plural follows the whole inches, not the fraction: "6 1/2\"" gives "Six and One-Half
        // Inches".
        return Words(*i) + QStringLiteral(" and ") + Words(*n) + u'-' + DataProc::FractionWord(*d, *n) + InchWord(*i);
    }

    QStringView t_;
    bool plain_ = true;
};

} // namespace

namespace ImperialProc {

QString NumberToWords(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value < 0)
        return QStringLiteral("Minus ") + NumberToWords(-value);
    // The whole part is truncated, but the decimals are the last two characters of a two-place
    // rounding: 5.25 gives "5" and "25".
    const QString whole = VbFormat::Format(std::trunc(value), u"0");
    const QString fixed = VbFormat::Format(value, u"0.00");
    QString decimals = DigitsToWords(QStringView(fixed).last(2));
    // "00" words as nothing, so a whole value gets no "Point" but keeps the blank added below.
    if (!decimals.isEmpty())
        decimals = (QStringLiteral(" Point ") + decimals).trimmed();
    return DigitsToWords(whole) + u' ' + decimals;
}

QString DigitGroupToWords(QStringView group, int place)
{
    QString scale;
    // A scale word goes only on full groups that are not "000", so 1000000 is "One Million" with
    // nothing for the two zero groups.
    if (group.size() == 3 && group != u"000")
        scale = place < 1 ? QString() : QString::fromUtf16(place < 8 ? kScaleWords[place] : kBeyondScale);
    const int hundreds = group.size() > 0 ? DigitValue(group[0]) : 0;
    const int tens = group.size() > 1 ? DigitValue(group[1]) : 0;
    const int units = group.size() > 2 ? DigitValue(group[2]) : 0;
    // Digits missing from a short group count as 0.
    return HundredsToWords(hundreds).trimmed() + u' ' + TensToWords(tens, units).trimmed() + u' ' + scale;
}

QString HundredsToWords(int digit)
{
    const QString unit = DigitToWord(digit).trimmed();
    QString out = unit;
    if (!unit.isEmpty() && digit > 0)
        out += u' ';
    if (digit > 0)
        out += QStringLiteral("Hundred");
    return out;
}

QString TensToWords(int tens, int units)
{
    if (tens == 0)
        return DigitToWord(units);
    if (tens == 1)
        return TeenToWords(units);
    if (tens >= 2 && tens <= 9)
        return QString::fromUtf16(kTensWords[tens]) + DigitToWord(units).trimmed();
    return {};
}

QString TeenToWords(int units) { return units >= 0 && units <= 9 ? QString::fromUtf16(kTeenWords[units]) : QString(); }

QString DigitToWord(int digit) { return digit >= 0 && digit <= 9 ? QString::fromUtf16(kUnitWords[digit]) : QString(); }

QString PadDigitGroups(QStringView digits)
{
    // The pad is 3 - size % 3 zeros, which is 3 when the size is already a multiple of 3, so "123"
    // becomes "000123" and "" becomes "000".
    QString padded(3 - digits.size() % 3, u'0');
    padded += digits;
    return padded;
}

QString DistanceTextToWords(const QString &text)
{
    const QString error = DataProc::kDistanceError.toString();
    QStringView t = VbFormat::TrimBlanks(text);
    // The sign is taken before classifying, so ClassifyDistanceText and the phrase both see the
    // unsigned text.
    const int sign = DataProc::TakeLengthSign(t);
    if (sign == 0)
        return error;
    LengthPhrase phrase(t);
    std::optional<QString> words = phrase.build(DataProc::ClassifyDistanceText(t));
    // A phrase with any number that is not whole or not above zero is replaced by FeetInchText's
    // words at 1/16 inch. For "25'-0\"", the 0 inches triggers this and gives "Twenty Five Feet".
    if (words && !phrase.plain()) {
        const DataProc::Distance length = DataProc::ParseFeetInch(t);
        words = length.isNumber() ? std::optional(DataProc::FeetInchText(length.value, 16, 0, 1)) : std::nullopt;
    }
    if (!words || words->trimmed().isEmpty())
        return error;
    // A negative length is put in parentheses rather than worded with "Minus".
    return sign < 0 ? u'(' + *words + u')' : *words;
}

} // namespace ImperialProc

namespace DataProc {

QString FractionWord(int denominator, int numerator)
{
    QString word;
    for (const FractionName &f : kFractionNames)
        if (f.denominator == denominator)
            word = QString::fromUtf16(f.word);
    if (word.isEmpty()) {
        // The fixes are applied in order: 32 gives "Thirty Twoth", which becomes "Thirty Second";
        // 20 gives "Twentyth", which becomes "Twentieth".
        word = ImperialProc::NumberToWords(denominator).trimmed() + QStringLiteral("th");
        for (const auto &fix : kOrdinalFixes)
            word.replace(QString::fromUtf16(fix[0]), QString::fromUtf16(fix[1]), Qt::CaseSensitive);
    }
    // The plural of 2 is "Halves"; every other word just adds "s", so 16 with numerator 3 gives
    // "Sixteenths".
    if (numerator > 1)
        word = denominator == 2 ? QStringLiteral("Halves") : word + u's';
    return word.trimmed();
}

} // namespace DataProc
