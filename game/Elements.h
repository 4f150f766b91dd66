#pragma once

namespace guizzoli {

/// The four counter displays; each holds its value as decimal text and nowhere else.
enum class Counter { Tempo, Centri, Punteggio, Tentativi };

/// The target and the two decoys, in the order they are created (later ones lie above).
enum class Circle { Cerchio, Shape1, Shape2 };

/// The level selectors, in the order the game tests them.
enum class Level { Facile, Medio, Difficile, Impossibile };

enum class Button { Inizia, Stop };

enum class MouseButton { Left, Right, Middle };

/// The sounds the game makes: the fanfare of a win, the warning chord of a near miss, and the
/// desktop's standard beep for everything else.
enum class Sound { Tada, Chord, Beep };

} // namespace guizzoli
