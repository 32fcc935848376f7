// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CConversionTask;
class CPipeline;

// The effects stage (CConversionTask::RunEffects): libsox turns the reader ring's samples into the output's
// channels and rate and, for voice, keeps the band between these two corners.
inline constexpr unsigned kVoiceHighpassHz = 100;
inline constexpr unsigned kVoiceLowpassHz = 7000;

// The effects thread's body: runs the stage on `task` in `pipeline`.
void EffectsThreadProc(CConversionTask& task, CPipeline& pipeline);
