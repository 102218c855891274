#include "app/practice/practice_input.h"

// The input's signal lives here, where its meta-object is made.
