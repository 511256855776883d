#include "files/parameter_file.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/atomic_text_file.h"
#include "files/printf_text.h"
#include "files/scanf_reader.h"
#include "platform/conversions.h"

namespace {

const char kParameterFileName[] = "ts.dat";

// The text a stop names: enough of the line to recognise it.
constexpr std::size_t kStopTextLength = 40;

// Notes the first read that failed: its number and where the reader stood.
class TStopWatch {
public:
    TStopWatch(TScanfReader& reader, TParameterReadStop* stop) : reader_(reader), stop_(stop) {}

    void Failed()
    {
        if (stop_ == nullptr || stop_->Stopped) return;
        stop_->Stopped = true;
        stop_->Number = number_;
        stop_->Line = reader_.Line();
        stop_->Text = reader_.TextHere(kStopTextLength);
    }
    void Next() { ++number_; }
    void SkipTo(int number) { number_ = number; }

private:
    TScanfReader& reader_;
    TParameterReadStop* stop_;
    int number_ = 1;
};

// One scanf call: its conversions in order, up to the first that fails; the rest keep their
// values, and the reader stays where that one stopped.
template <typename TField, typename TRead>
void ReadGroup(TScanfReader& reader, std::initializer_list<TField*> fields, TRead read, TStopWatch& watch)
{
    for (TField* field : fields) {
        if (!(reader.*read)(*field)) return watch.Failed();
        watch.Next();
    }
}

// The descriptor of ts.dat when it is a regular file. O_NONBLOCK keeps a FIFO without writer from
// holding the open; the type is checked on the opened descriptor, so a swap after a look at the
// name cannot slip a FIFO or a device in. A folder, a FIFO or a device has no twelve numbers to
// give, or never ends: each counts as missing.
int OpenRegularFile(const std::filesystem::path& file, off_t& size)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = info.st_size;
    return fd;
}

// Reads no further than the size the file had when it was opened, so a file that keeps growing
// (a runaway log) still ends. A read error ends the text like the end of the file.
TScanfReader::TSource FileSource(int fd, off_t size)
{
    return [fd, left = size](char* buffer, std::size_t capacity) mutable -> std::size_t {
        while (left > 0) {
            std::size_t wanted = std::min(capacity, static_cast<std::size_t>(left));
            ssize_t got = ::read(fd, buffer, wanted);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            left -= got;
            return static_cast<std::size_t>(got);
        }
        left = 0;
        return 0;
    };
}

std::string FixedLine(std::initializer_list<float> values)
{
    std::string line;
    for (float value : values) {
        if (!line.empty()) line += ' ';
        line += PrintfFixed(value);
    }
    return line + "\r\n";
}

}  // namespace

std::filesystem::path ParameterFileIn(const std::filesystem::path& folder) { return folder / kParameterFileName; }

bool LoadParameters(TTankParameters& params, const LineSink& statusMemo, const std::filesystem::path& folder,
                    TParameterReadStop* stop)
{
    return LoadParameterFile(params, statusMemo, ParameterFileIn(folder), stop);
}

bool LoadParameterFile(TTankParameters& params, const LineSink& statusMemo, const std::filesystem::path& file,
                       TParameterReadStop* stop)
{
    off_t size = 0;
    int fd = OpenRegularFile(file, size);
    if (fd < 0) {
        if (statusMemo) statusMemo("データファイル ts.dat をカレントドライブにおいて実行してください。");
        return false;
    }
    TScanfReader reader(FileSource(fd, size));
    ReadParameters(reader, params, stop);
    ::close(fd);
    return true;
}

void ReadParameters(TScanfReader& reader, TTankParameters& params, TParameterReadStop* stop)
{
    TStopWatch watch(reader, stop);
    ReadGroup(reader, {&params.InletType, &params.TankDivisions, &params.TimeDivisions}, &TScanfReader::ReadInt, watch);
    watch.SkipTo(4);
    ReadGroup(reader, {&params.InitialTemp, &params.InletTemp, &params.LimitTemp, &params.FlowRate},
              &TScanfReader::ReadFloat, watch);
    watch.SkipTo(8);
    ReadGroup(reader, {&params.TankVolume, &params.WaterDepth, &params.InletSize, &params.WeirWidth},
              &TScanfReader::ReadFloat, watch);
    watch.SkipTo(12);
    ReadGroup(reader, {&params.Diffusivity}, &TScanfReader::ReadFloat, watch);
}

bool SaveParameters(const TTankParameters& params, const LineSink& figuresMemo,
                    const std::filesystem::path& folder)
{
    std::string content = IntToStr(params.InletType) + ' ' + IntToStr(params.TankDivisions) +
                          ' ' + IntToStr(params.TimeDivisions) + "\r\n";
    content += FixedLine({params.InitialTemp, params.InletTemp, params.LimitTemp,
                          params.FlowRate});
    content += FixedLine({params.TankVolume, params.WaterDepth, params.InletSize,
                          params.WeirWidth});
    content += FixedLine({params.Diffusivity});
    return ReplaceTextFile(ParameterFileIn(folder), content, figuresMemo);
}
