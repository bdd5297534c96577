#pragma once
// What the calculator window tests do as a user would: press keys by clicking their buttons or
// through the window's key handling, and read the display panel.

#include "calculator/engine/calc_keys.h"
#include "calculator/windows/calc_main_frm.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace CalcTest {

// The text of a label of the window (the display panel's fields, the indicators).
inline QString Shown(QWidget &w, const char *label)
{
    return w.findChild<QLabel *>(QString::fromLatin1(label))->text();
}

// Clicks the key buttons named, as the user does: the tab a key is on is shown first, and the
// button must then be visible.
inline void ClickKeys(QWidget &w, const QStringList &names)
{
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("SelectTab"));
    for (const QString &name : names) {
        auto *button = w.findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        const Calc::KeyDef *key = Calc::FindKey(name);
        if (key->panel != Calc::KeyPanel::Pad)
            tabs->setCurrentIndex(static_cast<int>(key->panel) - 1);
        QVERIFY2(button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Presses the keys named through the window, as a click does, whichever tab is shown.
inline void PressKeys(CalcMainFrm &w, const QStringList &names)
{
    for (const QString &name : names)
        w.PressKey(*Calc::FindKey(name));
}

// One tick of the clock's timer, as its interval ending gives it: the tests never wait for one.
inline void Tick(QWidget &w)
{
    auto *timer = w.findChild<QTimer *>(QStringLiteral("ClockTimer"));
    QVERIFY(timer && timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace CalcTest
