/*
 * Compile-time version numbers and the fixed texts shown by the caption and the about box;
 * VersionText joins the two numbers with a dot.
 */
#pragma once
// The program's version information: what the caption and the about box show.

#include <QString>

namespace VersionInfo {

// VersionText builds the shown version from this number and kMinor.
inline constexpr int kMajor = 1;
inline constexpr int kMinor = 1;
inline constexpr const char *kLegalCopyright = "Copyright (C) the Girderix project";
inline constexpr const char *kWarning =
    "Warning: this program is protected by copyright law. Unauthorised reproduction or distribution "
    "of this program, or of any part of it, may result in civil and criminal penalties, and will be "
    "prosecuted to the extent the law allows.";
inline constexpr const char *kContactAddress = "girderix@example.org";

// "1.1"
inline QString VersionText() { return QString::number(kMajor) + QLatin1Char('.') + QString::number(kMinor); }

} // namespace VersionInfo
