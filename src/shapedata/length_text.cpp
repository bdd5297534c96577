/*
 * Reads and writes lengths in feet-inch notation. ParseDistance closes the blanks around dashes
 * and ParseFeetInch strips a sign. ClassifyDistanceText turns the marks present into a code (1
 * foot mark, 2 dash, 4 inch mark) after checking each numeric part, and that code picks the
 * ImperialProc reader that yields the value in feet. FeetInchText goes the other way: it splits
 * feet into whole feet, inches and a fraction rounded to a denominator before the symbol or word
 * writer spells them. Positions are 1-based, with 0 for absent, through Pos, Left, From and Mid.
 */
#include "length_text.h"

#include "number_words.h"
#include "vb_format.h"

#include <cmath>
#include <limits>

namespace {

constexpr QChar kFootMark = u'\'';
constexpr QChar kInchMark = u'"';
constexpr QChar kDash = u'-';
constexpr QChar kBlank = u' ';
constexpr QChar kSlash = u'/';
constexpr int kInchesPerFoot = 12;
// Denominators and every value written in words must fit a 16-bit integer.
constexpr int kMaxInt16 = std::numeric_limits<qint16>::max();

// 1-based position of the first `c`, 0 when absent: the positions the notation is described in.
qsizetype Pos(QStringView s, QChar c) { return s.indexOf(c) + 1; }

// The first n characters, the characters from 1-based position p on, n characters from p.
QStringView Left(QStringView s, qsizetype n) { return s.first(std::clamp<qsizetype>(n, 0, s.size())); }
// The start is clamped: p of 0 or 1 gives the whole text, and p past the end gives an empty view.
QStringView From(QStringView s, qsizetype p) { return s.sliced(std::clamp<qsizetype>(p - 1, 0, s.size())); }
QStringView Mid(QStringView s, qsizetype p, qsizetype n) { return Left(From(s, p), n); }

// The length of an inch text without its closing inch mark.
qsizetype LengthBeforeInchMark(QStringView s) { return s.endsWith(kInchMark) ? s.size() - 1 : s.size(); }

bool IsNumericPart(QStringView s) { return VbFormat::IsNumeric(s); }

// The value of a part: its leading number, none when it holds no number or one too large.
std::optional<double> PartValue(QStringView s)
{
    const VbFormat::LeadingNumber n = VbFormat::ReadLeadingNumber(VbFormat::TrimBlanks(s));
    if (!n.inRange)
        return std::nullopt;
    return n.value;
}

// The denominator of an inch text's fraction: the text after the slash, without the inch mark.
QStringView Denominator(QStringView s, qsizetype slash)
{
    // For 6 1/2" with the slash at 4, the trimmed rest is 2", of length 1 before the mark, so the
    // denominator is 2.
    const QStringView r = VbFormat::TrimBlanks(From(s, slash + 1));
    return Mid(s, slash + 1, LengthBeforeInchMark(r));
}

// Removes the blanks before and after every dash (5' - 6" is 5'-6").
QString JoinDashes(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kDash) {
            // Blanks already written before the dash are taken back and the loop below skips those
            // after it, so a leading "- 5" also becomes -5 for the sign reader.
            while (out.endsWith(kBlank))
                out.chop(1);
            out += c;
            while (i + 1 < text.size() && text[i + 1] == kBlank)
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString PlainWhole(double value) { return VbFormat::Format(value, u"0"); }

// The inch part that follows the foot mark at `footMark` where no dash comes between them (5'6,
// 5' 6 1/2"), trimmed; empty for feet alone.
QStringView InchesAfterFootMark(QStringView text, qsizetype footMark)
{
    return VbFormat::TrimBlanks(From(text, footMark + 1));
}

// Feet with the foot mark, and the inches that may follow it without a dash.
std::optional<double> FeetAndInches(QStringView text)
{
    // The leading number stops at the foot mark: 5' 6 1/2" gives 5 feet plus 6.5/12 feet of
    // inches, about 5.542.
    const std::optional<double> feet = ImperialProc::FeetTextToFeet(text);
    const QStringView rest = InchesAfterFootMark(text, Pos(text, kFootMark));
    const std::optional<double> inches = rest.isEmpty() ? std::optional(0.0) : ImperialProc::InchTextToFeet(rest);
    if (!feet || !inches)
        return std::nullopt;
    return *feet + *inches;
}

} // namespace

namespace DataProc {

Distance ParseDistance(const QString &text, const QString &unit)
{
    const QString upper = unit.toUpper();
    // The unit is case-insensitive; anything but FT or IN gives NoValue without reading the text.
    const bool feet = upper == u"FT";
    if (!feet && upper != u"IN")
        return {Distance::Kind::NoValue, 0.0};
    Distance d = ParseFeetInch(JoinDashes(text));
    if (d.isNumber() && !feet) {
        // IN returns inches: 2'-6" is 2.5 feet, so 30.
        d.value *= kInchesPerFoot;
        if (!std::isfinite(d.value))
            return Distance::Error();
    }
    return d;
}

int TakeLengthSign(QStringView &text)
{
    // One dash makes the length negative, two cancel out and three are an error (0); the dashes
    // read are removed from text.
    if (!text.startsWith(kDash))
        return 1;
    text = text.sliced(1);
    if (!text.startsWith(kDash))
        return -1;
    text = text.sliced(1);
    return text.startsWith(kDash) ? 0 : 1;
}

Distance ParseFeetInch(QStringView text)
{
    QStringView t = VbFormat::TrimBlanks(text);
    const int sign = TakeLengthSign(t);
    if (sign == 0)
        return Distance::Error();
    // Codes 0 and 4 are inches alone, 1 and 5 are feet with inches after the mark, and 3 and 7 are
    // feet, dash and inches. Codes 2 and 6 and malformed texts are errors.
    const int code = ClassifyDistanceText(t);
    std::optional<double> feet;
    switch (code) {
    case 0:
    case 4:
        feet = ImperialProc::InchTextToFeet(t);
        break;
    case 1:
    case 5:
        feet = FeetAndInches(t);
        break;
    case 3:
    case 7:
        feet = ImperialProc::FeetInchTextToFeet(t);
        break;
    default:
        return Distance::Error();
    }
    // Finite parts can still add up to infinity.
    if (!feet || !std::isfinite(*feet))
        return Distance::Error();
    return Distance::Number(sign * *feet);
}

int ClassifyDistanceText(QStringView text)
{
    QStringView p = VbFormat::TrimBlanks(text);
    // A single leading minus is not the dash between feet and inches.
    if (p.startsWith(kDash))
        p = p.sliced(1);
    const qsizetype a = Pos(p, kFootMark), d = Pos(p, kDash), q = Pos(p, kInchMark);
    int code = (a > 0 ? 1 : 0) + (d > 0 ? 2 : 0) + (q > 0 ? 4 : 0);
    // A mark at position 1 has no number before it.
    if (a == 1 || q == 1)
        code = kMalformedDistance;
    switch (code) {
    case 0:
    case 4:
        CheckInchPart(code, p);
        return code;
    case 1:
    case 5: {
        // The inches may follow the foot mark without the dash (5'6, 5'6", 5' 6"); with an inch mark
        // they must.
        if (code == 5 && !(a < q))
            return kMalformedDistance;
        CheckFeetPart(code, p, a);
        const QStringView inches = InchesAfterFootMark(p, a);
        if (code == 5 && inches.isEmpty())
            code = kMalformedDistance;
        if (code != kMalformedDistance && !inches.isEmpty())
            CheckInchPart(code, inches);
        return code;
    }
    case 3:
        // The dash must come after the foot mark.
        if (!(a < d))
            return kMalformedDistance;
        break;
    case 7:
        // The marks must come in order: foot mark, dash, inch mark.
        if (!(a < d && d < q))
            return kMalformedDistance;
        break;
    // Codes 2 and 6 (a dash without a foot mark) and malformed codes are returned as they are and
    // rejected by the caller.
    default:
        return code;
    }
    // Worked case 5'-6 1/2": a=2, d=3, q=9 and code 7. The feet part is 5, nothing stands between
    // the mark and the dash, and the inch part is 6 1/2".
    CheckFeetPart(code, p, a);
    // Nothing but blanks between the foot mark and the dash: 5'6-7 leaves the 6 unread.
    if (!VbFormat::TrimBlanks(Mid(p, a + 1, d - a - 1)).isEmpty())
        code = kMalformedDistance;
    const QStringView s = From(p, d + 1);
    // A second dash in the inch part is malformed.
    if (s.contains(kDash))
        code = kMalformedDistance;
    if (code != kMalformedDistance)
        CheckInchPart(code, s);
    return code;
}

bool IsKnownDistanceForm(int code)
{
    // The six codes that ParseFeetInch reads a value from.
    return code == 0 || code == 1 || code == 3 || code == 4 || code == 5 || code == 7;
}

void CheckFeetPart(int &code, QStringView text, qsizetype footMark)
{
    // Everything before the foot mark must be one number.
    if (!IsNumericPart(Left(text, footMark - 1)))
        code = kMalformedDistance;
}

void CheckInchPart(int &code, QStringView s)
{
    // Three shapes pass: a whole number; a whole number followed only by blanks; or an optional
    // whole and blank before numerator/denominator. Each may carry a closing inch mark.
    const qsizetype b = Pos(s, kBlank), l = Pos(s, kSlash);
    if (b == 0 && l == 0) {
        if (!IsNumericPart(Left(s, LengthBeforeInchMark(s))))
            code = kMalformedDistance;
        return;
    }
    if (l == 0) {
        // Whole inches and blanks: 6 7 would leave the 7 unread.
        if (!IsNumericPart(Left(s, b - 1))
            || !VbFormat::TrimBlanks(Mid(s, b, LengthBeforeInchMark(s) - b + 1)).isEmpty())
            code = kMalformedDistance;
        return;
    }
    // A blank after the slash, as in 1/2 3, is malformed.
    if (b > l) {
        code = kMalformedDistance;
        return;
    }
    if (b > 0 && !IsNumericPart(Left(s, b - 1)))
        code = kMalformedDistance;
    // Only one slash is allowed, and never as the first character.
    if (From(s, l + 1).contains(kSlash) || l == 1) {
        code = kMalformedDistance;
        return;
    }
    if (code == kMalformedDistance)
        return;
    // For 6 1/2": b=2 and l=4, so the numerator is the 1 between them; without a blank, the
    // numerator is all that comes before the slash.
    const QStringView numerator = b > 0 ? Mid(s, b + 1, l - 1 - b) : Left(s, l - 1);
    if (!IsNumericPart(Denominator(s, l)) || !IsNumericPart(numerator))
        code = kMalformedDistance;
}

QString FeetInchText(double value_ft, int denominator, int inchesOnly, int inWords)
{
    // Non-finite values and denominators outside 1 to 32767 give an empty text.
    if (!std::isfinite(value_ft) || denominator < 1 || denominator > kMaxInt16)
        return {};
    const int sign = value_ft < 0 ? -1 : (value_ft > 0 ? 1 : 0);
    const double value = std::fabs(value_ft);
    double feet = std::trunc(value);
    const double r = (value - feet) * kInchesPerFoot;
    double inches = std::trunc(r);
    // The remainder of an inch is scaled to the denominator and rounded half to even. For 5.99 ft
    // at 16: 5 ft, r = 11.88, so 11 in, and 14.08 rounds to 14, reduced by the divisor 2 to 7/8.
    const double numeratorReal = VbFormat::RoundHalfEven((r - inches) * denominator);
    int numerator = static_cast<int>(numeratorReal);
    int divisor = FractionGcd(numerator, denominator);
    // Rounding up to a whole inch carries: 0.999 ft at 16 gives 15.808, which rounds to 16, so 12
    // inches, and the step below turns that into 1 foot 0 inches.
    if (numerator >= denominator) {
        inches += 1;
        numerator = 0;
        divisor = FractionGcd(0, denominator);
    }
    // Also catches r landing on 12 itself: never write 1'-12".
    if (inches >= kInchesPerFoot) {
        feet += 1;
        inches = 0;
    }
    // Words put a negative length in parentheses; feet beyond 32767 give empty words.
    if (inWords != 0) {
        QString words;
        if (feet <= kMaxInt16)
            words = FeetInchWordText(inchesOnly, static_cast<int>(feet), static_cast<int>(inches), numerator, divisor,
                                     denominator);
        return sign == -1 ? u'(' + words + u')' : words;
    }
    const QString symbols = FeetInchSymbolText(inchesOnly, feet, inches, numerator, divisor, denominator);
    // Zero counts as positive; a negative length gets a leading dash.
    return sign == -1 ? kDash + symbols : symbols;
}

QString FeetInchSymbolText(int inchesOnly, double feet, double inches, double numerator, int divisor, int denominator)
{
    QString fraction;
    // Numerator and denominator are both divided by the divisor, so 14/16 with divisor 2 is
    // written 7/8.
    if (numerator != 0 && divisor != 0)
        fraction = PlainWhole(numerator / divisor) + kSlash + PlainWhole(double(denominator / divisor));
    const auto inchPart = [&](double whole) {
        if (whole == 0 && !fraction.isEmpty())
            return fraction + kInchMark;
        return PlainWhole(whole) + (fraction.isEmpty() ? QString() : kBlank + fraction) + kInchMark;
    };
    if (feet == 0)
        return inchPart(inches);
    // With inchesOnly 1, the feet go into the inches: 5 ft 11 7/8 in becomes 71 7/8".
    if (inchesOnly == 1)
        return inchPart(feet * kInchesPerFoot + inches);
    return PlainWhole(feet) + QStringLiteral("'-") + inchPart(inches);
}

QString FeetInchWordText(int inchesOnly, int feet, int inches, int numerator, int divisor, int denominator)
{
    const auto fits = [](long long v) { return v >= std::numeric_limits<qint16>::min() && v <= kMaxInt16; };
    // Every number must fit a 16-bit integer and the divisor must be nonzero; otherwise the result
    // is empty.
    if (!fits(feet) || !fits(inches) || !fits(numerator) || !fits(denominator) || divisor == 0)
        return {};
    const auto n = [](int v) { return ImperialProc::NumberToWords(v).trimmed(); };
    const auto inchWord = [](long long v) { return v > 1 ? QStringLiteral(" Inches") : QStringLiteral(" Inch"); };
    const QString fraction = numerator == 0 ? QString()
                                            : n(numerator / divisor) + kDash
                                                  + FractionWord(denominator / divisor, numerator / divisor);

    QString lead; // the words before the inches
    long long whole = inches;
    // In inches-only form the feet are folded into the inches, and 12 × feet + inches must still
    // fit 16 bits.
    if (feet != 0 && inchesOnly == 1) {
        whole = 12LL * feet + inches;
        if (!fits(whole))
            return {};
    } else if (feet != 0) {
        lead = n(feet) + (feet > 1 ? QStringLiteral(" Feet") : QStringLiteral(" Foot"));
    }
    // What follows the feet words: nothing, the whole inches, the fraction, or both.
    QString rest;
    // A zero length with no feet words reads 0 Inch, and feet alone give only the feet words. With
    // a fraction after whole inches, Inches is used only when feet and inches are both nonzero.
    if (whole == 0 && fraction.isEmpty())
        rest = lead.isEmpty() ? QStringLiteral("0 Inch") : QString();
    else if (whole == 0)
        rest = fraction + QStringLiteral(" Inch");
    else if (fraction.isEmpty())
        rest = n(static_cast<int>(whole)) + inchWord(whole);
    else
        rest = n(static_cast<int>(whole)) + QStringLiteral(" and ") + fraction
               + (feet != 0 && inches != 0 ? QStringLiteral(" Inches") : QStringLiteral(" Inch"));
    if (lead.isEmpty())
        return rest;
    return rest.isEmpty() ? lead : lead + QStringLiteral(" and ") + rest;
}

int FractionGcd(double a, double b)
{
    constexpr int kMaxSteps = 4096; // Euclid on whole numbers ends long before this
    // A zero or non-finite divisor gives 0, which FeetInchSymbolText treats as no fraction and
    // FeetInchWordText refuses.
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return 0;
    std::optional<double> r = RealMod(a, b);
    // Euclid on doubles: for 14 and 16 the remainders are 14, 2, 0, leaving b = 2. A numerator of
    // 0 leaves b as the denominator.
    for (int step = 0; r && *r != 0 && step < kMaxSteps; ++step) {
        a = b;
        b = *r;
        r = RealMod(a, b);
    }
    const double g = VbFormat::RoundHalfEven(b);
    if (g < std::numeric_limits<int>::min() || g > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(g);
}

std::optional<double> RealMod(double a, double b)
{
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return std::fmod(a, b); // exact, and truncates toward zero as the definition does
}

} // namespace DataProc

namespace ImperialProc {

// The leading number of the text: 5'-6" gives 5.
std::optional<double> FeetTextToFeet(QStringView text) { return PartValue(text); }

std::optional<double> InchTextToFeet(QStringView s)
{
    // Inches are returned in feet: 6 1/2" is (6 + 1/2) / 12 ≈ 0.5417. Without a slash, the whole
    // is the number before the first blank.
    const qsizetype b = Pos(s, kBlank), l = Pos(s, kSlash);
    std::optional<double> whole = 0.0, numerator = 0.0, denominator = 1.0;
    if (l == 0) {
        whole = PartValue(b == 0 ? s : Left(s, b - 1));
    } else {
        if (b > 0 && b > l)
            return std::nullopt;
        if (b > 0)
            whole = PartValue(Left(s, b - 1));
        numerator = PartValue(b > 0 ? Mid(s, b + 1, l - 1 - b) : Left(s, l - 1));
        denominator = PartValue(Denominator(s, l));
    }
    // A zero denominator gives none rather than infinity.
    if (!whole || !numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return (*whole + *numerator / *denominator) / kInchesPerFoot;
}

std::optional<double> FeetInchTextToFeet(QStringView text)
{
    const std::optional<double> feet = FeetTextToFeet(text);
    const qsizetype d = Pos(text, kDash);
    // Inches are read after the first dash: 5'-6" gives 5 + 0.5 = 5.5.
    const std::optional<double> inches = InchTextToFeet(From(text, d + 1));
    if (!feet || !inches)
        return std::nullopt;
    return *feet + *inches;
}

} // namespace ImperialProc

namespace InputFunction {

// Valid means anything ParseDistance reads as feet without an Error.
bool IsValidDistance(const QString &text) { return !DataProc::ParseDistance(text, QStringLiteral("FT")).isError(); }

namespace {

// True when a run of digits and points in the text reads as a number too large for a double.
bool HoldsNumberTooLarge(QStringView text)
{
    // Scans each run of digits and points, so a part past double range is reported as too large
    // rather than malformed.
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isDigit() && text[i] != u'.') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && (text[i].isDigit() || text[i] == u'.'))
            ++i;
        if (!VbFormat::ReadLeadingNumber(text.sliced(start, i - start)).inRange)
            return true;
    }
    return false;
}

// Half the step of a box's standard form of a length: 1/32 in rounds to the even sixteenth, 0 in;
// 0.005 m rounds away from zero, to 0.01 m. A length that is written back as zero is none.
constexpr double kHalfSixteenth_ft = 1.0 / (2 * 16 * 12);
constexpr double kHalfHundredth_m = 0.005;

LengthEntry Checked(double value, bool writtenAsZero)
{
    // Written with ! so that NaN falls on the no-length side. Values at or above kLengthLimit are
    // too large.
    if (!(value > 0) || writtenAsZero)
        return {};
    if (!(value < kLengthLimit))
        return {LengthEntry::Kind::TooLarge};
    return {LengthEntry::Kind::Valid, value};
}

} // namespace

LengthEntry CheckFeetInchLength(const QString &text)
{
    const QString t = VbFormat::Trimmed(text);
    const DataProc::Distance d = DataProc::ParseDistance(t, QStringLiteral("FT"));
    // At most 1/32 inch is none, because exactly 1/32 rounds to the even sixteenth, 0; 1/16 inch
    // stays a length.
    if (d.isNumber())
        return Checked(d.value, d.value <= kHalfSixteenth_ft);
    // A text that ParseDistance rejects is too large when some digit run overflows a double, and
    // malformed otherwise.
    return {HoldsNumberTooLarge(t) ? LengthEntry::Kind::TooLarge : LengthEntry::Kind::Malformed};
}

LengthEntry CheckDecimalLength(const QString &text)
{
    const VbFormat::LeadingNumber n = VbFormat::ReadTypedNumber(text);
    if (!n.inRange)
        return {LengthEntry::Kind::TooLarge};
    if (!n.found)
        return {};
    // Only values strictly below 0.005 m are none, because 0.005 itself rounds up to 0.01.
    return Checked(n.value, n.value < kHalfHundredth_m);
}

} // namespace InputFunction
