#pragma once
// Runs a key sequence written compactly through a fresh calculator, as a user presses the keys:
//   "2 + 3 x 4 ^ 2 ="       numbers are typed digit by digit ("12.5" is 1, 2, point, 5)
//   "rad PI Sin"            a first word rad, grad, fix<n> or sci<n> sets that mode
// Other words name a key: "+", "-", "x", "/", "=", "^" (x^y), "+/-", "EXP", ".", "Back", "Rnd",
// "iSinh", "iCosh", "iTanh" or a button's name without "key_" (Sin, Dc, EngL, PtoR, XtoY, C, AC...).
// "Paste" is the window's Paste with no text on the clipboard, "Paste=TEXT" with that text, its
// bytes outside letters, digits and "-._~" written as %XX ("Paste=%20%20" is two blanks); the
// message box of a failed paste is not shown. A register key takes its dialog's answer after "=":
// "Mplus=1" adds to Reg-001, "Kout=exit" leaves the dialog without a choice. In the middle of a
// line a mode word changes the mode as the window's options do ("norm", "fix2" and "sci3" show X
// again; "deg", "rad" and "grad"), and "Tab0" to "Tab3" show that function tab.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_keys.h"
#include "calculator/engine/calc_registers.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace CalcTest {

struct Shown {
    QString mantissa;
    QString exponent;
    bool locked = false;
    bool operator==(const Shown &) const = default;
};

// GoogleTest prints a failed comparison with it (the fields, not the object's bytes).
inline void PrintTo(const Shown &s, std::ostream *out)
{
    *out << '"' << s.mantissa.toStdString() << "\" \"" << s.exponent.toStdString() << '"'
         << (s.locked ? " locked" : "");
}

inline const Calc::KeyDef &KeyNamed(const QString &word)
{
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("+"), QStringLiteral("key_plus")},
        {QStringLiteral("-"), QStringLiteral("key_minus")},
        {QStringLiteral("x"), QStringLiteral("key_multiply")},
        {QStringLiteral("/"), QStringLiteral("key_divide")},
        {QStringLiteral("="), QStringLiteral("key_equal")},
        {QStringLiteral("^"), QStringLiteral("key_Xy")},
        {QStringLiteral("+/-"), QStringLiteral("key_PM")},
        {QStringLiteral("EXP"), QStringLiteral("key_exp")},
        {QStringLiteral("."), QStringLiteral("key_dot")},
        {QStringLiteral("Rnd"), QStringLiteral("com_Random")},
        {QStringLiteral("Back"), QStringLiteral("key_Ers")},
        {QStringLiteral("iTanh"), QStringLiteral("key_ArcTanh")},
        {QStringLiteral("iSinh"), QStringLiteral("key_ArcSinh")},
        {QStringLiteral("iCosh"), QStringLiteral("key_ArcCosh")},
    };
    const QString name = aliases.value(word, word.startsWith(u"key_") ? word : QStringLiteral("key_") + word);
    const Calc::KeyDef *key = Calc::FindKey(name);
    if (!key)
        throw std::invalid_argument("no key " + word.toStdString());
    return *key;
}

// Sets a mode word's mode; false when the word is no mode.
inline bool SetMode(Calc::State &s, const QString &word)
{
    if (word == u"rad" || word == u"grad") {
        s.DegreeMode = false;
        s.RadianMode = word == u"rad";
        s.GradianMode = word == u"grad";
        return true;
    }
    if (word.startsWith(u"fix") || word.startsWith(u"sci")) {
        bool ok = false;
        const int n = word.sliced(3).toInt(&ok);
        if (!ok)
            return false;
        (word.startsWith(u"fix") ? s.FixPrecision : s.SciPrecision) = n;
        return true;
    }
    return false;
}

// A change of mode as the window's options make it: a display mode shows X again in it, an angle
// mode changes nothing shown; false when the word is no mode.
inline bool ChangeMode(Calc::Engine &engine, const QString &word)
{
    Calc::State &s = engine.state();
    if (word == u"deg") {
        s.DegreeMode = true;
        s.RadianMode = s.GradianMode = false;
        return true;
    }
    if (word == u"rad" || word == u"grad")
        return SetMode(s, word);
    if (word != u"norm" && !word.startsWith(u"fix") && !word.startsWith(u"sci"))
        return false;
    const Calc::Value fix = s.FixPrecision, sci = s.SciPrecision;
    s.FixPrecision = s.SciPrecision = Calc::Value(QString());
    if (word != u"norm" && !SetMode(s, word)) {
        s.FixPrecision = fix;
        s.SciPrecision = sci;
        return false;
    }
    engine.RefreshDisplay();
    return true;
}

// The register of a register key's answer ("1" to "100"), -1 for "exit".
inline int ChosenRegister(const QString &answer)
{
    if (answer == u"exit")
        return -1;
    bool ok = false;
    const int n = answer.toInt(&ok);
    if (!ok || n < 1 || n > Calc::kRegisterCount)
        throw std::invalid_argument("no register " + answer.toStdString());
    return n - 1;
}

// The clipboard of a Paste word: nothing for "Paste", the decoded text for "Paste=TEXT".
inline std::optional<QString> PasteClipboard(const QString &word)
{
    if (word == u"Paste")
        return std::nullopt;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(word.sliced(6).toUtf8()));
}

inline bool IsPasteWord(const QString &word) { return word == u"Paste" || word.startsWith(u"Paste="); }

inline void Press(Calc::Engine &engine, const QString &keys)
{
    for (const QString &word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (IsPasteWord(word)) {
            Calc::PasteKey(engine, PasteClipboard(word));
            continue;
        }
        if (ChangeMode(engine, word))
            continue;
        if (word.startsWith(u"Tab") && word.size() == 4 && word[3] >= u'0' && word[3] <= u'3') {
            engine.TabChanged(word[3].digitValue());
            continue;
        }
        if (const qsizetype answer = word.indexOf(u'='); answer > 0) {
            const Calc::KeyDef &key = KeyNamed(word.first(answer));
            if (!Calc::AnswersWithRegister(key))
                throw std::invalid_argument("no register key " + word.toStdString());
            Calc::PressRegisterKey(engine, key, ChosenRegister(word.sliced(answer + 1)));
            continue;
        }
        const bool number = word.front().isDigit() || (word.size() > 1 && word.front() == u'.');
        if (number) {
            for (QChar c : word)
                Calc::PressKey(engine, KeyNamed(c == u'.' ? QStringLiteral(".") : QString(c)));
        } else {
            Calc::PressKey(engine, KeyNamed(word));
        }
    }
}

// A fresh calculator with its own state.
struct Calculator {
    Calc::State state;
    Calc::Engine engine{state};
    explicit Calculator(const QString &modes = {})
    {
        Calc::StartFresh(engine);
        for (const QString &word : modes.split(u' ', Qt::SkipEmptyParts))
            SetMode(state, word);
    }
    Shown Run(const QString &keys)
    {
        Press(engine, keys);
        return {engine.display().DisplayBox, engine.display().ExpoBox, state.ErrorLock};
    }
};

// The display after the sequence on a fresh calculator; leading mode words set the modes first.
inline Shown Run(const QString &sequence)
{
    QStringList words = sequence.split(u' ', Qt::SkipEmptyParts);
    Calculator c;
    while (!words.isEmpty() && SetMode(c.state, words.front()))
        words.removeFirst();
    return c.Run(words.join(u' '));
}

} // namespace CalcTest
