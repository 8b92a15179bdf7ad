/*
 * Turns an XML recipe of instruments and sounds into mono 16-bit WAV files held in memory.
 * Instruments are read into a table as they appear; each sound then plays its voices note by note
 * into one shared float buffer, where overlapping notes simply add up. Echo comes next, then the
 * folding of a loop's tail, and last the levelling and rounding to integers, an order that matters
 * because each step works on what the one before left in the buffer. The loudness measure that
 * sets the gain also serves finished clips, so both are judged alike.
 */
#include "pack/Sound.h"

#include <cmath>
#include <map>
#include <numbers>

#include "Core/Log.h"
#include "Core/Text.h"
#include "pack/Generator.h"

namespace Vorlan::Pack {
namespace {

using Engine::Element;

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
constexpr float GateShare = 0.92f;  // Of a note's length that sounds before its release, so that repeated notes part.
constexpr float TailSeconds = 0.02f;

/// How one note sounds. Every wave is a sum of harmonics below the upper frequency, which keeps even a square wave soft.
struct Instrument {
  std::vector<float> harmonics{1};
  bool isNoise = false;
  float attack = 0.01f;
  float decay = 0.2f;
  float sustain = 0.6f;
  float release = 0.15f;
  float lowpass = 0;  // Hz; 0 leaves it open. For noise, a multiple of the note's frequency.
  float slide = 0;    // Semitones over the note, up or down.
  float vibrato = 0;  // Semitones.
  float vibratoRate = 5.5f;
  float detune = 0;  // Cents of a second, quieter oscillator.
  float volume = 1;
};

// Gives the level of each harmonic, the fundamental first. An unknown name adds nothing in any
// round, so an empty list is what tells that the wave does not exist. "noise" must be caught by
// the caller, as it would fail here.
std::vector<float> HarmonicsOf(std::string_view wave) {
  std::vector<float> harmonics;
  for (int n = 1; n <= 16; ++n) {
    const float k = static_cast<float>(n);
    if (wave == "sine") return {1};
    // Odd harmonics fall with the square of their number and alternate in sign: 1, 0, -1/9, 0,
    // 1/25. The zeros must stay, because the place in the list is the harmonic's number.
    if (wave == "triangle") harmonics.push_back(n % 2 == 1 ? (n % 4 == 1 ? 1 : -1) / (k * k) : 0);
    if (wave == "square") harmonics.push_back(n % 2 == 1 ? 1 / k : 0);
    if (wave == "saw") harmonics.push_back(1 / k);
  }
  if (harmonics.empty()) Fail("there is no wave \"{}\": take sine, triangle, square, saw or noise", wave);
  return harmonics;
}

// Takes the instrument by value and overwrites what the element names, so the same code serves a
// new instrument, one built on a base, and a voice that changes its instrument for itself alone.
Instrument ReadInstrument(const Element& element, Instrument instrument) {
  if (const std::string* wave = element.Find("wave")) {
    instrument.isNoise = *wave == "noise";
    instrument.harmonics = instrument.isNoise ? std::vector<float>{} : HarmonicsOf(*wave);
  }
  // Read after the wave, so an explicit list replaces the wave's own. A level that is no number
  // counts as 0 and keeps the later ones in their places.
  if (const std::string* harmonics = element.Find("harmonics")) {
    instrument.harmonics.clear();
    for (const std::string& level : Text::Split(Text::Trim(*harmonics), " ")) {
      instrument.harmonics.push_back(Text::ParseNumber<float>(level).value_or(0));
    }
  }
  const auto read = [&](const char* name, float& value) { value = element.Get<float>(name, value); };
  read("attack", instrument.attack);
  read("decay", instrument.decay);
  read("sustain", instrument.sustain);
  read("release", instrument.release);
  read("lowpass", instrument.lowpass);
  read("slide", instrument.slide);
  read("vibrato", instrument.vibrato);
  read("vibratoRate", instrument.vibratoRate);
  read("detune", instrument.detune);
  read("volume", instrument.volume);
  return instrument;
}

/// "C4", "F#5", "Bb3" as a frequency; "A4" is 440 Hz.
float FrequencyOf(std::string_view name) {
  // Semitones from A within the same octave. The octave number changes at C, so C to G lie below A
  // and only B above it.
  static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  const auto step = name.empty() ? steps.end() : steps.find(name.front());
  if (step == steps.end()) Fail("\"{}\" is no note", name);
  int semitones = step->second;
  name.remove_prefix(1);
  for (; !name.empty() && (name.front() == '#' || name.front() == 'b'); name.remove_prefix(1))
    semitones += name.front() == '#' ? 1 : -1;
  const auto octave = Text::ParseNumber<int>(name);
  if (!octave) Fail("the note \"{}\" has no octave", name);
  // Twelve semitones double the frequency. "Bb3" gives 2 - 1 - 12 = -11, hence 440 * 2^(-11/12),
  // about 233 Hz.
  return 440 * std::exp2(static_cast<float>(semitones + (*octave - 4) * 12) / 12);
}

/// A deterministic white noise, so that packing twice gives the same bytes.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits, divided by 2^23, span 0 to just under 2, and the subtraction centres them
    // on zero.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1;
  }

