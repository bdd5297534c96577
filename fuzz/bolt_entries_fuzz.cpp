// Feeds arbitrary bytes to the reader of the saved bolt entries and checks what must hold for every
// file: no crash; a file that decodes is written back byte for byte (the layout has one way to
// write each list: Latin-1 texts, lengths and counts as they stand); and every entry read from it
// goes through the grid's row reading without harm, a row read as a group being a valid group.

#include "connection/bolt_entries.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    BoltFunctions::BoltEntryList entries;
    if (BoltFunctions::DecodeBoltEntries(bytes, entries) != BoltFunctions::DecodeError::None) {
        if (!entries.empty())
            std::abort(); // a refused file leaves the list as it was
        return 0;
    }
    QByteArray again;
    if (!BoltFunctions::EncodeBoltEntries(entries, again) || again != bytes)
        std::abort();
    for (const BoltFunctions::BoltEntry &entry : entries) {
        BoltFunctions::BoltGroup group;
        if (BoltFunctions::ReadBoltRow(entry.Texts, group) && !BoltFunctions::IsValidGroup(group))
            std::abort();
        const BoltFunctions::BoltEntry shown = BoltFunctions::WithValidResults(entry);
        if (shown.No != entry.No)
            std::abort();
        for (int i = 0; i < BoltFunctions::kTextC; ++i)
            if (shown.Texts[i] != entry.Texts[i])
                std::abort();
    }
    return 0;
}
