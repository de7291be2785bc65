#include "platform/dialogs.h"

#include <QDebug>

namespace mf {

namespace {

// Stands in until the program or a test installs its dialogs: every box is logged,
// questions are answered No and file dialogs are cancelled, so nothing is overwritten
// or deleted on an answer nobody gave.
class UnsetDialogs final : public Dialogs {
public:
    MsgAnswer message(const QString& title, const QString& text, MsgIcon, MsgButtons buttons) override {
        qWarning().noquote() << "message box without dialogs installed:" << title << text;
        return isQuestion(buttons) ? MsgAnswer::No : MsgAnswer::Ok;
    }
    FileDialogResult openFile(const FileDialogRequest& request) override {
        qWarning().noquote() << "open dialog without dialogs installed:" << request.title;
        return {};
    }
    FileDialogResult saveFile(const FileDialogRequest& request) override {
        qWarning().noquote() << "save dialog without dialogs installed:" << request.title;
        return {};
    }
};

UnsetDialogs unsetDialogs;
Dialogs* current = nullptr;

} // namespace

namespace {

// A name the box shows in at most two of its lines (about 60 half-width letters each): a
// longer one is cut in the middle, so fifteen of them still leave the box's buttons on a
// 768-pixel screen.
QString shortenedForBox(const QString& name, bool* shortened) {
    constexpr int kWidest = 100, kHead = 60;   // in half-width letters
    const auto width = [](QChar c) { return c.isLowSurrogate() ? 0 : c.unicode() < 0x2E80 ? 1 : 2; };
    int total = 0;
    for (QChar c : name) total += width(c);
    if (total <= kWidest) return name;
    *shortened = true;
    qsizetype head = 0, tail = name.size();
    for (int w = 0; head < name.size() && w + width(name[head]) <= kHead; w += width(name[head++])) {}
    if (head > 0 && name[head - 1].isHighSurrogate()) --head;
    for (int w = 0; tail > head && w + width(name[tail - 1]) <= kWidest - kHead - 2; w += width(name[--tail])) {}
    if (tail < name.size() && name[tail].isLowSurrogate()) ++tail;
    return name.left(head) + QStringLiteral("…") + name.mid(tail);
}

} // namespace

QString listedInBox(const QStringList& names, const QString& heading, QString* detail, const QString& unit) {
    constexpr qsizetype kListed = 15;
    bool shortened = false;
    QStringList shown;
    for (const QString& name : names.mid(0, kListed)) shown << shortenedForBox(name, &shortened);
    if (names.size() <= kListed && !shortened) return names.join(u'\n');
    // The detail area holds every name whole.
    if (detail) *detail += (detail->isEmpty() ? QString() : QStringLiteral("\n\n")) + heading + u'\n' + names.join(u'\n');
    if (names.size() > kListed) shown << QStringLiteral("等%1%2").arg(names.size()).arg(unit);
    return shown.join(u'\n');
}

Dialogs& dialogs() { return current ? *current : unsetDialogs; }

void setDialogs(Dialogs* d) { current = d; }

Dialogs* installedDialogs() { return current; }

} // namespace mf
