# The doors where bytes from outside the process come in, one libFuzzer target each:
#   NAME  the libraries it links  |  the largest input tried
set(VQ_FUZZ_DOORS
  realtime_frame realtime_message cloud_profile public_profile hall_of_fame ticket_attributes
  preferences notifications wav_clip ogg_clip backend_request)
set(VQ_FUZZ_LIBS_realtime_frame platform_realtime)
set(VQ_FUZZ_LIBS_realtime_message services_realtime)
set(VQ_FUZZ_LIBS_cloud_profile app_profile)
set(VQ_FUZZ_LIBS_public_profile app_profile)
set(VQ_FUZZ_LIBS_hall_of_fame app_records)
set(VQ_FUZZ_LIBS_ticket_attributes app_records)
set(VQ_FUZZ_LIBS_preferences engine_core)
set(VQ_FUZZ_LIBS_notifications platform_notifications)
set(VQ_FUZZ_LIBS_wav_clip engine_audio)
set(VQ_FUZZ_LIBS_ogg_clip engine_audio)
set(VQ_FUZZ_LIBS_backend_request backend_server)
# Seeds: tests/fuzz/seeds/NAME, and for the clips a few of the game's own sounds.
set(VQ_FUZZ_SEEDS_wav_clip "${VQ_ROOT}/assets/Resources/Audio/SFX/Click.wav" "${VQ_ROOT}/assets/Resources/Audio/SFX/PlayButton.wav")
set(VQ_FUZZ_SEEDS_ogg_clip "${VQ_ROOT}/assets/Resources/Audio/SFX/MagicWand.ogg" "${VQ_ROOT}/assets/Resources/Audio/SFX/CobraAttackPlate.ogg")
set(VQ_FUZZ_MAX_LEN 16384)
set(VQ_FUZZ_MAX_LEN_wav_clip 65536)
set(VQ_FUZZ_MAX_LEN_ogg_clip 65536)
