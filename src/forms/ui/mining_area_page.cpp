/*
 * Runs the mining-area page. It forwards the area combo and its buttons to the coordinate grid
 * control, and turns the grid's results into the upper elevation, lower elevation, area and
 * usage-fee fields, which are copied into up to four exist fields. The grid's signals run
 * synchronously: ZBChanged sets gridEdited_ and calls markChanged. takeFigures writes the new
 * figures and clears gridEdited_. Before a save or print, review() checks whether the grid was
 * edited since then, and offer() asks whether to take the recomputed figures. setup() resets the
 * combo and the grid for a new load.
 */
#include "forms/ui/mining_area_page.h"

#include "core/boundary_walkers.h"
#include "forms/field_rules.h"
#include "forms/ui/field_widgets.h"
#include "gridgraph/ui/grid_graph_widget.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace mf {

MiningAreaPage::MiningAreaPage(const AreaSpec& table, Controls controls, QObject* parent)
    : QObject(parent), table_(table), c_(std::move(controls)) {
    // activated fires only on a user's choice and not on setCurrentIndex, so index changes made in
    // code go through setAreaComIndex, which calls AREACOM_Click itself.
    connect(c_.areaCom, qOverload<int>(&QComboBox::activated), this, [this](int) { AREACOM_Click(); });
    connect(c_.grphCom, &QPushButton::clicked, this, [this] { GRPHCOM_Click(); });
    connect(c_.calCom, &QPushButton::clicked, this, [this] { CALCOM_Click(); });
    // The control's events run at once, inside the control's own work, like its events.
    connect(c_.grid, &GridGraphWidget::ZBChanged, this, [this] { Grid_Graph1_ZBChanged(); }, Qt::DirectConnection);
    connect(c_.grid, &GridGraphWidget::EnableStatus, this, [this](bool f) { Grid_Graph1_EnableStatus(f); },
            Qt::DirectConnection);
    connect(c_.grid, &GridGraphWidget::SetZBType, this, [this](int t) { Grid_Graph1_SetZBType(t); },
            Qt::DirectConnection);
    connect(c_.grid, &GridGraphWidget::FrameZB, this, [this] { Grid_Graph1_FrameZB(); }, Qt::DirectConnection);
}

void MiningAreaPage::setup() {
    {
        // The blocker keeps the refill from raising the combo's signals; setAreaComIndex then
        // applies the first item to the grid once.
        const QSignalBlocker block(c_.areaCom);
        c_.areaCom->clear();
        c_.areaCom->addItem(QStringLiteral("直角坐标"));
        c_.areaCom->addItem(QStringLiteral("经纬坐标"));
    }
    setAreaComIndex(0);
    c_.grid->setZB_Type(0);
    c_.grid->setZB_String(QString());
    c_.grid->init_grid_graph();
    // After setup the grid counts as unedited, Calculate and Draw are disabled and the combo is
    // enabled.
    gridEdited_ = false;
    Grid_Graph1_EnableStatus(false);
}

void MiningAreaPage::setAreaComIndex(int index) {
    {
        const QSignalBlocker block(c_.areaCom);
        c_.areaCom->setCurrentIndex(index);
    }
    // Called directly because the blocked setCurrentIndex raised nothing; SetZBType also comes
    // here, so a type change inside the grid keeps the combo in step.
    AREACOM_Click();
}

void MiningAreaPage::AREACOM_Click() {
    c_.grid->setZB_Type(qint16(c_.areaCom->currentIndex()));
    c_.grid->Coor_Select();
}

void MiningAreaPage::GRPHCOM_Click() {
    // FrameZB shows these again when the grid's check fails.
    c_.frame->setVisible(false);
    c_.grphCom->setVisible(false);
    c_.areaCom->setVisible(false);
    // On a failed check the control stays on its table and raises FrameZB.
    c_.grid->Graph_Draw(0);
}

void MiningAreaPage::CALCOM_Click() {
    // Saved first so that a fee derived from the previous area can still be recognised.
    const QString oldArea = c_.area->text();
    c_.grid->Area_Calc();
    // A failed calculation empties the area and a fee derived from it: what they held belongs
    // to another grid, and no stale figure may be saved or printed. A typed fee is the
    // user's and stays, as do the depths.
    if (!c_.grid->AreaCalcPassed()) {
        c_.area->setText(QString());
        if (c_.storedFee && isFeeOfArea(c_.storedFee->text(), oldArea))
            c_.storedFee->setText(QString());
        ComputeAreaFields();
        return;
    }
    // On success, the grid's area and the elevation range read from its coordinate string become
    // the page's figures.
    takeFigures(computedFigures(c_.grid->Area_Size()));
}

AreaFigures MiningAreaPage::computedFigures(const QString& area) {
    const ElevationRange r = GetElevationRange(c_.grid->ZB_String());
    return {elevationText(r.FromElevation), elevationText(r.ToElevation), area,
            table_.hasFee ? std::optional(usageFeeText(area)) : std::nullopt};
}

