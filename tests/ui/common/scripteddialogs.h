// A stand-in for the message and input boxes: it records every box the
// program shows and answers input boxes from a script, so that tests never
// block on a modal dialog.
#pragma once

#include "ui/common/dialogs.h"

#include <QQueue>
#include <QStringList>

#include <functional>

namespace quindra {

class ScriptedDialogs final : public UserDialogs {
public:
    void message(QWidget *, const QString &text) override {
        messages.append(text);
        if (onMessage)
            onMessage(text);
    }
    QString input(QWidget *, const QString &prompt) override {
        prompts.append(prompt);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QStringList messages;                           // every message shown, in order
    QStringList prompts;                            // every input box's prompt, in order
    QStringList answers;                            // what the user types in the next input boxes
    std::function<void(const QString &)> onMessage; // runs while a message is open
};

} // namespace quindra
