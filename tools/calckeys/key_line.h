#pragma once
// A line of key names as the calckeys tool reads it, and the fresh calculator each line runs on.
// Shared by the tool and by the fuzz target that feeds the engine key sequences.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_keys.h"
#include "calculator/engine/calc_registers.h"
#include "calculator/engine/calc_statistics.h"
#include "check_tool_text.h"

#include <QByteArray>
#include <QString>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CalcKeyLine {

enum class AngleMode { Degrees, Radians, Gradians };

// A key of the line, or the window's Paste with what the clipboard holds.
struct LineStep {
    const Calc::KeyDef *key = nullptr; // nullptr: Paste
    std::optional<QString> clipboard;  // Paste's clipboard text; nothing: no text on the clipboard
    int chosenRegister = -1;           // a register key's answer: the register (0 to 99), -1 none
};

struct KeyLine {
    AngleMode angle = AngleMode::Degrees;
    std::vector<LineStep> steps;
    std::string error; // why the line cannot run; empty when it can
};

// The word of a Paste: "paste" for a clipboard without text, else "paste=" and the text with its
// bytes outside letters, digits and "-._~" written as %XX ("paste=%20%20": two blanks).
inline std::string PasteWord(const std::optional<QString> &clipboard)
{
    return clipboard ? "paste=" + clipboard->toUtf8().toPercentEncoding().toStdString() : std::string("paste");
}

// The word of a register key with its dialog's answer: the key's name, "=" and the register's
// number (1 to 100, as Reg-001 to Reg-100), or "=exit" for the dialog left without a choice.
inline std::string RegisterWord(const Calc::KeyDef &key, int chosenRegister)
{
    return std::string(key.name) + '='
           + (chosenRegister < 0 ? std::string("exit") : std::to_string(chosenRegister + 1));
}

// The register of an answer word, -1 for "exit"; nothing when it names no register.
inline std::optional<int> ChosenRegister(std::string_view answer)
{
    if (answer == "exit")
        return -1;
    int n = 0;
    const auto [end, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), n);
    if (ec != std::errc() || end != answer.data() + answer.size() || n < 1 || n > Calc::kRegisterCount)
        return std::nullopt;
    return n - 1;
}

// A key the engine runs without the window: no dialog, not the clock.
inline bool RunsAlone(const Calc::KeyDef &key) { return !key.needsDialog && key.action != Calc::KeyAction::Clock; }

// The buttons' names, register keys with their answer and Paste words separated by blanks,
// optionally after "rad" or "grad".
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
        if (names[i] == "paste") {
            read.steps.push_back({nullptr, std::nullopt});
            continue;
        }
        if (names[i].starts_with("paste=")) {
            const std::string_view text = names[i].substr(6);
            const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
            read.steps.push_back({nullptr, QString::fromUtf8(QByteArray::fromPercentEncoding(bytes))});
            continue;
        }
        const size_t answer = names[i].find('=');
        const std::string_view keyName = names[i].substr(0, answer);
        const QString name = QString::fromUtf8(keyName.data(), static_cast<qsizetype>(keyName.size()));
        const Calc::KeyDef *key = Calc::FindKey(name);
        if (key && answer != std::string_view::npos) {
            const std::optional<int> chosen = ChosenRegister(names[i].substr(answer + 1));
            if (!Calc::AnswersWithRegister(*key))
                read.error = CheckTool::Shown(keyName) + " takes no register";
            else if (!chosen)
                read.error = CheckTool::Shown(names[i]) + " names no register";
            if (!read.error.empty())
                return read;
            read.steps.push_back({key, std::nullopt, *chosen});
            continue;
        }
        if (!key)
            read.error = "unknown key " + CheckTool::Shown(names[i]);
        else if (key->needsDialog)
            read.error = CheckTool::Shown(names[i]) + " needs a dialog";
        else if (key->action == Calc::KeyAction::Clock)
            read.error = CheckTool::Shown(names[i]) + " shows the clock";
        if (!read.error.empty())
            return read;
        read.steps.push_back({key, std::nullopt});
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

// One step on the engine: the key pressed as a click presses it (a register key with its dialog's
// answer), or Paste; true when a value was pasted.
inline bool RunStep(Calc::Engine &engine, const LineStep &step)
{
    if (!step.key)
        return Calc::PasteKey(engine, step.clipboard);
    if (Calc::AnswersWithRegister(*step.key))
        Calc::PressRegisterKey(engine, *step.key, step.chosenRegister);
    else
        Calc::PressKey(engine, *step.key);
    return false;
}

} // namespace CalcKeyLine
