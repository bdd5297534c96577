// Feeds arbitrary texts to the reader of typed numbers and checks what must hold for every text:
// no crash; a number read is finite, and 0 when it is out of range; blanks are ignored wherever
// they stand. Then the number goes round as the program writes it back: into a box with the box's
// pattern, into the settings as its plain text. Read back from its own text, it is the number the
// text says, and writing that again gives the text unchanged; the plain text gives back the very
// same double whenever it holds all the number's digits (15 significant digits or fewer) and the
// number is in the normal range of a double.

#include "shapedata/vb_format.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The patterns the pages write a typed number back with.
constexpr QStringView kBoxPatterns[] = {VbFormat::kInput3, VbFormat::kFixed3Wide, VbFormat::kFixed2,
                                        VbFormat::kFixed2Wide};

// Digits of the shortest text that reads back as `value`.
int ShortestDigits(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    int digits = 0;
    for (char c : s.substr(0, s.find('e')))
        digits += c >= '0' && c <= '9';
    return digits;
}

VbFormat::LeadingNumber ReadBack(const QString &written)
{
    const VbFormat::LeadingNumber n = VbFormat::ReadTypedNumber(written);
    QString packed = written;
    packed.remove(u' ');
    // The whole text is the number, and it is one a double holds.
    if (!n.found || !n.inRange || n.end != packed.size())
        std::abort();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const VbFormat::LeadingNumber n = VbFormat::ReadTypedNumber(text);
    if (!std::isfinite(n.value) || (!n.found && (n.value != 0 || n.end != 0)) || (!n.inRange && n.value != 0))
        std::abort();
    QString packed = text;
    packed.remove(u' ');
    const VbFormat::LeadingNumber p = VbFormat::ReadLeadingNumber(packed);
    if (p.found != n.found || p.inRange != n.inRange || p.end != n.end
        || !(p.value == n.value || (std::isnan(p.value) && std::isnan(n.value))))
        std::abort();
    if (n.end < 0 || n.end > packed.size())
        std::abort();
    if (!n.found || !n.inRange)
        return 0;

    const double v = n.value;
    const QString plain = VbFormat::NumberText(v);
    const double back = ReadBack(plain).value;
    // Cut to 15 digits, the plain text is off by at most half a unit of its last digit (and the
    // double nearest to it by half a unit of its own last bit).
    if (std::fabs(back - v) > std::fabs(v) * 5.5e-15 + std::numeric_limits<double>::denorm_min())
        std::abort();
    // Below the normal range a double holds fewer than 15 digits, so there the text can say more
    // than the number it reads back as.
    if (std::fabs(v) >= std::numeric_limits<double>::min()) {
        if (VbFormat::NumberText(back) != plain)
            std::abort();
        if (ShortestDigits(v) <= 15 && back != v)
            std::abort();
    }

    for (QStringView pattern : kBoxPatterns) {
        const QString written = VbFormat::Format(v, pattern);
        const double read = ReadBack(written).value;
        if (VbFormat::Format(read, pattern) != written)
            std::abort();
    }
    return 0;
}
