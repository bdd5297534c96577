// Feeds arbitrary bytes to both readers of the calculator's data files (the registers and the
// statistics data) and checks what must hold for every input: no crash, and a file that decodes
// is written back byte for byte. The first byte picks the reader, the rest is the file.

#include "calculator/engine/calc_data_files.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] & 1) {
        Calc::RegisterArray registers;
        if (Calc::DecodeRegisters(bytes, registers) == RecordFile::DecodeError::None
            && Calc::EncodeRegisters(registers) != bytes)
            std::abort();
    } else {
        Calc::Value value;
        QByteArray again;
        if (Calc::DecodeData(bytes, value) == RecordFile::DecodeError::None
            && (!Calc::EncodeData(value, again) || again != bytes))
            std::abort();
    }
    return 0;
}
