// Interface sounds, weapons, explosions, engines, ambience and short music pieces.

#include <cmath>
#include <string>
#include <vector>

#include "catalogue.h"
#include "wave_writer.h"

namespace gen {
namespace {

// Passes f as both frequency arguments of Tone, so a Blip holds one pitch for its whole length.
Samples Blip(double f, double len, double vol = 0.5) { return Tone(len, f, f, 0.005, vol, 2); }

Samples Chord(const std::vector<double>& freqs, double len, double vol) {
  Samples s;
  // Each voice gets vol divided by the number of frequencies, so four notes at 0.6 get 0.15 each.
  // All voices start at offset 0.
  for (double f : freqs) Mix(s, Tone(len, f, f, 0.02, vol / freqs.size(), 3), 0);
  return s;
}

Samples Arpeggio(const std::vector<double>& freqs, double step, double vol) {
  Samples s;
  // Note i starts at step * i but lasts 2.5 steps, so it rings over the next notes. For {660, 990}
  // at 0.04, the second starts at 0.04 and both last 0.1.
  for (size_t i = 0; i < freqs.size(); ++i) Mix(s, Blip(freqs[i], step * 2.5, vol), step * i);
  return s;
}

Samples Explosion(double len, double volume, uint32_t seed) {
  Samples s = Burst(len, 0.6, 0.02, 0.004, volume, seed);
  Mix(s, Tone(len * 0.7, 90, 35, 0.003, volume * 0.6), 0);
  return s;
}

// Equal temperament around 440: Note(0) = 440, Note(3) ≈ 523.3 and Note(-12) = 220.
double Note(int semitones_from_a4) { return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0); }

// A short piece: a pad of slow chords under a plucked melody, both from the same scale.
Samples Piece(const std::vector<int>& roots, const std::vector<int>& melody, double beat, double brightness,
              uint32_t seed) {
  Samples s;
  const double bar = beat * 4;
  for (size_t i = 0; i < roots.size(); ++i) {
    const int r = roots[i];
    // The four voices are an octave below the root, five semitones below it, the root, and a third
    // above it (three semitones on even bars, four on odd). Each chord lasts 1.2 bars, so it
    // overlaps the next bar's start.
    Mix(s, Chord({Note(r - 12), Note(r - 5), Note(r), Note(r + 3 + (i % 2))}, bar * 1.2, 0.35), bar * i);
  }
  Noise pick(seed);
  // Timing comes from the index, not a running clock, so a rest still uses up its beat.
  for (size_t i = 0; i < melody.size(); ++i) {
    if (melody[i] == 99) continue;  // rest
    const double f = Note(melody[i]);
    // The second frequency is offset by 0.002 times pick.Next(), a slight drift for each note, and
    // brightness scales the volume.
    Samples note = Tone(beat * 1.6, f, f * (1.0 + 0.002 * pick.Next()), 0.01, 0.22 * brightness, 4);
    Mix(s, note, beat * i);
  }
  const double total = bar * roots.size();
  // Cuts the chord and note tails past the last bar, or pads with silence, so the length is
  // exactly roots.size() bars. For example, beat 0.5 with four roots gives 8 seconds.
  s.resize(size_t(total * Sample_Rate), 0.0f);
  // Fade the last beat so the restart at the loop is soft.
  const size_t fade = size_t(beat * Sample_Rate);
  // The sample i from the end is scaled by i / fade, so the final sample becomes 0. The size check
  // stops early if the piece is shorter than one beat.
  for (size_t i = 0; i < fade && i < s.size(); ++i) s[s.size() - 1 - i] *= float(i) / fade;
  // Normalising after the fade means the faded result is what gets levelled to 0.7.
  Normalise(s, 0.7);
  return s;
}

}  // namespace

