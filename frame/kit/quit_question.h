#pragma once
// What a suite's home does on the back key: the native alert "Do you want to quit the game?", and
// the app ends when the pressed button's text says "Yes".

namespace meadow {

void AskToQuitTheGame();

}  // namespace meadow
