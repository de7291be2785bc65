/*
 * Stands in for the main window, the coordinate control and the dialogs, so editor pages can run
 * without a real window or user. RecordingShell keeps what an editor reports to the main window
 * and lets a test decide whether a save succeeds. FakeGrid answers the coordinate control's calls
 * from plain fields that the test sets, and it emits the control's signals as the page expects
 * them. FieldTest resets the shared state, installs the scripted dialogs, the shell and a grid
 * factory in SetUp, and removes them in reverse order in TearDown. Each editor made with open()
 * gets its own FakeGrid, and grid_ points at the newest one.
 */
#pragma once
// An editor with a recording main window, scripted dialogs, the shipped dictionary and a
// coordinate control whose checks and area a test decides.
#include "core/app_state.h"
#include "core/dictionary.h"
#include "core/shell.h"
#include "forms/ui/editor_window.h"
#include "forms/ui/field_widgets.h"
#include "gridgraph/ui/grid_graph_widget.h"
#include "platform/scripted_dialogs.h"
#include "test_support.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace mf::test {

// Records what an editor asks of the main window.
class RecordingShell : public Shell {
public:
    void SetToolbarButtonState(const QString& key, bool available) override { buttons[key] = available; }
    // A key that was never set counts as available, so only buttons an editor switched off read
    // false.
    bool toolbarButtonAvailable(const QString& key) const override { return buttons.value(key, true); }
    void setActivityText(const QString& t) override { activity = t; }
    void setFileText(const QString& t) override { file = t; }
    void setKindButtonPressed(int kind, bool pressed) override { pressedKind[kind] = pressed; }
    bool saveForQuestion(int kind) override {
        savedKinds << kind;
        // On success this clears the kind's changed flag, so a later question sees the form as
        // saved; on failure the flag stays set.
        if (saveSucceeds) state().KindChanged[kind] = false;
        return saveSucceeds;
    }
    QHash<QString, bool> buttons;
    QString activity, file;
    QHash<int, bool> pressedKind;
    QList<int> savedKinds;
    bool saveSucceeds = true;
};

// The coordinate control's members and events as the page uses them.
class FakeGrid : public GridGraphWidget {
public:
    using GridGraphWidget::GridGraphWidget;
    QString ZB_String() override { return zb; }
    bool setZB_String(const QString& s) override {
        // Only text containing a comma counts as coordinate data. Anything else empties zb, so a
        // later init_grid_graph reports no data and disables the page.
        zb = s.contains(u',') ? s : QString();
        return true;
    }
    qint16 ZB_Type() const override { return type; }
    void setZB_Type(qint16 t) override { type = t; }
    void init_grid_graph() override {
        if (!zb.isEmpty()) {
            // SetZBType is emitted only when there is data, while EnableStatus always fires and
            // carries whether zb holds any.
            type = zb.contains(QLatin1String("116.")) ? 1 : 0;   // geographic test data
            emit SetZBType(type);
        }
        emit EnableStatus(!zb.isEmpty());
    }
    void Coor_Select() override { ++coorSelects; }
    void Check_ZB(qint16, const QString& note) override {
        // Passes only if checkPasses is set and any note is confirmed. With checkPasses true and a
        // scripted No to a note, the verdict is false.
        verdict = checkPasses && (note.isEmpty() || dialogs().askYesNoDefaultNo(note));
    }
    bool CheckZB() const override { return verdict; }
    // Like the control, the area calculation checks on its own and leaves CheckZB alone.
    void Area_Calc() override {
        areaPassed = checkPasses;
        // A failed calculation keeps the previous area string, so Area_Size can be stale;
        // AreaCalcPassed is what tells the two cases apart.
        if (areaPassed) area = nextArea;
    }
    QString Area_Size() const override { return area; }
    bool AreaCalcPassed() const override { return areaPassed; }
    // Gives the area without touching area, areaPassed or verdict.
    std::optional<QString> quietArea() override { return checkPasses ? std::optional(nextArea) : std::nullopt; }
    void Graph_Draw(qint16) override {
        verdict = checkPasses;
        if (!verdict) emit FrameZB();
    }

    QString zb;
    qint16 type = 0;
    bool checkPasses = true;
    bool verdict = true;
    bool areaPassed = false;
    QString area;
    QString nextArea;
    int coorSelects = 0;
};

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        state().reset();
        dialogs_.install();
        setShell(&shell_);
        // The dictionary is opened once per process and reused by later tests.
        ASSERT_TRUE(dictionary().isOpen() || OpenDictionary(binDir()));
        EditorWindow::setGridGraphFactory([this](QWidget* parent) {
            // The parent widget owns the new grid, so grid_ is valid only while that editor lives.
            grid_ = new FakeGrid(parent);
            return grid_;
        });
    }
    void TearDown() override {
        // The factory is cleared first, so an editor made after this fixture is gone cannot call
        // back into it.
        EditorWindow::setGridGraphFactory(nullptr);
        setShell(nullptr);
        state().reset();
    }
    std::unique_ptr<EditorWindow> open(int kind) {
        auto e = std::make_unique<EditorWindow>(kind);
        e->Form_Load();
        return e;
    }
    bool changed(int kind) const { return state().KindChanged[kind]; }
    void unmark(int kind) {
        state().KindChanged[kind] = false;
        // SAVE is also switched off, so a test can see whether a later change turns it back on.
        shell_.buttons["SAVE"] = false;
    }
    static QString label(EditorWindow& e, const QString& name) {
        auto* l = qobject_cast<QLabel*>(e.control(name));
        // A missing control, or one that is not a label, yields a marker text, so a comparison
        // fails instead of crashing.
        return l ? l->text() : QStringLiteral("<no label>");
    }
    static QString txt(EditorWindow& e, int i) { return e.text(ControlArray::ChTXT, i); }
    static QString exist(EditorWindow& e, int i) { return e.text(ControlArray::ExistTXT, i); }
    // What a user's typing into a text box does.
    static void type(EditorWindow& e, int i, const QString& text) {
        auto* line = qobject_cast<QLineEdit*>(e.textField(ControlArray::ChTXT, i)->widget());
        line->setText(text);
        // QLineEdit::setText emits textChanged but not textEdited, so the signal is emitted by
        // hand to run the editor's user-edit handling.
        emit line->textEdited(text);
    }
    // What a user's typing into the main-mineral combo does.
    static void typeMineral(EditorWindow& e, const QString& text) {
        QLineEdit* line = e.combo(2)->lineEdit();
        line->setText(text);
        emit line->textEdited(text);
    }

    // Holds files a test writes, removed with the fixture.
    QTemporaryDir work_;
    ScriptedDialogs dialogs_;
    RecordingShell shell_;
    FakeGrid* grid_ = nullptr;
};

} // namespace mf::test
