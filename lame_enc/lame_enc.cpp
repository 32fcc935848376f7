// SPDX-License-Identifier: GPL-3.0-or-later

#include "lame_enc/lame_enc.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace {

struct LameCloser {
    void operator()(lame_global_flags* pLame) const { lame_close(pLame); }
};
using LamePtr = std::unique_ptr<lame_global_flags, LameCloser>;

// One encoder. Its own lock lets streams encode on several threads at once, while a close that comes
// from another thread waits for the call in progress.
struct OpenStream {
    OpenStream(LamePtr pLame, uint32_t nChunkSamples, uint32_t nBufferSize)
        : m_pLame(std::move(pLame)), m_nChunkSamples(nChunkSamples), m_nBufferSize(nBufferSize)
    {
    }

    std::mutex m_mutex;
    LamePtr m_pLame;
    const uint32_t m_nChunkSamples;  // per channel
    const uint32_t m_nBufferSize;
    bool m_bFlushed = false;  // under m_mutex
};
using StreamPtr = std::shared_ptr<OpenStream>;

// The tag frame of a closed stream; empty when no tag was asked for or no frame was written.
using TagFrame = std::vector<unsigned char>;

// How many closed, untagged streams are kept for their tag: one per encoder thread is the expected use.
constexpr std::size_t kMostClosedStreams = 256;

// Guards the tables, never an encode: LAME's own setup (lame_init_params) also runs under it, since it
// fills tables that every encoder shares.
std::mutex g_mutex;
// LAME's setup rewrites tables that every encoder reads while it encodes: a setup runs alone, encodes and
// flushes side by side. Taken after g_mutex by a setup and after a stream's lock by an encode, never the
// other way round.
std::shared_mutex g_setupLock;
std::map<HBE_STREAM, StreamPtr> g_openStreams;
// Closed streams wait here for their tag, by handle; beWriteVBRHeader gets only a path, so it takes the
// most recently closed one.
std::map<HBE_STREAM, TagFrame> g_closedStreams;
HBE_STREAM g_hLastClosed = 0;
HBE_STREAM g_hLastIssued = 0;

BE_ERR FromLameResult(int nResult)
{
    return nResult == -1 ? BE_ERR_BUFFER_TOO_SMALL : BE_ERR_INVALID_FORMAT_PARAMETERS;
}

// A stream that still takes audio, held locked for one call: a close from another thread waits for the call.
struct EncodingStream {
    StreamPtr pStream;  // null when the handle names no open, unflushed stream
    std::unique_lock<std::mutex> lock;
};

// The tables' lock is held only for the look-up, never while the call encodes.
EncodingStream LockEncodingStream(HBE_STREAM hbeStream)
{
    StreamPtr pStream;
    {
        std::lock_guard tablesLock(g_mutex);
        if (const auto it = g_openStreams.find(hbeStream); it != g_openStreams.end())
            pStream = it->second;
    }
    if (!pStream)
        return {};
    std::unique_lock lock(pStream->m_mutex);
    if (!pStream->m_pLame || pStream->m_bFlushed)
        return {};
    return {std::move(pStream), std::move(lock)};
}

// Takes the tag frame before the encoder is freed (it needs LAME's counts of the whole stream), once the
// call in progress on the stream has returned. Caller holds g_mutex.
TagFrame CloseStream(std::map<HBE_STREAM, StreamPtr>::iterator it)
{
    const StreamPtr stream = it->second;
    g_openStreams.erase(it);
    std::lock_guard streamLock(stream->m_mutex);
    const lame_global_flags* pLame = stream->m_pLame.get();
    TagFrame tagFrame(lame_get_lametag_frame(pLame, nullptr, 0));
    lame_get_lametag_frame(pLame, tagFrame.data(), tagFrame.size());
    stream->m_pLame.reset();
    return tagFrame;
}

// Keeps a closed stream's tag frame for its tag, dropping the oldest beyond the bound. Caller holds g_mutex.
void KeepClosed(HBE_STREAM hbeStream, TagFrame tagFrame)
{
    g_closedStreams[hbeStream] = std::move(tagFrame);
    g_hLastClosed = hbeStream;
    if (g_closedStreams.size() > kMostClosedStreams)
        g_closedStreams.erase(g_closedStreams.begin());
}

bool IsFrameSync(const std::array<char, 2>& header)
{
    return static_cast<unsigned char>(header[0]) == 0xFF && (static_cast<unsigned char>(header[1]) & 0xE0) == 0xE0;
}

