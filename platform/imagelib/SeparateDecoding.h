#pragma once
// Private to the image library: decoding in the helper program
// velvara-decode. Debian's JPEG 2000 decoder ends the process through an
// assertion on some damaged files; run in a process of its own, such a file
// only fails to load. The helper is found through the environment variable
// VELVARA_DECODE_HELPER when set, else beside the running program.
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/imagelib/DecoderReply.h"
#include "platform/imagelib/Status.h"

namespace velvara::imagelib::detail {

// Whether path holds a picture that is decoded by the helper: a JPEG 2000
// file or codestream, whatever its name ends with.
bool decodedSeparately(const std::string& path);

// The helper program's path.
std::string decoderHelperPath();

// How long the helper may take for a file of fileBytes bytes: a base time
// and a time for each mebibyte begun, generous for the slowest decodes of a
// busy machine (30 seconds and 2 seconds per mebibyte unless set).
std::chrono::milliseconds decoderTimeLimit(std::uintmax_t fileBytes);
void setDecoderTimeLimit(std::chrono::milliseconds base, std::chrono::milliseconds perMebibyte);

// Runs request in the helper and returns its status, reply filled when it is
// ok. A helper that cannot start, crashes, fails, answers with a short or
// malformed frame, takes longer than its time limit or is stopped (see
// StoppedDecodes) gives a read error; it is ended then.
Status decodeSeparately(const DecodeRequest& request, DecodeReply& reply);

}  // namespace velvara::imagelib::detail
