// calckeys: runs key sequences through the calculator's engine, one calculation a line, on a fresh
// calculator each time (all cleared, degree mode, Normal display, empty memory; no file and no
// setting is read or written). A line holds the buttons' names separated by blanks, optionally
// after "rad" or "grad" for that angle mode:
//   key_2 key_plus key_3 key_equal          -> 5.<TAB>
//   rad key_PI key_divide key_2 key_equal key_Sin
// The statistics keys work on the line's own data:
//   key_2 key_Data key_4 key_Data key_6 key_Data key_Strd1   -> 2.<TAB>
// It writes one line per input line: the mantissa field, a tab, the exponent field. A key that
// needs a dialog or the clock, an unknown name or an empty line gives "error: <reason>".

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_keys.h"
#include "calculator/engine/calc_statistics.h"
#include "check_tool_text.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <string_view>

namespace {

using CheckTool::Shown;

struct Error {
    std::string reason;
};

std::string Run(std::string_view line)
{
    const std::vector<std::string_view> names = CheckTool::Tokens(line);
    if (names.empty())
        throw Error{"empty line"};
    Calc::State state;
    Calc::Engine engine(state);
    Calc::StartFresh(engine);
    Calc::InstallDataHooks(engine.hooks());
    size_t first = 0;
    if (names[0] == "rad" || names[0] == "grad") {
        state.DegreeMode = false;
        state.RadianMode = names[0] == "rad";
        state.GradianMode = names[0] == "grad";
        first = 1;
    }
    std::vector<const Calc::KeyDef *> keys;
    for (size_t i = first; i < names.size(); ++i) {
        const QString name = QString::fromUtf8(names[i].data(), static_cast<qsizetype>(names[i].size()));
        const Calc::KeyDef *key = Calc::FindKey(name);
        if (!key)
            throw Error{"unknown key " + Shown(names[i])};
        if (key->needsDialog)
            throw Error{Shown(names[i]) + " needs a dialog"};
        if (key->action == Calc::KeyAction::Clock)
            throw Error{Shown(names[i]) + " shows the clock"};
        keys.push_back(key);
    }
    for (const Calc::KeyDef *key : keys)
        Calc::PressKey(engine, *key);
    const Calc::DisplayFields &d = engine.display();
    return d.DisplayBox.toStdString() + '\t' + d.ExpoBox.toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            std::cout << Run(line) << '\n';
        } catch (const Error &e) {
            std::cout << "error: " << e.reason << '\n';
        }
    }
    return 0;
}
