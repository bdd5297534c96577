#pragma once
// A print into a file, written as the program writes every file of its own. Qt's PDF engine writes
// the file where the user named it and checks none of its writes: on a full disk it left an empty
// or cut-off file and said nothing, and a failed print had already emptied a file of that name. Here
// the engine's bytes are caught in memory and RecordFile::ReplaceFile puts them in place, all of
// them or none, so that a print that cannot be written says why and the earlier file stays. A name
// that is no regular file (a device such as /dev/null, a pipe) is not replaced: a new file in its
// place left /dev/null a regular file, and a pipe's reader got nothing. The print is written into it
// as it stands, every write checked, and it stays what it was; a reader slow to take it no longer
// freezes the window. A disk (a block device) is never printed into: written into as it stood, it
// lost its start, file system and all.

#include <QString>

#include <functional>
#include <optional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace PrintFile {

// Paints with `paint` (true when it could paint) on `printer`. A print into a regular file (or a link
// to one, or to no file: the link stays), or into a name no file has, goes through RecordFile::ReplaceFile; one
// into any other kind of file is written into it, opened without waiting for a pipe's reader, and
// written as fast as the file takes it while the window goes on working (PrintWait::WriteInto: a
// wait longer than a moment shows a window over `parent`, the print's window, that can stop it). A
// failure comes back as the message to show, "Error No. 75:  No space left on device:
// /home/u/print.pdf", "Error No. 75:  No such device or address: /home/u/pipe" for a pipe no one
// reads, "Error No. 75:  The print was stopped before it was finished: /home/u/pipe"; a disk, or a
// loop of links, is refused before anything is painted. The preview and a printer are painted on
// directly.
std::optional<QString> Paint(QPrinter &printer, const std::function<bool(QPrinter &)> &paint, QWidget *parent);

// The Print dialog of `preview` takes the name of a file that Paint prints into as it stands, and that
// may be written, without opening it, and without asking whether to replace it, which it is not. The
// dialog's own check opens the named file for writing, and for a pipe waits there for a reader: with
// none the window hung, and a reader met the pipe's end when the check closed it again, before the
// print came. A symbolic link that leads to no file is taken too, when the file could be made at its
// end: the check made an empty file there, then removed the link, and the print took its place;
// Paint puts the print at the link's end and the link stays. A disk, a loop of links, or a link
// whose end cannot be made is refused with a warning that says why, and the dialog stays open for
// another name. Every other name gets the dialog's own checks.
void TakeNamesUnopened(QPrintPreviewDialog &preview);

} // namespace PrintFile
