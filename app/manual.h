// The manual behind ヘルプ → 使い方, in the user's language: the inputs (from the input table,
// with their meaning and range), ts.dat's lines, the figures and curves, the verdicts.
#pragma once

#include <QString>

class QDialog;
class QWidget;

// The manual as HTML.
QString ManualHtml();

// A dialog showing it in a QTextBrowser named "Manual".
QDialog* NewManualDialog(QWidget* parent);

// One line for the figures memo's tooltip.
QString FiguresMemoToolTip();
