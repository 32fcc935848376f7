#pragma once

#include <cstdint>
#include <string>

// The encoder module's plain file name, looked for beside the executable and then on the system path.
inline constexpr const char* kEncoderModuleName = "lame_enc.so";

// Which module the encoder stage loads; tests point it at stand-ins with missing or failing entry points.
void SetEncoderModuleName(std::string fileName);

// True when more than 100 ms have passed since the last progress report, also across the wrap of the
// 32-bit millisecond tick count.
bool ProgressReportDue(std::uint32_t now, std::uint32_t lastReport);
