// The image report: one report per language ("ReportEnglish", "ReportFrench"), each with a portrait
// and a landscape page ("PageEnPortrait", "PageEnLandscape", "PageFrPortrait", "PageFrLandscape") on
// US Letter paper. A page shows the title, the image centred at the size the print form computed,
// the description and the comment lines in a framed box that continues on further pages, and the
// page number and creation date at the foot. Lengths in inches, fonts Arial.
//
// The data views: "DataViewReport" (Title, DateCreated, Image, ImageWidth, ImageHeight,
// ImageDescription; one record) and "DataViewComments" (Line; one record per comment line).
#pragma once

#include <map>

#include "platform/report/ReportTemplate.h"

namespace vx {

// The template, and for each data view the name of the dataset connection it reads.
TReportProject MakeImageReportProject();
std::map<UnicodeString, UnicodeString> ImageReportViewConnections();

}  // namespace vx