 private:
  std::uint32_t state_ = 22222u;
};

// The level rises from 0 to 1, falls to the sustain level and stays there until `held`. With the
// default instrument, 0.11 s is halfway through the decay and gives 1 - 0.4 * 0.5 = 0.8. An attack
// or decay of 0 skips its branch, and so its division.
float EnvelopeAt(const Instrument& instrument, float time, float held) {
  const auto level = [&](float t) {
    if (t < instrument.attack) return t / instrument.attack;
    t -= instrument.attack;
    if (t < instrument.decay) return 1 + (instrument.sustain - 1) * t / instrument.decay;
    return instrument.sustain;
  };
  if (time < held) return level(time);
  // The release starts from the level reached at `held`, not from sustain, so a note that ends
  // during its attack does not jump.
  return level(held) * std::max(0.f, 1 - (time - held) / std::max(instrument.release, 0.001f));
}

/// Adds one note into `out`, starting at sample `start`.
void Play(const Instrument& instrument, float frequency, float held, std::size_t start, float volume, std::vector<float>& out) {
  const std::size_t count = static_cast<std::size_t>((held + instrument.release) * SoundSampleRate);
  // The buffer only grows here, since other notes may already reach further.
  if (out.size() < start + count) out.resize(start + count);
  constexpr float Nyquist = SoundSampleRate / 2.f;
  // Starts afresh with each note, so equal noise notes are equal sample for sample.
  Noise noise;
  float phase = 0;
  float detuned = 0;
  float filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / SoundSampleRate;
    // The slide reaches its full width when the release begins and holds it from there; the
    // vibrato swells in over the first quarter of a second.
    const float bend = instrument.slide * std::min(t / std::max(held, 0.001f), 1.f) +
                       instrument.vibrato * std::sin(TwoPi * instrument.vibratoRate * t) * std::min(t * 4, 1.f);
    const float f = frequency * std::exp2(bend / 12);
    float sample = 0;
    if (instrument.isNoise) {
      sample = noise.Next();
    } else {
      // The phase is summed step by step because the frequency changes during the note;
      // multiplying the current frequency by the time would make the pitch wrong. Keeping it below
      // 1 preserves float precision, and whole-numbered harmonics do not notice the wrap.
      phase = std::fmod(phase + f / SoundSampleRate, 1.f);
      detuned = std::fmod(detuned + f * std::exp2(instrument.detune / 1200) / SoundSampleRate, 1.f);
      // Stops at half the sample rate, above which a harmonic would fold back as a false lower
      // tone. At 2000 Hz the fifth, 10000 Hz, still sounds and the sixth does not.
      for (std::size_t n = 0; n < instrument.harmonics.size() && f * static_cast<float>(n + 1) < Nyquist; ++n) {
        const float k = static_cast<float>(n + 1);
        sample += instrument.harmonics[n] *
                  (std::sin(TwoPi * k * phase) + 0.5f * std::sin(TwoPi * k * detuned) * (instrument.detune != 0));
      }
    }
    // Noise has no pitch of its own, so the note's frequency moves its filter instead, with a
    // multiple of at least 0.25.
    const float cutoff = instrument.isNoise ? f * std::max(instrument.lowpass, 0.25f) : instrument.lowpass;
    if (cutoff > 0) {
      // A one-pole filter: each sample moves the remembered value this share of the way to the
      // input. A cutoff of 1000 Hz gives a share of about 0.25.
      const float share = 1 - std::exp(-TwoPi * std::min(cutoff, Nyquist) / SoundSampleRate);
      sample = filtered += share * (sample - filtered);
    }
    out[start + i] += sample * EnvelopeAt(instrument, t, held) * volume * instrument.volume;
  }
}

