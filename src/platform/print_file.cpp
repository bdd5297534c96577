#include "print_file.h"

#include "platform/record_file.h"

#include <QByteArray>
#include <QPaintEngine>
#include <QPrinter>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace PrintFile {

namespace {

// The preview paints into a picture; a print into a file has the printer's own PDF engine.
bool PrintsToFile(const QPrinter &printer)
{
    const QPaintEngine *engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf && !printer.outputFileName().isEmpty();
}

struct Caught {
    QByteArray bytes;
    bool painted = false;
    int error = 0; // the system's error number when the bytes could not be caught
};

// What `paint` prints, caught from a pipe that the printer takes for its file: a pipe fills no disk
// and no file-size limit cuts it short. The engine writes more than a pipe holds before the painting
// returns, so a reader takes the bytes as they come.
Caught Catch(QPrinter &printer, const std::function<bool(QPrinter &)> &paint)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {{}, false, errno};
    Caught caught;
    std::thread reader([in = ends[0], &caught] {
        char block[65536];
        for (;;) {
            const ssize_t got = ::read(in, block, sizeof block);
            if (got > 0)
                caught.bytes.append(block, got);
            else if (got < 0 && errno == EINTR)
                continue;
            else {
                caught.error = got < 0 ? errno : 0;
                return;
            }
        }
    });
    const QString named = printer.outputFileName();
    printer.setOutputFileName(QStringLiteral("/dev/fd/%1").arg(ends[1]));
    caught.painted = paint(printer);
    printer.setOutputFileName(named);
    // The engine closed the end it opened when the painting ended: with this one closed the reader
    // meets the end of the bytes.
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    return caught;
}

} // namespace

std::optional<QString> Paint(QPrinter &printer, const std::function<bool(QPrinter &)> &paint)
{
    if (!PrintsToFile(printer)) {
        paint(printer);
        return std::nullopt;
    }
    const QString path = printer.outputFileName();
    const Caught caught = Catch(printer, paint);
    if (caught.error)
        return RecordFile::AccessError(qt_error_string(caught.error), path);
    if (!caught.painted || caught.bytes.isEmpty())
        return RecordFile::AccessError(QStringLiteral("Nothing could be printed"), path);
    if (const std::optional<RecordFile::ReplaceFailure> failed = RecordFile::ReplaceFile(path, caught.bytes))
        return RecordFile::AccessError(RecordFile::ReplaceFailureText(*failed), path);
    return std::nullopt;
}

} // namespace PrintFile
