// How long one settings write takes beside one data-file save, both on the disk of the benchmark's
// temporary folder (TMPDIR): the settings file holds as many texts as the program's does; and one
// read of a text from that file.
#include "bench_util.h"
#include "platform/record_file.h"
#include "platform/settings.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kRuns = 101;
constexpr int kTexts = 60; // about what the program's own settings file holds

} // namespace

int main()
{
    const bench::PrivateStore store;
    for (int i = 0; i < kTexts; ++i)
        SaveSetting(QStringLiteral("Girderix"), QStringLiteral("GirderixSetting"), QStringLiteral("Key%1").arg(i),
                    QStringLiteral("%1.25").arg(i));
    int change = 0;
    // Without an application object each save is written at once: one save, one write.
    const double setting = bench::MedianSeconds(kRuns, [&] {
        SaveSetting(QStringLiteral("Girderix"), QStringLiteral("GirderixSetting"), QStringLiteral("ReactionFactor"),
                    QString::number(++change));
    });
    bench::Print("settings_write_60_texts_median", setting * 1e3, "ms");

    // A read of a text the file holds, as each page's start-up reads its choices.
    int key = 0;
    const double read = bench::MedianSeconds(kRuns * 10, [&] {
        GetSetting(QStringLiteral("Girderix"), QStringLiteral("GirderixSetting"),
                   QStringLiteral("Key%1").arg(key++ % kTexts));
    });
    bench::Print("settings_read_60_texts_median", read * 1e6, "us");

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("CalcMem.mem"));
    const QByteArray bytes(1000, 'r'); // the registers' file without descriptions
    const double data = bench::MedianSeconds(kRuns, [&] { RecordFile::WriteFile(path, bytes); });
    bench::Print("data_file_save_1000_bytes_median", data * 1e3, "ms");
    return 0;
}