/// One line of notes: "C5 E5 G5:2 - C4+E4+G4:4", each lasting `length` beats unless it says otherwise; "-" rests. Answers
/// the sample at which the line ends.
std::size_t PlayVoice(const Element& voice, const Instrument& instrument, float tempo, std::vector<float>& out) {
  const float secondsPerBeat = 60 / voice.Get<float>("tempo", tempo);
  const float length = voice.Get<float>("length", 1);
  const float volume = voice.Get<float>("volume", 1);
  const float transpose = std::exp2(voice.Get<float>("transpose", 0) / 12);
  float beat = voice.Get<float>("at", 0);
  const int repeats = voice.Get<int>("repeat", 1);
  const std::string notes = voice.Get("notes");
  for (int round = 0; round < repeats; ++round) {
    for (const std::string& token : Text::Split(Text::Trim(notes), " ")) {
      if (token.empty()) continue;
      // At tempo 120 and length 1, "C5 E5 G5:2" starts its notes at samples 0, 11025 and 22050 and
      // ends at 44100. A duration that is no number falls back to the length.
      const auto [pitches, duration] = Text::Cut(token, ":");
      const float beats = duration.empty() ? length : Text::ParseNumber<float>(duration).value_or(length);
      if (pitches != "-") {
        // The notes of a chord share one start, as the beat moves on only after all of them.
        for (const std::string& pitch : Text::Split(pitches, "+")) {
          Play(instrument, FrequencyOf(pitch) * transpose, beats * secondsPerBeat * GateShare,
               static_cast<std::size_t>(beat * secondsPerBeat * SoundSampleRate), volume, out);
        }
      }
      beat += beats;
    }
  }
  // Counts beats, not sound: releases may ring past this point, and a closing rest may leave the
  // buffer short of it.
  return static_cast<std::size_t>(beat * secondsPerBeat * SoundSampleRate);
}

/// Lays what sounds past the end of a loop over its start, so that it goes round without a seam.
void Wrap(std::vector<float>& samples, std::size_t length) {
  if (length == 0) return;
  // The remainder lets a tail longer than the loop go round several times. The resize below also
  // pads a buffer that is too short, which keeps a closing rest in the loop.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void AddEcho(std::vector<float>& samples, float delay, float feedback) {
  const auto step = static_cast<std::size_t>(delay * SoundSampleRate);
  if (step == 0 || feedback <= 0) return;
  // Makes room for the repeats down to about a hundredth of the level: a feedback of 0.5 gives
  // 6.64, cut to 6 steps.
  samples.resize(samples.size() + static_cast<std::size_t>(std::log(0.01f) / std::log(feedback)) * step);
  // Runs forward in place, so the sample read back already holds its own echoes and one pass
  // yields the whole fading series. Running backward would give a single repeat.
  for (std::size_t i = step; i < samples.size(); ++i) samples[i] += samples[i - step] * feedback;
}

/// Brings the sound to the common loudness, rounds off what would still clip, and ends it without a click.
std::vector<std::int16_t> Finish(std::vector<float> samples, bool isLoop) {
  while (!isLoop && !samples.empty() && std::abs(samples.back()) < 1e-4f) samples.pop_back();
  const float loudness = SoundLoudness(samples);
  // Silence has a loudness of 0 and gets a gain of 0 rather than a division by zero. The target of
  // -18 dB is a level of about 0.126.
  const float gain = loudness > 0 ? std::pow(10.f, SoundTargetDecibels / 20) / loudness : 0;
  const auto tail = static_cast<std::size_t>(TailSeconds * SoundSampleRate);
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float fade = isLoop ? 1 : std::min(1.f, static_cast<float>(samples.size() - i) / static_cast<float>(tail));
    // The hyperbolic tangent stays within -1 and 1, so the product fits 16 bits however high the
    // gain.
    pcm[i] = static_cast<std::int16_t>(std::round(std::tanh(samples[i] * gain) * fade * 32767));
  }
  return pcm;
}

std::string WavOf(const std::vector<std::int16_t>& pcm) {
  // Copies the number as it lies in memory, which matches the little-endian order of WAV on a
  // little-endian machine. The width of each argument is therefore part of the format.
  const auto bytesOf = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
  const auto chunk = [&](const char* tag, const std::string& body) {
    return tag + bytesOf(static_cast<std::uint32_t>(body.size())) + body;
  };
  // In order: PCM, one channel, sample rate, bytes per second, bytes per frame, bits per sample.
  // All chunk bodies have an even size, so no padding byte is needed.
  const std::string format = bytesOf(std::int16_t{1}) + bytesOf(std::int16_t{1}) + bytesOf(SoundSampleRate) +
                             bytesOf(SoundSampleRate * 2) + bytesOf(std::int16_t{2}) + bytesOf(std::int16_t{16});
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) +
                           chunk("data", std::string(reinterpret_cast<const char*>(pcm.data()), pcm.size() * 2)));
}

