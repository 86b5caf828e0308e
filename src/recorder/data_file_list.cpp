/*
 * Builds the DATA FILE screen. The constructor sizes the window to 12000 by 5760 twips and places
 * every control in one applyLayout call over kLayout. Each row names a member control and gives
 * its position and size in twips, then an optional caption, tool tip, look and font.
 */
#include "recorder/data_file_list.h"

#include <string_view>

#include "platform/layout.h"

namespace recorder {

namespace {

using platform::ctl;
using L = DataFileList;

// A 9-point font is 180 twips high; at 0.6 of that, each byte is 108 twips wide, which is
// DataFileList::kCellTwips.
const platform::Font kEntryFont{"Courier New", 9};
// The position and the count sit under the gaps of their caption.
constexpr platform::Look kFigure{.alignment = platform::Alignment::Center, .border = true};
// The record position and the record count both show this tip.
constexpr std::string_view kRecordsTip = "Number of rrecords in the data file";

// clang-format off
constexpr platform::LayoutRow<DataFileList> kLayout[] = {
    {ctl<&L::EntryList>, nullptr, 120, 120, 11760, 4680, {}, {}, nullptr, &kEntryFont},
    {ctl<&L::DataParseCorrectly>, nullptr, 240, 5160, platform::kLampSize, platform::kLampSize, {}, {}, &platform::kBrightGreenLamp},
    {ctl<&L::Label2>, nullptr, 600, 4980, 3000, 255, "RECORD #    OF     RECORDS"},
    {ctl<&L::RecordPointer>, nullptr, 600, 5280, 1200, 255, "0", kRecordsTip, &kFigure},
    {ctl<&L::RecordCount>, nullptr, 1920, 5280, 1200, 255, "0", kRecordsTip, &kFigure},
    {ctl<&L::ShowDataScreen>, nullptr, 7920, 4980, 1800, 495, "DISPLAY DATA", "Display the parsed data"},
    {ctl<&L::ReturnButton>, nullptr, 9960, 4980, 1800, 495, "RETURN"},
};
// clang-format on

}  // namespace

DataFileList::DataFileList(std::string name) : platform::Screen(std::move(name), "DATA FILE") {
  setSize(12000, 5760);
  platform::applyLayout(*this, kLayout);
}

}  // namespace recorder
