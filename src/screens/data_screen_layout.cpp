/*
 * Lays out an engine frame's cylinder grid from one table of rows. Each row names a grid control,
 * gives its parent frame, left, top, width and height in twips, a caption and a look. The CHT and
 * EGT captions sit in column 0, and cylinder n's number, CHT readout and EGT readout share column
 * n.
 */
#include "screens/data_screen_layout.h"

namespace screens::layout {

namespace {

using platform::ctl;
using G = CylinderGrid;

// Every row of the table has the grid's own frame as its parent.
constexpr auto kFrame = ctl<&G::frame>;
// Columns step by 1220 and are 1140 wide, which leaves an 80-twip gap: column 1 starts at 1340,
// column 2 at 2560.
constexpr int kW = kEngineColumnWidth;
// Rows below the numbers' row.
constexpr int kChtTop = 300, kEgtTop = 660;

// clang-format off
constexpr platform::LayoutRow<CylinderGrid> kCylinderGrid[] = {
    {ctl<&G::chtCaption>, kFrame, engineColumn(0), kChtTop + 15, kW, kLabelHeight, "CHT", {}, &kHeading},
    {ctl<&G::egtCaption>, kFrame, engineColumn(0), kEgtTop + 15, kW, kLabelHeight, "EGT", {}, &kHeading},
    {ctl<&G::numbers, 0>, kFrame, engineColumn(1), 0, kW, kLabelHeight, "1", {}, &kHeading},
    {ctl<&G::cht, 0>, kFrame, engineColumn(1), kChtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::egt, 0>, kFrame, engineColumn(1), kEgtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::numbers, 1>, kFrame, engineColumn(2), 0, kW, kLabelHeight, "2", {}, &kHeading},
    {ctl<&G::cht, 1>, kFrame, engineColumn(2), kChtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::egt, 1>, kFrame, engineColumn(2), kEgtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::numbers, 2>, kFrame, engineColumn(3), 0, kW, kLabelHeight, "3", {}, &kHeading},
    {ctl<&G::cht, 2>, kFrame, engineColumn(3), kChtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::egt, 2>, kFrame, engineColumn(3), kEgtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::numbers, 3>, kFrame, engineColumn(4), 0, kW, kLabelHeight, "4", {}, &kHeading},
    {ctl<&G::cht, 3>, kFrame, engineColumn(4), kChtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::egt, 3>, kFrame, engineColumn(4), kEgtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::numbers, 4>, kFrame, engineColumn(5), 0, kW, kLabelHeight, "5", {}, &kHeading},
    {ctl<&G::cht, 4>, kFrame, engineColumn(5), kChtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::egt, 4>, kFrame, engineColumn(5), kEgtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::numbers, 5>, kFrame, engineColumn(6), 0, kW, kLabelHeight, "6", {}, &kHeading},
    {ctl<&G::cht, 5>, kFrame, engineColumn(6), kChtTop, kW, kValueHeight, {}, {}, &kValue},
    {ctl<&G::egt, 5>, kFrame, engineColumn(6), kEgtTop, kW, kValueHeight, {}, {}, &kValue},
};
// clang-format on

}  // namespace

// Each caption sits 15 twips below its readout row so their middles meet: CHT caption 315 to 570,
// CHT value 300 to 585, both centred at 442.5.
void layoutCylinderGrid(CylinderGrid grid, int top) {
  // The tops in the table are measured from the numbers' row, so `top` moves the whole grid down
  // as one.
  platform::applyLayout(grid, kCylinderGrid, 0, top);
}

}  // namespace screens::layout
