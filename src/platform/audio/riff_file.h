#pragma once
// A reader of RIFF files (chunks of a four-character id, a 32-bit size and the data, padded to an even
// length) over the file's bytes held in memory. It walks chunks like the Windows multimedia file
// routines did: descend into a chunk (optionally searching for one by id), ascend out of it, read.
// Every walk stops at the end of the file and at the end of the parent chunk, whatever sizes the
// file claims.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform::audio {

using FOURCC = uint32_t;

constexpr FOURCC Make_FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

constexpr FOURCC FOURCC_RIFF = Make_FourCC('R', 'I', 'F', 'F');
constexpr FOURCC FOURCC_LIST = Make_FourCC('L', 'I', 'S', 'T');

// One chunk: its id, its size as the file gives it, the form type of a RIFF or LIST chunk, and the
// file offset of its data (just after the 8-byte header).
struct TChunk_Info {
    FOURCC ckid = 0;
    uint32_t cksize = 0;
    FOURCC fccType = 0;
    uint32_t dwDataOffset = 0;
    uint32_t dwFlags = 0;
};

// Descend flags.
constexpr uint32_t MMIO_FINDCHUNK = 0x10;
constexpr uint32_t MMIO_FINDRIFF = 0x20;
constexpr uint32_t MMIO_FINDLIST = 0x40;

// Results of Descend and Ascend (0 is success).
constexpr uint32_t MMIOERR_CANNOTSEEK = 264;
constexpr uint32_t MMIOERR_CHUNKNOTFOUND = 265;

class TRiff_File {
public:
    // Files larger than this are not opened.
    static constexpr uint64_t Max_File_Size = 512ull * 1024 * 1024;

    // The whole file read into memory; nullptr when it cannot be read or is too large.
    static std::unique_ptr<TRiff_File> Open(const std::filesystem::path& path);
    explicit TRiff_File(std::vector<uint8_t> bytes);

    // Reads the chunk header at the current position into ck, or searches for the chunk of ck.ckid
    // (MMIO_FINDCHUNK) or the RIFF / LIST chunk of form type ck.fccType (MMIO_FINDRIFF /
    // MMIO_FINDLIST), skipping other chunks, inside parent when given. On success the position is at
    // the chunk's data (after the form type of a RIFF or LIST chunk). MMIOERR_CHUNKNOTFOUND when
    // the end of the file or of the parent comes first.
    uint32_t Descend(TChunk_Info& ck, const TChunk_Info* parent, uint32_t flags);
    // Moves to the end of the chunk (its pad byte included), at most to the end of the file.
    uint32_t Ascend(const TChunk_Info& ck);

    // Copies up to n bytes from the current position; returns how many were copied.
    size_t Read(void* dest, size_t n);
    // Moves to an absolute position; false beyond the end of the file.
    bool Seek(uint64_t position);

    uint64_t Position() const { return position_; }
    uint64_t Size() const { return bytes_.size(); }
    uint64_t Remaining() const { return bytes_.size() - position_; }

private:
    bool Read_U32(uint32_t& value);

    std::vector<uint8_t> bytes_;
    uint64_t position_ = 0;
};

}  // namespace platform::audio
