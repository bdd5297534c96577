#pragma once
// Lets GoogleTest print Qt strings as text in its failure messages.

#include <QString>
#include <QStringView>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(QStringView s, std::ostream *os) { PrintTo(s.toString(), os); }
