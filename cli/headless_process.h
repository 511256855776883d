// What the program's modes without a window share: standard error kept for their own lines, and a
// QApplication only for drawing plots into files. Their stop request is cli/stop_request.h.
#pragma once

#include <memory>

class QApplication;

// Standard error carries the mode's own lines only: Qt's notices (a missing runtime folder and the
// like) are dropped, its critical messages kept. Call before a QApplication is built.
void KeepStandardErrorForReports();

// A QApplication on the offscreen platform, for plots drawn into PNG or SVG files.
std::unique_ptr<QApplication> OffscreenApplication();

// In Japanese the words a command prints need the translations, which an application carries: an
// offscreen one with them installed, which plots draw in too. None in English, whose words are the
// source text.
std::unique_ptr<QApplication> TranslatingApplication();
