// The colours of the plots' series, in the order series are met: the sweep's cases and the fit's
// sensors look alike in a report. The first ten are a familiar qualitative palette; past them the
// hues step round the colour wheel by the golden angle at alternating lightness, so that no two
// series of a plot share a colour however many there are.
#pragma once

#include <cstddef>

#include <QColor>

QColor SeriesColour(std::size_t index);

// Plots list their series' names in a legend up to this many; past it the names go to a tooltip
// or a table beside the plot, where they can be read whole.
inline constexpr std::size_t kLegendSeriesMax = 10;
// The colour of the `rank`-th of `count` series that lie in an order (sensors by height, the
// highest first): hues spread from red through yellow and green to violet, lightness alternating
// between neighbours, so that 17 and more stay apart and the order shows.
QColor GradedColour(std::size_t rank, std::size_t count);