// LAME left the first frame empty for the tag, and nothing (no ID3v2 tag) is written before it.
BE_ERR WriteTagFrame(const std::vector<unsigned char>& tagFrame, const char* lpszFileName)
{
    if (lpszFileName == nullptr) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    if (tagFrame.empty()) {
        return BE_ERR_SUCCESSFUL;
    }
    std::fstream file(lpszFileName, std::ios::in | std::ios::out | std::ios::binary);
    std::array<char, 2> header{};
    if (!file.read(header.data(), header.size()) || !IsFrameSync(header)) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(tagFrame.data()), static_cast<std::streamsize>(tagFrame.size()));
    file.close();
    return file ? BE_ERR_SUCCESSFUL : BE_ERR_INVALID_FORMAT_PARAMETERS;
}

}  // namespace

extern "C" {

BE_ERR beInitStream(const BE_CONFIG* pbeConfig, uint32_t* dwSamples, uint32_t* dwBufferSize, HBE_STREAM* phbeStream)
{
    std::lock_guard lock(g_mutex);
    if (pbeConfig == nullptr || dwSamples == nullptr || dwBufferSize == nullptr || phbeStream == nullptr) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    const BE_CONFIG& config = *pbeConfig;
    if (config.dwConfig != BE_CONFIG_LAME) {
        return BE_ERR_INVALID_FORMAT;
    }
    if (config.dwStructVersion != CURRENT_STRUCT_VERSION || config.dwStructSize != CURRENT_STRUCT_SIZE) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    // Only plain constant bit rate is offered; anything else would quietly encode otherwise.
    if (config.bEnableVBR != 0 || config.dwVbrAbr_bps != 0 || config.nPreset != LQP_NOPRESET) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    MPEG_mode mode = MONO;
    int nChannels = 1;
    switch (config.nMode) {
    case BE_MP3_MODE_MONO: break;
    case BE_MP3_MODE_STEREO:
        mode = STEREO;
        nChannels = 2;
        break;
    case BE_MP3_MODE_JSTEREO:
        mode = JOINT_STEREO;
        nChannels = 2;
        break;
    default: return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }

    const std::unique_lock setupLock(g_setupLock);
    LamePtr pLame(lame_init());
    if (!pLame) {
        return BE_ERR_NO_MORE_HANDLES;
    }
    lame_global_flags* l = pLame.get();
    // LAME's setters refuse values it cannot use (a rate of 0, an output rate MPEG lacks) and
    // would then encode with their defaults, so every refusal counts.
    int nRefused = 0;
    nRefused |= lame_set_in_samplerate(l, static_cast<int>(config.dwSampleRate));
    if (config.dwReSampleRate != 0) {
        nRefused |= lame_set_out_samplerate(l, static_cast<int>(config.dwReSampleRate));
    }
    nRefused |= lame_set_num_channels(l, nChannels);
    nRefused |= lame_set_mode(l, mode);
    nRefused |= lame_set_VBR(l, vbr_off);
    nRefused |= lame_set_brate(l, static_cast<int>(config.dwBitrate));
    nRefused |= lame_set_disable_reservoir(l, config.bNoRes != 0);
    nRefused |= lame_set_bWriteVbrTag(l, config.bWriteVBRHeader != 0);
    nRefused |= lame_set_strict_ISO(l, config.bStrictIso != 0);
    nRefused |= lame_set_extension(l, config.bPrivate != 0);
    nRefused |= lame_set_error_protection(l, config.bCRC != 0);
    nRefused |= lame_set_copyright(l, config.bCopyright != 0);
    nRefused |= lame_set_original(l, config.bOriginal != 0);
    const int nQuality = config.nQuality & 0xFF;
    if (config.nQuality >> 8 == (~nQuality & 0xFF)) {
        nRefused |= lame_set_quality(l, nQuality);
    }
    if (nRefused != 0 || lame_init_params(l) != 0) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }

    // A chunk is one frame (1152 samples per channel for MPEG-1, 576 for MPEG-2 and 2.5).
    const auto nChunkSamples = static_cast<uint32_t>(lame_get_framesize(l));
    const auto nInRate = static_cast<uint64_t>(lame_get_in_samplerate(l));
    const auto nOutRate = static_cast<uint64_t>(lame_get_out_samplerate(l));
    const uint64_t nOutSamples = (nChunkSamples * std::max(nInRate, nOutRate) + nInRate - 1) / nInRate;
    // LAME's worst case for one call: 1.25 bytes per output sample, plus 7200 for what it still
    // holds; the flush fits in it too. LAME is also told the size, so it refuses rather than overflow.
    const auto nBufferSize = static_cast<uint32_t>((nOutSamples * 5 + 3) / 4 + 7200);

    const HBE_STREAM hStream = ++g_hLastIssued;
    g_openStreams.emplace(hStream, std::make_shared<OpenStream>(std::move(pLame), nChunkSamples, nBufferSize));
    *dwSamples = nChunkSamples * static_cast<uint32_t>(nChannels);
    *dwBufferSize = nBufferSize;
    *phbeStream = hStream;
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beEncodeChunkFloatS16NI(HBE_STREAM hbeStream, uint32_t nSamples, const float* buffer_l, const float* buffer_r,
                               uint8_t* pOutput, uint32_t* pdwOutput)
{
    if (pdwOutput == nullptr) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    *pdwOutput = 0;
    const EncodingStream locked = LockEncodingStream(hbeStream);
    if (!locked.pStream) {
        return BE_ERR_INVALID_HANDLE;
    }
    OpenStream& stream = *locked.pStream;
    if (nSamples > stream.m_nChunkSamples) {
        return BE_ERR_BUFFER_TOO_SMALL;
    }
    const bool bStereo = lame_get_num_channels(stream.m_pLame.get()) == 2;
    if (pOutput == nullptr || (nSamples > 0 && (buffer_l == nullptr || (bStereo && buffer_r == nullptr)))) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    const std::shared_lock setupLock(g_setupLock);
    const int nBytes =
        lame_encode_buffer_float(stream.m_pLame.get(), buffer_l, bStereo ? buffer_r : nullptr,
                                 static_cast<int>(nSamples), pOutput, static_cast<int>(stream.m_nBufferSize));
    if (nBytes < 0) {
        return FromLameResult(nBytes);
    }
    *pdwOutput = static_cast<uint32_t>(nBytes);
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beDeinitStream(HBE_STREAM hbeStream, uint8_t* pOutput, uint32_t* pdwOutput)
{
    if (pOutput == nullptr || pdwOutput == nullptr) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    *pdwOutput = 0;
    const EncodingStream locked = LockEncodingStream(hbeStream);
    if (!locked.pStream) {
        return BE_ERR_INVALID_HANDLE;
    }
    OpenStream& stream = *locked.pStream;
    stream.m_bFlushed = true;
    const std::shared_lock setupLock(g_setupLock);
    const int nBytes = lame_encode_flush(stream.m_pLame.get(), pOutput, static_cast<int>(stream.m_nBufferSize));
    if (nBytes < 0) {
        return FromLameResult(nBytes);
    }
    *pdwOutput = static_cast<uint32_t>(nBytes);
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beStreamFormat(HBE_STREAM hbeStream, uint32_t* pdwSampleRate, uint32_t* pdwBitrate)
{
    if (pdwSampleRate == nullptr || pdwBitrate == nullptr) {
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    const EncodingStream locked = LockEncodingStream(hbeStream);
    if (!locked.pStream) {
        return BE_ERR_INVALID_HANDLE;
    }
    *pdwSampleRate = static_cast<uint32_t>(lame_get_out_samplerate(locked.pStream->m_pLame.get()));
    *pdwBitrate = static_cast<uint32_t>(lame_get_brate(locked.pStream->m_pLame.get()));
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beCloseStream(HBE_STREAM hbeStream)
{
    std::lock_guard lock(g_mutex);
    const auto it = g_openStreams.find(hbeStream);
    if (it == g_openStreams.end()) {
        return BE_ERR_INVALID_HANDLE;
    }
    KeepClosed(hbeStream, CloseStream(it));
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beWriteVBRHeader(const char* lpszFileName)
{
    TagFrame tagFrame;
    {
        std::lock_guard lock(g_mutex);
        const auto it = g_closedStreams.find(g_hLastClosed);
        if (it == g_closedStreams.end()) {
            return BE_ERR_INVALID_HANDLE;
        }
        tagFrame = std::move(it->second);
        g_closedStreams.erase(it);
    }
    return WriteTagFrame(tagFrame, lpszFileName);
}

BE_ERR beWriteInfoTag(HBE_STREAM hbeStream, const char* lpszFileName)
{
    TagFrame tagFrame;
    {
        std::lock_guard lock(g_mutex);
        if (const auto it = g_openStreams.find(hbeStream); it != g_openStreams.end()) {
            tagFrame = CloseStream(it);
        } else if (const auto closed = g_closedStreams.find(hbeStream); closed != g_closedStreams.end()) {
            tagFrame = std::move(closed->second);
            g_closedStreams.erase(closed);
        } else {
            return BE_ERR_INVALID_HANDLE;
        }
    }
    // The file is written outside the lock, so that a slow disk holds up no other stream.
    return WriteTagFrame(tagFrame, lpszFileName);
}

}  // extern "C"
