// calckeys: runs key sequences through the calculator's engine, one calculation a line, on a fresh
// calculator each time (all cleared, degree mode, Normal display, empty memory; no file and no
// setting is read or written). A line holds the buttons' names separated by blanks, optionally
// after "rad" or "grad" for that angle mode:
//   key_2 key_plus key_3 key_equal          -> 5.<TAB>
//   rad key_PI key_divide key_2 key_equal key_Sin
// The statistics keys work on the line's own data:
//   key_2 key_Data key_4 key_Data key_6 key_Data key_Strd1   -> 2.<TAB>
// The word "paste" is the window's Paste (Ctrl+V) with no text on the clipboard, "paste=TEXT" with
// that text, its bytes outside letters, digits and "-._~" written as %XX; the message box of a
// failed paste is not shown:
//   key_1 key_2 key_plus key_3 paste key_equal        -> 15.<TAB>
//   key_9 paste=%20%20 key_plus key_1 key_equal       -> 10.<TAB>   (blanks only: nothing to paste)
//   key_9 key_plus paste=1.5E3 key_equal              -> 1509.<TAB>
// A key that opens the register dialog for one register (Kin, Kout, X>K, M+, M-) takes the dialog's
// answer after "=": the register's number from 1 to 100 (Reg-001 to Reg-100), or "exit" for the
// dialog left without a choice; each line starts with every register at 0:
//   key_5 key_Mplus=1 key_2 key_Mplus=1 key_Kout=1     -> 7.<TAB>
//   key_3 key_PtoR key_4 paste key_Mplus=1 key_plus key_2 key_equal   -> 6.<TAB>
// It writes one line per input line: the mantissa field, a tab, the exponent field. Any other key
// that needs a dialog, a register key without its answer, the clock, an unknown name or an empty
// line gives "error: <reason>".

#include "calckeys/key_line.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

namespace {

std::string Run(const CalcKeyLine::KeyLine &line)
{
    Calc::State state;
    Calc::Engine engine(state);
    CalcKeyLine::StartLine(engine, line.angle);
    for (const CalcKeyLine::LineStep &step : line.steps)
        CalcKeyLine::RunStep(engine, step);
    const Calc::DisplayFields &d = engine.display();
    return d.DisplayBox.toStdString() + '\t' + d.ExpoBox.toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::string text;
    while (std::getline(std::cin, text)) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const CalcKeyLine::KeyLine line = CalcKeyLine::ReadKeyLine(text);
        if (line.error.empty())
            std::cout << Run(line) << '\n';
        else
            std::cout << "error: " << line.error << '\n';
    }
    return 0;
}
