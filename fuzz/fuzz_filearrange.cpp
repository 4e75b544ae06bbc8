// Feeds arbitrary bytes to the Open path. Inputs of the file's size reach the
// record checks; to make those likely, shorter inputs are laid over a valid
// file image instead (the first two input bytes pick the mode and the record).
// Checks: no crash, a rejected file leaves the image as it was, an accepted
// one carries only clean titles and SysEx bytes.
//
// Inputs of the whole file's size (206,894 bytes) are never reached from an
// empty corpus, so start from a seed of one valid file, which the target
// writes itself when KRQ7_FUZZ_SEED names a folder, and let inputs grow to
// that size (libFuzzer's own limit is far smaller):
//   mkdir -p corpus && KRQ7_FUZZ_SEED=corpus ./fuzz_filearrange
//   ./fuzz_filearrange -max_len=206894 corpus

#include "files/DataFile.h"
#include "model/Module1.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

// With KRQ7_FUZZ_SEED set: writes the valid file as <folder>/valid.zqd and
// ends, fuzzing nothing.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* folder = std::getenv("KRQ7_FUZZ_SEED");
    if (!folder || !*folder)
        return 0;
    const std::vector<uint8_t>& file = ValidFile();
    const std::string name = std::string(folder) + "/valid.zqd";
    std::FILE* out = std::fopen(name.c_str(), "wb");
    bool ok = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (out && std::fclose(out) != 0)
        ok = false;
    std::fprintf(stderr, ok ? "wrote %s\n" : "cannot write %s\n", name.c_str());
    std::exit(ok ? 0 : 1);
}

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
