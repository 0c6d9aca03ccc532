#pragma once
// How long a clip plays, read from the file's own header: WAV from its fmt and data chunks,
// Ogg Vorbis and Opus from the identification header and the last page's granule position.
// Other formats have no cheap answer and report 0 (the clip then plays until stopped).
#include <string>

namespace eng {

// Seconds, or 0 when the format is not one we read. A file we do read but that is broken
// gives 0 with `error` naming the file and the place of the fault.
float ReadClipLength(const std::string& file, std::string* error = nullptr);

}  // namespace eng