/// Plays every `<sound>` of a recipe into a WAV file beside it; see docs/content.md.
FileSet MakeSounds(Recipe& recipe) {
  const Element root = recipe.Markup();
  const std::string folder = recipe.Path().substr(0, recipe.Path().rfind('/') + 1);
  std::map<std::string, Instrument> instruments;
  FileSet made;
  for (const Element& element : root.children) {
    element.where.Blame(element.tag, [&] {
      if (element.tag == "instrument") {
        const std::string* base = element.Find("base");
        // A base must stand earlier in the recipe, as the table holds what has been read so far;
        // an unknown one throws.
        instruments[element.Get("name")] = ReadInstrument(element, base ? instruments.at(*base) : Instrument{});
        return;
      }
      if (element.tag != "sound") element.where.Fail("only <instrument> and <sound> belong here");
      const float tempo = element.Get<float>("tempo", root.Get<float>("tempo", 120));
      std::vector<float> samples;
      const auto instrumentOf = [&](const Element& voice) {
        const std::string name = voice.Get("instrument");
        const auto found = instruments.find(name);
        if (found == instruments.end()) voice.where.Fail(fmt::format("there is no instrument \"{}\"", name));
        return ReadInstrument(voice, found->second);
      };
      // The longest voice sets the end, and with it the length of a loop.
      std::size_t end = 0;
      if (element.Find("notes")) end = PlayVoice(element, instrumentOf(element), tempo, samples);
      for (const Element& voice : element.children) end = std::max(end, PlayVoice(voice, instrumentOf(voice), tempo, samples));
      if (const std::string* echo = element.Find("echo")) {
        const auto [delay, feedback] = Text::Cut(*echo, " ");
        AddEcho(samples, Text::ParseNumber<float>(delay).value_or(0), Text::ParseNumber<float>(feedback).value_or(0));
      }
      // Must follow the echo, so that the echo's tail is folded into the start too.
      if (element.Get<bool>("loop", false)) Wrap(samples, end);
      const std::string path = folder + element.Get("name") + ".wav";
      std::vector<std::int16_t> pcm;
      if (samples.empty()) {
        // A sound that stands for none: the table names it, but nothing is heard.
        pcm.resize(static_cast<std::size_t>(element.Get<float>("silence") * SoundSampleRate));
      } else {
        pcm = Finish(std::move(samples), element.Get<bool>("loop", false));
      }
      if (!made.emplace(path, WavOf(pcm)).second) element.where.Fail(path + " is made twice");
    });
  }
  return made;
}

const Generator sounds(".sounds.xml", MakeSounds);

}  // namespace

float SoundLoudness(std::span<const float> samples) {
  // The mean power of the loudest half of its 50 ms windows: a quiet tail does not make a short sound seem louder.
  constexpr std::size_t Window = SoundSampleRate / 20;
  std::vector<float> powers;
  for (std::size_t start = 0; start < samples.size(); start += Window) {
    const std::size_t end = std::min(samples.size(), start + Window);
    float power = 0;
    for (std::size_t i = start; i < end; ++i) power += samples[i] * samples[i];
    // The last window may be shorter and is divided by its own length, so it is not taken for a
    // quieter one.
    powers.push_back(power / static_cast<float>(end - start));
  }
  if (powers.empty()) return 0;
  std::ranges::sort(powers, std::greater<>());
  // Rounds up, so a single window still counts. Powers of 0.04, 0.04, 0 and 0 average 0.04 over
  // the louder two, a level of 0.2.
  const std::size_t loudest = (powers.size() + 1) / 2;
  float sum = 0;
  for (std::size_t i = 0; i < loudest; ++i) sum += powers[i];
  return std::sqrt(sum / static_cast<float>(loudest));
}

float DecibelsOf(const Engine::AudioClip& clip) {
  std::vector<float> mono;
  mono.reserve(clip.Frames());
  for (std::size_t frame = 0; frame < clip.Frames(); ++frame) {
    const Engine::AudioClip::Sample sample = clip.At(frame);
    // The mean of both channels, scaled to 1: 65534 is twice 32767.
    mono.push_back((sample.left + sample.right) / 65534.f);
  }
  // The floor keeps silence out of the logarithm and reports it as -120 dB.
  return 20 * std::log10(std::max(SoundLoudness(mono), 1e-6f));
}

}  // namespace Vorlan::Pack