void Generate_Sounds(const std::string& root) {
  // Plain concatenation, so root must already end in a path separator.
  const std::string dir = root + "Sounds/";
  Make_Folder(dir);
  // Takes the samples by value so it can normalise its own copy, to peak 0.8 unless a call passes
  // another value, before writing.
  auto write = [&](const char* name, Samples s, double peak = 0.8) {
    Normalise(s, peak);
    Write_Wave(dir + name, s);
  };
  // The interface sounds the game falls back on while no sound list is loaded.
  write("UIButtonPress.wav", Blip(880, 0.06), 0.6);
  write("UIItemSelected.wav", Arpeggio({660, 990}, 0.04, 0.5), 0.6);
  write("UILevelGained.wav", Arpeggio({523, 659, 784, 1047}, 0.1, 0.5));
  write("UIMissionCompleted.wav", Arpeggio({392, 523, 659, 784, 1047}, 0.12, 0.5));
  write("UIMissionFailed.wav", Arpeggio({440, 370, 311, 262}, 0.16, 0.5));
  write("UINewMission.wav", Arpeggio({587, 740, 880}, 0.09, 0.5));
  write("UIMoney.wav", Concat(Blip(1320, 0.05), Blip(1760, 0.12)), 0.6);
  // The Concat calls are nested because each one joins two pieces: beep, 0.05 seconds of silence,
  // beep.
  write("CargoBeep.wav", Concat(Blip(1200, 0.08), Concat(Silence(0.05), Blip(1200, 0.08))), 0.6);
  write("UIKeyPress.wav", Burst(0.03, 0.9, 0.5, 0.001, 0.5, 3), 0.5);
  write("ComponentPickUpInv.wav", Tone(0.12, 300, 600, 0.005, 0.5, 2), 0.6);
  write("ComponentDropIntoInv.wav", Tone(0.12, 600, 300, 0.005, 0.5, 2), 0.6);
  write("ComponentPickUpFromSpace.wav", Concat(Tone(0.2, 200, 800, 0.01, 0.5, 3), Blip(1000, 0.05)));
  write("ComponentDropIntoSpace.wav", Concat(Blip(1000, 0.05), Tone(0.2, 800, 200, 0.01, 0.5, 3)));
  write("UICommunicationsEstablished.wav", Concat(Burst(0.15, 0.7, 0.7, 0.01, 0.3, 4), Arpeggio({880, 1175}, 0.07, 0.5)));
  write("UIWindowOpened.wav", Tone(0.15, 400, 900, 0.01, 0.4, 2), 0.5);
  write("UIWindowClosed.wav", Tone(0.15, 900, 400, 0.01, 0.4, 2), 0.5);
  write("UISpaceYard.wav", Chord({262, 330, 392, 523}, 0.6, 0.6));
  write("ComponentUseArmorPlating.wav", Concat(Burst(0.08, 0.8, 0.3, 0.001, 0.6, 5), Tone(0.3, 180, 160, 0.005, 0.5, 5)));
  write("ComponentUseEnergyCore.wav", Tone(0.5, 200, 1200, 0.05, 0.5, 3));
  write("ComponentUseShieldCapacitor.wav", Concat(Tone(0.3, 500, 700, 0.02, 0.4, 2), Tone(0.3, 700, 700, 0.0, 0.4, 2)));
  write("CodeOmega.wav", Concat(Tone(0.4, 700, 500, 0.01, 0.5, 4), Tone(0.4, 700, 500, 0.01, 0.5, 4)));
  write("UIAreaNotAvailable.wav", Concat(Blip(220, 0.12), Blip(180, 0.18)));

  // Weapons.
  write("Weapon_Torpedo.wav", Concat(Burst(0.05, 0.9, 0.4, 0.001, 0.6, 6), Tone(0.45, 300, 120, 0.005, 0.5, 3)));
  write("Weapon_Seeker.wav", Tone(0.5, 500, 1400, 0.01, 0.5, 3));
  write("Weapon_Beam.wav", Tone(0.6, 1400, 1300, 0.01, 0.5, 6));
  write("Weapon_Bolt.wav", Tone(0.25, 1800, 400, 0.002, 0.6, 2));
  write("Weapon_Mine_Drop.wav", Concat(Blip(300, 0.08), Blip(200, 0.12)));
  // Explosions and hits.
  write("Explosion_Small.wav", Explosion(0.6, 0.8, 7));
  write("Explosion_Large.wav", Explosion(1.6, 0.9, 8));
  write("Explosion_Ring.wav", Concat(Tone(0.3, 60, 200, 0.01, 0.6, 4), Explosion(1.2, 0.8, 9)));
  write("Shield_Hit.wav", Concat(Burst(0.05, 0.9, 0.8, 0.001, 0.5, 10), Tone(0.25, 900, 700, 0.002, 0.4, 2)));
  // Engines and ambience; the loops are whole cycles long.
  write("Engine_Hum.wav", Hum(2.0, 55, 0.6, 0.4, 11), 0.5);
  write("Engine_Whine.wav", Hum(2.0, 110, 0.6, 0.2, 12), 0.5);
  write("Warp_Point_Loop.wav", Hum(3.0, 40, 0.6, 0.8, 13), 0.5);
  write("Star_Roar_1.wav", Hum(4.0, 30, 0.4, 1.0, 14), 0.5);
  write("Star_Roar_2.wav", Hum(4.0, 36, 0.4, 1.0, 15), 0.5);
  write("Star_Roar_3.wav", Hum(4.0, 24, 0.4, 1.0, 16), 0.5);
  write("Nebula_Whisper_1.wav", Burst(2.5, 0.02, 0.08, 1.0, 0.6, 17), 0.5);
  write("Nebula_Whisper_2.wav", Concat(Burst(1.5, 0.05, 0.02, 0.6, 0.6, 18), Tone(1.5, 220, 210, 0.5, 0.3, 2)), 0.5);
  write("Asteroid_Grind.wav", Burst(1.2, 0.15, 0.05, 0.2, 0.7, 19), 0.6);
  write("Warp_Flash_Exit.wav", Concat(Tone(0.3, 200, 1600, 0.01, 0.5, 3), Burst(0.4, 0.6, 0.05, 0.002, 0.5, 20)));
  write("Warp_Flash_Enter.wav", Concat(Burst(0.3, 0.05, 0.6, 0.2, 0.5, 21), Tone(0.3, 1600, 200, 0.002, 0.5, 3)));
  write("Comms_Chirp.wav", Arpeggio({1200, 1500, 1200}, 0.04, 0.5), 0.5);
}

