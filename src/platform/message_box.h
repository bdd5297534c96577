#pragma once
// A modal message with one OK button, as the windows show their few warnings.

#include <QString>

class QWidget;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

void MsgBox(QWidget *parent, const QString &prompt, MsgIcon icon, const QString &title);
