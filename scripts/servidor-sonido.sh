# Sourced by the sound test and the sound benchmark: starts a private PulseAudio server with a
# null sink called "prueba" in the folder $DIR, exports PULSE_SERVER for the programs started
# afterwards, and leaves the server's process id in PA_PID (the caller ends it).
iniciar_servidor_sonido() {
  export XDG_RUNTIME_DIR="$DIR/run" PULSE_RUNTIME_PATH="$DIR/run" HOME="$DIR"
  mkdir -p "$DIR/run"
  export PULSE_SERVER="unix:$DIR/run/native"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=prueba rate=44100 channels=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$DIR/run/native" \
    >"$DIR/pa.log" 2>&1 &
  PA_PID=$!
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl info >/dev/null
}
