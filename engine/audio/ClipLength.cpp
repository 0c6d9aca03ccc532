/*
 * Finds a clip's playing time from a few small reads, without decoding any audio. ReadClipLength
 * opens the file, measures it and picks a parser by the first four bytes: the WAV parser divides
 * the data size by the byte rate, the Ogg parser divides the last granule position by the sample
 * rate. Both share one open stream, read through ReadAt at absolute offsets, and report trouble
 * through Fail, whose false result they pass straight back. A failed parse gives 0 with a message;
 * an unrecognised format gives 0 with the message left empty.
 */
#include "engine/audio/ClipLength.h"

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <vector>

namespace eng {
namespace {

// Assembled byte by byte, so neither host byte order nor alignment matters. Each byte is widened
// before its shift, because a top byte of 0x80 or more would not fit a signed int.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint64_t Le64(const unsigned char* p) { return static_cast<uint64_t>(Le32(p)) | static_cast<uint64_t>(Le32(p + 4)) << 32; }

bool Fail(std::string* error, const std::string& file, const std::string& why) {
    if (error) *error = file + ": " + why;
    return false;
}

bool ReadAt(std::ifstream& in, uint64_t offset, unsigned char* out, size_t n) {
    // An earlier short read leaves the stream's fail bit set, and seekg does nothing until it is
    // cleared.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount()) == n;
}

// Walks the chunks; music files run to megabytes, so only the headers are read.
bool WavLength(std::ifstream& in, uint64_t size, const std::string& file, float& out, std::string* error) {
    unsigned char head[12];
    if (!ReadAt(in, 0, head, 12) || std::memcmp(head + 8, "WAVE", 4) != 0)
        return Fail(error, file, "RIFF file without the WAVE mark at byte 8");
    uint32_t byteRate = 0;
    uint64_t pos = 12;
    // Room for a whole 8-byte chunk header is required here, which also keeps size - body below
    // from wrapping.
    while (pos + 8 <= size) {
        unsigned char ch[8];
        if (!ReadAt(in, pos, ch, 8)) break;
        uint32_t len = Le32(ch + 4);
        uint64_t body = pos + 8;
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (len < 16 || !ReadAt(in, body, fmt, 16))
                return Fail(error, file, "fmt chunk at byte " + std::to_string(pos) + " is shorter than 16 bytes");
            byteRate = Le32(fmt + 8);
            if (byteRate == 0) return Fail(error, file, "fmt chunk at byte " + std::to_string(pos) + " has a byte rate of 0");
        } else if (std::memcmp(ch, "data", 4) == 0) {
            if (byteRate == 0) return Fail(error, file, "data chunk at byte " + std::to_string(pos) + " comes before any fmt chunk");
            uint64_t present = size - body;
            if (len > present)
                return Fail(error, file, "data chunk at byte " + std::to_string(pos) + " claims " + std::to_string(len) +
                                             " bytes but only " + std::to_string(present) + " follow");
            // For 16-bit stereo at 44100 Hz the byte rate is 176400, so a data chunk of 352800
            // bytes lasts 2 seconds.
            out = static_cast<float>(static_cast<double>(len) / byteRate);
            return true;
        }
        // A chunk at 12 with len 5 has its body at 20, and the next header is at 26, not 25. The
        // 64-bit sum cannot wrap on a huge len; it just ends the loop.
        pos = body + len + (len & 1u);  // chunks are padded to even sizes
    }
    return Fail(error, file, "no data chunk");
}

bool OggLength(std::ifstream& in, uint64_t size, const std::string& file, float& out, std::string* error) {
    // The identification header is the only packet of the first page.
    std::vector<unsigned char> first(static_cast<size_t>(std::min<uint64_t>(size, 512)));
    if (!ReadAt(in, 0, first.data(), first.size()) || first.size() < 28)
        return Fail(error, file, "first Ogg page is cut short");
    size_t segments = first[26];
    size_t packet = 27 + segments;
    // The checks below read no further than 19 bytes into the packet. With one segment the packet
    // starts at 28, so the file needs at least 47 bytes.
    if (packet + 19 > first.size()) return Fail(error, file, "first Ogg page is cut short");
    const unsigned char* p = first.data() + packet;
    double rate = 0;
    uint64_t preSkip = 0;
    if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
        rate = Le32(p + 12);
    } else if (std::memcmp(p, "OpusHead", 8) == 0) {
        rate = 48000;  // Opus granules always count 48 kHz samples
        preSkip = Le16(p + 10);
    } else {
        return Fail(error, file, "first Ogg packet at byte " + std::to_string(packet) + " is neither Vorbis nor Opus");
    }
    if (rate <= 0) return Fail(error, file, "Vorbis header at byte " + std::to_string(packet) + " has a sample rate of 0");

    // The last page that ends a packet carries the total sample count.
    uint64_t tailSize = std::min<uint64_t>(size, 65536 + 27);
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    if (!ReadAt(in, size - tailSize, tail.data(), tail.size())) return Fail(error, file, "cannot read the last Ogg page");
    // Scans backwards, so the first page that fits is the last one in the file. Stopping 14 bytes
    // short of the end keeps the granule read, which reaches i + 13, inside the buffer.
    for (size_t i = tail.size() >= 14 ? tail.size() - 14 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;
        uint64_t granule = Le64(&tail[i + 6]);
        if (granule == ~uint64_t{0}) continue;  // page ends no packet
        // An Opus granule of 96312 with a pre-skip of 312 leaves 96000 samples, or 2 seconds. A
        // granule below the pre-skip gives 0 instead of wrapping round.
        out = static_cast<float>((granule > preSkip ? granule - preSkip : 0) / rate);
        return true;
    }
    return Fail(error, file, "no Ogg page with a granule position in the last 64 KiB");
}

}  // namespace

float ReadClipLength(const std::string& file, std::string* error) {
    if (error) error->clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, file, "cannot be opened");
        return 0;
    }
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    // tellg gives -1 on failure, which becomes size 0 and is reported as too short.
    uint64_t size = end > 0 ? static_cast<uint64_t>(end) : 0;
    unsigned char magic[4] = {0, 0, 0, 0};
    if (size < 4 || !ReadAt(in, 0, magic, 4)) {
        Fail(error, file, "too short for an audio file");
        return 0;
    }
    auto endsWith = [&](const char* ext) {
        size_t n = std::strlen(ext);
        return file.size() >= n && file.compare(file.size() - n, n, ext) == 0;
    };
    float out = 0;
    bool ok = true;
    if (std::memcmp(magic, "RIFF", 4) == 0) ok = WavLength(in, size, file, out, error);
    else if (std::memcmp(magic, "OggS", 4) == 0) ok = OggLength(in, size, file, out, error);
    else if (endsWith(".wav")) ok = Fail(error, file, "does not start with RIFF");
    else if (endsWith(".ogg")) ok = Fail(error, file, "does not start with OggS");
    return ok ? out : 0;
}

}  // namespace eng
