// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/effects.h"

#include "core/engine/batch_state.h"
#include "core/engine/conversion_task.h"
#include "core/engine/mp3_encoder.h"
#include "core/engine/pipeline.h"
#include "core/engine/stall_watch.h"
#include "core/platform/tick.h"

#include <sox.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

// libsox's rate effect needs sox_init, which may run only once per process. Its console messages (a
// refused lowpass, clipping warnings) are not for our users.
void InitSoxOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sox_init() != SOX_SUCCESS)
            throw std::runtime_error("sox_init");
        sox_get_globals()->verbosity = 0;
    });
}

// The pipeline the chain's two ends serve, kept in their private data.
CPipeline& PipelineOf(const sox_effect_t* effp)
{
    return **static_cast<CPipeline* const*>(effp->priv);
}

// Hands over a whole request while the reader runs, the remainder once it has finished, then end of data.
// A request never waits for more than the ring's LargestWait, so that the reader's wait for a block's
// space and this one cannot hold each other up.
int InputDrain(sox_effect_t* effp, sox_sample_t* obuf, size_t* osamp)
{
    CPipeline& pipeline = PipelineOf(effp);
    SampleRing& ring = pipeline.ReaderRing();
    const std::size_t channels = effp->out_signal.channels;
    const std::size_t largest = std::min<std::size_t>(*osamp, ring.LargestWait());
    const auto request = static_cast<std::uint32_t>(largest - largest % channels);
    while (pipeline.IsRunning()) {
        if (ring.Available(0) >= request || !pipeline.CurrentTask().m_bDecoding.IsSet()) {
            // The reader's flag is read before the ring, so nothing it wrote before clearing it is missed.
            *osamp = ring.Read(obuf, request, 0);
            CountStageMove(pipeline);
            return *osamp > 0 ? SOX_SUCCESS : SOX_EOF;
        }
        platform::SleepMs(1);
    }
    *osamp = 0;
    return SOX_EOF;
}

int OutputFlow(sox_effect_t* effp, const sox_sample_t* ibuf, sox_sample_t*, size_t* isamp, size_t* osamp)
{
    CPipeline& pipeline = PipelineOf(effp);
    SampleRing& ring = pipeline.EffectsRing();
    const auto count = static_cast<std::uint32_t>(*isamp);
    *osamp = 0;
    while (pipeline.IsRunning()) {
        if (ring.FreeSpace() >= count) {
            CountStageMove(pipeline);
            return ring.Write(ibuf, count) == count ? SOX_SUCCESS : SOX_EOF;
        }
        platform::SleepMs(1);
    }
    return SOX_EOF;
}

const sox_effect_handler_t kInputHandler{"input", nullptr,    SOX_EFF_MCHAN, nullptr, nullptr,
                                         nullptr, InputDrain, nullptr,       nullptr, sizeof(CPipeline*)};
const sox_effect_handler_t kOutputHandler{"output",   nullptr, SOX_EFF_MCHAN, nullptr, nullptr,
                                          OutputFlow, nullptr, nullptr,       nullptr, sizeof(CPipeline*)};

struct ChainDeleter {
    void operator()(sox_effects_chain_t* chain) const { sox_delete_effects_chain(chain); }
};
using Chain = std::unique_ptr<sox_effects_chain_t, ChainDeleter>;

// A refused effect is left out of the chain; libsox keeps a copy of an accepted one.
void AddEffect(sox_effects_chain_t* chain, sox_effect_t* effect, sox_signalinfo_t* signal,
               const sox_signalinfo_t* requested)
{
    if (sox_add_effect(chain, effect, signal, requested) != SOX_SUCCESS)
        std::free(effect->priv);
    std::free(effect);
}

// One of the chain's two ends, serving `pipeline`.
void AddPipelineEnd(sox_effects_chain_t* chain, const sox_effect_handler_t& handler, CPipeline& pipeline,
                    sox_signalinfo_t* signal, const sox_signalinfo_t* requested)
{
    sox_effect_t* effect = sox_create_effect(&handler);
    *static_cast<CPipeline**>(effect->priv) = &pipeline;
    AddEffect(chain, effect, signal, requested);
}

