#include "plots/plot_palette.h"

#include <cmath>
#include <iterator>

QColor SeriesColour(std::size_t index)
{
    static const QColor palette[] = {QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44),
                                     QColor(214, 39, 40),  QColor(148, 103, 189), QColor(140, 86, 75),
                                     QColor(227, 119, 194), QColor(127, 127, 127), QColor(188, 189, 34),
                                     QColor(23, 190, 207)};
    if (index < std::size(palette)) return palette[index];
    // The golden angle never brings a hue back; three lightnesses in turn keep neighbours apart.
    const std::size_t beyond = index - std::size(palette);
    const double hue = std::fmod(15.0 + 137.50776405 * double(beyond), 360.0);
    static const double lightness[] = {0.38, 0.55, 0.70};
    return QColor::fromHslF(float(hue / 360.0), 0.75f, float(lightness[beyond % 3]));
}

QColor GradedColour(std::size_t rank, std::size_t count)
{
    // 0 … 285° leaves out the magentas that would meet the reds again.
    const double share = count > 1 ? double(rank) / double(count - 1) : 0;
    const double hue = 285.0 * share / 360.0;
    const bool darker = rank % 2 == 1;
    return QColor::fromHsvF(static_cast<float>(hue), darker ? 1.0f : 0.75f, darker ? 0.62f : 0.92f);
}