AreaFigures MiningAreaPage::heldFigures() const {
    AreaFigures f{c_.upper->text(), c_.lower->text(), c_.area->text(), std::nullopt};
    if (c_.storedFee) {
        const QString fee = c_.storedFee->text();
        // A typed fee that does not match the held area is left out of the figures, as if absent.
        if (vb::trim(fee).isEmpty() || isFeeOfArea(fee, f.area)) f.fee = fee;
    } else if (table_.hasFee && c_.exist[3]) {
        f.fee = c_.exist[3]->text();
    }
    return f;
}

void MiningAreaPage::takeFigures(const AreaFigures& f) {
    const QString oldArea = c_.area->text();
    c_.upper->setText(f.upper);
    c_.lower->setText(f.lower);
    const QString area = f.area;
    c_.area->setText(area);
    gridEdited_ = false;
    // Where the fee is stored, it follows the new area. A fee that is not the one the
    // previous area gave was typed by someone: it is replaced only when the user says so.
    // The second page shows the stored fee.
    if (c_.storedFee) {
        const QString fee = usageFeeText(area);
        const QString held = c_.storedFee->text();
        if (!isFeeOfArea(held, area)) {
            // A blank fee, or one matching the old area's fee, is replaced silently; a fee that
            // matches neither is replaced only when the user answers Yes, with No as the default.
            const bool derived = vb::trim(held).isEmpty() || isFeeOfArea(held, oldArea);
            if (derived ||
                dialogs().askYesNoDefaultNo(
                    QStringLiteral("采矿权使用费填写为%1千元/年，按矿区面积%2平方公里计算应为%3千元/年，是否替换为计算结果？")
                        .arg(vb::trim(held), vb::trim(area), fee)))
                c_.storedFee->setText(fee);
        }
    }
    ComputeAreaFields();
}

MiningAreaPage::Review MiningAreaPage::review() {
    c_.grid->commitEdit();   // a corner still being typed in is an edit too
    // With no grid edit since the last takeFigures or offer, there is nothing to offer and no
    // warning.
    if (!gridEdited_) return {};
    if (const std::optional<QString> area = c_.grid->quietArea()) return {computedFigures(*area), {}};
    const QString shown = c_.area->text();
    // When no area can be computed quietly, only a note that the shown area is stale is returned,
    // and none when the area is blank.
    return {std::nullopt, vb::trim(shown).isEmpty() ? QString() : staleAreaNote(shown)};
}

void MiningAreaPage::offer(const Review& r) {
    if (!r.computed) return;
    // Cleared before asking, so a No is not asked again at the next save.
    gridEdited_ = false;
    const QString q = replaceFiguresQuestion(heldFigures(), *r.computed);
    if (!q.isEmpty() && dialogs().askYesNo(q)) takeFigures(*r.computed);
}

bool MiningAreaPage::checkBeforeSave() {
    const Review r = review();
    // The stale note goes to the grid's check; a failed check stops the save before any offer is
    // made.
    c_.grid->Check_ZB(2, r.staleNote);
    if (!c_.grid->CheckZB()) return false;
    offer(r);
    return true;
}

bool MiningAreaPage::checkBeforePrint() {
    const Review r = review();
    // The stale note asks whether to print anyway, with No as the default.
    if (!r.staleNote.isEmpty() && !dialogs().askYesNoDefaultNo(r.staleNote + QStringLiteral("\n是否仍然打印?")))
        return false;
    offer(r);
    return true;
}

void MiningAreaPage::ComputeAreaFields() {
    setExist(0, c_.upper->text());
    setExist(1, c_.lower->text());
    const QString area = c_.area->text();
    setExist(2, area);
    if (!table_.hasFee) return;
    // exist[3] copies the stored fee, or else a fee derived from the area, which is blank when the
    // area is empty.
    if (c_.storedFee)
        setExist(3, c_.storedFee->text());
    else
        setExist(3, area.isEmpty() ? QString() : usageFeeText(area));
}

void MiningAreaPage::Grid_Graph1_ZBChanged() {
    gridEdited_ = true;
    if (c_.markChanged) c_.markChanged();
}

void MiningAreaPage::Grid_Graph1_EnableStatus(bool flag) {
    c_.calCom->setEnabled(flag);
    // The combo is enabled exactly when Calculate and Draw are disabled.
    c_.areaCom->setEnabled(!flag);
    c_.grphCom->setEnabled(flag);
}

void MiningAreaPage::Grid_Graph1_SetZBType(int type) { setAreaComIndex(type); }

void MiningAreaPage::Grid_Graph1_FrameZB() {
    c_.frame->setVisible(true);
    c_.grphCom->setVisible(true);
    c_.areaCom->setVisible(true);
    c_.frame->raise();
    c_.grphCom->raise();
    c_.areaCom->raise();
}

void MiningAreaPage::setExist(int i, const QString& text) {
    // Indexes outside 0 to 3, or exist fields the kind lacks, are ignored.
    if (i >= 0 && i < 4 && c_.exist[i]) c_.exist[i]->setText(text);
}

} // namespace mf
