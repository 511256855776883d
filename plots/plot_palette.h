// The colours of the plots' series, in the order series are met: the sweep's cases and the fit's
// sensors look alike in a report.
#pragma once

#include <cstddef>

#include <QColor>

QColor SeriesColour(std::size_t index);

// The colour of the `rank`-th of `count` series that lie in an order (sensors by height, the
// highest first): hues spread from red through yellow and green to violet, lightness alternating
// between neighbours, so that 17 and more stay apart and the order shows.
QColor GradedColour(std::size_t rank, std::size_t count);
