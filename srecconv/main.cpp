/*
 * Passes the arguments on and returns runSrecconv's result as exit status.
 */
#include "srecconv_app.h"

int main(int argc, char** argv) { return srecconv::runSrecconv(argc, argv); }
