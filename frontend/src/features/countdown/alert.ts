// WebKit's audio element cannot play from the program's own scheme; decoding the bytes works.

let sound: Promise<AudioBuffer> | undefined;

async function decode() {
  const response = await fetch('/audio/countdown.mp3');
  return new OfflineAudioContext(1, 1, 48_000).decodeAudioData(await response.arrayBuffer());
}

export const loadAlert = () => (sound ??= decode());

/** Plays from `offset` seconds on to the end, and holds the audio device only that long. */
export async function playAlert(offset: number) {
  const buffer = await loadAlert();
  if (offset >= buffer.duration) return;
  const context = new AudioContext();
  const source = new AudioBufferSourceNode(context, { buffer });
  source.connect(context.destination);
  source.onended = () => context.close();
  source.start(0, offset);
}
