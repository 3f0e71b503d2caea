/*
 * Runs the same program with the player's modules alone.
 */
#include "engine/host/Program.h"
#include "main/game/GameInstallers.h"

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, Game::GameProgram(), Game::GameInstallers());
}