void Generate_Music(const std::string& root) {
  // Write_Wave is called directly here, with no further normalising, since Piece already
  // normalises each piece to 0.7.
  const std::string dir = root + "Music/";
  Make_Folder(dir);
  // Notes are semitones from A4; 99 is a rest.
  Write_Wave(dir + "Title_Theme.wav",
             Piece({-9, -4, -7, -2}, {3, 99, 7, 10, 8, 7, 3, 99, 5, 99, 8, 12, 10, 8, 7, 5}, 0.5, 1.0, 1));
  Write_Wave(dir + "Calm_Drift.wav",
             Piece({-12, -7, -9, -5}, {0, 99, 99, 4, 7, 99, 99, 5, 4, 99, 99, 2, 0, 99, 99, 99}, 0.6, 0.7, 2));
  Write_Wave(dir + "Hostile_Space.wav",
             Piece({-10, -10, -8, -11}, {2, 2, 5, 2, 1, 99, 2, 99, 5, 5, 8, 5, 4, 99, 1, 99}, 0.35, 1.0, 3));
  Write_Wave(dir + "Market_Deck.wav",
             Piece({-7, -2, -5, 0}, {5, 9, 12, 9, 7, 10, 14, 10, 9, 12, 16, 12, 12, 99, 5, 99}, 0.4, 0.9, 4));
  // There are only eight melody notes against four bars of 0.9-second beats. The last note starts
  // at 6.3 seconds of a 14.4-second piece, and the remainder is chords alone.
  Write_Wave(dir + "Lament.wav", Piece({-14, -11, -16, -9}, {0, 99, 3, 99, 2, 99, -2, 99}, 0.9, 0.6, 5));
  Write_Wave(dir + "Frontier_Dawn.wav",
             Piece({-5, 0, -3, 2}, {7, 99, 11, 14, 12, 11, 7, 99, 9, 12, 16, 14, 12, 99, 99, 99}, 0.45, 1.0, 6));
}

}  // namespace gen
