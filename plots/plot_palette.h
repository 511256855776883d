// The colours of the plots' series, in the order series are met: the sweep's cases and the fit's
// sensors look alike in a report.
#pragma once

#include <cstddef>

#include <QColor>

QColor SeriesColour(std::size_t index);
