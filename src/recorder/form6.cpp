/*
 * Lays out the file maintenance screen in a 12000 by 7320 window. A four-column file list runs
 * across the top. Below it, a size table has gigabyte rows (EFIS, RECORDER) and megabyte rows
 * (EMS, GPS), and each row shows a file count, a total size and a limit. Four buttons sit to the
 * table's right. Every control's place, caption, tool tip and look come from one layout table that
 * the constructor applies, and then the list gets its column headings.
 */
#include "recorder/form6.h"

#include <string_view>

#include "platform/layout.h"

namespace recorder {

namespace {

using platform::ctl;
using F = Form6;

// Rows sit 300 apart (5100, 5400, 5700), so a 255-high row leaves a 45 gap. The megabyte heading
// at 6120 starts 420 below the last gigabyte row, which adds 120 between the two groups.
constexpr int kRowHeight = 255;
// The first three buttons sit at 5400, 7080 and 8760, each 1440 wide with 240 between them. RETURN
// at 10440 keeps that step, and its bottom (6480 + 495 = 6975) meets the GPS row's bottom (6720 +
// 255).
constexpr int kButtonWidth = 1440, kButtonHeight = 495;

// Columns of the size table (left edge, width); the rows of the gigabyte
// classes, then the megabyte classes under their own size heading.
constexpr int kCaptionLeft = 120, kCaptionWidth = 1320;
// Each column starts 120 after the previous one ends: captions end at 1440, counts run 1560 to
// 2460, sizes 2580 to 3900 and limits 4020 to 4920.
constexpr int kFilesLeft = 1560, kFilesWidth = 900;
constexpr int kSizeLeft = 2580, kSizeWidth = 1320;
constexpr int kMaxLeft = 4020, kMaxWidth = 900;
constexpr int kGigHeadTop = 5100, kEfisTop = 5400, kRecorderTop = 5700;
constexpr int kMegHeadTop = 6120, kEmsTop = 6420, kGpsTop = 6720;

// Headings are centred; counts, sizes and limits are centred in a border.
constexpr platform::Look kHeading{.alignment = platform::Alignment::Center};
constexpr platform::Look kFigure{.alignment = platform::Alignment::Center, .border = true};

// The EFIS, EMS and GPS count labels share this tip, the RECORDER row has its own *.TXT tip, and
// all four limit labels share kLimitTip.
constexpr std::string_view kDatFilesTip = "Number of *.DAT Files";
constexpr std::string_view kLimitTip = "Delete older files when the total size exceeds this value";

// Until the settings screen copies its limits here, the limits are the
// settings' own built-in values.
// clang-format off
constexpr platform::LayoutRow<Form6> kLayout[] = {
    {ctl<&F::ListView1>, nullptr, 120, 120, 11760, 4800},

    {ctl<&F::Label1>, nullptr, kFilesLeft, kGigHeadTop, kFilesWidth, kRowHeight, "FILES", {}, &kHeading},
    {ctl<&F::Label2>, nullptr, kSizeLeft, kGigHeadTop, kSizeWidth, kRowHeight, "SIZE (Gig)", {}, &kHeading},
    {ctl<&F::Label3>, nullptr, kMaxLeft, kGigHeadTop, kMaxWidth, kRowHeight, "MAX", "Max Size to store", &kHeading},
    {ctl<&F::Label4>, nullptr, kCaptionLeft, kEfisTop, kCaptionWidth, kRowHeight, "EFIS"},
    {ctl<&F::EFISFiles>, nullptr, kFilesLeft, kEfisTop, kFilesWidth, kRowHeight, "0", kDatFilesTip, &kFigure},
    {ctl<&F::EFISFileSize>, nullptr, kSizeLeft, kEfisTop, kSizeWidth, kRowHeight, "0.000", {}, &kFigure},
    {ctl<&F::SaveEFISCaptureFileSize>, nullptr, kMaxLeft, kEfisTop, kMaxWidth, kRowHeight, "1", kLimitTip, &kFigure},
    {ctl<&F::Label5>, nullptr, kCaptionLeft, kRecorderTop, kCaptionWidth, kRowHeight, "RECORDER", "Recorder - Excel format"},
    {ctl<&F::TXTFiles>, nullptr, kFilesLeft, kRecorderTop, kFilesWidth, kRowHeight, "0", "Number of *.TXT Files", &kFigure},
    {ctl<&F::TXTFileSize>, nullptr, kSizeLeft, kRecorderTop, kSizeWidth, kRowHeight, "0.000", {}, &kFigure},
    {ctl<&F::SaveExcelDataFileSize>, nullptr, kMaxLeft, kRecorderTop, kMaxWidth, kRowHeight, "1", kLimitTip, &kFigure},

    {ctl<&F::Label6>, nullptr, kSizeLeft, kMegHeadTop, kSizeWidth, kRowHeight, "SIZE (Meg)", {}, &kHeading},
    {ctl<&F::Label7>, nullptr, kCaptionLeft, kEmsTop, kCaptionWidth, kRowHeight, "EMS"},
    {ctl<&F::EMSFiles>, nullptr, kFilesLeft, kEmsTop, kFilesWidth, kRowHeight, "0", kDatFilesTip, &kFigure},
    {ctl<&F::EMSFileSize>, nullptr, kSizeLeft, kEmsTop, kSizeWidth, kRowHeight, "0.000", {}, &kFigure},
    {ctl<&F::SaveEMSCaptureFileSize>, nullptr, kMaxLeft, kEmsTop, kMaxWidth, kRowHeight, "10", kLimitTip, &kFigure},
    {ctl<&F::Label8>, nullptr, kCaptionLeft, kGpsTop, kCaptionWidth, kRowHeight, "GPS"},
    {ctl<&F::GPSFiles>, nullptr, kFilesLeft, kGpsTop, kFilesWidth, kRowHeight, "0", kDatFilesTip, &kFigure},
    {ctl<&F::GPSFileSize>, nullptr, kSizeLeft, kGpsTop, kSizeWidth, kRowHeight, "0.000", {}, &kFigure},
    {ctl<&F::SaveGPSCaptureFileSize>, nullptr, kMaxLeft, kGpsTop, kMaxWidth, kRowHeight, "10", kLimitTip, &kFigure},

    {ctl<&F::Command1>, nullptr, 5400, 5100, kButtonWidth, kButtonHeight, "REFRESH", "Delete the selected file"},
    {ctl<&F::DeleteFileButton>, nullptr, 7080, 5100, kButtonWidth, kButtonHeight, "DELETE FILE", "Delete the selected file"},
    {ctl<&F::PurgeFilesButton>, nullptr, 8760, 5100, kButtonWidth, kButtonHeight, "PURGE FILES", "This will purge all older files that go over the size limit"},
    {ctl<&F::ReturnButton>, nullptr, 10440, 6480, kButtonWidth, kButtonHeight, "RETURN", "SAVE the Configuration as default"},
};
// clang-format on

}  // namespace

Form6::Form6(platform::Scheduler& /*scheduler*/) : platform::Screen("Form6", "File Maintenance") {
  // The list spans 120 to 11880 across, leaving a 120 margin on each side, and ends at 4920, which
  // is 180 above the table headings.
  setSize(12000, 7320);
  platform::applyLayout(*this, kLayout);
  // The column widths 4800 + 1200 + 3000 + 2400 = 11400 fit inside the list's 11760 width.
  ListView1.addColumn("FILENAME", 4800);
  ListView1.addColumn("TYPE", 1200);
  ListView1.addColumn("CREATED", 3000);
  ListView1.addColumn("SIZE", 2400, true);
}

}  // namespace recorder
