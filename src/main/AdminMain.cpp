/*
 * Runs the game's program with the admin build's modules.
 */
#include "engine/host/Program.h"
#include "main/admin/AdminInstallers.h"
#include "main/game/GameInstallers.h"

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, Game::GameProgram(), Game::AdminInstallers());
}
