/*
 * Hands control to RunKestren, whose result becomes the process exit code.
 */
#include "startup.h"

int main(int argc, char **argv)
{
    return RunKestren(argc, argv);
}
