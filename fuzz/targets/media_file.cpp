// A sound or video file as clips and movies open it: its headers, every audio track decoded as a clip's samples, and
// its pictures as a movie shows them over two seconds, then again after a seek to the end that the file claims, as far
// as a movie seeks, and to the start.
#include "platform/codecs/media_file.h"

#include <cstdint>

#include "platform/diagnostics/error.h"
#include "platform/render/bitmap.h"
#include "support/client_runtime.h"

namespace {

void ShowPictures(const Engine::MediaFile& file) {
    Engine::PictureReader pictures(file);
    for (double time = 0; time <= 2 && !pictures.IsExhausted(); time += 0.25) pictures.AdvanceTo(time);
    for (const double time : {file.Seconds(), 0.0}) {
        pictures.Seek(time);
        pictures.AdvanceTo(time);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Engine::MediaFile file(Fuzzing::AsString(data, size));
        for (std::size_t track = 0; track < file.AudioTracks().size(); ++track) {
            try {
                file.DecodeSound(track, 2);
            } catch (const Engine::Error&) {
            }
        }
        if (file.Video()) ShowPictures(file);
    } catch (const Engine::Error&) {
    }
    return 0;
}
