/*
 * Hands the command line on and returns the result as the exit status.
 */
#include "app/client/command_line.h"

int main(int argc, char** argv) {
    return Nimcorax::RunCommandLine(argc, argv);
}
