// SPDX-License-Identifier: GPL-3.0-or-later

// Stand-ins for the encoder module: they forward to the real one, and fail, or lack entry points,
// as the tests need. QUORBEL_STUB_FAIL=init|encode|deinit|tag picks the failing call. With
// QUORBEL_STUB_HOLD=<path>, an encode call waits while a file exists at <path> (two minutes at most), as a
// write to a slow or hung disk does, and marks that it waits by creating <path>.held. Each keeps the
// record its last stream was opened with, for tests of what the encoder stage asks for, and counts the streams
// it opened that are not closed yet.
#include "lame_enc/lame_enc.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr BE_ERR kInjectedError = 77;

// Written by the encoder threads when they open a stream, under ConfigMutex since several may at once; read
// by the test once those threads have ended.
BE_CONFIG& LastConfig()
{
    static BE_CONFIG config{};
    return config;
}

std::mutex& ConfigMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool FailsAt(const char* call)
{
    const char* fail = std::getenv("QUORBEL_STUB_FAIL");
    return fail && std::strcmp(fail, call) == 0;
}

#ifndef STUB_WITHOUT_ENCODE
void HoldWhileAsked()
{
    const char* hold = std::getenv("QUORBEL_STUB_HOLD");
    if (!hold || ::access(hold, F_OK) != 0)
        return;
    const int marker = ::open((std::string(hold) + ".held").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (marker >= 0)
        ::close(marker);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (::access(hold, F_OK) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
#endif

template <typename Entry>
Entry Real(const char* name)
{
    static void* module = dlopen(REAL_LAME_ENC, RTLD_NOW | RTLD_LOCAL);
    return reinterpret_cast<Entry>(dlsym(module, name));
}

std::atomic<int> g_nOpenStreams{0};

}  // namespace

extern "C" {

LAME_ENC_EXPORT int StubOpenStreams()
{
    return g_nOpenStreams.load();
}

LAME_ENC_EXPORT const BE_CONFIG* StubLastConfig()
{
    return &LastConfig();
}

BE_ERR beInitStream(const BE_CONFIG* config, uint32_t* samples, uint32_t* bufferSize, HBE_STREAM* stream)
{
    {
        const std::lock_guard lock(ConfigMutex());
        LastConfig() = *config;
    }
    if (FailsAt("init"))
        return kInjectedError;
    const BE_ERR error = Real<BEINITSTREAM>("beInitStream")(config, samples, bufferSize, stream);
    if (error == BE_ERR_SUCCESSFUL)
        ++g_nOpenStreams;
    return error;
}

#ifndef STUB_WITHOUT_ENCODE
BE_ERR beEncodeChunkFloatS16NI(HBE_STREAM stream, uint32_t samples, const float* left, const float* right,
                               uint8_t* output, uint32_t* produced)
{
    if (FailsAt("encode"))
        return kInjectedError;
    HoldWhileAsked();
    return Real<BEENCODECHUNKFLOATS16NI>("beEncodeChunkFloatS16NI")(stream, samples, left, right, output, produced);
}
#endif

BE_ERR beDeinitStream(HBE_STREAM stream, uint8_t* output, uint32_t* produced)
{
    if (FailsAt("deinit"))
        return kInjectedError;
    return Real<BEDEINITSTREAM>("beDeinitStream")(stream, output, produced);
}

BE_ERR beCloseStream(HBE_STREAM stream)
{
    const BE_ERR error = Real<BECLOSESTREAM>("beCloseStream")(stream);
    if (error == BE_ERR_SUCCESSFUL)
        --g_nOpenStreams;
    return error;
}

BE_ERR beWriteVBRHeader(const char* path)
{
    if (FailsAt("tag"))
        return kInjectedError;
    return Real<BEWRITEVBRHEADER>("beWriteVBRHeader")(path);
}

#ifndef STUB_WITHOUT_INFO_TAG
BE_ERR beWriteInfoTag(HBE_STREAM stream, const char* path)
{
    if (FailsAt("tag"))
        return kInjectedError;
    return Real<BEWRITEINFOTAG>("beWriteInfoTag")(stream, path);
}
#endif
}
