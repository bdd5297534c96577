#pragma once
// A print written into a file that takes it as it comes (a pipe, a device), with the window working
// while the file's reader is slow to take it. Written with blocking writes, a pipe whose reader had
// opened it and did not read froze the window until the reader read, and a close asked meanwhile was
// lost. Here each write takes what the file takes at once, and the rest waits in the window's own
// event loop for the file to take more. A short wait passes unseen, with the user's input held back
// until it ends; a longer one shows a window that says what the print waits for, how much of it is
// written, and stops the print on Stop, Esc or a close, as does a close asked of the window the print
// came from.

#include <QtGlobal>

class QByteArray;
class QString;
class QWidget;

namespace PrintWait {

// What became of a write: done (no error and not stopped), failed with the system's error number,
// or stopped by the user before it was finished.
struct Written {
    int error = 0;
    bool stopped = false;
};

// Writes every byte of `bytes` into `fd`, opened for writing without waiting (O_NONBLOCK), and closes
// it, whatever became of the write. A pipe whose reader has gone gives EPIPE, not the signal that
// ends the program. The wait window, named for `path`, is modal over `parent` (the print's window),
// whose close also stops the print; the close is held back until the print has ended.
Written WriteInto(int fd, const QByteArray &bytes, const QString &path, QWidget *parent);

} // namespace PrintWait
