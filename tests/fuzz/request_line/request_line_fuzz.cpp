// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as what a later start writes to the running instance's socket, cut into lines as the
// instance reads them: only a local file or the activation may come of a line, and nothing may crash.
#include "gui/app/single_instance.h"

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzScratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (qsizetype start = 0; start < input.size();) {
        // As the socket's readLine with its limit: up to and including "\n", at most the limit plus one.
        const qsizetype newline = input.indexOf('\n', start);
        const qsizetype end = std::min(newline < 0 ? input.size() : newline + 1, start + kMaxRequestLineBytes + 1);
        const QByteArray line = input.sliced(start, end - start);
        start = end;
        const RequestLine request = ReadRequestLine(line);
        switch (request.kind) {
        case RequestLine::Kind::Activate: FUZZ_CHECK(line == "activate\n"); break;
        case RequestLine::Kind::File:
            FUZZ_CHECK(line.startsWith("file ") && line.endsWith('\n'));
            FUZZ_CHECK(request.file.isLocalFile());
            break;
        case RequestLine::Kind::Nothing: FUZZ_CHECK(request.file.isEmpty()); break;
        }
    }
    return 0;
}
