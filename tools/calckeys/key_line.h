#pragma once
// A line of key names as the calckeys tool reads it, and the fresh calculator each line runs on.
// Shared by the tool and by the fuzz target that feeds the engine key sequences.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_keys.h"
#include "calculator/engine/calc_statistics.h"
#include "check_tool_text.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace CalcKeyLine {

enum class AngleMode { Degrees, Radians, Gradians };

struct KeyLine {
    AngleMode angle = AngleMode::Degrees;
    std::vector<const Calc::KeyDef *> keys;
    std::string error; // why the line cannot run; empty when it can
};

// A key the engine runs without the window: no dialog, not the clock.
inline bool RunsAlone(const Calc::KeyDef &key) { return !key.needsDialog && key.action != Calc::KeyAction::Clock; }

// The buttons' names separated by blanks, optionally after "rad" or "grad".
inline KeyLine ReadKeyLine(std::string_view line)
{
    KeyLine read;
    const std::vector<std::string_view> names = CheckTool::Tokens(line);
    if (names.empty()) {
        read.error = "empty line";
        return read;
    }
    size_t first = 0;
    if (names[0] == "rad" || names[0] == "grad") {
        read.angle = names[0] == "rad" ? AngleMode::Radians : AngleMode::Gradians;
        first = 1;
    }
    for (size_t i = first; i < names.size(); ++i) {
        const QString name = QString::fromUtf8(names[i].data(), static_cast<qsizetype>(names[i].size()));
        const Calc::KeyDef *key = Calc::FindKey(name);
        if (!key)
            read.error = "unknown key " + CheckTool::Shown(names[i]);
        else if (key->needsDialog)
            read.error = CheckTool::Shown(names[i]) + " needs a dialog";
        else if (key->action == Calc::KeyAction::Clock)
            read.error = CheckTool::Shown(names[i]) + " shows the clock";
        if (!read.error.empty())
            return read;
        read.keys.push_back(key);
    }
    return read;
}

// A calculator as each line starts it: all cleared, Normal display, empty memory, the line's angle
// mode, and the statistics keys working on the line's own data.
inline void StartLine(Calc::Engine &engine, AngleMode angle)
{
    Calc::StartFresh(engine);
    Calc::InstallDataHooks(engine.hooks());
    Calc::State &state = engine.state();
    state.DegreeMode = angle == AngleMode::Degrees;
    state.RadianMode = angle == AngleMode::Radians;
    state.GradianMode = angle == AngleMode::Gradians;
}

} // namespace CalcKeyLine
