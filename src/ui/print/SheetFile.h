#pragma once

#include "shell/CommandLine.h"

namespace quarvel::ui {

// --pdf: the sheet the command line names, written as a PDF file without a window, so with fonts
// but no display.
shell::PdfOutcome writeRequestedSheet(const shell::PdfRequest& request);

} // namespace quarvel::ui
