#pragma once
// A print into a file, written as the program writes every file of its own. Qt's PDF engine writes
// the file where the user named it and checks none of its writes: on a full disk it left an empty
// or cut-off file and said nothing, and a failed print had already emptied a file of that name. Here
// the engine's bytes are caught in memory and RecordFile::ReplaceFile puts them in place, all of
// them or none, so that a print that cannot be written says why and the earlier file stays.

#include <QString>

#include <functional>
#include <optional>

class QPrinter;

namespace PrintFile {

// Paints with `paint` (true when it could paint) on `printer`. A print into a file goes through
// RecordFile::ReplaceFile, and its failure comes back as the message to show, "Error No. 75:  No
// space left on device: /home/u/print.pdf"; the preview and a printer are painted on directly.
std::optional<QString> Paint(QPrinter &printer, const std::function<bool(QPrinter &)> &paint);

} // namespace PrintFile
