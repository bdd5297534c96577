// Feeds arbitrary texts to the length reader and the leading-number reader and checks what
// must hold for every text: no crash, no infinite or NaN length, the readers agreeing, and the
// dash after the foot mark changing no length.

#include "shapedata/length_text.h"
#include "shapedata/number_words.h"
#include "shapedata/vb_format.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const VbFormat::LeadingNumber n = VbFormat::ReadLeadingNumber(text);
    if (n.end < 0 || n.end > text.size() || !std::isfinite(n.value) || (!n.found && n.value != 0)
        || (!n.inRange && n.value != 0))
        std::abort();
    if (VbFormat::IsNumeric(text) && !n.found)
        std::abort();

    const DataProc::Distance feet = DataProc::ParseDistance(text, QStringLiteral("FT"));
    const DataProc::Distance inches = DataProc::ParseDistance(text, QStringLiteral("IN"));
    if (feet.isNumber() && !std::isfinite(feet.value))
        std::abort();
    if (inches.isNumber() && (!feet.isNumber() || !std::isfinite(inches.value)))
        std::abort();
    if (InputFunction::IsValidDistance(text) != feet.isNumber())
        std::abort();

    // The inches may follow the foot mark without the dash: put the dash there, and the text reads
    // as the same length. (A text is read whole or refused, so both read all of the same parts.)
    const qsizetype footMark = text.indexOf(u'\'');
    if (feet.isNumber() && footMark >= 0 && !text.contains(u'-')
        && !VbFormat::TrimBlanks(QStringView(text).sliced(footMark + 1)).isEmpty()) {
        const QString dashed = text.left(footMark + 1) + u'-' + text.mid(footMark + 1);
        const DataProc::Distance again = DataProc::ParseDistance(dashed, QStringLiteral("FT"));
        if (!again.isNumber() || again.value != feet.value)
            std::abort();
    }

    // A length read is written back and read again to the nearest sixteenth of an inch.
    if (feet.isNumber() && std::fabs(feet.value) < 1e9) {
        const QString written = DataProc::FeetInchText(feet.value);
        const DataProc::Distance again = DataProc::ParseDistance(written, QStringLiteral("FT"));
        if (!again.isNumber() || std::fabs(again.value - feet.value) > 1.0 / 192 + 1e-9)
            std::abort();
    }
    ImperialProc::DistanceTextToWords(text);
    return 0;
}
