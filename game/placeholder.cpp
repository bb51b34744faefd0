// A single zero-initialised global integer with external linkage.
int placeholderUntilTheGameLands = 0;
