/*
 * Adapts the editor window to the PrintableForm interface that the print run reads. Each design
 * control is looked up by its display name among the editor's widgets. live() starts from the
 * design's caption and visibility and replaces them with the widget's current text, state and
 * visibility when such a widget exists. The kind, design, boundary string, mine name and pre-print
 * check are passed straight through from the editor.
 */
#include "printing/ui/editor_printable_form.h"

#include "core/grid_graph_access.h"
#include "forms/ui/editor_page.h"
#include "forms/ui/editor_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace mf {

int EditorPrintableForm::kind() const { return editor_.kind(); }
const FormDesign& EditorPrintableForm::design() const { return editor_.design(); }

LiveControl EditorPrintableForm::live(const DesignControl& c) const {
    LiveControl l;
    l.text = c.caption;
    l.visible = c.visible;
    // With no widget of that name, the design's caption and visibility are returned unchanged,
    // with value 0.
    QWidget* w = editor_.control(c.displayName());
    if (!w) return l;
    // isVisibleTo(page) judges the widget against its own page only, so a control on a page that
    // is not on screen still prints when it would show on that page.
    if (QWidget* page = editor_.page(c.page)) l.visible = w->isVisibleTo(page);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        l.text = line->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        l.text = memo->toPlainText();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        l.text = combo->currentText();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        l.text = label->text();
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        l.text = check->text();
        // Checked gives 1, PartiallyChecked 2 and anything else 0, matching LiveControl::value for
        // check boxes.
        l.value = check->checkState() == Qt::Checked ? 1 : check->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        l.text = option->text();
        l.value = option->isChecked() ? 1 : 0;
    }
    return l;
}

QString EditorPrintableForm::boundary() {
    GridGraphAccess* grid = editor_.gridGraph();
    return grid ? grid->ZB_String() : QString();
}

QString EditorPrintableForm::mineName() const { return editor_.text(ControlArray::ChTXT, 1); }

bool EditorPrintableForm::settleBeforePrint() { return editor_.checkFiguresBeforePrint(); }

} // namespace mf
