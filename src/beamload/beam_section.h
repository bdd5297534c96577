#pragma once
// Reads the properties the allowable-load computation needs from the shape database.

#include "beamload/allowable_load.h"

#include <QString>

namespace AllowableLoad {

// The first section in SEQ order whose AISC_Manual_Label is `usLabel` (trimmed of blanks). A value
// the record lacks stays 0. False, and `section` untouched, when no record can be read or the
// section is not of a category the page offers (W, M, HP, S, C, MC).
bool ReadBeamSection(const QString &usLabel, BeamSection &section);

} // namespace AllowableLoad