void AddLibraryEffect(sox_effects_chain_t* chain, const char* name, unsigned argument, sox_signalinfo_t* signal,
                      const sox_signalinfo_t* requested)
{
    const sox_effect_handler_t* handler = sox_find_effect(name);
    if (!handler)
        throw std::runtime_error(name);
    sox_effect_t* effect = sox_create_effect(handler);
    char text[16];
    std::snprintf(text, sizeof text, "%u", argument);
    char* arguments[] = {text};
    sox_effect_options(effect, 1, arguments);
    AddEffect(chain, effect, signal, requested);
}

// The chain from the task's source format to its output: channels, rate and, for voice, lowpass and highpass
// between the pipeline's two rings. A channel or rate change the task does not need is left out.
Chain BuildChain(const CConversionTask& task, CPipeline& pipeline)
{
    // Looking an effect up fills libsox's shared usage texts on first use, without a lock: two pipelines
    // building their chains at once overran those buffers. Chains flow side by side; only setup takes turns.
    static std::mutex setupMutex;
    const std::lock_guard lock(setupMutex);
    const sox_encodinginfo_t encoding{SOX_ENCODING_SIGN2, 32,       0, sox_option_no, sox_option_no,
                                      sox_option_no,      sox_false};
    sox_signalinfo_t signal{static_cast<sox_rate_t>(task.m_nSourceRate), task.m_nSourceChannels, 32, SOX_IGNORE_LENGTH,
                            nullptr};
    const sox_signalinfo_t requested = signal;
    Chain chain(sox_create_effects_chain(&encoding, &encoding));
    if (!chain)
        throw std::runtime_error("sox_create_effects_chain");

    AddPipelineEnd(chain.get(), kInputHandler, pipeline, &signal, &signal);
    if (task.m_nTargetChannels != task.m_nSourceChannels)
        AddLibraryEffect(chain.get(), "channels", task.m_nTargetChannels, &signal, &requested);
    if (task.m_nTargetRate != task.m_nSourceRate)
        AddLibraryEffect(chain.get(), "rate", task.m_nTargetRate, &signal, &requested);
    if (!task.m_bFullQuality) {
        AddLibraryEffect(chain.get(), "lowpass", kVoiceLowpassHz, &signal, &requested);
        AddLibraryEffect(chain.get(), "highpass", kVoiceHighpassHz, &signal, &requested);
    }
    AddPipelineEnd(chain.get(), kOutputHandler, pipeline, &signal, &requested);
    return chain;
}

}  // namespace

void EffectsThreadProc(CConversionTask& task, CPipeline& pipeline)
{
    task.RunEffects(pipeline);
}

int CConversionTask::RunEffects(CPipeline& pipeline)
{
    m_bProcessing.Set(true);
    try {
        InitSoxOnce();
        // A request of no whole frame would read as the end of the data: refuse rather than write nothing.
        if (m_nSourceChannels == 0 || m_nSourceChannels > sox_get_globals()->bufsiz)
            throw std::runtime_error("channels");
        const Chain chain = BuildChain(*this, pipeline);
        platform::StartWorker(pipeline.State().m_pEncoderThread,
                              [this, &pipeline] { EncoderThreadProc(*this, pipeline); });
        // The chain stops early only when an effect fails or this file no longer runs; a failure would
        // otherwise leave an MP3 cut short that looks converted.
        if (sox_flow_effects(chain.get(), nullptr, nullptr) != SOX_SUCCESS && pipeline.IsRunning())
            throw std::runtime_error("sox_flow_effects");
    } catch (...) {
        pipeline.Fail(QCoreApplication::translate("Conversion", "An error occurred while processing audio data"));
        m_bProcessing.Set(false);
        return 0;
    }
    m_bProcessing.Set(false);
    return 1;
}
