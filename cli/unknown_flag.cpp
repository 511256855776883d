/*
 * Builds the error line for a command-line argument that is not recognised, and may propose the
 * nearest known flag. The distance counts insertions, deletions, replacements and swaps of two
 * neighbouring characters. Only the part of the argument before any '=' is compared. A word that
 * does not start with '-' gets no proposal.
 */
#include "cli/unknown_flag.h"

#include <algorithm>
#include <numeric>

namespace {

// Edits (insert, delete, replace, swap two neighbours) that turn one text into the other.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    std::iota(d[0].begin(), d[0].end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // A swap of two neighbours costs one edit: "--chrat" is one edit from "--chart".
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::string UnknownArgumentText(std::string_view argument, const std::vector<std::string>& knownFlags)
{
    if (argument.empty() || argument.front() != '-') return "unexpected argument " + std::string(argument);
    // "--chart=x" is the flag "--chart" with a value.
    const std::string_view flag = argument.substr(0, argument.find('='));
    std::string text = "unknown option " + std::string(argument);
    // Names of four characters or fewer allow one edit, longer ones two. For example, "--chrt" has
    // six characters and is one edit from "--chart", so that flag is proposed.
    const std::size_t allowed = flag.size() <= 4 ? 1 : 2;
    std::size_t best = allowed + 1;
    std::string nearest;
    for (const std::string& known : knownFlags) {
        const std::size_t distance = EditDistance(flag, known);
        // Because the test is strict, a tie keeps the flag that comes first in knownFlags.
        if (distance < best) best = distance, nearest = known;
    }
    if (!nearest.empty()) text += " (did you mean " + nearest + "?)";
    return text;
}
