// A stand-in for the message and input boxes: it records every box the
// program shows and answers input boxes from a script, so that tests never
// block on a modal dialog.
#pragma once

#include "ui/common/dialogs.h"

#include <QPrinter>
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

    QString saveFileName(QWidget *, const QString &caption, const QString &suggested, const QString &) override {
        prompts.append(caption);
        suggestedFiles.append(suggested);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString openFileName(QWidget *, const QString &caption, const QString &folder, const QString &filter) override {
        prompts.append(caption);
        suggestedFiles.append(folder);
        filters.append(filter);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    // Accepted, with the printer writing a PDF to `printerOutput`; without
    // one, accepted as it stands when `acceptPrinter`, and Cancel otherwise.
    bool choosePrinter(QWidget *, QPrinter &printer) override {
        if (printerOutput.isEmpty())
            return acceptPrinter;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printerOutput);
        return true;
    }

    QString folder(QWidget *, const QString &caption, const QString &suggested) override {
        prompts.append(caption);
        suggestedFiles.append(suggested);
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    // The next scripted choice; without one, the choice offered first.
    int choose(QWidget *, const QString &caption, const QStringList &items, int current) override {
        prompts.append(caption);
        offered.append(items);
        return choices.isEmpty() ? current : choices.takeFirst();
    }

    bool confirm(QWidget *, const QString &question) override {
        questions.append(question);
        return confirmations.isEmpty() ? false : confirmations.takeFirst();
    }

    QStringList messages;                           // every message shown, in order
    QStringList questions;                          // every yes-or-no question, in order
    QList<bool> confirmations;                      // the answers to the next questions (No when none)
    QStringList prompts;                            // every input box's prompt, in order
    QList<QStringList> offered;                     // the items of every choice, in order
    QList<int> choices;                             // the answers to the next choices (the first offered when none)
    QStringList answers;                            // what the user types in the next input boxes
    std::function<void(const QString &)> onMessage; // runs while a message is open
    QStringList files;                              // the paths chosen in the next file dialogs
    QStringList folders;                            // the folders chosen in the next folder dialogs
    QStringList suggestedFiles;                     // what each file dialog opened on
    QStringList filters;                            // the file types of each open dialog
    QString printerOutput;                          // where an accepted print dialog prints
    bool acceptPrinter = false;                     // OK on the print dialog, printer unchanged
};

} // namespace quindra
