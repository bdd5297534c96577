#pragma once
// The per-user settings store: texts addressed by application name, section and key. Each
// application name is one INI file in the user's configuration folder (under "Girderix"), each
// section a group of it. A key never written reads as the caller's default; keys are never deleted.
// A write changes only the texts this process saved: every other byte of the file stays as the user or
// another copy of the program left it, and two copies on one file never lose each other's texts.
//
// Typing never waits for the disk. A saved text is held in memory and every read in this process
// sees it at once; the files are written together, about a second after the first change that
// found nothing waiting (later changes do not put that off, so a crash loses at most that second),
// and at once by Settings::Flush, which the program calls where it hands its state over: the main
// window's close, a page change, the close of a modal window. Whatever still waits is written when
// the application ends (its aboutToQuit, its destruction) and, last, when the store itself goes;
// while another copy holds the settings folder's lock, those writes wait for it five seconds in all.
// A read sees the file as it lies on the disk, whatever the file system keeps of its times.
// A process without an application object has no event loop to wait on: there each save is
// written at once. The store is used from the user-interface thread only.

#include <QDeadlineTimer>
#include <QString>

#include <chrono>

QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue = {});
// A failing write is not reported: the text stays held, reads go on seeing it, and it is tried again
// by itself (within a second of another copy's lock freeing; after a longer wait each time for a full
// disk), and at the next save or flush.
void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value);

namespace Settings {

// The file that holds an application name's settings. Any text may be an application name (the
// calculator's stores could use a folder path): characters that cannot stand in a file name are
// %-escaped.
QString FileFor(const QString &appName);

// Writes every held text into its file now, one write per file.
void Flush();

// Whether texts wait for their files, and when the timed write falls due (never, when none wait or
// no event loop can run it).
bool WritePending();
QDeadlineTimer NextWrite();

// How many times a settings file was written (or tried) in this process: what a burst of changes
// costs.
int FileWrites();

// The longest a saved text waits for its file: one second. A test that counts writes holds it far
// longer, so that only the flush points it drives write; it takes effect at the next change.
void SetWriteDelay(std::chrono::milliseconds delay);
std::chrono::milliseconds WriteDelay();

} // namespace Settings
