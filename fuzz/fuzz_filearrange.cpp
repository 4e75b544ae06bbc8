// Feeds arbitrary bytes to the Open path. Inputs of the file's size reach the
// record checks; to make those likely, shorter inputs are laid over a valid
// file image instead (the first two input bytes pick the mode and the record).
// Checks: no crash, a rejected file leaves the image as it was, an accepted
// one carries only clean titles and SysEx bytes.

#include "files/DataFile.h"
#include "model/Module1.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t>& ValidFile()
{
    static std::vector<uint8_t> file = [] {
        Module1::DataDefault();
        DataFile::FileMake();
        return std::vector<uint8_t>(Module1::BufferOut, Module1::BufferOut + DataFile::FileSize);
    }();
    return file;
}

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t>& valid = ValidFile();
    QString error = QStringLiteral("before");
    Module1::DataDefault();
    const std::vector<uint8_t> before = Module1::SnapshotImage();

    if (size != size_t(DataFile::FileSize) && size >= 2 && (data[0] & 1)) {
        // Overlay mode: patch the valid file from a chosen record onwards,
        // either every byte or only the data bytes (so files get accepted).
        std::vector<uint8_t> file = valid;
        const bool dataOnly = data[0] & 2;
        size_t pos = (size_t(data[1]) << 6 | size_t(data[0] >> 2)) % DataFile::RecordCount
                     * DataFile::RecordSize;
        for (size_t k = 2; k < size && pos < file.size(); ++k, ++pos) {
            if (dataOnly) {
                while (pos < file.size() && (pos % DataFile::RecordSize < 6
                                             || pos % DataFile::RecordSize == 70))
                    ++pos;
                if (pos >= file.size())
                    break;
            }
            file[pos] = data[k];
        }
        DataFile::OpenBytes(file.data(), int64_t(file.size()), error);
    } else {
        DataFile::OpenBytes(data, int64_t(size), error);
    }

    const std::vector<uint8_t> after = Module1::SnapshotImage();
    if (Module1::ChkBitError == 1) {
        Check(after == before);
    } else {
        Check(Module1::ChkBitError == 0);
        Check(error == QStringLiteral("before"));
        for (int p = 0; p <= 870; ++p)
            for (int k = 78; k < 94; ++k)
                Check(Module1::DataPst[p][k] >= 32 && Module1::DataPst[p][k] <= 122);
        for (int r = 0; r < 10; ++r)
            for (int k = 0; k < 128; ++k)
                Check(Module1::DataSys[r][k] <= 128);
        for (int k = 0; k < 256; ++k)
            Check(Module1::DataDevTtl[k] >= 32 && Module1::DataDevTtl[k] <= 122);
    }
    return 0;
}
