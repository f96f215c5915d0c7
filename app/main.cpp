/*
 * Hands argc and argv to PROGRAMMSTART::Programmlauf and returns its result as the exit code.
 */
#include "shell/programmstart.h"

int main(int argc, char** argv)
{
    return PROGRAMMSTART::Programmlauf(argc, argv);
}
