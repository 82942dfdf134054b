#pragma once
// The framed, masked protocol of the game-server connection, and the small message set that the
// sample game server, the sample scripts and the tests speak over it.
//
// Every frame, both directions, all fields little-endian 16-bit words:
//   bytes 0-1   word 0: free for the sender; a receiving client does not read it. The sample
//               server writes the message type there as well and ignores it on receipt.
//   bytes 2-3   total frame length in bytes, header included (unsigned)
//   bytes 4-5   first body word: the message type below
//   bytes 6-    the rest of the body
// Words 0, 1 and 2 of frame n of a direction are XORed with Mask(key, n); n counts that
// direction's frames from 0 at connect. A server frame too short to hold a word leaves it out.
//
// The message type sits in the body, not in word 0, because the client's receiving side hands
// scripts the body only.
//
// Messages (body layouts, after the type word):
//   Greeting  server -> client, the first frame, masked with key 0: [key]. Every later frame in
//             either direction is masked with that session key, the client's first one included.
//   Echo      client -> server: [payload...]; the server answers with the same body.
//   Large     client -> server: [n]; the server answers with a Large frame whose body is n bytes
//             (0 to kMaxLargeBody): the type word (cut short when n < 2), then LargeBodyByte(i)
//             for every body offset i from 2. Lengths past kMaxBody let a client meet oversized
//             and undersized frames.
//   Split     client -> server: [pauseMs][count][cut 1]...[cut count][payload...]; the server
//             answers with the same body, written in count + 1 pieces: each cut is a byte offset
//             of the answer frame (rising, inside the frame), and the server pauses pauseMs
//             before each next piece. It reads no further frame from that client meanwhile.
//   Burst     client -> server: [count][payload...]; the server answers with count frames
//             (1 to kMaxBurst) in one write, frame i carrying the body [Burst][i][payload...].
//   Close     client -> server: []; the server sends what it still owes, then closes.
// A client frame outside kMinFrame..kMaxFrame, of another type, or too short for its fields is a
// protocol error: the server closes that connection.

#include "SeashellConfig.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace GameProtocol {

inline constexpr size_t kHeaderSize = 4;
inline constexpr size_t kMaxBody = 30720;
inline constexpr size_t kMaxFrame = kHeaderSize + kMaxBody;
// Smallest frame that holds all three masked words.
inline constexpr size_t kMinFrame = 6;

enum MessageType : uint16_t {
    Greeting = 1,
    Echo = 2,
    Large = 3,
    Split = 4,
    Burst = 5,
    Close = 6,
};

inline constexpr size_t kMaxLargeBody = 0xFFFF - kHeaderSize;
inline constexpr uint16_t kMaxSplitCuts = 8;
inline constexpr uint16_t kMaxSplitPauseMs = 5000;
inline constexpr uint16_t kMaxBurst = 16;

// Mask of frame `counter` under `key`; a negative counter picks its entry by the low six bits.
constexpr uint16_t Mask(uint16_t key, int64_t counter)
{
    return uint16_t(key ^ BuildConfig::kSocketMaskTable[size_t(counter & 63)]);
}

constexpr uint16_t ReadWord(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

constexpr void WriteWord(uint8_t* p, uint16_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

// XORs the masked words that `frame` holds whole with `mask`.
constexpr void MaskFrame(std::span<uint8_t> frame, uint16_t mask)
{
    for (size_t at = 0; at + 2 <= frame.size() && at < kMinFrame; at += 2)
        WriteWord(frame.data() + at, uint16_t(ReadWord(frame.data() + at) ^ mask));
}

// Byte at body offset `i` (from 2) of a Large answer: not periodic within a frame, so a lost,
// doubled or shifted piece shows.
constexpr uint8_t LargeBodyByte(size_t i)
{
    return uint8_t(i * 131 + (i >> 8) * 7 + 1);
}

} // namespace GameProtocol
