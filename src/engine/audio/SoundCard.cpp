#include "engine/audio/SoundCard.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Mix.h"

namespace {

// 23 ms: quick enough for a tap, and time enough to open the files of a full stage.
constexpr int BufferFrames = 1024;

void Fill(void* mix, Uint8* bytes, int count) {
    static_cast<Mix*>(mix)->Render({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
}

// Without a card, ALSA would print a screenful to the terminal.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(Quiet::Ignore);
}

}  // namespace

SoundCard::SoundCard(Mix& mix)
    : opener([this, &mix] {
          Open(mix);
          // SDL frees what it keeps for a thread only where it has started that thread itself.
          SDL_TLSCleanup();
      }) {}

SoundCard::~SoundCard() {
    opener.join();
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_AudioQuit();
}

void SoundCard::Open(Mix& mix) {
    QuietenAlsa();
    const SDL_AudioSpec format{.freq = Audio::SampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback = Fill,
                               .userdata = &mix};
    // Not `SDL_InitSubSystem`, whose counts the main thread may be changing.
    if (SDL_AudioInit(nullptr) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        error = SDL_GetError();
        status = Status::Missing;
        return;
    }
    status = Status::Playing;
    SDL_PauseAudioDevice(device, 0);
}
