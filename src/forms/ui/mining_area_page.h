#pragma once
// The mining-area page of kinds 1, 2 and 5: the coordinate-system combo, the plot and
// compute buttons, the reactions to the coordinate control's events, and the figure boxes
// of the second page rebuilt from the page's depth and area fields.
#include "forms/field_rules.h"
#include "forms/field_tables.h"

#include <QObject>
#include <functional>

class QComboBox;
class QPushButton;

namespace mf {

class GridGraphWidget;
class TextField;

class MiningAreaPage : public QObject {
    Q_OBJECT
public:
    struct Controls {
        GridGraphWidget* grid = nullptr;   // Grid_Graph1
        QComboBox* areaCom = nullptr;      // AREACOM
        QPushButton* grphCom = nullptr;    // GRPHCOM "图 形"
        QPushButton* calCom = nullptr;     // CALCOM "计 算"
        QWidget* frame = nullptr;          // ZFRAME2
        TextField* upper = nullptr;        // page-4 采深上限
        TextField* lower = nullptr;        // page-4 采深下限
        TextField* area = nullptr;         // page-4 矿区面积
        TextField* exist[4] = {};          // ExistTXT(0..3) of the second page
        TextField* storedFee = nullptr;    // the page-4 采矿权使用费 (kind 2)
        std::function<void()> markChanged;
    };
    MiningAreaPage(const AreaSpec& table, Controls controls, QObject* parent = nullptr);

    const Controls& controls() const { return c_; }

    // The page's part of the field set-up: "直角坐标"/"经纬坐标", an empty plane grid,
    // the buttons as for an empty grid.
    void setup();

    // Handlers.
    void AREACOM_Click();
    void GRPHCOM_Click();
    void CALCOM_Click();
    void Grid_Graph1_ZBChanged();
    void Grid_Graph1_EnableStatus(bool flag);
    void Grid_Graph1_SetZBType(int type);
    void Grid_Graph1_FrameZB();

    // Copies the depths and the area into the figure boxes, with the usage fee where the
    // form has one: the stored fee where the form stores one, else the fee of the area
    // (ComputeAreaFields; SyncRangeFields on kind 5). The boxes print, so they show only
    // what the file holds or what follows from it.
    void ComputeAreaFields();

    // AREACOM.ListIndex := index, which runs AREACOM_Click.
    void setAreaComIndex(int index);

    // The grid was just loaded from a file: the figures the file holds count as set for it.
    void gridLoaded() { gridEdited_ = false; }
    // Before a save: the save's check of the corners, whose question also says when the area
    // shown was computed for earlier corners; then, when the corners changed since the figures
    // were set and can be computed, one question where the figures differ. False: no save.
    bool checkBeforeSave();
    // The same before the form is printed. False: no print.
    bool checkBeforePrint();

private:
    void setExist(int i, const QString& text);
    // The figures of the grid as 计算 writes them, with the area given.
    AreaFigures computedFigures(const QString& area);
    // The figures the boxes hold; the fee only where it follows the area.
    AreaFigures heldFigures() const;
    // Writes computed figures as 计算 does; a typed fee is replaced only when the user says so.
    void takeFigures(const AreaFigures& f);
    // When the grid changed since the figures were set: the figures computed quietly, or, when
    // they cannot be, what is to be said of an area shown for earlier corners.
    struct Review {
        std::optional<AreaFigures> computed;
        QString staleNote;
    };
    Review review();
    // Asks once where the computed figures differ (是 takes them); either answer settles the grid.
    void offer(const Review& r);

    AreaSpec table_;
    Controls c_;
    bool gridEdited_ = false;   // the grid changed since 计算 or a load set the figures
};

} // namespace mf
