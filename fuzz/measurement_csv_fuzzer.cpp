// The measurement file of a fit: any text parses or names one line and column, with a cell shown
// in one line of text; what parses refers only to lines and sensors that exist, with finite
// numbers; the same file with LF line ends, with CR LF ones, or with a BOM gives the same readings.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fit/measurement_csv.h"

namespace {

std::optional<TMeasurements> Parsed(const std::string& text)
{
    try {
        return ParseMeasurementCsv(text);
    } catch (const EMeasurementFile& error) {
        // The cell it shows goes into a message of one line.
        if (error.Text.find('\n') != std::string::npos || error.Text.find('\r') != std::string::npos) std::abort();
        if (error.Line < 1 || error.Column < 0) std::abort();
        return std::nullopt;
    }
}

bool Same(const std::optional<TMeasurements>& a, const std::optional<TMeasurements>& b)
{
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (a->Sensors.size() != b->Sensors.size() || a->Readings.size() != b->Readings.size()) return false;
    for (std::size_t r = 0; r < a->Readings.size(); ++r) {
        const TReading &x = a->Readings[r], &y = b->Readings[r];
        if (x.TimeHours != y.TimeHours || x.Sensor != y.Sensor || x.Temperature != y.Temperature || x.Line != y.Line)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<TMeasurements> parsed = Parsed(text);
    if (parsed) {
        std::size_t lines = 1;
        for (const char c : text) lines += c == '\n';
        for (const TReading& reading : parsed->Readings) {
            if (reading.Line < 2 || static_cast<std::size_t>(reading.Line) > lines) std::abort();
            if (reading.Sensor < 0 || static_cast<std::size_t>(reading.Sensor) >= parsed->Sensors.size()) std::abort();
            if (!std::isfinite(reading.TimeHours) || reading.TimeHours < 0 || !std::isfinite(reading.Temperature)) std::abort();
        }
    }
    if (text.find('\r') != std::string::npos || text.rfind("\xEF\xBB\xBF", 0) == 0) return 0;
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (!Same(parsed, Parsed(crlf)) || !Same(parsed, Parsed("\xEF\xBB\xBF" + text))) std::abort();
    return 0;
}
