/*
 * Stands in for the program's dialogs in tests. Answers to Yes/No boxes and results of file
 * dialogs are taken from two first-in-first-out queues filled beforehand, and every box and file
 * dialog is recorded with the answer it got. When a queue is empty, the call gets the default
 * answer, or a cancelled file dialog, and it sets ranOut_ and is recorded as unscripted.
 */
#include "platform/scripted_dialogs.h"

namespace mf {

// The check means a destroyed script never uninstalls dialogs that were installed after it.
ScriptedDialogs::~ScriptedDialogs() {
    if (installedDialogs() == this)
        setDialogs(nullptr);
}

ScriptedDialogs& ScriptedDialogs::install() {
    setDialogs(this);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answer(MsgAnswer a) {
    answers_.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::chooseFile(const QString& path, int filterIndex) {
    files_.push_back({true, path, filterIndex});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFile() {
    files_.push_back({false, QString(), -1});
    return *this;
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const ShownMessage& m : messages_)
        texts << m.text;
    return texts;
}

// The default answer is deliberately left as it is.
void ScriptedDialogs::clear() {
    answers_.clear();
    files_.clear();
    messages_.clear();
    fileDialogs_.clear();
    ranOut_ = false;
}

MsgAnswer ScriptedDialogs::message(const QString& title, const QString& text, MsgIcon icon,
                                   MsgButtons buttons) {
    // An OK-only box records Ok, counts as scripted, and leaves the answer queue untouched.
    ShownMessage shown{title, text, icon, buttons, MsgAnswer::Ok, true, QString()};
    if (isQuestion(buttons)) {
        if (!answers_.empty()) {
            shown.answer = answers_.front();
            answers_.pop_front();
        } else {
            shown.answer = defaultAnswer_;
            shown.scripted = false;
            ranOut_ = true;
        }
    }
    messages_.append(shown);
    return shown.answer;
}

void ScriptedDialogs::messageWithDetail(const QString& title, const QString& text, const QString& detail,
                                        MsgIcon icon) {
    // message always appends a record, so last() is the one just made, and the detail is attached
    // to it.
    message(title, text, icon, MsgButtons::Ok);
    messages_.last().detail = detail;
}

// Both a cancelled entry and an empty queue give accepted false with an empty path and the
// request's filter index. Only the empty queue marks the record unscripted.
FileDialogResult ScriptedDialogs::nextFile(FileDialogKind kind, const FileDialogRequest& request) {
    ShownFileDialog shown{kind, request, {}, true};
    shown.result.filterIndex = request.filterIndex;
    if (!files_.empty()) {
        const QueuedFile q = files_.front();
        files_.pop_front();
        shown.result.accepted = q.accepted;
        if (q.accepted) {
            shown.result.path = q.path;
            // A queued index of -1 keeps the filter the dialog opened with.
            if (q.filterIndex >= 0)
                shown.result.filterIndex = q.filterIndex;
        }
    } else {
        shown.scripted = false;
        ranOut_ = true;
    }
    fileDialogs_.append(shown);
    return shown.result;
}

FileDialogResult ScriptedDialogs::openFile(const FileDialogRequest& request) {
    return nextFile(FileDialogKind::Open, request);
}

FileDialogResult ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    return nextFile(FileDialogKind::Save, request);
}

} // namespace mf
