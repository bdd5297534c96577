// Feeds arbitrary stored texts to the rules by which the start-up reads a stored switch and a
// stored list index back, and checks what must hold for every text: a switch is 0 or 1; an index is
// nothing, -1 (no selection) or an entry of the list. And an index or switch stored as the program
// writes it reads back as itself. The first two bytes are the list's length, the rest the text.

#include "pagekit/main_settings.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Lists hold a few hundred entries at most; a negative or empty one is tried too.
    const int count = static_cast<int16_t>(data[0] | data[1] << 8);
    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data + 2),
                                             static_cast<qsizetype>(size - 2));

    const int on = MainSettings::SwitchRule(stored);
    if (on != 0 && on != 1)
        std::abort();
    const std::optional<int> index = MainSettings::IndexRule(stored, count);
    if (index && *index != -1 && !(*index >= 0 && *index < count))
        std::abort();

    // What the program stores reads back as it was.
    if (index) {
        if (MainSettings::IndexRule(MainSettings::IntText(*index), count) != index)
            std::abort();
        if (MainSettings::SwitchRule(MainSettings::IntText(*index)) != (*index != 0 ? 1 : 0))
            std::abort();
    }
    if (MainSettings::SwitchRule(MainSettings::IntText(on)) != on)
        std::abort();
    return 0;
}
